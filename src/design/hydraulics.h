// Constants and line-status helpers shared by the hydraulic design engine:
// the engine's value of pi, the Manning constant 4^(5/3), the status flag
// letters and the numbers written into a status text (own Manning n, forced
// diameter, infiltration addends), and the Manning n a line is computed with.
#pragma once

#include "model/numtext.h"
#include "model/tables.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace design {

// 2 pi and 8 pi as written in the partial-flow curves (not computed from
// model::kPi).
inline constexpr double kTwoPi = 6.28318;
inline constexpr double kEightPi = 25.13272;
// Manning n used where a line has none.
inline constexpr float kDefaultN = 0.013F;

// 4^(5/3) of the full-pipe Manning formula.
inline const double kFourPow53 = std::pow(4.0, 5.0 / 3.0);
// Exponent 8/3 of the diameter in the Manning formula.
inline constexpr double kEightThirds = 8.0 / 3.0;

// (diameter in m)^(8/3) of the Manning formula, diameter in mm: the value
// std::pow gives. A design asks it for the same few table diameters many times
// over, so the last ones asked are kept.
[[nodiscard]] double diameterPower(double diaMm);

// Full-pipe Manning capacity of a circular pipe in l/s: diameter in mm,
// slope in m/m, unrounded.
[[nodiscard]] inline double fullCapacity(double diaMm, double slope, double n)
{
    return model::kPi / (kFourPow53 * n) * diameterPower(diaMm) * std::sqrt(slope) * 1000.0;
}

// The full-pipe capacity Qf of the capacity checks: fullCapacity rounded down
// to whole hundredths of a litre per second.
[[nodiscard]] inline double roundedCapacity(double diaMm, double slope, double n)
{
    return std::floor(fullCapacity(diaMm, slope, n) * 100.0) / 100.0;
}

// The number written right after the first "N" of the status (at most 7
// characters); read from the first character when there is no "N".
[[nodiscard]] float ownN(std::string_view status);

// Whether n lies within lo..hi, both included, compared in single precision.
[[nodiscard]] inline bool nWithin(float n, float lo, float hi) { return n >= lo && n <= hi; }

// The Manning n of a line as the capacity routines take it: the number after
// "N" in its status when that lies within 0.01..0.04, else the n of the
// diameter-table row `row` (row 0 is the sentinel row).
[[nodiscard]] float manningN(const model::Tables& t, std::string_view status, std::int32_t row);

// Whether the settings text `nVariable` switches on the depth factor of n.
[[nodiscard]] bool nVariableOn(const std::string& nVariable);

// Depth factor of Manning n at filling ratio y (0.830 empty, 1.000 full).
[[nodiscard]] double depthFactor(double y);

} // namespace design
