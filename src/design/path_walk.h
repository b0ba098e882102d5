// What the steps of one path design share for the line in hand: the design's
// context, its reports, the Esc key, the mode of the call, the line it was
// given and the diameter-selection strategy in force; the line design with
// the path design's error test, and who may change a slope.
#pragma once

#include "design/context.h"
#include "design/path_design.h"
#include "model/progress.h"
#include "model/report.h"

#include <cstdint>

namespace design {

struct PathWalk {
    const Context& d;
    model::Sink& out;
    model::Progress& progress;
    PathMode mode;
    std::int32_t given; // the line the call was given
    int s = 0;          // strategy: 1 "Low+" .. 5 "Large+", up to 10; never 0 in the slope steps
};

// How a step of the slope design ended.
enum class StepEnd {
    Go,        // the next step follows
    Cancelled, // Esc
    Failed,    // a line design left the line without a table diameter (reported)
};

// Line design of `line` (QCalc, reported into w.out); a line left without a
// table diameter or on a failed computation shows diaBeyondTableText and
// ends the slope design: Failed.
[[nodiscard]] StepEnd redesign(PathWalk& w, std::int32_t line);

// Whether the slope design may change the slope of `line`: design mode and
// no "S" flag.
[[nodiscard]] bool slopeMayChange(const PathWalk& w, std::int32_t line);

// minslope of `line`.
[[nodiscard]] double minSlopeOf(const PathWalk& w, std::int32_t line);

} // namespace design
