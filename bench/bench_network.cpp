// Linking, checking, path building and sheet cutting of generated sewer trees
// of about 10,000, 30,000 and 100,000 lines: a trunk with a lateral entering at every
// trunk manhole and a sub-lateral entering at every lateral manhole, each
// branch named, the lines numbered in shuffled order as a drawing gives them.
// Times connect, checknet (which links again, accumulates and builds the
// paths) and setsheet, as a design run calls them; the target is under 1 s
// together at 100,000 lines, growing about linearly.
#include "app/large_pages.h"
#include "model/state.h"
#include "network/checknet.h"
#include "network/connect.h"
#include "network/net.h"
#include "network/setsheet.h"
#include "sewer_tree.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct Times {
    double link = 1e30;
    double check = 1e30;
    double sheets = 1e30;
    double total() const { return link + check + sheets; }
};

Times run(int side, std::int32_t& lines)
{
    const std::vector<bench::Segment> segs = bench::herringbone(side);
    lines = static_cast<std::int32_t>(segs.size());
    Times best;
    for (int rep = 0; rep < 3; ++rep) {
        model::State st;
        bench::fill(st, segs);
        model::Recorder out;
        model::Progress progress(nullptr, nullptr);
        network::Net net = network::netOf(st, out, progress);
        auto t0 = Clock::now();
        const bool linked = network::connect(net) == network::Outcome::Completed;
        best.link = std::min(best.link, millisSince(t0));
        t0 = Clock::now();
        std::int32_t status = 0;
        const bool checked = network::checknet(net, status) == network::Outcome::Completed;
        best.check = std::min(best.check, millisSince(t0));
        t0 = Clock::now();
        const bool cut =
            network::setsheet(net, network::sheetOptionsOf(st)) == network::Outcome::Completed;
        best.sheets = std::min(best.sheets, millisSince(t0));
        if (!linked || !checked || !cut || st.tables.nPath < 1) {
            std::printf("the generated network did not pass the check\n");
            return best;
        }
    }
    return best;
}

} // namespace

int main(int, char** argv)
{
    app::useLargeHeapPages(argv);
    // About 10,000, 30,000 and 100,000 lines.
    for (const int side : {22, 31, 46}) {
        std::int32_t n = 0;
        const Times t = run(side, n);
        std::printf("%7d lines: connect %6.1f ms, checknet %6.1f ms, setsheet %5.1f ms, "
                    "together %6.1f ms (%.2f us per line)\n",
                    n, t.link, t.check, t.sheets, t.total(), 1000.0 * t.total() / n);
    }
    return 0;
}
