// The "IN-OUT" attribute blocks: before the sewer lines are read, the
// attribute values of each block (DIA, Slope, INV, Area1, Area2, P1, P2) go
// into the "SEWER" group of the sewer line that starts at the block's
// insertion point. Writes into the drawing: the block moves to the sewer
// layer and the matched line's "SEWER" group is rewritten. Uses the
// selection sets of cad/selection_sets.h.
#pragma once

#include "capture/reader.h"
#include "model/drawing_mistakes.h"

#include <string>
#include <vector>

namespace capture {

// Selects the inserts of "IN-OUT" into the set "temp". Each block named
// exactly "IN-OUT" is put on the sewer layer `sewerLayer`;
// the first line of that layer through its insertion point P (set
// "TEST_SS1", crossing at P) whose start lies within 0.1 of P in x and in y
// takes the attribute values (tags trimmed and upper-cased; values the
// leading number of the text): DIA item 9 and status item 15 "SD", SLOPE
// item 10, AREA1 item 4, AREA2 item 5, P1 item 6, P2 item 7, INV item 11 :=
// the cover (start z - INV) - item 9 / 1000. Then population counts become
// densities where the population option is 1 and the area is above 0, and
// the group is written back with its item codes. A line without a complete
// "SEWER" group gets marker 1 with its message, and keeps its data. The set
// "temp" is emptied at the end. A block in another plane than the drawing's
// is left as it is and named first at its place in plan
// (cad::unreadInserts); returned as the closing check of a design counts
// it. Throws cad::Error on a drawing failure.
[[nodiscard]] std::vector<model::DrawingMistake> getinout(Reader& r, const std::string& sewerLayer);

} // namespace capture
