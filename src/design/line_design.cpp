#include "design/line_design.h"

#include "design/capacity.h"
#include "design/flows.h"
#include "design/hydraulics.h"
#include "design/line_params.h"
#include "design/messages.h"
#include "model/rows.h"
#include "model/status_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace design {

namespace {

constexpr double kLeastSlope = 0.0007;
constexpr double kSecondsPerDay = 86400.0;

void fail(LineReport& r, std::int32_t number, std::string text)
{
    r.end = LineEnd::Failed;
    r.errorNumber = number;
    r.text = std::move(text);
}

// The largest diameter of the lines ending at the upstream node: the main
// upstream line whatever its flags, and the two lines recorded with it unless
// they are existing.
float upstreamDia(const model::Tables& t, std::int32_t up)
{
    float dmax = model::row(t.Lines, up).Dia;
    if (up == 0)
        return dmax;
    const model::LineLink& u = model::row(t.Links, up);
    for (const std::int32_t link : {u.Join2, u.Join3}) {
        const std::int32_t j = model::lineOrNone(t, link);
        const model::SewerLine& lj = model::row(t.Lines, j);
        if (j > 0 && lj.Dia > dmax && !model::hasLetter(lj.Status.str(), 'E'))
            dmax = lj.Dia;
    }
    return dmax;
}

// The status of a line whose given diameter failed its check: the "D" flag
// goes and every other letter stays. A leading "D" becomes "I", which marks
// the infiltration addends that follow it in the same way.
std::string dropGivenDia(std::string status)
{
    for (std::size_t i = 0; i < status.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(status[i])) == 'D')
            status[i] = i == 0 ? 'I' : ' ';
    return status;
}

