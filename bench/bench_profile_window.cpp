// The profile window on a solved generated town (town_generator.h; 10,000
// and 100,000 lines, "Start", "Get Data" and "Solve" untimed): "View" clicked
// through the command dispatch opens the real window (offscreen Qt), then
// the scroll bar steps through the first sheets, each drawn and painted.
// Then a 500-pipe sheet (positions 1..250 and 251..500): a repaint of the
// canvas, and a full redraw (drawing pass and repaint). Targets: "View" on
// 100,000 lines under 1 s; a repaint under 8 ms; a full redraw under 30 ms.
#include "app/large_pages.h"
#include "each_size.h"
#include "profile/draw/gui/profile_canvas.h"
#include "profile/editor/gui/profile_window.h"
#include "solved_window_town.h"

#include <QApplication>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void measure(int lines)
{
    bench::SolvedWindowTown town(lines, "kuldo-bench-window");
    model::State& st = town.st;
    const int written = town.written;

    auto t0 = Clock::now();
    town.commands.click(st, "Command13");
    QApplication::processEvents();
    const double view = msSince(t0);
    profile::editor::gui::Form2* form = town.windows->form2();
    if (form == nullptr) {
        std::printf("%7d lines: the window did not open\n", written);
        return;
    }

    auto* scroll = form->findChild<QScrollBar*>("VScroll5");
    const int steps = std::min(50, scroll->maximum());
    t0 = Clock::now();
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

    std::printf("%7d lines, %5d sheets: View %.0f ms; sheet step %.2f ms (%d sheets); 500-pipe "
                "sheet: repaint %.2f ms, full redraw %.2f ms\n",
                written, st.tables.nSheet, view, perSheet, steps, repaint, redraw);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    return bench::eachSizeInQt(argc, argv, {10000, 100000}, measure);
}
