/*
 * Chooses a minimum slope for a sewer line and fits a slope for a neighbouring diameter-table row.
 * minslope picks a slope by the settings' SysType. MinSlopeFit and MinSlopeFit2 take the line's
 * diameter row, test whether a neighbouring row may be tried, and hand that row to fitRow. fitRow
 * uses the row's maximum filling and fittedSlope, a Manning full-pipe computation at that filling,
 * returning the line's own values when the row cannot be used. Each SlopeFit carries the diameter,
 * the slope, Manning n and the stepped and failed flags.
 */
#include "design/min_slope.h"

#include "design/hydraulics.h"
#include "model/numtext.h"
#include "model/rows.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

SlopeFit ownValues(const model::SewerLine& ln, float n)
{
    SlopeFit f;
    f.dia = ln.Dia;
    f.slope = ln.Slope;
    f.n = n;
    return f;
}

// Largest diameter of the lines at the start node of the line below `up`.
float largestUpstream(const Context& d, std::int32_t up)
{
    const model::Tables& t = d.t;
    // The line's own diameter is clamped at 0 so a negative value cannot win.
    float u = std::max(0.0F, model::row(t.Lines, up).Dia);
    const model::LineLink& l = model::row(t.Links, up);
    for (const std::int32_t link : {l.Join2, l.Join3})
        u = std::max(u, model::row(t.Lines, model::lineOrNone(t, link)).Dia);
    // Outer lines are counted only when the data did not come from a workbook, and only for
    // indices inside OuterLines.
    if (!d.fromWorkbook) {
        for (const std::int32_t j : {l.OutUp, l.OutUp2, l.OutUp3})
            if (j > 0 && static_cast<std::size_t>(j) < t.OuterLines.size())
                u = std::max(u, model::row(t.OuterLines, j).Dia);
    }
    return u;
}

// The candidate row `cand` taken for `line` with Manning n `n`.
SlopeFit fitRow(const model::Tables& t, std::int32_t line, std::int32_t cand, float n)
{
    const model::SewerLine& ln = model::row(t.Lines, line);
    const double d = model::row(t.DiaTab, cand).Dia;
    // The candidate's diameter is looked up again by finddia to read that row's maximum filling
    // h/D.
    const float x = model::row(t.DiaTab, model::finddia(t, d)).HdMax;
    // Rows allowing less than half filling are not fitted; the line keeps its own diameter and
    // slope.
    if (x < 0.5F)
        return ownValues(ln, n);
    SlopeFit f;
    f.dia = d;
    f.stepped = true;
    f.slope = ln.Slope;
    f.n = n;
    const double qd = model::row(t.Calc, line).Qd;
    // The negated test also catches a NaN flow; the result keeps the new diameter but an empty
    // slope.
    if (!(qd > 0.0)) {
        f.slope.reset();
        return f;
    }
    const std::optional<double> fitted = fittedSlope(qd, d, x, n);
    if (!fitted) {
        // A non-finite fit falls back to the line's own values with failed set, so callers can
        // tell it from a plain keep.
        SlopeFit own = ownValues(ln, n);
        own.failed = true;
        return own;
    }
    f.slope = fitted;
    return f;
}

} // namespace

double minslope(const model::Tables& t, const model::Settings& st, std::int32_t line)
{
    if (!model::isLine(t, line))
        return 0.0;
    const double sys = st.SysType;
    // SysType 0 reads the Mins column of the line's diameter row; 1 derives it from the design
    // flow, 0 when that flow is not positive; any other value gives 0.0005.
    if (sys == 0.0)
        return model::row(t.DiaTab, model::finddia(t, model::row(t.Lines, line).Dia)).Mins;
    if (sys == 1.0) {
        const double qd = model::row(t.Calc, line).Qd;
        return qd > 0.0 ? 0.00564 * std::pow(qd, -0.47) : 0.0;
    }
    return 0.0005;
}

std::optional<double> fittedSlope(double qd, double diaMm, double hdMax, double n)
{
    if (!(qd > 0.0) || n == 0.0)
        return std::nullopt;
    const double x = hdMax;
    // Wetted central angle at filling ratio x, fitted.
    const double theta = std::sqrt((0.0077222766 + 15.773371 * x - 13.845662 * x * x)
                                   / (1.0 - 1.2602747 * x + 0.31362942 * x * x));
    // area and radius are the wetted area and hydraulic radius as fractions of the full-pipe
    // values at that filling.
    const double area = theta / 2.0 / model::kPi - std::sin(theta) / 2.0 / model::kPi;
    const double radius = 1.0 - std::sin(theta) / theta;
    const double q = std::pow(radius, 2.0 / 3.0) * area;
    const double needed = qd / q;
    const double k = model::kPi / (kFourPow53 * n);
    // Manning's full-pipe flow for diameter diaMm in metres, scaled by 1000 to match the flow
    // units; the slope is the square of the flow ratio.
    const double ratio = needed / (k * std::pow(diaMm / 1000.0, kEightThirds) * 1000.0);
    const double slope = ratio * ratio;
    if (!std::isfinite(slope))
        return std::nullopt;
    // To four decimals, then the margin of 0.0015 always added.
    return model::roundHalfEven(slope * 10000.0) / 10000.0 + 0.0015;
}

SlopeFit MinSlopeFit(const Context& d, std::int32_t line)
{
    const model::Tables& t = d.t;
    if (!model::isLine(t, line))
        return {};
    const model::SewerLine& ln = model::row(t.Lines, line);
    const std::int32_t k = model::finddia(t, ln.Dia);
    const float n = manningN(t, ln.Status.str(), k);
    const std::int32_t up = model::lineOrNone(t, model::row(t.Links, line).Up);
    // Row k <= 1 has no earlier row to try, and a line already as wide as the largest line above
    // keeps its own values.
    if (k <= 1 || ln.Dia == largestUpstream(d, up))
        return ownValues(ln, n);
    return fitRow(t, line, k - 1, n);
}

SlopeFit MinSlopeFit2(const model::Tables& t, std::int32_t line)
{
    if (!model::isLine(t, line))
        return {};
    const model::SewerLine& ln = model::row(t.Lines, line);
    const std::int32_t k = model::finddia(t, ln.Dia);
    const float n = manningN(t, ln.Status.str(), k);
    // Row 0 means no table match, and a row at or past the rows in use has no later row, so the
    // line keeps its own values.
    if (k == 0 || k >= model::diaRowsInUse(t))
        return ownValues(ln, n);
    return fitRow(t, line, k + 1, n);
}

} // namespace design
