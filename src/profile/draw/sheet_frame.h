// The sheet frame of a strip in the attribute-block target: the "kadr"
// block under the strip with the sheet reference and the strip's pipes
// summed by diameter (diameter, manholes, metres) from the accumulators its
// first pass filled.
#pragma once

#include "profile/draw/run.h"

namespace profile {

// Inserts "kadr" at (InsPt.x - 80, 10 BaseY - 150 + InsPt.y) (scale 1,
// rotation 0) and fills its attributes by tag (any case, blanks around
// ignored): DWG with SheetRef = "DWG#" + the sheet number of the line at
// PosFrom (SheetBase + its LineCalc::Sheet); for each diameter row with
// manholes (Acc(8) > 0), in table order, the n-th such row writes DIA, MH
// and LEN of column (n - 1) mod 3 + 1: the first three set the texts, the
// fourth to sixth append " |" and their numbers, a seventh and later are
// left out. Numbers in their plain form (whole numbers without a point).
void Kadr(Run& r);

} // namespace profile
