/*
 * Judges ground slope to three decimals before the limit tests, so 0.4004 rounds to 0.400 and is
 * not beyond kSteepest.
 */
#include "design/ground_slope.h"

#include "model/numtext.h"

namespace design {

std::optional<double> groundSlope(const model::SewerLine& l)
{
    if (!(l.Length != 0.0F))
        return std::nullopt;
    return judgedSlope((static_cast<double>(l.GrUp) - l.GrDown) / l.Length);
}

double judgedSlope(double slope) { return model::roundHalfEven(slope * 1000.0) / 1000.0; }

bool beyondGroundLimits(double g) { return g > kSteepest || g < kRisingMost; }

double groundLimitOf(double g) { return g > 0 ? kSteepest : kRisingMost; }

} // namespace design
