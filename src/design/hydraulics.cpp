/*
 * Implements the cached diameter power, the status-based Manning n and the depth-factor
 * polynomial. manningN falls back to the diameter-table row when the status has no N or its number
 * lies outside 0.01..0.04.
 */
#include "design/hydraulics.h"

#include "model/rows.h"
#include "model/status_text.h"

#include <array>
#include <cstddef>
#include <limits>

namespace design {

double diameterPower(double diaMm)
{
    struct Known {
        // NaN never compares equal, so an empty slot matches no diameter.
        double dia = std::numeric_limits<double>::quiet_NaN(); // equal to no diameter
        double power = 0.0;
    };
    constexpr std::size_t kKept = 8;
    // Each thread keeps its own eight-entry ring. Entries are overwritten in turn, oldest first,
    // however often they were hit.
    thread_local std::array<Known, kKept> known{};
    thread_local std::size_t oldest = 0;
    for (const Known& k : known)
        if (k.dia == diaMm)
            return k.power;
    const double power = std::pow(diaMm / 1000.0, kEightThirds);
    known[oldest] = {diaMm, power};
    oldest = (oldest + 1) % kKept;
    return power;
}

float ownN(std::string_view status)
{
    return static_cast<float>(model::statusNumber(status, model::findLetter(status, 'N') + 1, 7));
}

float manningN(const model::Tables& t, std::string_view status, std::int32_t row)
{
    if (model::hasLetter(status, 'N')) {
        const float own = ownN(status);
        if (nWithin(own, 0.01F, 0.04F))
            return own;
    }
    return model::row(t.DiaTab, row).n;
}

bool nVariableOn(const std::string& nVariable)
{
    // Only a single character that upperLetter turns into Y counts.
    return nVariable.size() == 1 && model::upperLetter(nVariable.front()) == 'Y';
}

double depthFactor(double y)
{
    static constexpr std::array<double, 9> c{0.82997542705,  -0.184986211517, 0.488764745884,
                                             -12.3042623535, 81.04860072,     -225.346147974,
                                             316.595718096,  -221.478942978,  61.3512950339};
    double f = 0.0;
    // Horner evaluation: c[0] is the constant term, so y = 0 gives about 0.830.
    for (auto it = c.rbegin(); it != c.rend(); ++it)
        f = f * y + *it;
    return f;
}

} // namespace design
