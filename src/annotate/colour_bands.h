// The colour bands by which the annotation commands colour the plan (colour
// index numbers of the drawing): velocity and depth bands of the direction
// and manhole blocks, the 5 m invert bands above a base level, the design
// against the as-built diameter, and the zone number. Pure; the bounds
// tables are shared by every command that colours by the same values.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace annotate {

// The band of a value among lower bounds given in rising order: 1 below the
// first bound, k + 1 from bound k (a value on a bound belongs to the upper
// band). Compared in single precision.
[[nodiscard]] int bandOf(float value, std::span<const float> lowerBounds);

// Lower bounds of bands 2 to 7 of the design velocity (m/s) and of the depth
// at a manhole (ground level minus invert level, m); band k is colour k.
inline constexpr float kVelocityBounds[] = {0.3F, 0.6F, 1.0F, 1.5F, 2.0F, 3.0F};
inline constexpr float kDepthBounds[] = {2.0F, 3.0F, 4.0F, 5.0F, 6.0F, 7.0F};

// Colour of a design velocity V and of a depth H: their band numbers.
[[nodiscard]] std::int32_t velocityColour(float v);
[[nodiscard]] std::int32_t depthColour(float h);

// Colour of an upstream invert level x (m) above the base level t: bands
// 5 m wide, each open below and closed above (x <= t is 21, then 151, 6, 5,
// 4, 3, 2, and 1 above t + 30). Compared in double precision.
[[nodiscard]] std::int32_t invertColour(double x, double t);
// The eight legend lines of the invert bands for base level t, in band order.
[[nodiscard]] std::vector<std::string> invertLegend(double t);

// Colour of a line by its design diameter d against its as-built diameter
// a (mm): 6 without as-built diameter (a = 0), 1 when equal, 21 where the
// design is larger, 151 where it is smaller.
[[nodiscard]] std::int32_t asbuiltColour(double d, double a);
inline constexpr std::int32_t kNoAsbuiltColour = 6;

// Colour of a zone number z: of k = 1 .. 9, the largest that divides z
// (1 2 3 4 5 6 7 141 151); zone 0 is 151.
[[nodiscard]] std::int32_t zoneColour(std::int32_t z);

} // namespace annotate
