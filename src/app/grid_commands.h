// "SEWER", "Diameter" and "Output": the grid window Form3 (loaded on the
// first touch, src/tables/form3.h) fitted, filled with the sewer input, the
// diameter or the main output table (src/tables/grid_tables.h) and shown;
// and the window's closing, which stores the diameter table back into the
// tables and the drawing (src/tables/store_back.h).
#pragma once

#include <memory>

namespace model {
struct State;
class Form;
class Sink;
} // namespace model

namespace tables {
struct Form3;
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
// shown in a box with the bar at 0; the window is not shown then.
void Command17_Click(model::State& st);

// What an edit in the grid window stores into: the program's tables.
[[nodiscard]] tables::EditContext gridEditContext(model::State& st);
// The grid's InsertRow, its store-back reported to the panel and dialogs.
void gridInsertRow(model::State& st);
// The grid's view buttons "T1" .. "T5", ">" and "<" (the main output table
// with its files); a drawing failure is shown in a box.
void gridView(model::State& st, tables::View view);
void gridMainTable(model::State& st);

// The grid window closes (Form_Unload): the table shown is stored back
// (frm7upDATE, its reports in the panel and dialogs; a drawing failure shown
// in a box), then the window's data unloaded and handed to the caller, which
// keeps it while the window goes; nullptr when the window was not loaded.
std::unique_ptr<model::Form> Form3_Unload(model::State& st);

} // namespace app
