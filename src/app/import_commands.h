// "Import  Syncron" and the import window "Syncronize with Excel " (Form7):
// showing the window with its column map, "save col#", "OK" (the import or
// synchronisation of src/exchange/syncronize.h on the active sheet of the
// workbook chosen) and "Close".
#pragma once

namespace exchange {
struct Form7;
}
namespace model {
struct State;
}

namespace app {

// The loaded window data; loaded with the column map "import.col" beside
// the settings file over the design defaults when none is.
exchange::Form7& form7(model::State& st);

// "Import  Syncron": shows Form7, sets ExcelNet; with "I M P O R T" chosen
// shows guide frame 14 and enables the system-type list Combo6, with a
// synchronise mode disables "Solve"; enables "SEWER", "Color Zone", "Draw
// Plan", "View" (the stages of model/stages.h).
void Command46_Click(model::State& st);
// The captionless panel button: shows Form7.
void Command43_Click(model::State& st);

// "save col#": writes "import.col" and shows "Save col# to import.col ok...",
// or the reason it could not be written.
void Form7_Command16(model::State& st);
// "OK": asks for the workbook (a cancelled dialog shows "Active Excel Sheet
// not open"), ticks the mode's key fields and runs the import or
// synchronisation on its active sheet. When it ran through, Form7 is
// unloaded (its window closes); otherwise the window stays.
void Form7_Command20(model::State& st);
// "Close" and closing the window: Form7 unloaded, nothing saved.
void Form7_Unload(model::State& st);

} // namespace app
