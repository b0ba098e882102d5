// The profile window on solved generated networks (town_generator.h; 10,000
// and 100,000 lines, "Start", "Get Data" and "Solve" untimed): the town and
// the deep tree drawn in random order, their laterals named and, as after
// "Edit" and "Match", without lateral names. "View" clicked through the command dispatch opens
// the real window (offscreen Qt), then the scroll bar steps through the
// first sheets, each drawn and painted. Then a 500-pipe sheet (positions
// 1..250 and 251..500): a repaint of the canvas, and a full redraw (drawing
// pass and repaint). Prints the wall and processor time of "View" and its
// 100,000 / 10,000 ratio for each network. Targets: "View" on 100,000 lines
// under 1 s with and without names, the ratio at most 12; a repaint under
// 8 ms; a full redraw under 30 ms.
#include "app/large_pages.h"
#include "each_size.h"
#include "profile/draw/gui/profile_canvas.h"
#include "profile/editor/gui/profile_window.h"
#include "solved_window_town.h"
#include "stopwatch.h"

#include <QApplication>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// One of the networks measured.
struct Network {
    const char* name;
    bench::TownShape shape;
    bool blankLaterals;
    bool shuffled;
};

// The wall and processor time of "View", s.
std::array<double, 2> measure(int lines, const Network& n)
{
    bench::SolvedWindowTown town({.lines = lines,
                                  .shape = n.shape,
                                  .blankLaterals = n.blankLaterals,
                                  .shuffled = n.shuffled},
                                 "kuldo-bench-window");
    model::State& st = town.st;
    const int written = town.written;

    const bench::Lap view = bench::timed([&] {
        town.commands.click(st, "Command13");
        QApplication::processEvents();
    });
    profile::editor::gui::Form2* form = town.windows->form2();
    if (form == nullptr) {
        std::printf("%7d lines: the window did not open\n", written);
        return {view.wall, view.cpu};
    }

    auto* scroll = form->findChild<QScrollBar*>("VScroll5");
    const int steps = std::min(50, scroll->maximum());
    auto t0 = Clock::now();
    for (int i = 1; i <= steps; ++i) {
        scroll->setValue(i);
        form->canvas().repaint();
    }
    const double perSheet = steps > 0 ? msSince(t0) / steps : 0;

    profile::editor::ProfileEditor& ed = form->editor();
    ed.ps.Start1 = 1;
    ed.ps.End1 = std::min(250, st.tables.nL);
    ed.ps.Start2 = std::min(251, st.tables.nL);
    ed.ps.End2 = std::min(500, st.tables.nL);
    ed.RedrawProfile();
    constexpr int kRounds = 20;
    t0 = Clock::now();
    for (int i = 0; i < kRounds; ++i)
        form->canvas().repaint();
    const double repaint = msSince(t0) / kRounds;
    t0 = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        ed.RedrawProfile();
        form->canvas().repaint();
    }
    const double redraw = msSince(t0) / kRounds;

    std::printf("%7d lines, %s, %5d sheets: View %.0f ms (processor %.0f ms); sheet step %.2f "
                "ms (%d sheets); 500-pipe sheet: repaint %.2f ms, full redraw %.2f ms\n",
                written, n.name, st.tables.nSheet, view.wall * 1000, view.cpu * 1000, perSheet,
                steps, repaint, redraw);
    std::fflush(stdout);
    return {view.wall, view.cpu};
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    const Network networks[] = {
        {"town, laterals named", bench::TownShape::Town, false, false},
        {"town, no lateral names", bench::TownShape::Town, true, false},
        {"deep tree drawn in random order, laterals named", bench::TownShape::DeepTree, false,
         true},
        {"deep tree drawn in random order, no lateral names", bench::TownShape::DeepTree, true,
         true},
    };
    for (const Network& n : networks) {
        const auto measured = bench::eachSizeApart(argc, argv, {10000, 100000},
                                                   [&n](int lines) { return measure(lines, n); });
        const char* const names[] = {"View", "View processor"};
        const std::string label = std::string(n.name) + ", 100,000 / 10,000";
        bench::printRatios(label.c_str(), names, measured);
    }
    return 0;
}
