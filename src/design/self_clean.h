// Partial flow of a circular line solved from Manning's equation: the wetted
// central angle at a flow (pflowat) and the self-cleansing slope at the line's
// peak flow (SelfClean), both by Newton steps on the angle kept inside the
// circle (bisection where a step would leave it), optionally with Manning n
// varying with depth ("'n' variable" set to "Y").
#pragma once

#include "model/settings.h"
#include "model/tables.h"

#include <cstdint>
#include <optional>

namespace design {

// Newton steps allowed to the wetted-angle solve of the self-cleansing slope.
inline constexpr int kSelfCleanSteps = 100;
// Newton steps allowed to the wetted-angle solve of pflowat.
inline constexpr int kPflowSteps = 40;
// Wetted angle (radians) at which a part-full circular pipe carries the most,
// about 1.0757 times its full flow, at h/D 0.938: a larger flow has no angle.
inline constexpr double kThetaMostFlow = 5.278107137933795;
// Results of pflowat for a flow at or well above the full capacity, and just
// below it.
inline constexpr double kThetaSurcharged = 6.27;
inline constexpr double kThetaNearlyFull = 6.25;

struct WettedAngle {
    double theta = 0.0;     // radians, within 0..2 pi
    bool converged = false; // an angle carries the flow: theta is it to 0.001
};

// Wetted central angle at which a circular pipe of radius r (m) with Manning
// n on slope S (m/m) carries Q (m^3/s, positive): Newton steps from pi, at
// most maxSteps, as long as they stay inside 0..2 pi and settle; otherwise
// the smaller angle that carries Q, bisected within 0..kThetaMostFlow. Not
// converged (theta kThetaMostFlow) when no angle carries Q, or Q, r, n or S
// is not positive.
[[nodiscard]] WettedAngle solveWettedAngle(double q, double r, double n, double slope,
                                           int maxSteps);

struct SelfCleanResult {
    // m/m: the row's Mins x full-pipe over partial hydraulic radius at Qmax1;
    // empty when the line has no peak flow or no second slope, or no depth
    // carries the flow.
    std::optional<double> slope;
    // Qmax1 is above the capacity at the row's minimum slope (the slope is
    // then that minimum), or no depth carries it at the line's slope (no slope).
    bool overloaded = false;
};

// Self-cleansing slope of `line` at Calc Qmax1 with the Mins of row
// model::finddia(Dia) and the line's Manning n (own, else its row's); the
// solve uses the line's Slope, or Slope2 for an existing line ("E"), and the
// depth factor of n when nVariable is on. Reads only.
[[nodiscard]] SelfCleanResult SelfClean(const model::Tables& t, const model::Settings& st,
                                        std::int32_t line);

struct PartialFlow {
    // Wetted angle in radians, within 0..2 pi: 6.27 for a flow at the full
    // capacity or 10% or more above it, or one no depth carries at the slope
    // solved with (an existing line's second slope); 6.25 just below the full
    // capacity; empty when the line's slope is 0 or the flow is not positive.
    std::optional<double> theta;
    // Depth factor of n used (1 when n does not vary); empty when theta came
    // from the full-capacity tests.
    std::optional<double> factor;
};

// Wetted angle of `line` at `flow` (l/s) with the line's Manning n (own, else
// its row's); a flow up to 10% above the full capacity is cut to it. Reads
// only.
[[nodiscard]] PartialFlow pflowat(const model::Tables& t, const model::Settings& st, double flow,
                                  std::int32_t line);

} // namespace design
