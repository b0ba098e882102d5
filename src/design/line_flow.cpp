#include "design/line_flow.h"

#include "design/capacity.h"
#include "design/hydraulics.h"
#include "design/line_design.h"
#include "design/messages.h"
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

LineReport failed(std::int32_t line, std::int32_t number, std::string text)
{
    LineReport r;
    r.line = line;
    r.end = LineEnd::Failed;
    r.errorNumber = number;
    r.text = std::move(text);
    return r;
}

// Whether every value of the line that its design reads is a number.
bool finiteInputs(const model::SewerLine& l, const model::LineCalc& c)
{
    for (const float v :
         {l.Length, l.Dia, l.Slope, l.Slope2, l.CT, l.InvDown, c.Qd, c.Qmax1, c.Qavg2, c.Qsw,
          c.Qinf1, c.Qinf2, c.QaddTot, c.Area1Tot, c.Area2Tot, c.Pop1Tot, c.Pop2Tot, c.Vd})
        if (!std::isfinite(v))
            return false;
    return true;
}

// Whether the design left numbers in the line (a setting that is not one
// would leave NaN in the flows).
bool finiteResults(const model::SewerLine& l, const model::LineCalc& c)
{
    for (const float v : {l.Dia, l.Slope, l.CT, c.Qd, c.Qmax1, c.Qsw, c.Vd, c.Vmax1, c.Vavg2})
        if (!std::isfinite(v))
            return false;
    return true;
}

double stormDesignFlow(const model::LineCalc& c, double p2)
{
    return static_cast<double>(c.Qsw) + p2 + c.Qinf2 + c.QaddTot;
}

// Q/Qf at the design flow of the pipe a pass leaves a line with, where the
// pass worked it out for the line as it stands (`known`).
struct PassRatio {
    bool known = false;
    std::optional<double> ratio;
};

// The line design sizes a line for the design flow it finds, which a pass's
// new storm flow may overload: the line is sized again for the new flow while
// it overloads the chosen pipe and a larger table row exists.
PassRatio resizeForStorm(const Context& d, std::int32_t line, LineReport& r, double p2)
{
    model::Tables& t = d.t;
    const model::SewerLine& ln = model::row(t.Lines, line);
    model::LineCalc& c = model::row(t.Calc, line);
    const std::int32_t rows = model::diaRowsInUse(t);
    for (std::int32_t k = 0; k < rows; ++k) {
        if ((r.end != LineEnd::Done && r.end != LineEnd::Overloaded) || d.keepPipes
            || model::hasLetter(ln.Status.str(), 'E'))
            break;
        const std::optional<double> ratio = qfull(t, c.Qd, line).ratio;
        const std::int32_t row = model::finddia(t, ln.Dia);
        if (!ratio || *ratio < 1.0 || row == 0 || row >= rows)
            return {true, ratio};
        r = designline(d, line);
        c.Qd = static_cast<float>(stormDesignFlow(c, p2));
    }
    return {};
}

// Whether the pipe of `line` runs full at its design flow: Q/Qf (as `sized`
// knows it, else qfull) at or above 1.
bool runsFull(const model::Tables& t, std::int32_t line, const PassRatio& sized)
{
    const std::optional<double> ratio =
        sized.known ? sized.ratio : qfull(t, model::row(t.Calc, line).Qd, line).ratio;
    return ratio.value_or(0.0) >= 1.0;
}

