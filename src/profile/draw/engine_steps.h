// The steps of the engine as a drawing run takes them: every hook of the
// per-position loop that the engine fills, for the profile window and the
// export commands to hand to a run.
#pragma once

#include "profile/draw/run.h"

namespace profile {

// The engine's steps: the elevation scale, the axis line, the table frame,
// the depth check, the breaks, the profile lines, the pipe labels and
// upstream connections, the last station, the downstream connections, the
// level and flag labels, the data-table rows, the data table in attribute
// blocks, the hydraulic notes, the plan strip and the sheet frame.
[[nodiscard]] StepHooks engineSteps();

} // namespace profile
