#include "app/commands.h"
#include "capture/getdata.h"

namespace app {

Commands standardCommands()
{
    Commands c;
    c.add("Command16", capture::Command16_Click); // Get Data
    c.add("Command29", Command29_Click); // Text Window
    return c;
}

} // namespace app
