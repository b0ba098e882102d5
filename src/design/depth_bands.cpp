/*
 * Splits a line's length over trench depth bands, walking the bands from the deepest up, so each
 * band the line crosses gets its length from the depth gradient and the shallowest band it reaches
 * takes the rest.
 */
#include "design/depth_bands.h"

#include "model/numtext.h"
#include "model/rows.h"

#include <algorithm>

namespace design {

DepthBands depthband(const model::Tables& t, std::int32_t line)
{
    DepthBands r;
    if (line <= 0 || static_cast<std::size_t>(line) >= t.Lines.size())
        return r;
    const model::SewerLine& ln = model::row(t.Lines, line);
    const double length = ln.Length;
    const double d1 = static_cast<double>(ln.GrUp) - ln.InvUp;
    const double d2 = static_cast<double>(ln.GrDown) - ln.InvDown;
    const double dlow = std::min(d1, d2);
    double dhigh = std::max(d1, d2);
    r.shallow = dlow;
    r.deep = dhigh;
    if (length == 0.0)
        return r;

    // Depth change per metre. With equal end depths no band can be crossed, so g is never divided
    // by when it is 0.
    const double g = (dhigh - dlow) / length;
    const float base = model::row(t.DiaTab, model::finddia(t, ln.Dia)).BaseDepth;
    double deeper = 0.0; // sum of the bands below the one in hand
    for (int j = 6; j >= 0; --j) {
        const float limit = base + static_cast<float>(j);
        double& b = r.band[static_cast<std::size_t>(j + 1)];
        // For example, 50 m from 2.0 to 3.0 m deep with base 1.5 gives g = 0.02, so band 2 gets
        // (3.0 - 2.5) / 0.02 = 25 m and band 1 the remaining 25 m.
        if (dlow <= limit && dhigh > limit) {
            b = model::roundHalfEven(100.0 * (dhigh - j - base) / g) / 100.0;
            dhigh = limit;
        } else if (dlow > limit) {
            b = length - deeper;
        }
        deeper += b;
    }
    // Band 0 takes what is left when the shallow end is above the base depth, or when both ends
    // sit exactly on it.
    if (dlow < base || (dlow == base && r.deep == base))
        r.band[0] = length - deeper;
    return r;
}

} // namespace design
