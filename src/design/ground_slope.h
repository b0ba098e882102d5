// The ground slope of a sewer line as the design judges it: (upstream ground
// - downstream ground) / length, to three decimals. Ground falling more
// steeply than kSteepest or rising more than kRisingMost gets the design
// run's marker 151 and a starting slope of its own; whether a mistyped level
// text makes it so, the closing check tells from the levels around it
// (level_typos.h).
#pragma once

#include "model/tables.h"

#include <optional>

namespace design {

inline constexpr double kSteepest = 0.4;
inline constexpr double kRisingMost = -0.1;

// A ground slope to three decimals, as the design judges it.
[[nodiscard]] double judgedSlope(double slope);

// The ground slope of `l`; none for a line of length 0.
[[nodiscard]] std::optional<double> groundSlope(const model::SewerLine& l);

// Whether slope `g` lies beyond kSteepest or kRisingMost.
[[nodiscard]] bool beyondGroundLimits(double g);

// The limit `g` lies beyond (kSteepest for a falling ground, else
// kRisingMost).
[[nodiscard]] double groundLimitOf(double g);

} // namespace design
