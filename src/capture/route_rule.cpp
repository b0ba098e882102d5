#include "capture/route_rule.h"

#include "model/numtext.h"

#include <algorithm>

namespace capture {

namespace {

constexpr double kFirstFall = 0.002;  // nominal pipe fall of a first reach, m/m
constexpr double kChangeFall = 0.003; // of a change of route: a new route must gain more
constexpr std::int32_t kMostCover = 4;

// Ground fall along the line less the nominal pipe fall, as a single: the
// length times (fall / length - pipe fall), taken without the division so
// that a line of no length gains nothing rather than failing.
float coverGain(const Reach& line, double pipeFall)
{
    return static_cast<float>((line.zUp - line.zAtS) - line.length * pipeFall);
}

Route routed(const Route& via, const Reach& line, float gain)
{
    const float cover = static_cast<float>(via.CoverFig) + gain;
    return Route{static_cast<float>(line.length + via.OutletDist),
                 std::min(model::toInt(cover), kMostCover)};
}

} // namespace

Route firstReach(const Route& via, const Reach& line)
{
    return routed(via, line, coverGain(line, kFirstFall));
}

bool changesRoute(const Route& current, const Route& via, const Reach& line)
{
    const float cover = static_cast<float>(via.CoverFig) + coverGain(line, kChangeFall);
    const bool shorterAndDeeper = current.OutletDist > via.OutletDist + line.length
                                  && cover > static_cast<float>(current.CoverFig);
    return shorterAndDeeper || (cover > 0 && current.CoverFig < 0);
}

Route reroute(const Route& via, const Reach& line)
{
    return routed(via, line, coverGain(line, kChangeFall));
}

} // namespace capture
