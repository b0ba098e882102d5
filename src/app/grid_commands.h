// "SEWER", "Diameter", "Output" and "Asbuilt": the grid window Form3
// (loaded on the first touch, src/tables/grid_window_data.h) fitted, filled with the
// sewer input, the diameter or the main output table
// (src/tables/grid_tables.h) and shown; the lateral table of "Latral"; the
// as-built window Form5 with the as-built table (src/tables/asbuilt_table.h);
// the grid controls' own table buttons; and the grid window's closing, which
// stores the diameter table back into the tables and the drawing
// (src/tables/store_back.h).
#pragma once

#include <memory>

namespace model {
struct State;
class Form;
class Sink;
} // namespace model

namespace tables {
struct Form3;
struct Form5;
struct FLEX1;
struct EditContext;
enum class View;
} // namespace tables

namespace app {

// The grid window's data, loaded when the window is not (reading the table
// views from the settings file; an unreadable file is shown in a box).
tables::Form3& gridWindow(model::State& st, model::Sink& out);

// "SEWER": Resize1, the sewer input table with the bar shown, the project
// header (annotate::topofout into Label1), its first snapshot (so that its
// first action can be undone), the window.
void Command14_Click(model::State& st);

// "Diameter": the diameter table read from the drawing's carriers
// (capture::mnugetdia; a failure is shown and the table built from what
// DiaTab holds), Resize1, the diameter table, Label1(1) emptied, the window.
void Command15_Click(model::State& st);

// "Output": Resize1, the main output table with its export file and
// depth-length report, the project header (annotate::topofout), the window. A drawing failure is
// shown in a box with the bar at 0; the window is not shown then. Tables of
// another drawing (cad::tablesOfThisDrawing) are said to be so, and nothing
// is built or written.
void Command17_Click(model::State& st);

// What an edit in the grid window stores into: the program's tables.
[[nodiscard]] tables::EditContext gridEditContext(model::State& st);
// The InsertRow of the grid control `c`, its store-back reported to the
// panel and dialogs.
void gridInsertRow(model::State& st, tables::FLEX1& c);
// The view buttons "T1" .. "T5", ">" and "<" (the main output table with
// its files) of the grid control `c`; a drawing failure is shown in a box.
// "<" before "Start" has connected the drawing, or with no lines read, says
// so in a box and builds and writes nothing; so does "<" while the tables
// hold another drawing's lines (cad::tablesOfThisDrawing).
void gridView(model::State& st, tables::FLEX1& c, tables::View view);
void gridMainTable(model::State& st, tables::FLEX1& c);
// The "Asbuilt" button of the grid control `c`: the as-built table in it.
void gridAsBuilt(model::State& st, tables::FLEX1& c);

// The lateral table (mnulatral) in the grid window, which is then shown.
void gridLatral(model::State& st);

// The as-built window's data, loaded when it is not (and then kept).
tables::Form5& asBuiltWindow(model::State& st, model::Sink& out);
// mnuasbilt: the as-built table built again in the as-built window's
// control and laid out for the window.
void mnuasbilt(model::State& st);
// "Asbuilt" (panel Command9): mnuasbilt, then the as-built window shown.
void Command9_Click(model::State& st);

// The grid window closes (Form_Unload): the table shown is stored back
// (frm7upDATE, its reports in the panel and dialogs; a drawing failure shown
// in a box), then the window's data unloaded and handed to the caller, which
// keeps it while the window goes; nullptr when the window was not loaded.
std::unique_ptr<model::Form> Form3_Unload(model::State& st);

} // namespace app