// Diameter search over the table rows with the slope raised to each row's
// minimum; false when the line goes no further (no infiltration, flows or
// velocities are computed for it).
bool sizeLine(const Context& d, std::int32_t line, LineReport& r)
{
    model::Tables& t = d.t;
    model::SewerLine& ln = model::row(t.Lines, line);
    const model::LineCalc& c = model::row(t.Calc, line);
    const double sys = d.settings.SysType;
    const std::int32_t up = model::lineOrNone(t, model::row(t.Links, line).Up);
    const std::int32_t nDia = model::diaRowsInUse(t);
    const float lastDia = model::row(t.DiaTab, nDia).Dia;
    auto row = [&t](std::int32_t k) -> const model::DiaRow& { return model::row(t.DiaTab, k); };

    if (static_cast<double>(ln.Slope) < kLeastSlope)
        ln.Slope = static_cast<float>(kLeastSlope);
    const float s0 = ln.Slope;
    if (ln.Dia > lastDia) {
        r.end = LineEnd::Abandoned;
        r.text = diaAboveTableText(ln.Dia, lastDia);
        return false;
    }
    // The ratio a given diameter ("D") is checked with, at the slope it came with.
    std::optional<double> r0;
    if (ln.Dia > 0.0F && model::hasLetter(ln.Status.str(), 'D'))
        r0 = qfull(t, c.Qd, line).ratio;

    double dsel = 0.0;
    std::optional<double> x;
    std::int32_t k = 1;
    while (k <= nDia) {
        const float dmax = upstreamDia(t, up);
        while (row(k).Dia < dmax) {
            if (++k > nDia) {
                fail(r, kErrNoRow, kUpstreamDiaText);
                return false;
            }
        }
        const model::DiaRow& cand = row(k);
        const double dcand = cand.Dia;
        dsel = dcand;

        if (model::hasLetter(ln.Status.str(), 'D')) {
            if (ln.Dia > 0.0F && r0.value_or(0.0) < 1.0) {
                const float h = hdq(r0.value_or(0.0));
                const float hdMax = row(model::finddia(t, ln.Dia)).HdMax;
                if ((sys == 2.0 && h < 1.0F) || (sys < 2.0 && h < hdMax))
                    break; // the given diameter stands, at the slope it came with
            }
            ln.Status = dropGivenDia(ln.Status.str());
        }
        const std::string status = ln.Status.str();

        const float n = manningN(t, status, k);
        double smin = 0.0005;
        if (sys == 0.0) {
            smin = cand.Mins;
        } else if (sys == 1.0) {
            if (c.Qd == 0.0F) {
                ln.Dia = row(1).Dia;
                return false;
            }
            smin = 0.00564 * std::pow(static_cast<double>(c.Qd), -0.47);
            if (!std::isfinite(smin)) {
                fail(r, kErrInvalidArgument, "minimum slope of a negative design flow");
                return false;
            }
        }
        ln.Slope = static_cast<float>(std::max(static_cast<double>(s0), smin));

        // The estimate has 4^(5/3) beside pi in the denominator, giving about
        // 0.18 of the diameter that carries Qd running full: it only passes
        // over rows that are far too small, and abandons a line only for a
        // flow about 100 times the last row's capacity.
        const double d0 =
            std::floor(1000.0
                       * std::pow(c.Qd * static_cast<double>(n)
                                      / (1000.0 * model::kPi * kFourPow53 * std::sqrt(ln.Slope)),
                                  3.0 / 8.0));
        if (std::isnan(d0)) {
            fail(r, kErrInvalidArgument, "diameter estimate of a negative design flow");
            return false;
        }
        if (d0 > lastDia) {
            r.end = LineEnd::Abandoned;
            r.text = estimateAboveTableText(line, d0, lastDia);
            return false;
        }
        if (d0 > dcand) {
            ++k;
            continue;
        }

        if (n == 0.0F) {
            fail(r, kErrDivisionByZero, "Manning n of 0 in the diameter table");
            return false;
        }
        const double qf = fullCapacity(dcand, ln.Slope, n);
        if (qf == 0.0) {
            if (c.Qd == 0.0F)
                fail(r, kErrOverflow, "capacity 0 of a table row");
            else
                fail(r, kErrDivisionByZero, "capacity 0 of a table row");
            return false;
        }
        x = c.Qd / qf;

        if (model::hasLetter(status, 'F')) {
            dsel = 1000.0 * model::statusNumber(status, 2, 3);
            break; // the line keeps its own diameter
        }
        if (*x < 1.0) {
            ln.Dia = static_cast<float>(dcand);
            const float h = hdq(*x);
            if ((sys == 2.0 && h <= 1.0F) || (sys < 2.0 && h < cand.HdMax))
                break;
        }
        ln.Dia = static_cast<float>(dcand);
        ++k;
    }

    if (dsel == 0.0) {
        r.end = LineEnd::NoDiameter;
        r.text = hdErrorText(line);
        return false;
    }
    if (x.value_or(0.0) > 1.0)
        markOverload(r, *x, d.fromWorkbook);
    return true;
}

// Infiltration by length (methods 1 and 2) with the status addends, passed on
// from every line ending at the upstream node.
void lengthInfiltration(model::Tables& t, const model::Settings& st, std::int32_t line,
                        std::int32_t up)
{
    const model::SewerLine& ln = model::row(t.Lines, line);
    model::LineCalc& c = model::row(t.Calc, line);
    const std::string& status = ln.Status.str();

    double a = 0.0;
    double p = 0.0;
    const char first = status.empty() ? ' ' : model::upperLetter(status.front());
    if (model::findLetter(status, 'S') >= 2 || first == 'I' || first == 'D') {
        a = model::statusNumber(status, 2, 3);
        const std::size_t slash = status.find('/');
        const double b = slash == std::string::npos ? model::statusNumber(status, 1, 2)
                                                    : model::statusNumber(status, slash + 2, 2);
        p = a * b / 100.0;
    }
    const double w = ln.InvDown < st.GWL ? st.InfiltEnd : st.InfiltFirst;
    double perLine = 0.0;
    if (st.InfiltOption == 1)
        perLine = ln.Length * w / kSecondsPerDay;
    else if (st.InfiltOption == 2)
        perLine = (static_cast<double>(ln.Dia) * ln.Length / 10.0) * w / kSecondsPerDay;
    // Computed afresh in every design of the line, so that designing it again
    // does not add the upstream infiltration once more.
    c.Qinf2 = 0.0F;
    c.Qinf1 = 0.0F;
    if (st.InfiltOption == 1 || st.InfiltOption == 2) {
        c.Qinf2 = static_cast<float>(a + perLine);
        if (c.Pop1Tot > 0.0F)
            c.Qinf1 = static_cast<float>(p + perLine);
    }
    if (up == 0)
        return;
    auto addFrom = [&t, &c](std::int32_t j) {
        const model::LineCalc& cj = model::row(t.Calc, j);
        c.Qinf2 = static_cast<float>(static_cast<double>(c.Qinf2) + cj.Qinf2);
        c.Qinf1 = static_cast<float>(static_cast<double>(c.Qinf1) + cj.Qinf1);
    };
    addFrom(up);
    const model::LineLink& u = model::row(t.Links, up);
    for (const std::int32_t link : {u.Join2, u.Join3})
        if (const std::int32_t j = model::lineOrNone(t, link); j > 0)
            addFrom(j);
}

