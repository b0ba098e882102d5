// "Out To file": the printed pipe listing of the line tables
// (src/tables/listing.h) written beside the drawing, run from its button
// with the panel's log, progress bar and message boxes.
#pragma once

namespace model {
struct State;
}

namespace app {

// Logs "Set outdata to file " and the listing's file name (net1.prn for
// net1.dxf; tables/report_file.h), and why it is not the plain one where it
// is not, then writes the listing. A failure of the drawing is shown in a
// box with the bar at 0; nothing more is logged. Tables of another drawing
// (cad::tablesOfThisDrawing) are said to be so, and nothing is written.
void Command25_Click(model::State& st);

} // namespace app
