/*
 * Computes a line's Q/Qf against its rounded Manning capacity, returning early for zero flow,
 * non-lines and non-positive slopes, and evaluates the fitted partial-flow curves.
 */
#include "design/capacity.h"

#include "design/hydraulics.h"
#include "model/rows.h"

#include <algorithm>
#include <cmath>

namespace design {

FlowRatio qfull(const model::Tables& t, double q, std::int32_t line)
{
    if (q == 0.0)
        return {0.0, std::nullopt};
    if (!model::isLine(t, line))
        return {};
    const model::SewerLine& ln = model::row(t.Lines, line);
    if (ln.Slope <= 0.0F)
        return {0.001, std::nullopt};
    const std::int32_t row = model::finddia(t, ln.Dia);
    const float n = manningN(t, ln.Status.str(), row);
    // Row 0 from finddia means the diameter lies above every table row; without a row or an n no
    // capacity is formed.
    if (row == 0 || n == 0.0F)
        return {std::nullopt, n};
    const double qf = roundedCapacity(ln.Dia, ln.Slope, n);
    if (qf > 0.0)
        return {q / qf, n};
    return {std::nullopt, n};
}

float asin(double x) { return static_cast<float>(std::atan(x / std::sqrt(1.0 - x * x))); }

float hdq(double x)
{
    // For example, hdq(0): asin(0) = 0, sin 0 = 0 and cos 0 = 1, giving 0.0033 - 0.00005 =
    // 0.00325.
    const double a = design::asin(std::sqrt(x));
    return static_cast<float>(2.0 * a / model::kPi + 0.0035 * std::sin(kTwoPi * x)
                              + 0.0033 * std::cos(model::kPi * x) - 0.00005);
}

float vvf(double y)
{
    // u is 0 at y = 0.713, where the root term peaks at 1.08.
    const double u = y / 0.713 - 1.0;
    const double v =
        1.08 * std::sqrt(1.0 - u * u) + 0.17 * y - 0.0265 * std::sin(kEightPi * y / 3.0) - 0.1372;
    // The fitted curve dips below 0 under h/D 0.0058; no flow runs backwards.
    return static_cast<float>(std::max(v, 0.0));
}

} // namespace design
