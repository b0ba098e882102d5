// The lateral table (mnulatral): one row per path of the Path table with
// its lateral name, end manholes, length, levels at both ends, the totals
// at its end and its last diameter (codes 88 to 99). Its manholes and
// length are stored back into the paths when the grid window closes
// (store_back.h).
#pragma once

#include "tables/grid_tables.h"

namespace tables {

// The lateral table of paths 1..nPath (TableMode 4): the editor box hidden; " No." in cell (0, 0);
// recorded cell (1, 1), whose text the editor box takes; current row 0.
void mnulatral(FLEX1& c, GridBuild& b);

} // namespace tables
