/*
 * Turns the accumulated totals in a line's Calc record into its design flows. calcflow gets a peak
 * factor for each population group, gets table infiltration through infiltrationRow when the
 * area-range option is set, and sums the parts into Qd and Qmax1. LimitMaxPf and LoadFactor are
 * repaired in place, so later lines and later calls see the corrected values.
 */
#include "design/flows.h"

#include "design/hydraulics.h"
#include "model/rows.h"

#include <array>
#include <cmath>

namespace design {

namespace {

// Upper bounds (ha) of the area ranges of rows 0..18; row 19 is above 5000.
constexpr std::array<float, model::kInfRanges - 1> kInfBounds{
    2, 3, 4, 5, 6, 10, 20, 40, 50, 60, 70, 100, 150, 200, 300, 400, 500, 1000, 5000};
// From this row on the table's flow is reduced by k x A^2.
constexpr std::int32_t kFirstQuadraticRow = 16;
constexpr double kQuadraticK = 0.000005;

constexpr double kSecondsPerDay = 86400.0;

} // namespace

double peakFactor(model::Settings& st, double population, double connect, double fixedFactor)
{
    // Example: 10000 persons at 100 % gives 10^0.167 ≈ 1.47, so pf ≈ 3.40.
    double pf = 5.0 / std::pow(population / 1000.0 * connect / 100.0, 0.167);
    if (st.LimitMaxPf < 1.0)
        st.LimitMaxPf = 5.0;
    if (pf > st.LimitMaxPf)
        pf = st.LimitMaxPf;
    // A fixed factor above 1 wins even when it exceeds LimitMaxPf.
    if (fixedFactor > 1.0)
        pf = fixedFactor;
    return pf;
}

std::int32_t infiltrationRow(float areaHa)
{
    // The first bound at or above the area wins, so 7 ha passes 2..6 and lands in row 5 (bound
    // 10).
    for (std::size_t r = 0; r < kInfBounds.size(); ++r)
        if (areaHa <= kInfBounds[r])
            return static_cast<std::int32_t>(r);
    return model::kInfRanges - 1;
}

double tableInfiltration(const model::Tables& t, float areaHa)
{
    const std::int32_t r = infiltrationRow(areaHa);
    const double a = areaHa;
    // Rows 16..19 (above 400 ha) take the quadratic reduction.
    const double k = r >= kFirstQuadraticRow ? kQuadraticK : 0.0;
    const auto i = static_cast<std::size_t>(r);
    return static_cast<double>(t.InfB[i]) * a + static_cast<double>(t.InfC[i]) - k * a * a;
}

void calcflow(model::Tables& t, model::Settings& st, std::int32_t line)
{
    if (st.SysType == 3.0 || !model::isLine(t, line))
        return;
    model::LineCalc& c = model::row(t.Calc, line);

    double qpeak2 = 0.0;
    // Qavg2 is written only for a positive population; otherwise it keeps its stored value. qpeak2
    // is built from the float-rounded Qavg2.
    if (c.Pop2Tot > 0.0F) {
        if (st.Connect2 > 0.0) {
            c.Qavg2 =
                static_cast<float>(c.Pop2Tot * st.LPCD2 / kSecondsPerDay * st.Connect2 / 100.0);
            qpeak2 = c.Qavg2 * peakFactor(st, c.Pop2Tot, st.Connect2, st.PeakFactor2);
        } else {
            c.Qavg2 = 0.0F;
        }
    }
    double qpeak1 = 0.0;
    // Group 1's average flow is not stored; its peak is computed directly in double.
    if (c.Pop1Tot > 0.0F && st.Connect1 > 0.0) {
        const double pf1 = peakFactor(st, c.Pop1Tot, st.Connect1, st.PeakFactor1);
        qpeak1 = c.Pop1Tot * st.LPCD1 / kSecondsPerDay * pf1 * st.Connect1 / 100.0;
    }

    // Under other infiltration options, Qinf1 and Qinf2 keep their stored values, which Qd and
    // QmaxOption 1 still read.
    if (st.InfiltOption == 3) {
        c.Qinf2 = static_cast<float>(tableInfiltration(t, c.Area2Tot));
        c.Qinf1 = static_cast<float>(tableInfiltration(t, c.Area1Tot));
    }

    double qinflow1 = 0.0;
    double qinflow2 = 0.0;
    if (st.InflowOption == 1.0) {
        qinflow1 = st.InflowFirst / 86.4 * c.Area1Tot;
        qinflow2 = st.InflowEnd / 86.4 * c.Area2Tot;
    } else if (st.InflowOption == 2.0) {
        qinflow1 = st.InflowFirst / 100.0 * c.Pop1Tot * st.LPCD1 / kSecondsPerDay;
        qinflow2 = st.InflowEnd / 100.0 * c.Pop2Tot * st.LPCD2 / kSecondsPerDay;
    } else if (st.InflowOption == 3.0) {
        qinflow1 = c.Pop1Tot * st.InflowFirst / kSecondsPerDay;
        qinflow2 = c.Pop2Tot * st.InflowEnd / kSecondsPerDay;
    } else if (st.InflowOption == 4.0) {
        // Option 4 scales the peaks above, so they must be computed first.
        qinflow1 = st.InflowFirst / 100.0 * qpeak1;
        qinflow2 = st.InflowEnd / 100.0 * qpeak2;
    }

    if (st.LoadFactor <= 0.0)
        st.LoadFactor = 1.0;
    c.Qd = static_cast<float>((qpeak2 + c.Qsw + c.Qinf2 + c.QaddTot + qinflow2) * st.LoadFactor);

    double qmax1 = qpeak1;
    // Any other QmaxOption leaves Qmax1 as the group 1 peak alone.
    switch (st.QmaxOption) {
    case 0: qmax1 += qinflow1 + c.QaddTot; break;
    case 1: qmax1 += qinflow1 + c.Qinf1 + c.QaddTot; break;
    case 2: qmax1 += c.QaddTot * st.Connect1 / 100.0; break;
    case 3: qmax1 += c.QaddTot; break;
    default: break;
    }
    c.Qmax1 = static_cast<float>(qmax1);

    // The line's own Qadd replaces Qd without the load factor. The MinQD floor below still applies
    // to it, because it is checked last.
    if (st.Pop2Option == 5)
        c.Qd = model::row(t.Lines, line).Qadd;
    if (c.Qd < st.MinQD && st.MinQD > 0.0)
        c.Qd = static_cast<float>(st.MinQD);
}

} // namespace design
