// The first half of the slope design of a line whose slope the path design
// may choose: a first slope that brings the line back to its minimum cover
// at the downstream manhole, or follows the ground where that would need a
// much steeper pipe; then up to three trials of the next smaller table
// diameter at the slope it needs for the design flow, given up where the
// line would run too steep or deepen too fast. The strategy s of the walk
// scales the margins: a small s accepts deeper and steeper pipes.
#pragma once

#include "design/path_walk.h"

#include <cstdint>

namespace design {

// First slope (design mode, a line without "E", "S" and "D"), the start
// invert again and InvDown, then the trials (the same lines, not in
// PathMode::Larger). A line of length 0 has no slope to choose: logged and
// skipped. Cancelled on Esc in a trial, Failed after a line design without
// table diameter. Shows "Gr-Slope= " for ground steeper than 0.5 either way.
[[nodiscard]] StepEnd firstSlope(PathWalk& w, std::int32_t line);

} // namespace design
