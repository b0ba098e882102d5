// "OK" of the import window on a sheet of about 100,000 rows: the rows
// imported as a new network (read, named by setlatralbylen, linked by
// names, paths built, sheets cut) and an "X1,Y1" synchronisation of as many
// lines against as many rows, each line finding its first row through the
// index of start points. Targets: import under 4 s, synchronisation under
// 2 s.
#include "app/large_pages.h"
#include "exchange/syncronize.h"
#include "model/state.h"
#include "network/net.h"
#include "sewer_tree.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// A sheet of the segments from row 3: names, levels, length, inverts,
// diameter, slope and the four coordinates in the design columns.
sheet::Sheet sheetOf(const std::vector<bench::Segment>& segs)
{
    sheet::Sheet s("sewer");
    std::int32_t r = 3;
    for (const bench::Segment& g : segs) {
        s.set(r, 1, sheet::Cell::of(g.from));
        s.set(r, 2, sheet::Cell::of(g.to));
        const double values[] = {100, 99.8, 30, 98, 97.8, 300, 0.0067};
        for (int c = 0; c < 7; ++c)
            s.set(r, c + 3, sheet::Cell::of(values[c]));
        s.set(r, 19, sheet::Cell::of(500000 + g.x1));
        s.set(r, 20, sheet::Cell::of(3500000 + g.y1));
        s.set(r, 21, sheet::Cell::of(500000 + g.x2));
        s.set(r, 22, sheet::Cell::of(3500000 + g.y2));
        ++r;
    }
    static_cast<void>(s.usedRange());
    return s;
}

} // namespace

int main(int, char** argv)
{
    app::useLargeHeapPages(argv);
    const std::vector<bench::Segment> segs = bench::herringbone(46);
    const sheet::Sheet s = sheetOf(bench::shuffled(segs));
    double import = 1e30;
    double sync = 1e30;
    for (int rep = 0; rep < 3; ++rep) {
        model::State st;
        st.settings.CostK1 = st.settings.CostK2 = st.settings.CostK3 = 1;
        model::Recorder out;
        model::Progress progress(nullptr, nullptr);
        network::Net net{st.tables, st.settings, network::Mode::Names, model::Calculation::Other,
                         out,       progress};
        exchange::SyncRun run{exchange::designColumnMap(), exchange::SyncMode::Import, 3};
        auto t0 = Clock::now();
        const bool imported = exchange::Syncronize(net, s, run, network::sheetOptionsOf(st))
                              == exchange::SyncEnd::Done;
        import = std::min(import, secondsSince(t0));
        if (!imported || st.tables.nL != static_cast<std::int32_t>(segs.size())) {
            std::printf("the import did not read every row\n");
            return 1;
        }

        model::State drawn;
        bench::fill(drawn, segs);
        network::Net lines{
            drawn.tables, drawn.settings, network::Mode::Points, model::Calculation::Other,
            out,          progress};
        run.mode = exchange::SyncMode::X1Y1;
        exchange::tickKeys(run.map, run.mode);
        t0 = Clock::now();
        static_cast<void>(exchange::Syncronize(lines, s, run, network::sheetOptionsOf(drawn)));
        sync = std::min(sync, secondsSince(t0));
        if (model::row(drawn.tables.Lines, 1).Dia != 300) {
            std::printf("the synchronisation matched no row\n");
            return 1;
        }
    }
    std::printf("%zu rows: import %.2f s (target 4 s), X1,Y1 synchronise %.2f s (target 2 s)\n",
                segs.size(), import, sync);
    return 0;
}
