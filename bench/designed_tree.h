// A generated sewer tree (sewer_tree.h) linked, checked and given what a
// design leaves on every line, for the benchmarks of the tables and reports:
// a diameter table of eight rows, diameters by design flow, slopes, levels,
// inverts 1.5 to 4.5 m below the ground, the flows and the velocities at them.
#pragma once

#include "design/flows.h"
#include "design/line_params.h"
#include "model/report.h"
#include "network/checknet.h"
#include "network/net.h"
#include "sewer_tree.h"

#include <cstdio>
#include <iterator>

namespace bench {

// The diameter table and, line by line, what a design leaves: diameters by
// design flow, slopes, inverts 1.5 to 4.5 m below the ground, the flows and
// the velocities at them.
inline void designLines(model::State& st)
{
    model::Tables& t = st.tables;
    const float dias[] = {200, 250, 300, 400, 500, 600, 800, 1000};
    for (std::size_t k = 0; k < std::size(dias); ++k) {
        model::DiaRow& d = t.DiaTab[k + 1];
        d.Dia = dias[k];
        d.Mins = 0.003F;
        d.Maxvel = 3;
        d.n = 0.013F;
        d.HdMax = 0.8F;
        d.BaseDepth = 1.2F;
        d.CostFactor = 1.1F;
        d.PipeCons = 50;
        d.Pipeprice = 30;
        d.MhCons = 400;
    }
    t.nDia = static_cast<std::int32_t>(std::size(dias));
    model::Settings& s = st.settings;
    s.LPCD1 = 150;
    s.LPCD2 = 120;
    s.Connect1 = 100;
    s.LimitMaxPf = 5;
    s.LoadFactor = 1;
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        design::calcflow(t, s, i);
        model::SewerLine& l = model::row(t.Lines, i);
        model::LineCalc& c = model::row(t.Calc, i);
        l.Slope = 0.004F + 0.001F * static_cast<float>(i % 4);
        l.Dia = 200;
        for (const float d : dias)
            if (design::linepar(t, s, c.Qd, i, l.Slope, d).velocity) {
                l.Dia = d;
                break;
            }
        l.GrUp = 100.0F + 0.001F * static_cast<float>(i % 997);
        l.GrDown = l.GrUp - 0.1F;
        l.InvUp = l.GrUp - 1.5F - 0.5F * static_cast<float>(i % 7);
        l.InvDown = l.InvUp - l.Length * l.Slope;
        l.CoverMin = 1.2F;
        design::storeLinePar(design::linepar(t, s, c.Qd, i, l.Slope, l.Dia), c.Qd, c.Vd);
        design::storeLinePar(design::linepar(t, s, c.Qmax1, i, l.Slope, l.Dia), c.Qmax1, c.Vmax1);
        design::storeLinePar(design::linepar(t, s, c.Qavg2, i, l.Slope, l.Dia), c.Qavg2, c.Vavg2);
    }
    st.run.Solved = 2;
}

// The herringbone tree of `side` (sewer_tree.h) in the tables, checked and
// designed; false, said on the standard output, when the network check did
// not pass.
inline bool designedTree(model::State& st, int side)
{
    fill(st, herringbone(side));
    model::Recorder out;
    model::Progress progress(nullptr, nullptr);
    network::Net net = network::netOf(st, out, progress);
    std::int32_t status = 0;
    if (network::checknet(net, status) != network::Outcome::Completed) {
        std::printf("the generated network did not pass the check\n");
        return false;
    }
    designLines(st);
    return true;
}

} // namespace bench
