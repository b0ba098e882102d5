#include "design/line_flow.h"

#include "design/capacity.h"
#include "design/hydraulics.h"
#include "design/min_slope.h"
#include "model/rows.h"
#include "model/status_text.h"

#include <algorithm>
#include <cmath>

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
double upstreamTime(const model::State& s, std::int32_t line)
{
    const model::Tables& t = s.tables;
    const std::int32_t up = model::lineOrNone(t, t.Links[static_cast<std::size_t>(line)].Up);
    double t0 = t.Lines[static_cast<std::size_t>(up)].CT;
    if (up == 0 || t.Calc[static_cast<std::size_t>(up)].Area2Tot == 0.0F)
        t0 = s.settings.InletTime;
    const std::string& status = t.Lines[static_cast<std::size_t>(line)].Status.str();
    if (const std::size_t p = model::findLetter(status, 'T'); p > 0)
        t0 = model::statusNumber(status, p + 1, 7);
    const model::LineLink& u = t.Links[static_cast<std::size_t>(up)];
    for (const std::int32_t link : {u.Join2, u.Join3}) {
        const std::int32_t j = model::lineOrNone(t, link);
        if (j > 0 && t.Lines[static_cast<std::size_t>(j)].CT > t0)
            t0 = t.Lines[static_cast<std::size_t>(j)].CT;
    }
    return t0;
}

// The storm flow never falls below that of a line entering the start node.
float raisedStormFlow(const model::Tables& t, std::int32_t line, float qsw)
{
    const std::int32_t up = model::lineOrNone(t, t.Links[static_cast<std::size_t>(line)].Up);
    qsw = std::max(qsw, t.Calc[static_cast<std::size_t>(up)].Qsw);
    const model::LineLink& u = t.Links[static_cast<std::size_t>(up)];
    for (const std::int32_t link : {u.Join2, u.Join3})
        if (const std::int32_t j = model::lineOrNone(t, link); j > 0)
            qsw = std::max(qsw, t.Calc[static_cast<std::size_t>(j)].Qsw);
    return qsw;
}

LineReport finish(model::State& s, LineReport r)
{
    reportLine(s, r);
    return r;
}

} // namespace

double intensity(const model::Settings& st, double ct)
{
    if (ct < st.InterConTime)
        return st.A1Coef / std::pow(ct + st.C1Coef, st.B1Coef);
    return st.A2Coef / std::pow(ct + st.C2Coef, st.B2Coef);
}

LineReport QCalc(model::State& s, std::int32_t line)
{
    model::Settings& st = s.settings;
    if (st.A1Coef == 0.0 || st.B1Coef == 0.0)
        return finish(s, designline(s, line));
    LineReport r;
    r.line = line;
    model::Tables& t = s.tables;
    if (s.panel->StatusPane() == "Error" || !model::isLine(t, line))
        return r;
    model::SewerLine& ln = t.Lines[static_cast<std::size_t>(line)];
    model::LineCalc& c = t.Calc[static_cast<std::size_t>(line)];

    if (st.PeakFactor1 <= 0.0)
        st.PeakFactor1 = 1.0;
    if (st.PeakFactor2 <= 0.0)
        st.PeakFactor2 = 1.0;
    const double p2 = peakedFlow2(st, c);
    double v = c.Vd == 0.0F ? kStartVelocity : static_cast<double>(c.Vd);
    const double t0 = upstreamTime(s, line);

    for (int pass = 1; pass <= kStormPasses && v > 0.0; ++pass) {
        if (s.run.CalcMode == "D" || ln.CT == 0.0F)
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
            return finish(s, r);
        }
        c.Qsw = raisedStormFlow(
            t, line, static_cast<float>(kRationalFactor * st.CValu * i * c.Area2Tot * st.AreaCoef));

        r = designline(s, line);
        if (r.end == LineEnd::Failed)
            return finish(s, r);
        c.Qd = static_cast<float>(static_cast<double>(c.Qsw) + p2 + c.Qinf2 + c.QaddTot);
        if (r.end != LineEnd::Done || std::fabs(v - c.Vd) < kVelocitySettled)
            break;
        v = c.Vd;

        const float maxVel = t.DiaTab[static_cast<std::size_t>(model::finddia(t, ln.Dia))].Maxvel;
        if (v > maxVel && s.run.CalcMode == "D" && !model::hasLetter(ln.Status.str(), 'S')) {
            const double lowered = static_cast<double>(ln.Slope) - kSlopeStep;
            const double floor = std::min(static_cast<double>(ln.Slope), minslope(s, line));
            ln.Slope = static_cast<float>(std::max(lowered, floor));
        }
    }
    return finish(s, r);
}

} // namespace design
