/*
 * Works out partial-flow depths in a circular pipe by Manning's formula. solveWettedAngle finds
 * the wetted angle at which a pipe of radius r, roughness n and slope carries q: Newton steps from
 * a half-full pipe, then bisection below kThetaMostFlow. SelfClean turns that angle into a
 * self-cleansing slope scaled from the table row's minimum slope. pflowat gives the angle a flow
 * reaches, and, when the nVariable setting is on, the depth factor, solving a second time with the
 * flow divided by it.
 */
#include "design/self_clean.h"

#include "design/capacity.h"
#include "design/hydraulics.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "model/status_text.h"

#include <cmath>

namespace design {

namespace {

constexpr double kThetaTolerance = 0.001;

// Filling ratio h/D of wetted angle theta.
double fillingOf(double theta) { return (1.0 - std::cos(theta / 2.0)) / 2.0; }

// A line with status letter "E" is solved at Slope2, any other line at Slope.
double solveSlope(const model::SewerLine& ln)
{
    return model::hasLetter(ln.Status.str(), 'E') ? ln.Slope2 : ln.Slope;
}

} // namespace

WettedAngle solveWettedAngle(double q, double r, double n, double slope, int maxSteps)
{
    WettedAngle w;
    // Any non-positive or NaN input returns kThetaMostFlow, not converged.
    w.theta = kThetaMostFlow;
    if (!(q > 0.0 && r > 0.0 && n > 0.0 && slope > 0.0))
        return w;
    const double rootS = std::sqrt(slope);
    // Flow minus q, scaled by n, at angle th, and its derivative.
    auto excess = [&](double th) {
        // Segment area r²(θ − sin θ)/2 and hydraulic radius area over wetted perimeter rθ; at θ =
        // π with r = 0.5 these are 0.3927 m² and 0.25 m.
        const double a = r * r * (th - std::sin(th)) / 2.0;
        const double rh = r * (th - std::sin(th)) / 2.0 / th;
        return a * std::pow(rh, 2.0 / 3.0) * rootS - q * n;
    };
    // The derivative of area·Rh^(2/3)·√S by the product rule; the constant q·n drops out.
    auto slopeOf = [&](double th) {
        const double a = r * r * (th - std::sin(th)) / 2.0;
        const double da = r * r * (1.0 - std::cos(th)) / 2.0;
        const double rh = r * (th - std::sin(th)) / 2.0 / th;
        const double drh = r * (std::sin(th) - th * std::cos(th)) / 2.0 / (th * th);
        return rootS
               * (da * std::pow(rh, 2.0 / 3.0) + 2.0 / 3.0 * std::pow(rh, -1.0 / 3.0) * drh * a);
    };

    double th = model::kPi;
    for (int step = 0; step < maxSteps; ++step) {
        const double next = th - excess(th) / slopeOf(th);
        // A step that leaves the circle goes on by bisection below.
        if (!(next > 0.0 && next < kTwoPi))
            break;
        // A move under kThetaTolerance converges; using up maxSteps also falls through to
        // bisection.
        if (std::fabs(next - th) < kThetaTolerance) {
            w.theta = next;
            w.converged = true;
            return w;
        }
        th = next;
    }

    // The flow rises with the angle up to kThetaMostFlow: the smaller angle
    // that carries q lies below it, and none does when even that one falls short.
    if (excess(kThetaMostFlow) < 0.0)
        return w;
    // The bracket [0, kThetaMostFlow] halves until it is narrower than kThetaTolerance, lo rising
    // while mid still carries less than q.
    double lo = 0.0;
    double hi = kThetaMostFlow;
    while (hi - lo >= kThetaTolerance) {
        const double mid = (lo + hi) / 2.0;
        (excess(mid) < 0.0 ? lo : hi) = mid;
    }
    w.theta = (lo + hi) / 2.0;
    w.converged = true;
    return w;
}

SelfCleanResult SelfClean(const model::Tables& t, const model::Settings& st, std::int32_t line)
{
    SelfCleanResult res;
    if (!model::isLine(t, line))
        return res;
    const model::SewerLine& ln = model::row(t.Lines, line);
    const double qmax1 = model::row(t.Calc, line).Qmax1;
    if (!(qmax1 > 0.0))
        return res;
    // Row 0 (no table diameter), a non-positive Mins or n 0 leaves the default result.
    const std::int32_t k = model::finddia(t, ln.Dia);
    const float n = manningN(t, ln.Status.str(), k);
    const double mins = model::row(t.DiaTab, k).Mins;
    if (k == 0 || !(mins > 0.0) || n == 0.0F)
        return res;

    const double cap = roundedCapacity(ln.Dia, mins, n);
    if (!(cap > 0.0))
        return res;
    // A peak flow beyond the capacity at Mins, e.g. 120 against 100, marks the line overloaded
    // with Mins as its slope.
    if (qmax1 / cap > 1.0) {
        res.slope = mins;
        res.overloaded = true;
        return res;
    }
    // A Slope2 of 0 returns no slope even for lines solved at Slope.
    if (ln.Slope2 == 0.0F)
        return res;
    const double slope = solveSlope(ln);
    if (!(slope > 0.0))
        return res;
    // Qmax1 is in l/s and Dia in mm, so q is in m³/s and r in m: 600 mm gives r = 0.3.
    double q = qmax1 / 1000.0;
    const double r = ln.Dia / 2.0 / 1000.0;
    WettedAngle w = solveWettedAngle(q, r, n, slope, kSelfCleanSteps);
    if (w.converged && nVariableOn(st.nVariable)) {
        q *= depthFactor(fillingOf(w.theta));
        w = solveWettedAngle(q, r, n, slope, kSelfCleanSteps);
    }
    if (!w.converged) {
        res.overloaded = true;
        return res;
    }
    // At θ = π sin θ is 0, so the slope equals Mins; smaller angles make the divisor smaller and
    // raise it.
    res.slope = mins / (1.0 - std::sin(w.theta) / w.theta);
    return res;
}

PartialFlow pflowat(const model::Tables& t, const model::Settings& st, double flow,
                    std::int32_t line)
{
    PartialFlow res;
    if (!model::isLine(t, line))
        return res;
    const model::SewerLine& ln = model::row(t.Lines, line);
    const bool varying = nVariableOn(st.nVariable);
    double factor = 1.0;
    double theta = 0.0;
    for (int pass = 0; pass < (varying ? 2 : 1); ++pass) {
        // x is the flow over the full-pipe capacity, 0 when qfull gives no ratio.
        const double x = qfull(t, flow, line).ratio.value_or(0.0);
        const float n = manningN(t, ln.Status.str(), model::finddia(t, ln.Dia));
        double q = 0.0;
        if (x > 1.0 && x < 1.1) {
            // Example: x = 1.05 with flow 105 l/s gives q = 0.1 m³/s.
            q = flow / x / 1000.0; // cut to the full capacity
        } else if (x < 1.0) {
            q = flow / 1000.0;
        } else {
            res.theta = kThetaSurcharged;
            return res;
        }
        if (x > 0.995 && x <= 1.0) {
            res.theta = kThetaNearlyFull;
            return res;
        }
        if (ln.Slope == 0.0F || !(q > 0.0))
            return res;
        const double slope = solveSlope(ln);
        if (!(slope > 0.0))
            return res;
        // Dia/2000 is the radius in metres.
        const WettedAngle w = solveWettedAngle(q, ln.Dia / 2000.0, n, slope, kPflowSteps);
        // No depth carries the flow at the slope solved with: full.
        if (!w.converged) {
            res.theta = kThetaSurcharged;
            return res;
        }
        theta = w.theta;
        // The depth factor of the first angle, rounded to three decimals, divides the flow; the
        // second pass recomputes x and the angle, and its theta is the one returned.
        if (varying && pass == 0) {
            factor = model::roundTo(depthFactor(fillingOf(theta)), 3);
            flow = q / factor * 1000.0;
        }
    }
    res.theta = theta;
    res.factor = factor;
    return res;
}

} // namespace design
