// The route rule of "Edit": the length along the flow to the outlet line
// (OutletDist) and a cover figure (CoverFig: ground fall less a nominal pipe
// fall, summed upstream) of each line, and whether a line met again from
// another side moves to the new route. Pure arithmetic for net_define.h.
#pragma once

#include <cstdint>

namespace capture {

// The figures of one line. Outlet lines keep both at 0.
struct Route {
    float OutletDist = 0;      // from the line's upstream end to the outlet line, m
    std::int32_t CoverFig = 0; // never above 4
};

// One line as it would drain into the start point S of a line already
// routed: its length and the ground levels (z) of its upstream end and of
// its end at S.
struct Reach {
    double length = 0; // m
    double zUp = 0;    // m
    double zAtS = 0;   // m
};

// The figures of a line reached for the first time from `via`, the line it
// drains into: OutletDist = length + via's; CoverFig = via's plus the ground
// fall less 0.002 per metre, rounded half to even, at most 4.
[[nodiscard]] Route firstReach(const Route& via, const Reach& line);

// Whether a line routed as `current` moves to drain into `via` instead:
// with x the ground fall less 0.003 per metre, when the new way to the
// outlet is shorter and via's CoverFig + x exceeds the current figure, or
// when via's CoverFig + x is positive while the current figure is negative.
[[nodiscard]] bool changesRoute(const Route& current, const Route& via, const Reach& line);

// The figures after such a change: OutletDist = length + via's; CoverFig =
// via's + x rounded half to even, at most 4.
[[nodiscard]] Route reroute(const Route& via, const Reach& line);

} // namespace capture
