// The design of a large network as the user runs it: a generated town
// (town_generator.h) written as DXF and opened in the drawing host, then
// "Start", "Get Data" and "Solve" clicked through the command dispatch,
// headless. Prints the times of 1,000, 10,000 and 100,000 lines with
// projected coordinates, and of 10,000 lines in small local ones, so that
// the growth can be seen; the target is "Get Data" and "Solve" together
// under 5 s at 100,000 lines. Each time is the shortest of a few runs. Then
// the worst case of the network check's accumulation down the tree: one
// long trunk with a lateral at every manhole.
#include "app/commands.h"
#include "app/large_pages.h"
#include "model/rows.h"
#include "model/state.h"
#include "network/checknet.h"
#include "network/net.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "town_generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

struct Times {
    double getData = 0;
    double solve = 0;
    double check = 0;     // the network check alone, after the run
    long long walked = 0; // lines the walks from every head to the outlet pass
    int longest = 0;      // lines from the farthest head to the outlet
    int read = 0;
    bool solved = false;
    std::size_t boxes = 0;
    float outletDia = 0;
};

class CountingDialogs : public ui::SilentDialogs {
public:
    void message(const std::string&, const std::string&) override { ++count; }
    std::size_t count = 0;
};

Times road(const std::filesystem::path& path)
{
    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    CountingDialogs dialogs;
    st.dialogs = &dialogs;
    const app::Commands commands = app::standardCommands();
    app::initPanel(st, panel, commands);
    st.run.CfgFile = (std::filesystem::temp_directory_path() / "kuldo-bench.cfg").string();
    st.cad.host = &host;
    host.Documents().Open(path);
    app::Commands run = app::standardCommands();
    run.click(st, "Command10");

    Times t;
    auto at = Clock::now();
    run.click(st, "Command16");
    t.getData = seconds(at);
    at = Clock::now();
    run.click(st, "Command12");
    t.solve = seconds(at);
    t.read = st.tables.nL;
    t.solved = st.run.Solved == 2;
    t.boxes = dialogs.count;
    const model::Tables& tb = st.tables;
    for (std::int32_t i = 1; i <= tb.nL; ++i) {
        if (model::row(tb.Links, i).Down == 0)
            t.outletDia = std::max(t.outletDia, model::row(tb.Lines, i).Dia);
        if (model::row(tb.Links, i).Up != 0)
            continue;
        int run = 0;
        for (std::int32_t k = i; k > 0 && run <= tb.nL; k = model::row(tb.Links, k).Down)
            ++run;
        t.walked += run;
        t.longest = std::max(t.longest, run);
    }
    model::Recorder quiet;
    model::Progress progress(nullptr, nullptr);
    network::Net net = network::netOf(st, quiet, progress);
    std::int32_t status = 0;
    at = Clock::now();
    (void)network::checknet(net, status);
    t.check = seconds(at);
    return t;
}

void measure(int lines, const bench::TownOptions& where, const char* coordinates, int runs)
{
    const auto path = std::filesystem::temp_directory_path() / "kuldo-bench-solve.dxf";
    bench::TownOptions o = where;
    o.lines = lines;
    const int written = bench::writeTown(path, o);
    Times best = road(path);
    for (int k = 1; k < runs; ++k) {
        const Times t = road(path);
        best.getData = std::min(best.getData, t.getData);
        best.solve = std::min(best.solve, t.solve);
        best.check = std::min(best.check, t.check);
    }
    std::printf("%7d lines (%s, %d read): Get Data %.3f s, Solve %.3f s, together %.3f s "
                "(%.1f us per line)%s; outlet %g mm, %zu boxes\n",
                written, coordinates, best.read, best.getData, best.solve,
                best.getData + best.solve, 1e6 * (best.getData + best.solve) / written,
                best.solved ? "" : " NOT SOLVED", best.outletDia, best.boxes);
    std::printf("%7s the check alone %.3f s; longest run %d lines, the walks from the heads "
                "pass %lld lines\n",
                "", best.check, best.longest, best.walked);
    std::filesystem::remove(path);
}

} // namespace

int main(int, char** argv)
{
    app::useLargeHeapPages(argv);
    const bench::TownOptions projected;
    bench::TownOptions local;
    local.x0 = 0;
    local.y0 = 0;
    measure(1000, projected, "projected", 5);
    measure(10000, projected, "projected", 3);
    measure(10000, local, "local", 3);
    measure(100000, projected, "projected", 2);
    bench::TownOptions trunk;
    trunk.shape = bench::TownShape::LongTrunk;
    for (const int lines : {10000, 100000})
        measure(lines, trunk, "one long trunk", 1);
    return 0;
}
