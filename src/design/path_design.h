// Path design (solvepath): one path (lateral) of the network designed top
// down, line after line from a start line toward the outlet: the minimum
// slope, the line design with its flows (QCalc), the start invert, the slope
// design (slope_trials.h, slope_corrections.h) and the finish of the levels
// (inverts.h); then the cost per metre of the path and everything below it.
// A system of type 3 ("Water") gets ground-following inverts only.
#pragma once

#include "design/context.h"
#include "model/progress.h"
#include "model/report.h"

#include <cstdint>
#include <optional>

namespace design {

// Who asks for the design and what it keeps.
enum class PathMode : std::int32_t {
    Flags = 0,    // profile editor "Lift", "Exist", "Dia -": the given line's slope is kept
    Network = 1,  // the design run: from the first line of the given line's path, strategy
                  // DiaSelect written into every line walked, ending where a main line is
                  // left to its own path
    Edited = 3,   // profile editor, a slope, cover or diameter edited: as Flags
    Strategy = 5, // profile editor, a pipe's strategy: its DiaSel written into every line walked
    Larger = 6,   // profile editor "Dia+": no line design at the head of a line; first slopes
                  // at least the fit of the next larger diameter
};

enum class PathEnd {
    Completed, // walked to the outlet (Network: or to a main line its own path designs)
    Joined,    // Network: met a line below designed already, of the same diameter and crown
               // to crown: the network below stands; not priced
    Cancelled, // Esc: status "Ready", the bar cleared
    Stopped,   // a design flow more than 1 l/s below the peak flow: its box, then as Cancelled
    Failed,    // a line left without a table diameter inside its slope design, or with levels
               // that are not numbers: reported; the lines below keep their design
};

struct PathResult {
    PathEnd end = PathEnd::Completed;
    // Completed and priced: the cost of the lines from the first line of the
    // path down to the outlet (PipeCost) per metre of their length, rounded
    // down; the sum when they have no length. A "Cost Error" is reported.
    std::optional<double> cost;
    // Stopped: the line whose flows stopped the walk; Failed: the line whose
    // design failed (0 for a loop in the links).
    std::int32_t line = 0;
};

// Designs the path of `line` in `mode` (see PathMode) with the strategy
// DiaSelect (Network) or the DiaSel of `line`; a strategy of 0 or less
// becomes 2 after the first line. Every walk is bounded by nL and reports a
// loop. Messages go to `out` in order ("Qmax(end) < Qmax(beg)", the error of
// a line without table diameter, "Gr-Slope= ", skipped steps, the line
// reports of QCalc); Esc is polled for every line and every pass of the slope
// loops. Writes Lines Slope, Dia, InvUp, InvDown, WorkLevel, DiaSel and
// Status (through the line design), Links Mark (1 for every line designed)
// and Calc flows and velocities. Needs the network linked, checked and
// accumulated, its paths built and its flows computed (calcflow). Priced
// only with `price`.
[[nodiscard]] PathResult solvepath(const Context& d, model::Sink& out, model::Progress& progress,
                                   std::int32_t line, PathMode mode, bool price = true);

} // namespace design
