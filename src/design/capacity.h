// Pipe capacity and partial-flow relations of a circular sewer: the ratio of a
// flow to a line's full-pipe Manning capacity (qfull), the fitted filling
// ratio h/D at a ratio Q/Qf (hdq), the fitted velocity ratio V/Vf at a filling
// ratio (vvf). Every hydraulic computation of the program shares them; their
// special results are relied on.
#pragma once

#include "model/tables.h"

#include <cstdint>
#include <optional>

namespace design {

struct FlowRatio {
    // Q/Qf: 0 when q is 0; 0.001 when the line's slope is not positive; empty
    // when it is not a line, its diameter is above every table row, its n is 0
    // or the rounded capacity is 0.
    std::optional<double> ratio;
    // The Manning n looked up for the capacity: the number after "N" in the
    // status when within 0.01..0.04, else the n of the line's diameter row;
    // empty when the first two results above were given without one.
    std::optional<float> n;
};

// Q/Qf of `line` at flow q (l/s), Qf being the Manning capacity of the line's
// own Dia and Slope rounded down to 0.01 l/s (roundedCapacity). Reads only.
[[nodiscard]] FlowRatio qfull(const model::Tables& t, double q, std::int32_t line);

// Filling ratio h/D at x = Q/Qf, 0 <= x < 1, by the fitted curve (not the
// circle geometry): hdq(0) = 0.00325, hdq(0.5) ~ 0.49995, near 0.9967 as x
// approaches 1. Callers keep x below 1.
[[nodiscard]] float hdq(double x);

// Arcsine in radians, -1 < x < 1, as arctan(x / sqrt(1 - x^2)) in single
// precision (the value hdq builds on).
[[nodiscard]] float asin(double x);

// Velocity ratio V/Vf at filling ratio y, 0 <= y <= 1.426, by the fitted curve:
// vvf(0.5) ~ 1.0014, highest about 1.0724 near y = 0.698, vvf(1) ~ 0.9985;
// 0 below y ~ 0.0058, where the fitted curve would turn negative.
[[nodiscard]] float vvf(double y);

} // namespace design
