// Partial flow of a circular line solved from Manning's equation: the wetted
// central angle at a flow (pflowat) and the self-cleansing slope at the line's
// peak flow (SelfClean), both by Newton steps on the angle, optionally with
// Manning n varying with depth ("'n' variable" set to "Y").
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
// Results of pflowat for a flow at or well above the full capacity, and just
// below it.
inline constexpr double kThetaSurcharged = 6.27;
inline constexpr double kThetaNearlyFull = 6.25;

struct WettedAngle {
    double theta = 0.0;     // radians
    bool converged = false; // the last step changed theta by less than 0.001
};

// Wetted central angle at which a circular pipe of radius r (m) with Manning
// n on slope S (m/m) carries Q (m^3/s): Newton steps from pi, at most
// maxSteps; the last angle computed when they run out.
[[nodiscard]] WettedAngle solveWettedAngle(double q, double r, double n, double slope,
                                           int maxSteps);

struct SelfCleanResult {
    // m/m: the row's Mins x full-pipe over partial hydraulic radius at Qmax1;
    // empty when the line has no peak flow or no second slope, or no depth
    // carries the flow.
    std::optional<double> slope;
    // Qmax1 is above the capacity at the row's minimum slope (the slope is
    // then that minimum), or no depth carries it at the line's slope.
    bool overloaded = false;
};

// Self-cleansing slope of `line` at Calc Qmax1 with the Mins of row
// model::finddia(Dia) and the line's Manning n (own, else its row's); the
// solve uses the line's Slope, or Slope2 for an existing line ("E"), and the
// depth factor of n when nVariable is on. Reads only.
[[nodiscard]] SelfCleanResult SelfClean(const model::Tables& t, const model::Settings& st,
                                        std::int32_t line);

struct PartialFlow {
    // Wetted angle in radians: 6.27 for a flow at the full capacity or 10% or
    // more above it, 6.25 just below it; empty when the line's slope or the
    // flow is 0.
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
