// The profile window's edits on a solved generated town (town_generator.h;
// 10,000 and 100,000 lines, "Start", "Get Data", "Solve" and "View"
// untimed, offscreen Qt): F3 on the head pipe of the longest path (one slope
// step, the re-design down to the outlet and the redraw with its repaint),
// and "Find" with every line a hit ("Length>" 0: the sorted list filled and
// the first hit shown). Targets on 100,000 lines: F3 under 50 ms, "Find"
// under 0.5 s.
#include "app/large_pages.h"
#include "each_size.h"
#include "model/rows.h"
#include "profile/draw/gui/profile_canvas.h"
#include "profile/editor/gui/edit_widgets.h"
#include "profile/editor/gui/profile_window.h"
#include "solved_window_town.h"

#include <QApplication>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The head line of the longest walk to an outlet, and that walk's length.
std::pair<std::int32_t, std::int32_t> longestPath(const model::Tables& t)
{
    std::pair<std::int32_t, std::int32_t> best{0, 0};
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        if (t.Links[static_cast<std::size_t>(i)].Up != 0)
            continue;
        std::int32_t n = 0;
        for (std::int32_t j = i; j > 0 && n <= t.nL; j = t.Links[static_cast<std::size_t>(j)].Down)
            ++n;
        if (n > best.second)
            best = {i, n};
    }
    return best;
}

void measure(int lines)
{
    bench::SolvedWindowTown town({.lines = lines}, "kuldo-bench-edit");
    model::State& st = town.st;
    const int written = town.written;
    town.commands.click(st, "Command13");
    QApplication::processEvents();
    profile::editor::gui::Form2* form = town.windows->form2();
    if (form == nullptr) {
        std::printf("%7d lines: the window did not open\n", written);
        return;
    }
    profile::editor::ProfileEditor& ed = form->editor();
    profile::editor::EditPanel& edits = form->edits().panel();

    const auto [head, depth] = longestPath(st.tables);
    ed.findsheet(head);
    form->sync();
    QApplication::processEvents();
    constexpr int kRounds = 10;
    double edit = 0;
    double shown = 0;
    for (int i = 0; i < kRounds; ++i) {
        auto t0 = Clock::now();
        (void)edits.prof1_KeyDown(i % 2 == 0 ? 114 : 115, 0); // F3, then F4 back
        edit += msSince(t0);
        t0 = Clock::now();
        form->sync();
        form->canvas().repaint();
        QApplication::processEvents(); // as the event loop does after each key
        shown += msSince(t0);
    }
    const double step = (edit + shown) / kRounds;

    edits.Option2_Click(2);
    edits.c.Txt1 = "0";
    auto t0 = Clock::now();
    edits.Comand1_Click();
    const double found = msSince(t0);
    form->sync();
    QApplication::processEvents();
    const double find = msSince(t0);

    std::printf("%7d lines: F3 on the head of a %d-line path %.2f ms (edit and redraw %.2f ms, "
                "widgets %.2f ms); Find with %zu hits %.0f ms (search %.0f ms)\n",
                written, depth, step, edit / kRounds, shown / kRounds, edits.c.List1.items.size(),
                find, found);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    return bench::eachSizeInQt(argc, argv, {10000, 100000}, measure);
}
