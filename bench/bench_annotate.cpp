// The annotation commands as their buttons run them on a generated drawing
// of about 100,000 sewer lines (the herringbone tree of sewer_tree.h in
// projected coordinates, drawn in shuffled order), read by "Get Data", with
// the computed values filled as a design leaves them. Prints the time of
// "SetDataBlock" (first run, then again erasing the first), "Set Sheet"
// with 100 sheets and a grid, " Depth-Velocity", " C INV", "Asbuilt- dia"
// and "Color Zone", each with the peak memory of its process. Targets:
// "SetDataBlock" under 5 s (under 8 s when it erases an earlier run),
// "Set Sheet" under 2 s, each colour command under 1 s.
#include "app/annotate_commands.h"
#include "app/commands.h"
#include "app/get_data.h"
#include "app/start.h"
#include "line_data.h"
#include "model/rows.h"
#include "model/state.h"
#include "peak_memory.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "sewer_tree.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kX0 = 1e6; // projected coordinates, m
constexpr double kY0 = 5e6;

struct Drawing {
    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    app::Commands commands = app::standardCommands();
    std::int32_t lines = 0;

    explicit Drawing(int side)
    {
        app::initPanel(st, panel, commands);
        st.run.CfgFile = (std::filesystem::temp_directory_path() / "kuldo-bench.cfg").string();
        st.cad.host = &host;
        cad::Document& doc = host.Documents().Add();
        const std::vector<bench::Segment> segs = bench::shuffled(bench::herringbone(side));
        cad::Block space = doc.ModelSpace();
        for (const bench::Segment& s : segs) {
            cad::Entity e =
                space.AddLine({kX0 + s.x1, kY0 + s.y1, 100}, {kX0 + s.x2, kY0 + s.y2, 99});
            e.setLayer("SEWER-1");
            e.SetXData(bench::sewerData(s.from, s.to, s.latral));
            e.SetXData(bench::maaData(++lines));
        }
        app::Command10_Click(st); // Start
        app::Command16_Click(st); // Get Data
        design();
    }

    // The values a design run leaves in the tables.
    void design()
    {
        std::mt19937 rng(11);
        model::Tables& t = st.tables;
        std::uniform_real_distribution<float> speed(0.1F, 3.5F);
        t.Sheets.resize(3);
        t.Sheets[1].SheetNo = 1;
        for (std::int32_t i = 1; i <= t.nL; ++i) {
            model::LineCalc& c = model::row(t.Calc, i);
            c.Vd = speed(rng);
            c.Qd = 12.5F;
            c.Sheet = 1;
            model::SewerLine& l = model::row(t.Lines, i);
            l.InvUp = l.GrUp - 1.5F - static_cast<float>(i % 7);
            l.InvDown = l.InvUp - 0.2F;
            model::row(t.Links, i).Down = i % 50 == 0 ? 0 : i + 1;
        }
        st.run.Solved = 2;
    }

    double seconds(void (*command)(model::State&))
    {
        const auto t0 = Clock::now();
        command(st);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
};

// One command timed on a drawing of its own: the drawing made (and, for
// `twice`, the command run once before), the command timed, the time printed.
void time(int side, const char* name, void (*command)(model::State&), bool twice = false)
{
    Drawing d(side);
    model::Settings& s = d.st.settings;
    s.SheetBaseX = static_cast<float>(kX0);
    s.SheetBaseY = static_cast<float>(kY0 + 1350);
    s.SheetLength = 6500;
    s.SheetHeight = 150;
    s.SheetRows = 10;
    s.SheetCols = 10;
    s.GridSpace = 100;
    d.panel.setText("Text3", "95");
    if (twice)
        command(d.st);
    const double t = d.seconds(command);
    std::printf("%7d lines (%d read): %-32s %6.3f s, peak %5.0f MB\n", d.lines, d.st.tables.nL,
                name, t, bench::peakMb());
    std::fflush(stdout);
}

struct Timed {
    const char* name;
    void (*command)(model::State&);
    bool twice;
};

const Timed kCommands[] = {
    {"SetDataBlock", app::Command48_Click, false},
    {"SetDataBlock erasing a first run", app::Command48_Click, true},
    {"Set Sheet (100 sheets, grid)", app::Command35_Click, false},
    {"Depth-Velocity", app::Command38_Click, false},
    {"C INV", app::Command40_Click, false},
    {"Asbuilt- dia", app::Command42_Click, false},
    {"Color Zone", app::Command45_Click, false},
};

} // namespace

// Each command runs in a process of its own on a new drawing, so that
// what one command added to the drawing does not weigh on the next; an
// argument runs the tree of that side (46: about 100,000 lines).
int main(int argc, char** argv)
{
    const int side = argc > 1 ? std::atoi(argv[1]) : 46;
    for (const Timed& c : kCommands) {
        const pid_t child = fork();
        if (child == 0) {
            time(side, c.name, c.command, c.twice);
            std::_Exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
    return 0;
}
