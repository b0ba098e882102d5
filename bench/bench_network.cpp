// The network work of a design as the user's buttons run it, on the sewer
// trees of sewer_tree.h (a trunk with a lateral entering at every trunk
// manhole and a sub-lateral entering at every lateral manhole, each branch
// named) of about 10,000, 30,000 and 100,000 lines drawn in shuffled order
// and written as DXF (tree_drawing.h), each size opened from disk in a
// process of its own after "Start": "Get Data" (the lines and their data
// read) and "Solve" (linking, the network check with accumulation and the
// path table, the design and the sheet cutting). Prints each time (and the
// processor time), the peak memory, the sheets and the 100,000 / 10,000
// ratio. Target at 100,000 lines: "Get Data" and "Solve" together under
// 3 s, growing about linearly.
#include "apart.h"
#include "app/commands.h"
#include "app/large_pages.h"
#include "model/state.h"
#include "peak_memory.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/ui/dialogs.h"
#include "stopwatch.h"
#include "tree_drawing.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// "Get Data" and "Solve" clicked on the drawing at `path`; their time
// together.
double measure(const std::filesystem::path& path, int written)
{
    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    ui::SilentDialogs dialogs;
    app::Commands commands = app::standardCommands();
    app::initPanel(st, panel, commands);
    st.dialogs = &dialogs;
    st.run.CfgFile = (std::filesystem::temp_directory_path() / "kuldo-bench.cfg").string();
    st.cad.host = &host;
    host.Documents().Open(path);
    commands.click(st, "Command10"); // Start
    const bench::Lap read = bench::timed([&] { commands.click(st, "Command16"); });
    const bench::Lap solve = bench::timed([&] { commands.click(st, "Command12"); });
    std::printf("%7d lines: Get Data %6.3f s (%6.3f s CPU), Solve %6.3f s (%6.3f s CPU), "
                "together %6.3f s; %d lines read, %s, %d paths, %d sheets, %.0f MB peak\n",
                written, read.wall, read.cpu, solve.wall, solve.cpu, read.wall + solve.wall,
                st.tables.nL, st.run.Solved == 2 ? "solved" : "NOT SOLVED", st.tables.nPath,
                st.tables.nSheet, bench::peakMb());
    std::fflush(stdout);
    return read.wall + solve.wall;
}

} // namespace

int main(int, char** argv)
{
    app::useLargeHeapPages(argv);
    const auto path = std::filesystem::temp_directory_path()
                      / ("kuldo-bench-network-" + std::to_string(getpid()) + ".dxf");
    double first = 0;
    double last = 0;
    // About 10,000, 30,000 and 100,000 lines.
    for (const int side : {22, 31, 46}) {
        const int written =
            bench::inChildProcess([&] { return bench::writeTreeDrawing(path, side); });
        (side == 22 ? first : last) = bench::inChildProcess([&] { return measure(path, written); });
    }
    std::filesystem::remove(path);
    std::printf("100,000 / 10,000: %.1f\n", first > 0 ? last / first : 0.0);
    return 0;
}
