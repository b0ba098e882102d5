// The second half of the slope design of a line whose slope the path design
// may choose, in a fixed order: a pipe running full faster than the maximum
// velocity of its diameter is flattened; a pipe deeper than needed at its
// downstream end is flattened, but not at the price of a larger diameter;
// a pipe too slow while it flows deep enough to matter is steepened. Every
// change is 0.001 m/m and is followed by a line design.
#pragma once

#include "design/path_walk.h"

#include <cstdint>

namespace design {

// Most passes of a loop that steps the slope of one line (a slope steps
// through 0..1 m/m within them); the loop ends there with a log line.
inline constexpr int kSlopeStepPasses = 1000;

// The three corrections of `line` in the walk w. The first is skipped for a
// line flagged "F" or without design flow, and for a line without a table
// row (logged); the others for an existing line ("E"). A slope changes only
// where slopeMayChange allows. Cancelled on Esc, Failed after a line design
// without table diameter.
[[nodiscard]] StepEnd correctSlope(PathWalk& w, std::int32_t line);

} // namespace design
