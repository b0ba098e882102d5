#include "design/capacity.h"

#include "design/hydraulics.h"
#include "model/rows.h"

#include <cmath>

namespace design {

std::optional<double> qfull(model::State& s, double q, std::int32_t line)
{
    if (q == 0.0)
        return 0.0;
    const model::Tables& t = s.tables;
    if (!model::isLine(t, line))
        return std::nullopt;
    const model::SewerLine& ln = t.Lines[static_cast<std::size_t>(line)];
    if (ln.Slope <= 0.0F)
        return 0.001;
    const std::int32_t row = model::finddia(t, ln.Dia);
    s.run.nMann = manningN(t, ln.Status.str(), row);
    if (row == 0 || s.run.nMann == 0.0F)
        return std::nullopt;
    // Capacity rounded down to whole hundredths of a litre per second.
    const double qf = std::floor(fullCapacity(ln.Dia, ln.Slope, s.run.nMann) * 100.0) / 100.0;
    if (qf > 0.0)
        return q / qf;
    return std::nullopt;
}

float asin(double x) { return static_cast<float>(std::atan(x / std::sqrt(1.0 - x * x))); }

float hdq(double x)
{
    const double a = design::asin(std::sqrt(x));
    return static_cast<float>(2.0 * a / model::kPi + 0.0035 * std::sin(kTwoPi * x)
                              + 0.0033 * std::cos(model::kPi * x) - 0.00005);
}

float vvf(double y)
{
    const double u = y / 0.713 - 1.0;
    return static_cast<float>(1.08 * std::sqrt(1.0 - u * u) + 0.17 * y
                              - 0.0265 * std::sin(kEightPi * y / 3.0) - 0.1372);
}

} // namespace design
