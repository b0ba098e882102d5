#include "app/commands.h"
#include "app/panel_options.h"
#include "app/start.h"
#include "app/get_data.h"
#include "app/latral.h"
#include "app/solve.h"

namespace app {

Commands standardCommands()
{
    Commands c;
    c.add("Command10", Command10_Click);          // Start
    c.add("Command16", Command16_Click); // Get Data
    c.add("Command12", Command12_Click); // Solve
    c.add("Command22", Command22_Click); // Qsolve
    c.add("Command24", Command24_Click); // Latral
    c.add("Command29", Command29_Click);          // Text Window
    c.add("Check1", Check1_Click);                // Up to Down
    c.add("Combo1", Combo1_Click);                // Dia Select :
    c.add("Combo6", Combo6_Click);                // System :
    c.add("Combo6_Change", Combo6_Change);
    c.add("Combo2", Combo2_Click); // package filter
    c.add("Combo5", Combo5_Click); // Active Document :
    c.add("Combo5_GotFocus", Combo5_GotFocus);
    return c;
}

} // namespace app