// lineVelocities with Qd / Qf of the line as it stands (qfull) already known.
// The pipe is evaluated once for its three flows: only a full line's Slope
// changes between them, and its evaluation does not read the slope.
bool velocitiesAt(model::Tables& t, const model::Settings& st, std::int32_t line,
                  std::optional<double> ratio)
{
    const model::SewerLine& ln = model::row(t.Lines, line);
    model::LineCalc& c = model::row(t.Calc, line);
    const bool partlyFull = ratio.value_or(0.0) < 1.0;
    if (!(ln.Slope > 0.0F))
        return partlyFull;
    const PipeFlow pipe = pipeOf(t, st, line, ln.Slope, ln.Dia);
    storeLinePar(linepar(t, pipe, c.Qd, line), c.Qd, c.Vd);
    if (ln.Slope > 0.0F)
        storeLinePar(linepar(t, pipe, c.Qavg2, line), c.Qavg2, c.Vavg2);
    if (c.Qmax1 > 0.0F && ln.Slope > 0.0F)
        storeLinePar(linepar(t, pipe, c.Qmax1, line), c.Qmax1, c.Vmax1);
    return partlyFull;
}

} // namespace

void lineInfiltration(model::Tables& t, model::Settings& st, std::int32_t line)
{
    model::LineCalc& c = model::row(t.Calc, line);
    const std::int32_t up = model::lineOrNone(t, model::row(t.Links, line).Up);
    if (!model::hasLetter(model::row(t.Lines, up).Status.str(), 'F') && st.InfiltOption < 3)
        lengthInfiltration(t, st, line, up);
    if (st.InfiltOption == 4) {
        c.Qinf1 = static_cast<float>(c.Pop1Tot * st.InfiltFirst / kSecondsPerDay);
        calcflow(t, st, line);
        c.Qinf2 = static_cast<float>(c.Pop2Tot * st.InfiltEnd / kSecondsPerDay);
        calcflow(t, st, line);
    }
}

LineReport designline(const Context& d, std::int32_t line)
{
    LineReport r;
    r.line = line;
    model::Tables& t = d.t;
    if (!model::isLine(t, line))
        return r;
    model::SewerLine& ln = model::row(t.Lines, line);
    model::LineCalc& c = model::row(t.Calc, line);

    const bool kept = d.keepPipes || model::hasLetter(ln.Status.str(), 'E');
    if (!kept && !sizeLine(d, line, r))
        return r;

    model::Settings& st = d.settings;
    lineInfiltration(t, st, line);
    calcflow(t, st, line);

    const std::optional<double> ratio = qfull(t, c.Qd, line).ratio;
    // A pipe kept as it stands keeps its diameter and slope whatever it
    // carries: one that cannot carry its design flow is reported as a sized
    // one is.
    if (kept && ratio && *ratio > 1.0)
        markOverload(r, *ratio, d.fromWorkbook);
    (void)velocitiesAt(t, st, line, ratio);
    return r;
}

bool lineVelocities(model::Tables& t, const model::Settings& st, std::int32_t line)
{
    return velocitiesAt(t, st, line, qfull(t, model::row(t.Calc, line).Qd, line).ratio);
}

} // namespace design
