/*
 * Turns design values into drawing colour index numbers by fixed tables and comparisons, keeping
 * no state; bandOf serves both the velocity and the depth colours, while the other rules carry
 * their own tables.
 */
#include "annotate/colour_bands.h"

#include "model/numtext.h"

#include <array>

namespace annotate {

int bandOf(float value, std::span<const float> lowerBounds)
{
    // Counts the bounds at or below the value, which for rising bounds is the band: 1.2 m/s passes
    // 0.3, 0.6 and 1.0, giving 4.
    int band = 1;
    for (const float b : lowerBounds) {
        if (value >= b)
            ++band;
    }
    return band;
}

std::int32_t velocityColour(float v) { return bandOf(v, kVelocityBounds); }

std::int32_t depthColour(float h) { return bandOf(h, kDepthBounds); }

namespace {

constexpr std::array<std::int32_t, 8> kInvertColours{21, 151, 6, 5, 4, 3, 2, 1};
constexpr double kInvertBand = 5; // m

} // namespace

std::int32_t invertColour(double x, double t)
{
    // k stops one short of the last entry, so only an x above t + 30 gets colour 1: with t = 100,
    // x = 107 fails k = 0 and 1 and gives 6 at k = 2.
    for (std::size_t k = 0; k + 1 < kInvertColours.size(); ++k) {
        if (x <= t + kInvertBand * static_cast<double>(k))
            return kInvertColours[k];
    }
    return kInvertColours.back();
}

std::vector<std::string> invertLegend(double t)
{
    using model::numText;
    const auto at = [t](int k) { return numText(t + kInvertBand * k); };
    return {
        "color=21 for inv <= " + at(0),
        "color=151 for  " + at(0) + "inv <=" + at(1),
        "color=6 for  " + at(1) + " => Inv < " + at(2),
        "color=5 for  " + at(2) + " => Inv < " + at(3),
        "color=4 for " + at(3) + " => Inv < " + at(4),
        "color=3 for " + at(4) + " => Inv < " + at(5),
        "color=2 for  " + at(5) + " => Inv < " + at(6),
        "color=1 for inv > " + at(6),
    };
}

std::int32_t asbuiltColour(double d, double a)
{
    if (a == 0)
        return kNoAsbuiltColour;
    if (a == d)
        return 1;
    return d > a ? 21 : 151;
}

std::int32_t zoneColour(std::int32_t z)
{
    constexpr std::array<std::int32_t, 10> kColours{0, 1, 2, 3, 4, 5, 6, 7, 141, 151};
    // Tries k from 9 down to 1, so z = 14 gives 7 and z = 0 gives 151.
    for (std::int32_t k = 9; k >= 1; --k) {
        if (z % k == 0)
            return kColours[static_cast<std::size_t>(k)];
    }
    return kColours[1];
}

} // namespace annotate
