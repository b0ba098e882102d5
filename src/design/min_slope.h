// Minimum slopes: the design minimum slope of a line under the sewer system
// type (minslope), and the minimum-slope fits that give the slope the next
// smaller (MinSlopeFit) or next larger (MinSlopeFit2) table diameter needs to
// carry the line's design flow at that row's maximum filling ratio.
#pragma once

#include "design/context.h"
#include "model/settings.h"
#include "model/tables.h"

#include <cstdint>
#include <optional>

namespace design {

// Minimum slope of `line`, m/m: the Mins of row model::finddia(Dia) for SysType 0
// (the sentinel row above the table), 0.00564 x Qd^-0.47 for SysType 1 (0 when
// Qd is not positive: no minimum), 0.0005 for any other type.
[[nodiscard]] double minslope(const model::Tables& t, const model::Settings& st, std::int32_t line);

struct SlopeFit {
    double dia = 0.0; // mm: the neighbouring table diameter, or the line's own
    // m/m: the fitted slope, or the line's own slope when no step is possible;
    // empty when the line has no design flow (the caller's slope stays).
    std::optional<double> slope;
    bool stepped = false; // the neighbouring diameter was taken
    bool failed = false;  // the fitted slope could not be computed (a row of
                          // diameter 0 or n 0): dia and slope are the line's own
    // The Manning n of the line, taken for the candidate: its own n within
    // 0.01..0.04, else the n of its diameter's row.
    float n = 0.0F;
};

// Slope the required flow ratio at filling ratio hdMax needs, by the fitted
// wetted-angle relations, for a pipe of diaMm and Manning n carrying qd (l/s):
// rounded to four decimals plus 0.0015. Empty when qd is not positive or the
// slope has no value (n 0, diameter 0).
[[nodiscard]] std::optional<double> fittedSlope(double qd, double diaMm, double hdMax, double n);

// The next smaller table diameter of `line` and its fitted slope. No step
// (own values) when the line has the smallest table diameter, a diameter above
// the table, the diameter of the largest line entering its start node (outer
// lines count unless the network came from a workbook), or when the candidate
// row's HdMax is below 0.5. Reads only.
[[nodiscard]] SlopeFit MinSlopeFit(const Context& d, std::int32_t line);

// The same with the next larger table diameter and no upstream test; no step
// when the line has the largest table diameter or one above the table.
[[nodiscard]] SlopeFit MinSlopeFit2(const model::Tables& t, std::int32_t line);

} // namespace design
