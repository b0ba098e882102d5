#include "app/annotate_commands.h"
#include "app/commands.h"
#include "app/edit.h"
#include "app/excel_commands.h"
#include "app/get_data.h"
#include "app/grid_commands.h"
#include "app/import_commands.h"
#include "app/latral.h"
#include "app/level_commands.h"
#include "app/naming_commands.h"
#include "app/out_file.h"
#include "app/output_config.h"
#include "app/panel_options.h"
#include "app/plan_commands.h"
#include "app/project.h"
#include "app/scan_commands.h"
#include "app/solve.h"
#include "app/start.h"
#include "app/view.h"
#include "app/writeback_commands.h"
#include "app/zone_commands.h"
#include "cad/connect.h"
#include "model/stages.h"

namespace app {

namespace {

// A command on the connected drawing that the panel offers from its start:
// before "Start" has connected the drawing it says so, and does nothing else.
Handler onDrawing(Handler handler)
{
    return [handler = std::move(handler)](model::State& st) {
        if (cad::drawingConnected(st))
            handler(st);
    };
}

} // namespace

Commands standardCommands()
{
    Commands c;
    c.add("Command1", Command1_Click);                // Edit
    c.add("Command10", Command10_Click);              // Start
    c.add("Command4", Command4_Click);                // Gelv
    c.add("Command5", Command5_Click);                // Elv-set
    c.add("Command8", model::networkEdit(SetRegion)); // Region
    c.add("Command16", Command16_Click);              // Get Data
    c.add("Command12", Command12_Click);              // Solve
    c.add("Command22", Command22_Click);              // Qsolve
    c.add("Command24", Command24_Click);              // Latral
    c.add("Command11", Command11_Click);              // Project
    c.add("Command13", Command13_Click);              // View
    c.add("Command27", SetPackage);                   // Set Package
    c.add("Command37", SetArea);                      // Set Area
    c.add("Command25", Command25_Click);              // Out To file
    c.add("Command14", Command14_Click);              // SEWER
    c.add("Command15", Command15_Click);              // Diameter
    c.add("Command17", Command17_Click);              // Output
    c.add("Command9", onDrawing(Command9_Click));     // Asbuilt
    c.add("Command26", showOutputConfig);             // ..
    c.add("Command29", Command29_Click);              // Text Window
    c.add("Check1", Check1_Click);                    // Up to Down
    c.add("Combo1", Combo1_Click);                    // Dia Select :
    c.add("Combo6", Combo6_Click);                    // System :
    c.add("Combo6_Change", Combo6_Change);
    c.add("Combo2", Combo2_Click); // package filter
    c.add("Combo5", Combo5_Click); // Active Document :
    c.add("Combo5_GotFocus", Combo5_GotFocus);

    // The network address and the naming of the drawn network.
    c.add("Command2", model::networkEdit(Command2_Click)); // Match
    c.add("Command3", model::networkEdit(Command3_Click)); // Set-lateral
    c.add("Command44", Command44_Click);                   // By Len
    c.add("Command6", Command6_Click);                     // Mhname

    // Line data written back into the drawing, and the scans of it.
    c.add("Command34", Command34_Click);            // Update DWG
    c.add("Command32", Command32_Click);            // Data Reset
    c.add("Command39", onDrawing(Command39_Click)); // as-built snapshot
    c.add("Command36", Command36_Click);            // C
    c.add("Command41", Command41_Click);            // Main
    c.add("Command33", Command33_Click);            // Get  Mh
    c.add("Command28", Command28_Click);            // >>
    c.add("Command23", Command23_Click);            // Latname

    // The workbook exchange.
    c.add("Command49", Command49_Click); // Set Excel
    c.add("Command46", Command46_Click); // Import  Syncron
    c.add("Command43", Command43_Click);
    c.add("Command50", Command50_Click); // Get Excel

    // The design written and coloured into the plan.
    c.add("Command35", Command35_Click);            // Set Sheet
    c.add("Command48", Command48_Click);            // SetDataBlock
    c.add("Command38", onDrawing(Command38_Click)); //  Depth-Velocity
    c.add("Command40", Command40_Click);            //  C INV
    c.add("Command42", onDrawing(Command42_Click)); // Asbuilt- dia
    c.add("Command45", Command45_Click);            // Color Zone

    // The design written into the plan.
    c.add("Command18", Command18_Click); // Set Data
    c.add("Command19", Command19_Click); // Color Reset
    c.add("Command20", Command20_Click); // Direct
    c.add("Command21", Command21_Click); // DS Block
    c.add("Command30", Command30_Click); // Set Length
    c.add("Command31", Command31_Click); // Err-Display
    c.add("Command47", Command47_Click); // Draw Plan
    return c;
}

} // namespace app