// The storm-flow iteration of a line (storm data present).
LineReport stormDesign(const Context& d, std::int32_t line)
{
    model::Tables& t = d.t;
    model::Settings& st = d.settings;
    model::SewerLine& ln = model::row(t.Lines, line);
    model::LineCalc& c = model::row(t.Calc, line);
    const bool designing = d.calc == model::Calculation::Design;
    const bool existing = model::hasLetter(ln.Status.str(), 'E');

    if (st.PeakFactor1 <= 0.0)
        st.PeakFactor1 = 1.0;
    if (st.PeakFactor2 <= 0.0)
        st.PeakFactor2 = 1.0;
    const double p2 = peakedFlow2(st, c);
    double v = c.Vd == 0.0F ? kStartVelocity : static_cast<double>(c.Vd);
    const double t0 = upstreamTime(t, st, line);

    LineReport r;
    r.line = line;
    double tooFast = 0.0; // the highest velocity above Maxvel of an existing line
    float maxVel = 0.0F;
    PassRatio settled; // of the pass the iteration settled in
    for (int pass = 1; pass <= kStormPasses && v > 0.0; ++pass) {
        if (designing || ln.CT == 0.0F)
            ln.CT = static_cast<float>(t0 + ln.Length / v / 60.0);
        if (ln.CT < st.MinConTime)
            ln.CT = static_cast<float>(st.MinConTime);
        if (st.InterConTime <= st.MinConTime)
            st.InterConTime = 180.0;
        const double i = intensity(st, ln.CT);
        if (!std::isfinite(i)) {
            r = failed(line, std::isnan(i) ? kErrInvalidArgument : kErrDivisionByZero,
                       "rainfall intensity of the runoff data");
            return r;
        }
        c.Qsw = raisedStormFlow(
            t, line, static_cast<float>(kRationalFactor * st.CValu * i * c.Area2Tot * st.AreaCoef));

        r = designline(d, line);
        if (r.end == LineEnd::Failed)
            return r;
        c.Qd = static_cast<float>(stormDesignFlow(c, p2));
        const PassRatio sized = resizeForStorm(d, line, r, p2);
        if (r.end == LineEnd::Failed)
            return r;
        if ((r.end != LineEnd::Done && r.end != LineEnd::Overloaded)
            || std::fabs(v - c.Vd) < kVelocitySettled) {
            settled = sized;
            break;
        }
        v = c.Vd;

        maxVel = model::row(t.DiaTab, model::finddia(t, ln.Dia)).Maxvel;
        // A slope lowered after the last pass would be left without a design.
        if (v > maxVel && designing && pass < kStormPasses) {
            // An existing pipe keeps its slope: the excess is only reported.
            // A pipe running full runs at its flow over its section whatever
            // its slope: flattening it would only take capacity away.
            if (existing) {
                tooFast = std::max(tooFast, v);
            } else if (!model::hasLetter(ln.Status.str(), 'S') && !runsFull(t, line, sized)) {
                const double lowered = static_cast<double>(ln.Slope) - kSlopeStep;
                const double floor = std::min(static_cast<double>(ln.Slope), minslope(t, st, line));
                ln.Slope = static_cast<float>(std::max(lowered, floor));
            }
        }
    }

    if (r.end == LineEnd::Done || r.end == LineEnd::Overloaded) {
        // Judged at the design flow the iteration ended with.
        const std::optional<double> ratio =
            settled.known ? settled.ratio : qfull(t, c.Qd, line).ratio;
        if (ratio && *ratio > 1.0) {
            markOverload(r, *ratio, d.fromWorkbook);
        } else {
            r.end = LineEnd::Done;
            r.overload.clear();
            r.marker.reset();
        }
    }
    if (tooFast > 0.0)
        r.notes.push_back(existingTooFastText(line, tooFast, maxVel));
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
    const model::Settings& st = d.settings;
    const bool isLine = model::isLine(t, line);
    // The report is built in place and returned as it is: a line is designed
    // many times over in a run.
    LineReport r = isLine && !finiteInputs(model::row(t.Lines, line), model::row(t.Calc, line))
                       ? failed(line, kErrOverflow, kNotANumberText)
                   : st.A1Coef == 0.0 || st.B1Coef == 0.0 ? designline(d, line)
                                                          : stormDesign(d, line);
    if (r.end != LineEnd::Failed && isLine
        && !finiteResults(model::row(t.Lines, line), model::row(t.Calc, line)))
        r = failed(line, kErrOverflow, kNotANumberText);
    reportLine(t, r, out);
    return r;
}

} // namespace design
