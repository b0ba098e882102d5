#include "design/cost.h"

#include "design/depth_bands.h"
#include "design/messages.h"
#include "model/numtext.h"
#include "model/rows.h"

#include <array>
#include <cmath>

namespace design {

namespace {

constexpr double kCostLimit = 9999999999.0;
// 2^63: a cost must stay below it to be a whole number of 64 bits.
constexpr double kWholeLimit = 9223372036854775808.0;
// Depth a manhole adds to the pipe invert depth, m.
constexpr double kManholeExtra = 0.3;
// Power of the cost factor in depth bands 0..6 above the base depth (band 5
// keeps the power of band 4).
constexpr std::array<int, 7> kBandPower{1, 2, 3, 4, 5, 5, 6};

// Depth factor A of a manhole of depth d (m), added as M x A.
double manholeFactor(const model::Settings& st, double d)
{
    if (d > 5.0)
        return 1.2 * (1.0 + (d - 5.0)) * 1.2 * 1.2 * 1.2;
    if (d > 4.0)
        return 1.2 * (1.0 + (d - 4.0)) * 1.2 * 1.2;
    if (d > 3.0)
        return st.CostK3 * (1.0 + (d - 3.0)) * st.CostK2;
    if (d > 2.0)
        return st.CostK2 * (1.0 + (d - 2.0)) * st.CostK1;
    if (d >= 1.5)
        return st.CostK1 * (1.0 + (d - 1.5));
    return 0.0;
}

// Mean height of the pipe below the groundwater level, or none.
bool submergedHeight(const model::SewerLine& ln, double gwl, double& h)
{
    const double invUp = ln.InvUp;
    const double invDown = ln.InvDown;
    if (invDown < gwl && gwl < ln.GrDown) {
        if (invUp < gwl) {
            h = gwl - (invUp + invDown) / 2.0;
            return true;
        }
        if (gwl < ln.GrUp && invUp > gwl && ln.Slope != 0.0F && ln.Length != 0.0F) {
            // Submerged length (GWL - InvDown) / Slope times half its height,
            // spread over the whole line.
            h = (gwl - invDown) * (gwl - invDown) / ln.Slope / ln.Length / 2.0;
            return true;
        }
        return false;
    }
    if (gwl >= ln.GrDown) {
        h = (static_cast<double>(ln.GrUp) + ln.GrDown) / 2.0 - (invUp + invDown) / 2.0;
        return true;
    }
    return false;
}

} // namespace

CostPart costPart(std::int32_t code)
{
    if (code == 1)
        return CostPart::Pipe;
    if (code == 2)
        return CostPart::Manhole;
    return CostPart::Total;
}

LineCost PipeCost(const model::Tables& t, const model::Settings& st, std::int32_t line,
                  CostPart part)
{
    if (line <= 0 || line > t.nL || static_cast<std::size_t>(line) >= t.Lines.size()
        || static_cast<std::size_t>(line) >= t.Links.size())
        return {};
    const model::SewerLine& ln = model::row(t.Lines, line);
    const model::DiaRow& row = model::row(t.DiaTab, model::finddia(t, ln.Dia));
    const DepthBands bands = depthband(t, line);
    const double bd = row.BaseDepth;
    const double cf = row.CostFactor;
    const double pc = row.PipeCons;

    double cp = 0.0;
    double dtop = bands.deep;
    for (int j = 6; j >= 0; --j) {
        const double lj = bands.band[static_cast<std::size_t>(j + 1)];
        if (!(lj > 0.0))
            continue;
        const double top = bd + j;
        const double e =
            bands.shallow > top ? (bands.shallow + dtop) / 2.0 - top : (dtop + top) / 2.0 - top;
        const double f = 1.0 + e * (cf - 1.0);
        cp += pc * lj * f * std::pow(cf, kBandPower[static_cast<std::size_t>(j)]);
        dtop = top;
    }
    if (bands.band[0] > 0.0 && dtop <= bd)
        cp += pc * bands.band[0];

    double h = 0.0;
    if (submergedHeight(ln, st.GWL, h))
        cp += h * (st.CostDepth1 - 1.0) * pc * ln.Length;

    const double mh = row.MhCons;
    double cm = 0.0;
    {
        const double d = static_cast<double>(ln.GrUp) - ln.InvUp + kManholeExtra;
        double m = mh * d;
        if (ln.InvUp < std::min(st.GWL, static_cast<double>(ln.GrUp)))
            m += (st.GWL - ln.InvUp) * (st.CostDepth2 - 1.0) * mh;
        cm += m + m * manholeFactor(st, d);
    }
    if (model::row(t.Links, line).Down == 0) {
        const double d = static_cast<double>(ln.GrDown) - ln.InvDown + kManholeExtra;
        double m = mh * d;
        if (ln.InvDown < st.GWL)
            m += (st.GWL - ln.InvDown) * (st.CostDepth2 - 1.0) * mh;
        cm += m + m * manholeFactor(st, d);
    }

    LineCost r;
    // A sum that is not a number (a level or price that is not one) fails
    // the limit as well.
    if (!(cm + cp <= kCostLimit)) {
        r.costError = true;
        return r;
    }
    const double pipe = cp + static_cast<double>(row.Pipeprice) * ln.Length;
    double value = cm + pipe;
    if (part == CostPart::Pipe)
        value = pipe;
    else if (part == CostPart::Manhole)
        value = cm;
    const double rounded = model::roundHalfEven(value);
    if (!(std::fabs(rounded) < kWholeLimit)) {
        r.costError = true;
        return r;
    }
    r.value = static_cast<std::int64_t>(rounded);
    return r;
}

void reportCostError(model::Sink& out)
{
    out.log(kCostError);
    out.box(kCostError);
}

} // namespace design
