#include "design/line_flow.h"

#include "design/hydraulics.h"
#include "design/line_design.h"
#include "design/min_slope.h"
#include "model/rows.h"
#include "model/status_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace design {

namespace {

constexpr double kStartVelocity = 0.5; // m/s, for a line without design velocity
constexpr double kSlopeStep = 0.001;
// Rational formula: l/s from mm/h over ha.
constexpr double kRationalFactor = 2.78;

// Peaked flow of group 2 for the storm design flow, l/s.
double peakedFlow2(const model::Settings& st, const model::LineCalc& c)
{
    double f = 0.0;
    // No sanitary flow without connection: no peak factor either.
    if (c.Pop2Tot > 0.0F && st.Connect2 > 0.0)
        f = 5.0 / std::pow(c.Pop2Tot * st.Connect2 / 100.0 / 1000.0, 0.167);
    if (f > st.LimitMaxPf)
        f = st.LimitMaxPf;
    if (st.PeakFactor2 > 1.0)
        f = 1.0;
    return f * c.Qavg2 * st.PeakFactor2;
}

// Time at the line's start node, min: the CT of the main upstream line, or the
// inlet time; a "T" in the status gives it; the CT of the other lines ending
// at the node raises it.
double upstreamTime(const model::Tables& t, const model::Settings& st, std::int32_t line)
{
    const std::int32_t up = model::lineOrNone(t, model::row(t.Links, line).Up);
    double t0 = model::row(t.Lines, up).CT;
    if (up == 0 || model::row(t.Calc, up).Area2Tot == 0.0F)
        t0 = st.InletTime;
    const std::string& status = model::row(t.Lines, line).Status.str();
    if (const std::size_t p = model::findLetter(status, 'T'); p > 0)
        t0 = model::statusNumber(status, p + 1, 7);
    const model::LineLink& u = model::row(t.Links, up);
    for (const std::int32_t link : {u.Join2, u.Join3}) {
        const std::int32_t j = model::lineOrNone(t, link);
        if (j > 0 && model::row(t.Lines, j).CT > t0)
            t0 = model::row(t.Lines, j).CT;
    }
    return t0;
}

// The storm flow never falls below that of a line entering the start node.
float raisedStormFlow(const model::Tables& t, std::int32_t line, float qsw)
{
    const std::int32_t up = model::lineOrNone(t, model::row(t.Links, line).Up);
    qsw = std::max(qsw, model::row(t.Calc, up).Qsw);
    const model::LineLink& u = model::row(t.Links, up);
    for (const std::int32_t link : {u.Join2, u.Join3})
        if (const std::int32_t j = model::lineOrNone(t, link); j > 0)
            qsw = std::max(qsw, model::row(t.Calc, j).Qsw);
    return qsw;
}

LineReport finish(const model::Tables& t, LineReport r, model::Sink& out)
{
    reportLine(t, r, out);
    return r;
}

} // namespace

double intensity(const model::Settings& st, double ct)
{
    if (ct < st.InterConTime)
        return st.A1Coef / std::pow(ct + st.C1Coef, st.B1Coef);
    return st.A2Coef / std::pow(ct + st.C2Coef, st.B2Coef);
}

LineReport QCalc(const Context& d, std::int32_t line, model::Sink& out)
{
    model::Tables& t = d.t;
    model::Settings& st = d.settings;
    if (st.A1Coef == 0.0 || st.B1Coef == 0.0)
        return finish(t, designline(d, line), out);
    LineReport r;
    r.line = line;
    if (!model::isLine(t, line))
        return r;
    model::SewerLine& ln = model::row(t.Lines, line);
    model::LineCalc& c = model::row(t.Calc, line);
    const bool designing = d.calc == model::Calculation::Design;

    if (st.PeakFactor1 <= 0.0)
        st.PeakFactor1 = 1.0;
    if (st.PeakFactor2 <= 0.0)
        st.PeakFactor2 = 1.0;
    const double p2 = peakedFlow2(st, c);
    double v = c.Vd == 0.0F ? kStartVelocity : static_cast<double>(c.Vd);
    const double t0 = upstreamTime(t, st, line);

    for (int pass = 1; pass <= kStormPasses && v > 0.0; ++pass) {
        if (designing || ln.CT == 0.0F)
            ln.CT = static_cast<float>(t0 + ln.Length / v / 60.0);
        if (ln.CT < st.MinConTime)
            ln.CT = static_cast<float>(st.MinConTime);
        if (st.InterConTime <= st.MinConTime)
            st.InterConTime = 180.0;
        const double i = intensity(st, ln.CT);
        if (!std::isfinite(i)) {
            r.end = LineEnd::Failed;
            r.errorNumber = std::isnan(i) ? kErrInvalidArgument : kErrDivisionByZero;
            r.text = "rainfall intensity of the runoff data";
            return finish(t, std::move(r), out);
        }
        c.Qsw = raisedStormFlow(
            t, line, static_cast<float>(kRationalFactor * st.CValu * i * c.Area2Tot * st.AreaCoef));

        r = designline(d, line);
        if (r.end == LineEnd::Failed)
            return finish(t, std::move(r), out);
        c.Qd = static_cast<float>(static_cast<double>(c.Qsw) + p2 + c.Qinf2 + c.QaddTot);
        if (r.end != LineEnd::Done || std::fabs(v - c.Vd) < kVelocitySettled)
            break;
        v = c.Vd;

        const float maxVel = model::row(t.DiaTab, model::finddia(t, ln.Dia)).Maxvel;
        if (v > maxVel && designing && !model::hasLetter(ln.Status.str(), 'S')) {
            const double lowered = static_cast<double>(ln.Slope) - kSlopeStep;
            const double floor = std::min(static_cast<double>(ln.Slope), minslope(t, st, line));
            ln.Slope = static_cast<float>(std::max(lowered, floor));
        }
    }
    return finish(t, std::move(r), out);
}

} // namespace design
