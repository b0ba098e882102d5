// Where "Edit"'s walk from two outlets divided one drawn network between
// them: two lines starting at one manhole, one draining to each "Endblock".
// An Endblock put at the head of a branch splits the network so: the lines
// between it and the split drain up the branch to it, and the design links
// the two lines leaving one manhole as a loop. Uses the walk's tables
// (net_walk.h) and the network's point grid (network/point_grid.h).
#pragma once

#include "capture/edit_lines.h"
#include "capture/net_walk.h"
#include "capture/reader.h"
#include "model/drawing_mistakes.h"

#include <vector>

namespace capture {

// Each pair of outlets whose lines start at one manhole named once, in the
// order of the lines: marker 4 "Endpoint Error #4" at the first such
// manhole, followed in the log by the two outlets, the lines that start
// there and where each drains, how many lines drain to each outlet and the
// lines of the smaller part (outletSplitText). What the closing check of a
// design counts comes back, one kind for all pairs. Lines the walk did not
// reach are left out.
[[nodiscard]] std::vector<model::DrawingMistake>
nameSplits(Reader& r, const EditLines& edit, const NetWalk& walk, const LineEnds& ends);

} // namespace capture
