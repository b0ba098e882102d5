// Designing one line: its flows (calcflow), diameter and slope from an
// eight-row diameter table, infiltration and its three velocities
// (designline), and the same inside the storm-flow iteration (QCalc).
#include "design/context.h"
#include "design/flows.h"
#include "design/line_design.h"
#include "design/line_flow.h"
#include "model/report.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// The design reports nothing on this road; a sink that keeps nothing.
class NoSink : public model::Sink {
public:
    void report(model::Report) override {}
};

// A 300 m line below one upstream line, 4000 + 1000 persons, infiltration by
// length, an eight-row table from 200 to 1000 mm.
void fillNetwork(model::Tables& t, model::Settings& st, bool storm)
{
    const std::array<float, 8> dias{200, 250, 300, 400, 500, 600, 800, 1000};
    const std::array<float, 8> mins{0.005F,  0.004F,  0.003F, 0.002F,
                                    0.0015F, 0.0012F, 0.001F, 0.0008F};
    for (std::size_t k = 0; k < dias.size(); ++k) {
        model::DiaRow& row = t.DiaTab[k + 1];
        row.Dia = dias[k];
        row.Mins = mins[k];
        row.n = 0.013F;
        row.HdMax = 0.8F;
        row.Maxvel = 3.0F;
    }
    t.nDia = static_cast<std::int32_t>(dias.size());
    model::resizeEmpty(t.Lines, 2);
    model::resizeEmpty(t.Links, 2);
    model::resizeEmpty(t.Calc, 2);
    t.nL = 2;
    t.Links[2].Up = 1;
    t.Lines[1].Dia = 200;
    t.Calc[1].Qinf2 = 0.1F;
    t.Calc[1].Qsw = 5;
    t.Calc[2].Pop2Tot = 4000;
    t.Calc[2].Pop1Tot = 1000;
    t.Calc[2].QaddTot = 0.25F;
    t.Calc[2].Area2Tot = 8;

    st.LPCD2 = 200;
    st.Connect2 = 80;
    st.LPCD1 = 150;
    st.Connect1 = 100;
    st.LimitMaxPf = 5;
    st.LoadFactor = 1;
    st.InflowOption = 2;
    st.InflowEnd = 50;
    st.InfiltOption = 1;
    st.InfiltFirst = 50;
    if (storm) {
        st.A1Coef = 1000;
        st.B1Coef = 0.8;
        st.C1Coef = 10;
        st.InterConTime = 60;
        st.A2Coef = 2000;
        st.B2Coef = 1;
        st.C2Coef = 20;
        st.MinConTime = 5;
        st.CValu = 0.5;
        st.InletTime = 10;
        st.AreaCoef = 1;
    }
}

// The line as the path design hands it over: no diameter, a flat slope.
void resetLine(model::Tables& t)
{
    model::SewerLine& ln = t.Lines[2];
    ln.Dia = 0;
    ln.Slope = 0.0004F;
    ln.Length = 300;
    ln.InvDown = 10;
    ln.CT = 0;
    t.Calc[2].Vd = 0;
}

void BM_DesignLine(benchmark::State& state)
{
    model::Tables t;
    model::Settings st;
    fillNetwork(t, st, false);
    const design::Context d{t, st, model::Calculation::Design};
    for (auto _ : state) {
        resetLine(t);
        design::calcflow(t, st, 2);
        benchmark::DoNotOptimize(design::designline(d, 2));
        benchmark::DoNotOptimize(t.Calc[2].Vd);
    }
}
BENCHMARK(BM_DesignLine);

void BM_QCalcStorm(benchmark::State& state)
{
    model::Tables t;
    model::Settings st;
    fillNetwork(t, st, true);
    const design::Context d{t, st, model::Calculation::Design};
    NoSink out;
    for (auto _ : state) {
        resetLine(t);
        design::calcflow(t, st, 2);
        benchmark::DoNotOptimize(design::QCalc(d, 2, out));
    }
}
BENCHMARK(BM_QCalcStorm);

} // namespace

BENCHMARK_MAIN();
