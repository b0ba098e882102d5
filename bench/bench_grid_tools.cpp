// The grid window's tools on a generated, designed network of about 100,000
// lines drawn in a drawing: the paths by lateral name and the lateral table
// (mnulatral), the as-built table, the sketch of a row click (the editor
// placed and the row sketched), the column calculator doubling the
// diameters with every store into the drawing, "Find" and "Info". Targets:
// the as-built table under 0.5 s, the calculator under 2 s, Find and Info
// under 50 ms; each the shortest of three. Prints the peak memory.
#include "designed_tree.h"
#include "drawn_lines.h"
#include "model/state.h"
#include "network/path_criteria.h"
#include "network/path_table.h"
#include "peak_memory.h"
#include "platform/cad/application.h"
#include "tables/asbuilt_table.h"
#include "tables/column_calc.h"
#include "tables/column_search.h"
#include "tables/lateral_table.h"
#include "tables/pipe_sketch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The shortest of three runs of `run`, in ms.
template <typename Run> double shortest(Run&& run)
{
    double best = 1e30;
    for (int rep = 0; rep < 3; ++rep) {
        const auto t0 = Clock::now();
        run();
        best = std::min(best, millisSince(t0));
    }
    return best;
}

} // namespace

int main()
{
    model::State st;
    if (!bench::designedTree(st, 46)) {
        std::printf("the generated network did not pass the check\n");
        return 1;
    }
    cad::Application host;
    cad::Document& doc = host.Documents().Add();
    bench::drawLines(st, doc);
    // The network address the paths by lateral name read (lateral level 0).
    for (std::int32_t i = 1; i <= st.tables.nL; ++i)
        st.tables.Ent[static_cast<std::size_t>(i)].SetXData(bench::maaData(i));
    st.cad.host = st.cad.acad = &host;
    st.cad.doc = &doc;

    model::Recorder out;
    model::Progress progress(nullptr, nullptr);
    model::CfgData& cfg = st.cfg;
    tables::FLEX1 c = tables::UserControl_Initialize(st.settings, cfg, {}, out);
    tables::GridBuild b{tables::cellsOf(st), out, progress};
    tables::EditContext e{st.tables, st.cfg, st.run};

    network::Net net = network::netOf(st, out, progress);
    auto t0 = Clock::now();
    if (network::PathByLatral(net, network::sheetOptionsOf(st)) != network::Outcome::Completed) {
        std::printf("the paths were not built\n");
        return 1;
    }
    const double paths = millisSince(t0);
    const double lateral = shortest([&] { tables::mnulatral(c, b); });
    const std::int32_t lateralRows = c.MSFlexGrid1.Rows() - 2;

    const double asBuilt = shortest([&] { tables::asBuiltView(c, b); });
    // A click on a cell of a row: the editor placed, then the row sketched.
    tables::Preview view;
    constexpr int kClicks = 1000;
    const double clicks = shortest([&] {
        for (int k = 0; k < kClicks; ++k) {
            tables::moveCell(c, e, 2 + (k * 97) % st.tables.nL, 6);
            tables::Refresh(view);
            static_cast<void>(tables::pipeSketch(view, c.MSFlexGrid1, c.MSFlexGrid1.Row()));
        }
    });

    // The calculator on the diameters of the sewer input table, each a store.
    tables::lineTable(c, b, {1, 2, 31});
    c.MSFlexGrid1.setCurrent(2, 3);
    tables::FunctionFrame frame = tables::showFunctionFrame(c);
    bool even = true;
    const double calc = shortest([&] {
        static_cast<void>(tables::Command7_Click(c, e, frame, {2, 0, "2", even ? " *" : " /"}));
        even = !even;
    });
    const double find = shortest([&] {
        static_cast<void>(tables::findInColumn(c.MSFlexGrid1, "no such", tables::Search::Find));
    });
    const double info = shortest([&] { static_cast<void>(tables::columnInfo(c.MSFlexGrid1)); });

    std::printf("%d lines, %d paths:\n", st.tables.nL, lateralRows);
    std::printf("  the paths by lateral name %.0f ms\n", paths);
    std::printf("  the lateral table %.0f ms\n", lateral);
    std::printf("  the as-built table %.0f ms (target under 500 ms)\n", asBuilt);
    std::printf("  a row click with its sketch %.1f us\n", clicks * 1000 / kClicks);
    std::printf("  the calculator on %d diameters, stored %.0f ms (target under 2000 ms)\n",
                st.tables.nL, calc);
    std::printf("  Find %.1f ms, Info %.1f ms (target under 50 ms each)\n", find, info);
    std::printf("peak memory: %.0f MB\n", bench::peakMb());
    return 0;
}
