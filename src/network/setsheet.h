// Drawing sheets: every path of the path table is walked from its last line
// up to its head line and its lines get consecutive drawing positions
// (Links(k).Order is the line drawn at position k), each line one position
// at most (a walk ends at a line placed before); the positions are cut
// into strips whose pipe length stays within the sheet length (a line longer
// than the sheet gets a strip of its own), and one or two strips go on each
// sheet. Paths that do not fit the current strip may let a later path go
// first. The sheet length and the strips per sheet come from SheetOptions
// (net.h).
#pragma once

#include "network/net.h"
#include "network/outcome.h"

namespace network {

// Cuts the sheets anew: Sheets (record 0 and one record per sheet, a last
// empty record after a closed second strip), Links Order of every position
// given, Calc Sheet (0-based index in Sheets) of every placed line, Path
// columns 3 (first position) and 4 (first sheet) of every placed path and
// nSheet (the sheets that hold lines, at least 1). A path left unplaced is
// reported with the box "Error in sheetting" (one per path), a walk in a
// loop as walks.h says. Result: Completed, or Error after either.
[[nodiscard]] Outcome setsheet(Net& net, const SheetOptions& options);

} // namespace network
