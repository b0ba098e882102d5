#include "app/commands.h"

namespace app {

Commands standardCommands()
{
    Commands c;
    c.add("Command29", Command29_Click); // Text Window
    return c;
}

} // namespace app
