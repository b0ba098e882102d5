#include "design/line_params.h"

#include "design/capacity.h"
#include "design/hydraulics.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "model/status_text.h"

#include <cmath>

namespace design {

LinePar lineparOf(const model::Tables& t, const model::Settings& st, double flow, std::int32_t line,
                  double slope, double dia)
{
    LinePar r;
    r.flow = flow;
    r.dia = dia;
    if (!model::isLine(t, line))
        return r;
    const model::SewerLine& ln = model::row(t.Lines, line);
    const model::LineCalc& c = model::row(t.Calc, line);
    const std::string& status = ln.Status.str();

    float n = ownN(status);
    double workSlope = slope;
    if (model::hasLetter(status, 'E')) {
        r.dia = ln.Dia;
        workSlope = ln.Slope2;
        if (!nWithin(n, 0.01F, 0.03F))
            n = kDefaultN;
    } else if (model::hasLetter(status, 'F')) {
        r.flow = c.Qd;
        if (!nWithin(n, 0.01F, 0.03F))
            n = kDefaultN;
        r.n = n;
        r.dia = ln.Dia;
        return r;
    } else if (!nWithin(n, 0.01F, 0.04F)) {
        n = model::row(t.DiaTab, model::finddia(t, dia)).n;
    }
    r.n = n;

    if (!(workSlope > 0.0))
        return r;
    if (n == 0.0F) {
        n = kDefaultN;
        r.n = n;
    }
    const double qf = fullCapacity(r.dia, workSlope, n);
    // A flow at or above the capacity surcharges the line: no partial-flow value.
    if (!(r.flow > 0.0) || r.flow >= qf)
        return r;
    const double x = r.flow / qf;
    const double vf = qf / (model::kPi * std::pow(r.dia / 1000.0, 2) / 4.0) / 1000.0;
    const float y = hdq(x);
    r.filling = y;
    double ratio = vvf(y);
    if (nVariableOn(st.nVariable))
        ratio *= depthFactor(y);
    if (model::hasLetter(status, 'F'))
        ratio = 1.0;
    r.velocity = vf * ratio;
    return r;
}

LinePar linepar(model::Tables& t, const model::Settings& st, double flow, std::int32_t line,
                double slope, double dia)
{
    const LinePar r = lineparOf(t, st, flow, line, slope, dia);
    if (!model::isLine(t, line))
        return r;
    model::SewerLine& ln = model::row(t.Lines, line);
    const std::string& status = ln.Status.str();
    if (model::hasLetter(status, 'E') || !model::hasLetter(status, 'F') || !(ln.Dia > 0.0F))
        return r;
    model::LineCalc& c = model::row(t.Calc, line);
    // Full-flow friction slope taken to four decimals, plus 0.0001.
    const double qf1 =
        1000.0 * model::kPi / (kFourPow53 * r.n) * std::pow(r.dia / 1000.0, kEightThirds);
    const double ratio = c.Qd / qf1;
    ln.Slope = static_cast<float>(model::roundHalfEven(10000.0 * ratio * ratio) / 10000.0 + 0.0001);
    c.Vd = static_cast<float>(c.Qd / (model::kPi * std::pow(r.dia / 2000.0, 2)) / 1000.0);
    return r;
}

} // namespace design
