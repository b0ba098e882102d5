// The depth-length totals of the diameter table: for every row, how much
// pipe lies in each of the eight trench-depth bands measured from the row's
// base depth (design::depthband), the length-weighted depth in each band,
// the length of existing pipe and the total length.
#pragma once

#include "model/tables.h"

#include <cstdint>

namespace tables {

// Clears the accumulators (DiaRow::LenDp, model/tables.h) of rows 1..nDia and
// adds up lines 1..nL in single precision, storing each line's Status upper
// cased. A line flagged "E" counts as existing pipe, one flagged "F" in no
// band and in no total; any other line adds its band lengths and, per band,
// length x the mean depth of its piece (a piece that goes on below its band
// from Dmax: (Dmax + the band's lower limit) / 2). A line of zero length adds
// nothing to the bands; a line above every table diameter, or without a
// diameter (no pipe: a design that did not reach it), is counted in no row. Returns the highest row to print: 1, or the largest row of a line
// without "F" (0 when the table is empty).
[[nodiscard]] std::int32_t depthTotals(model::Tables& t);

} // namespace tables
