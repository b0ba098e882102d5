// Lines of the network that cross in plan away from their ends: lines join
// only at their ends, so two pipes drawn across one another without a
// manhole are neither joined nor kept apart by the design, and may clash.
// Found through a spatial index of the lines' boxes, never by comparing all
// pairs.
#pragma once

#include "model/tables.h"
#include "platform/cad/point.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace design {

// Two lines crossing at `at`, `line` the lower number.
struct LineCrossing {
    std::int32_t line = 0;
    std::int32_t other = 0;
    cad::Point at;
};

// Every pair of lines 1..nL whose plan segments (X1,Y1 to X2,Y2) meet at one
// point that lies at no end of either (less than 0.1 from it in x and in y,
// as ends join), ordered by `line`, then `other`. Lines lying along one
// another are left out (the drawing's check names them).
[[nodiscard]] std::vector<LineCrossing> lineCrossings(const model::Tables& t, std::int32_t nL);

// How the two pipes of a crossing lie to one another there, their inverts
// taken along each line from InvUp at its start to InvDown at its end.
struct CrossingLevels {
    double apart = 0.0; // the inverts' difference (m)
    // How far the upper pipe's invert lies below the lower pipe's crown (m):
    // the pipes clash when it is above 0.
    double clash = 0.0;
};

// The levels of a crossing; none when either line has no diameter.
[[nodiscard]] std::optional<CrossingLevels> crossingLevels(const model::Tables& t,
                                                           const LineCrossing& c);

} // namespace design
