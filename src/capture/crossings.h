// The crossing check of "Edit": a fence along each drawn line finds the lines
// of the sewer layer and of "EDIT" it meets (through the drawing host's
// spatial index, never all pairs), so that the first "Edit" on new lines
// finds their crossings too. A second copy of the line goes to layer "temp", a line
// lying over part of another is named, a line joining at an end is fine, any
// other meeting is a crossing marked 3.
#pragma once

#include "capture/edit_lines.h"
#include "capture/reader.h"

namespace capture {

// Checks every line of `edit` in order ("Check Sewer Intersection " logged
// and shown, the bar following the lines). Of the lines that lie end for
// end on one another, the first one met keeps its layer and every further
// one goes to "temp"; a line lying over more than kCoincide of another
// (within kCoincide of it, a copy of part of it or running on past its end)
// gets marker 3 at the middle of the stretch they share, once for the pair
// (from the shorter line), followed by both lines, the length and its share of
// the longer line (overlapWhere); a crossing gets marker 3 "intersection error (error
// #3)" at the first point where the lines meet (none when the drawing gives
// no point), followed by both lines and that point (crossingWhere), usually
// twice, once from each line. Esc (polled once per line)
// stops the check: "Ready", the bar cleared, "Cancel". Throws cad::Error when
// the drawing fails. `ends` holds the ends of the lines of `edit`.
[[nodiscard]] ReadEnd checkCrossings(Reader& r, const EditLines& edit, const LineEnds& ends);

} // namespace capture
