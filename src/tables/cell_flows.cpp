/*
 * Computes each population group's peak factor and flows from a line's accumulated totals and the
 * project settings. Both groups share peakFactor. inflow2 takes group 2's result so that option 4
 * can use its peak flow.
 */
#include "tables/cell_flows.h"

#include "model/numtext.h"

#include <cmath>

namespace tables {

namespace {

constexpr double kSecondsPerDay = 86400.0;

double peakFactor(double population, double connect, double limit, double fixedFactor)
{
    double pf = 0.0;
    const double base = population / 1000.0 * connect / 100.0;
    if (base > 0.0)
        pf = model::roundHalfEven(100.0 * 5.0 / std::pow(base, 0.167)) / 100.0;
    if (pf > limit)
        pf = limit;
    // A fixed factor above 1 overrides both the formula and the LimitMaxPf cap.
    if (fixedFactor > 1.0)
        pf = fixedFactor;
    return pf;
}

} // namespace

GroupFlows group1Flows(const model::Settings& s, const model::LineCalc& c)
{
    GroupFlows g;
    // Zero, negative or NaN population returns all fields 0.
    if (!(c.Pop1Tot > 0.0F))
        return g;
    g.peakFactor = peakFactor(c.Pop1Tot, s.Connect1, s.LimitMaxPf, s.PeakFactor1);
    if (g.peakFactor != 0.0)
        g.minimum = c.Pop1Tot * s.LPCD1 / kSecondsPerDay * s.Connect1 / 100.0 / g.peakFactor;
    return g;
}

GroupFlows group2Flows(const model::Settings& s, const model::LineCalc& c)
{
    GroupFlows g;
    if (!(c.Pop2Tot > 0.0F))
        return g;
    g.peakFactor = peakFactor(c.Pop2Tot, s.Connect2, s.LimitMaxPf, s.PeakFactor2);
    g.peak = g.peakFactor * c.Qavg2;
    // The minimum is only divided when the factor is nonzero, so a zero factor leaves the minimum
    // at 0.
    if (g.peakFactor != 0.0)
        g.minimum = c.Qavg2 / g.peakFactor;
    return g;
}

std::optional<double> inflow2(const model::Settings& s, const model::LineCalc& c,
                              const GroupFlows& g2)
{
    const double option = s.InflowOption;
    if (option == 1.0)
        return s.InflowEnd / 86.4 * c.Area2Tot;
    if (option == 2.0)
        return s.InflowEnd / 100.0 * c.Qavg2;
    if (option == 3.0)
        return c.Pop2Tot * s.InflowEnd / kSecondsPerDay;
    if (option == 4.0)
        return s.InflowEnd / 100.0 * g2.peak;
    // Options are compared as exact doubles, so 1.5 or 0 gives no inflow.
    return std::nullopt;
}

} // namespace tables
