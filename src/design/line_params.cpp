/*
 * Evaluates one line's hydraulics at a flow in two steps. pipeOf fixes what does not depend on the
 * flow: n, diameter, working slope, full capacity qf and the flags. lineparOf turns a flow on that
 * pipe into a filling and a velocity. linepar then adds a full line's writes of Slope and Vd.
 */
#include "design/line_params.h"

#include "design/capacity.h"
#include "design/hydraulics.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "model/status_text.h"

#include <cmath>

namespace design {

// The flow in l/s divided by 1000 gives m³/s, taken over the section π(d/2000)² m². For example,
// 100 l/s in a 400 mm pipe gives 100 / 0.1257 / 1000 ≈ 0.80 m/s.
double fullPipeVelocity(double flow, double diaMm)
{
    return flow / (model::kPi * std::pow(diaMm / 2000.0, 2)) / 1000.0;
}

PipeFlow pipeOf(const model::Tables& t, const model::Settings& st, std::int32_t line, double slope,
                double dia)
{
    PipeFlow p;
    LinePar& r = p.base;
    r.dia = dia;
    if (!model::isLine(t, line))
        return p;
    const model::SewerLine& ln = model::row(t.Lines, line);
    const std::string& status = ln.Status.str();
    const bool existing = model::hasLetter(status, 'E');
    p.fullLetter = model::hasLetter(status, 'F');

    float n = ownN(status);
    double workSlope = slope;
    // An existing line uses its own Dia and Slope2, whatever slope and diameter the caller passed.
    if (existing) {
        r.dia = ln.Dia;
        workSlope = ln.Slope2;
        if (!nWithin(n, 0.01F, 0.03F))
            n = kDefaultN;
    } else if (p.fullLetter) {
        p.full = true;
        r.flow = model::row(t.Calc, line).Qd;
        if (!nWithin(n, 0.01F, 0.03F))
            n = kDefaultN;
        r.n = n;
        r.dia = ln.Dia;
        return p;
    } else if (!nWithin(n, 0.01F, 0.04F)) {
        n = model::row(t.DiaTab, model::finddia(t, dia)).n;
    }
    r.n = n;

    // A slope that is not positive, NaN included, leaves evaluable false, so lineparOf returns
    // only n and the diameter.
    if (!(workSlope > 0.0))
        return p;
    if (n == 0.0F) {
        n = kDefaultN;
        r.n = n;
    }
    p.evaluable = true;
    p.nVariable = nVariableOn(st.nVariable);
    p.qf = fullCapacity(r.dia, workSlope, n);
    return p;
}

LinePar lineparOf(const PipeFlow& pipe, double flow)
{
    LinePar r = pipe.base;
    if (!pipe.full)
        r.flow = flow;
    if (!pipe.evaluable || !(r.flow > 0.0))
        return r;
    // A flow at or above the capacity surcharges the line: it runs full, at
    // the flow over the full section, and has no partial-flow filling. A
    // pipe without diameter has no section.
    if (r.flow >= pipe.qf) {
        if (r.dia > 0.0)
            r.velocity = fullPipeVelocity(r.flow, r.dia);
        return r;
    }
    const double qf = pipe.qf;
    const double x = r.flow / qf;
    // This equals fullPipeVelocity(qf, dia), the velocity at full capacity, which the partial-flow
    // ratio scales.
    const double vf = qf / (model::kPi * std::pow(r.dia / 1000.0, 2) / 4.0) / 1000.0;
    const float y = hdq(x);
    r.filling = y;
    double ratio = vvf(y);
    if (pipe.nVariable)
        ratio *= depthFactor(y);
    // Only an existing line reaches this with "F", since pipeOf returned early for the others.
    if (pipe.fullLetter)
        ratio = 1.0;
    r.velocity = vf * ratio;
    return r;
}

LinePar lineparOf(const model::Tables& t, const model::Settings& st, double flow, std::int32_t line,
                  double slope, double dia)
{
    return lineparOf(pipeOf(t, st, line, slope, dia), flow);
}

LinePar linepar(model::Tables& t, const PipeFlow& pipe, double flow, std::int32_t line)
{
    const LinePar r = lineparOf(pipe, flow);
    if (!pipe.full)
        return r;
    model::SewerLine& ln = model::row(t.Lines, line);
    // A diameter of 0 would make qf1 0, so such a line keeps its Slope and Vd.
    if (!(ln.Dia > 0.0F))
        return r;
    model::LineCalc& c = model::row(t.Calc, line);
    // Full-flow friction slope taken to four decimals, plus 0.0001.
    const double qf1 =
        1000.0 * model::kPi / (kFourPow53 * r.n) * std::pow(r.dia / 1000.0, kEightThirds);
    const double ratio = c.Qd / qf1;
    ln.Slope = static_cast<float>(model::roundHalfEven(10000.0 * ratio * ratio) / 10000.0 + 0.0001);
    c.Vd = static_cast<float>(fullPipeVelocity(c.Qd, r.dia));
    return r;
}

LinePar linepar(model::Tables& t, const model::Settings& st, double flow, std::int32_t line,
                double slope, double dia)
{
    return linepar(t, pipeOf(t, st, line, slope, dia), flow, line);
}

} // namespace design
