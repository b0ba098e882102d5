// Drawing sheets: every path of the path table is walked from its last line
// up to its head line and its lines get consecutive drawing positions
// (Links(k).Order is the line drawn at position k); the positions are cut
// into strips whose pipe length stays within the sheet length (a line longer
// than the sheet gets a strip of its own), and one or two strips go on each
// sheet. Paths that do not fit the current strip may let a later path go
// first. Reads the sheet options of the profile window (SheetOpt, settings
// record 27).
#pragma once

#include "model/state.h"

namespace network {

// Cuts the sheets anew: Sheets (record 0 and one record per sheet, a last
// empty record after a closed second strip), Links Order of every position
// given, Calc Sheet (0-based index in Sheets) of every placed line, Path
// columns 3 (first position) and 4 (first sheet) of every placed path,
// MonoSheet (0.5 two strips per sheet, else one), SheetNoStr and nSheet (the
// sheets that hold lines, at least 1). A path left unplaced is reported with
// "Error in sheetting", one message box per path.
void setsheet(model::State& st);

} // namespace network
