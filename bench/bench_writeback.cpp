// The write-back commands as their buttons run them on generated drawings
// of about 10,000, 30,000 and 100,000 sewer lines with one manhole-name text
// at each line's start: the named sewer trees of sewer_tree.h in projected
// coordinates, drawn in shuffled order and matched ("Match") before the
// clock runs. Prints the time of "Get  Mh", "Update DWG" (ending with the
// match of the new lines), the as-built snapshot (after "Get Data") and
// "Data Reset". Targets at 100,000 lines: "Update DWG" under 5 s, the
// others under 2 s each.
#include "app/commands.h"
#include "app/get_data.h"
#include "app/large_pages.h"
#include "app/naming_commands.h"
#include "app/scan_commands.h"
#include "app/start.h"
#include "app/writeback_commands.h"
#include "line_data.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/ui/dialogs.h"
#include "sewer_tree.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kX0 = 1e6; // projected coordinates, m
constexpr double kY0 = 5e6;

// Answers Yes, so that "Data Reset" runs.
class YesDialogs : public ui::SilentDialogs {
public:
    bool yesNo(const std::string&, const std::string&) override { return true; }
};

struct Drawing {
    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    YesDialogs dialogs;
    app::Commands commands = app::standardCommands();
    std::int32_t lines = 0;

    explicit Drawing(int side)
    {
        app::initPanel(st, panel, commands);
        st.dialogs = &dialogs;
        st.run.CfgFile = (std::filesystem::temp_directory_path() / "kuldo-bench.cfg").string();
        st.cad.host = &host;
        cad::Document& doc = host.Documents().Add();
        const std::vector<bench::Segment> segs = bench::shuffled(bench::herringbone(side));
        cad::Block space = doc.ModelSpace();
        int number = 0;
        for (const bench::Segment& s : segs) {
            const cad::Point start{kX0 + s.x1, kY0 + s.y1, 100};
            cad::Entity e = space.AddLine(start, {kX0 + s.x2, kY0 + s.y2, 99});
            e.setLayer("SEWER-1");
            e.SetXData(bench::sewerData(s.from, s.to, s.latral));
            e.SetXData(bench::maaData(++number));
            cad::Entity text = space.AddText(s.from, {start.x + 0.1, start.y - 0.1, 0}, 0.5);
            text.setLayer("MH-TEXT");
        }
        lines = number;
        app::Command10_Click(st); // Start: connects, lists the sewer layer
        app::Command2_Click(st);  // Match: the addresses Update DWG reads
    }

    double seconds(void (*command)(model::State&))
    {
        const auto t0 = Clock::now();
        command(st);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
    std::string lastLog() const
    {
        const std::string& log = panel.LogBox();
        return log.substr(log.rfind('\n') + 1);
    }
};

// One drawing size: the drawing made, the commands timed, the times printed.
void run(int side)
{
    Drawing d(side);
    const double getMh = d.seconds(app::Command33_Click);
    const std::string mhLog = d.lastLog();
    const double update = d.seconds(app::Command34_Click);
    const std::string updateLog = d.lastLog();
    app::Command16_Click(d.st); // Get Data
    const std::int32_t read = d.st.tables.nL;
    const double snapshot = d.seconds(app::Command39_Click);
    const double reset = d.seconds(app::Command32_Click);
    const std::string resetLog = d.lastLog();
    std::printf("%7d lines: Get Mh %6.3f s (%s), Update DWG %6.3f s (%s), snapshot %6.3f s "
                "(%d lines read), Data Reset %6.3f s (%s)\n",
                d.lines, getMh, mhLog.c_str(), update, updateLog.c_str(), snapshot, read, reset,
                resetLog.c_str());
    std::fflush(stdout);
}

} // namespace

// Each size runs in a process of its own, so that the heap one drawing
// leaves behind does not slow the next; an argument runs the tree of that
// side only.
int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    std::vector<int> sides{21, 31, 46}; // about 10,000, 30,000 and 100,000 lines
    if (argc > 1)
        sides.assign(1, std::atoi(argv[1]));
    for (const int side : sides) {
        const pid_t child = fork();
        if (child == 0) {
            run(side);
            std::_Exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
    return 0;
}
