// "Draw All" of the profile window after a long run of the window's
// commands, in the program's own windows: the main window, the drawing
// window (every point typed into its point box as a user types it) and the
// profile window; the X keyboard polled for Esc when there is a display. A
// generated network on steep ground (short pipes, existing ones, deep drops)
// of 600 and 1,000 lines is solved ("Start", "Get Data", "Solve", untimed)
// and "View" opens the window; then, three times over, at each of six profile
// scales (1:500, 1:1000, 1:5000, 1:7500, 1:8000, 1:10000) and in each of
// three modes ("Line-Text", "Block-Attrib", "Block-Attrib" with "Explode
// Attrib") the window's "Draw", "DXF" of the shown sheet, "DXF" of every
// sheet and "Draw All" are clicked. Prints the wall and processor time of
// each "Draw All" with what the drawing holds (records, block definitions,
// paper-space entities, the program's memory), the largest ratio of a
// later round's "Draw All" to the first's at the same scale and mode, and
// the ratio of the last round's processor time in all to the first's. Run
// it under xvfb-run with QT_QPA_PLATFORM=xcb to paint the windows on an X
// server. Target: the last round in all at most 1.1 times the first, each
// ratio at most 1.2 on a machine not loaded by other work. (The records
// grow by what each round draws: an erased record keeps its place.)
#include "app/commands.h"
#include "app/gui/command_panel.h"
#include "app/gui/main_window.h"
#include "app/gui/program_windows.h"
#include "app/large_pages.h"
#include "each_size.h"
#include "model/state.h"
#include "one_file_dialogs.h"
#include "peak_memory.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/gui/drawing_window.h"
#include "platform/keys/x11_keyboard.h"
#include "profile/editor/gui/profile_window.h"
#include "stopwatch.h"
#include "town_generator.h"
#include "windowed_program.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

struct Scale {
    int entry; // of the scale list
    const char* name;
};
constexpr std::array<Scale, 6> kScales{
    {{2, "1:500"}, {3, "1:1000"}, {7, "1:5000"}, {8, "1:7500"}, {9, "1:8000"}, {10, "1:10000"}}};

struct Mode {
    const char* name;
    const char* option;
    bool explode;
};
// "Draw All" clicked this many times in a row at each scale and mode.
constexpr int kDrawAllInARow = 3;
// The rounds over every scale and mode.
constexpr std::size_t kRounds = 3;

constexpr std::array<Mode, 3> kModes{{{"Line-Text", "Option6", false},
                                      {"Block-Attrib", "Option7", false},
                                      {"Explode Attrib", "Option7", true}}};

// What the drawing holds after a step.
struct Held {
    std::size_t records = 0;
    std::size_t blocks = 0;
    std::int32_t paper = 0;
    double mb = 0;
};

Held held(cad::Document& doc)
{
    return {doc.db().recs.size(), doc.db().blocks.size(), doc.PaperSpace().Count(),
            bench::statusMb("VmRSS:")};
}

// Types the origin into the drawing window's point box whenever it waits
// for a point.
class PointTyping {
public:
    explicit PointTyping(cad::gui::DrawingWindow& window)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [&window] {
            auto* box = window.findChild<QLineEdit*>("pointInput");
            if (box == nullptr || !box->isVisible())
                return;
            box->setText("0,0");
            emit box->returnPressed();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

int measure(int lines)
{
    const auto dir = std::filesystem::temp_directory_path();
    const auto drawing = dir / "kuldo-bench-draw-all.dxf";
    const auto dxf = dir / "kuldo-bench-draw-all-out.dxf";
    const auto cfg = dir / "kuldo-bench-draw-all.cfg";
    std::filesystem::remove(cfg);
    bench::TownOptions o;
    o.lines = lines;
    o.fall = 0.06;
    o.wave = 12;
    o.shortEvery = 17;
    o.existingEvery = 7;
    const int written = bench::writeTown(drawing, o);

    model::State st;
    bench::OneFileDialogs dialogs(dxf.string());
    dialogs.answerYes = true;
    keys::X11Keyboard keyboard;
    const bool onX = QGuiApplication::platformName() == QLatin1String("xcb");
    st.dialogs = &dialogs;
    if (onX)
        st.keyboard = &keyboard;
    st.run.CfgFile = cfg.string();
    cad::Application host;
    app::Commands commands = app::standardCommands();
    app::gui::kuldofrm main(st, commands);
    cad::gui::DrawingWindow window(host, &st.cad.host, dialogs);
    app::gui::ProgramWindows windows(st);
    st.windows = &windows;
    main.show();
    window.open();
    PointTyping typing(window);
    host.Documents().Open(drawing);
    for (QPushButton* b : {main.ZUZUDEZ11->Command10, main.ZUZUDEZ11->Command16,
                           main.ZUZUDEZ11->Command12, main.ZUZUDEZ11->Command13}) {
        b->click();
        QApplication::processEvents();
    }
    profile::editor::gui::Form2* form = windows.form2();
    if (form == nullptr) {
        std::printf("%5d lines: the window did not open\n", written);
        return 1;
    }
    auto* scales = form->findChild<QComboBox*>("Combo6");
    auto* explode = form->findChild<QAbstractButton*>("Check2");
    bench::clickControl(form, "Command21"); // the "Draw" panel
    std::printf("%5d lines, %d sheets, %s:\n", written, st.tables.nSheet,
                onX ? "on an X server, the X keyboard polled" : "offscreen");

    // The first round's cost of each "Draw All" (the least processor time
    // of three in a row, and their least wall time: on a machine shared
    // with other work one alone varies by half), the largest ratio of a
    // later round's to it, and each round's processor time in all (which
    // varies less than one "Draw All" on a loaded machine).
    std::array<std::array<double, 2>, kScales.size() * kModes.size()> first{};
    std::array<double, 2> worst{};
    std::array<double, kRounds> total{};
    std::array<Held, kRounds> after{};
    for (std::size_t round = 0; round < kRounds; ++round) {
        std::size_t k = 0;
        for (const Scale& scale : kScales) {
            for (const Mode& mode : kModes) {
                emit scales->activated(scale.entry);
                QApplication::processEvents();
                bench::clickControl(form, mode.option);
                if (explode->isEnabled() && explode->isChecked() != mode.explode)
                    bench::clickControl(form, "Check2");
                for (const char* button : {"Command37", "Command15", "Command40"})
                    bench::clickControl(form, button);
                std::array<double, 2> cost{1e9, 1e9};
                for (int again = 0; again < kDrawAllInARow; ++again) {
                    const bench::Lap lap =
                        bench::timed([&] { bench::clickControl(form, "Command44"); });
                    cost = {std::min(cost[0], lap.cpu), std::min(cost[1], lap.wall)};
                }
                for (std::size_t i = 0; i < 2; ++i) {
                    if (round == 0)
                        first[k][i] = cost[i];
                    else if (first[k][i] > 0)
                        worst[i] = std::max(worst[i], cost[i] / first[k][i]);
                }
                total[round] += cost[0];
                ++k;
                const Held h = held(*st.cad.doc);
                std::printf("  round %zu, %-7s %-14s: Draw All %6.2f s processor, %6.2f s wall; "
                            "%8zu records, %3zu blocks, %6d in paper space, %4.0f MB\n",
                            round + 1, scale.name, mode.name, cost[0], cost[1], h.records, h.blocks,
                            h.paper, h.mb);
                std::fflush(stdout);
            }
        }
        after[round] = held(*st.cad.doc);
    }
    std::printf("%5d lines: Draw All, a later round / the first, at most %.2f in processor "
                "time, %.2f in wall time; the last round / the first in all %.2f; records %zu / "
                "%zu, memory %.0f / %.0f MB after the last and the first round\n",
                written, worst[0], worst[1], total.back() / total.front(), after.back().records,
                after.front().records, after.back().mb, after.front().mb);
    std::fflush(stdout);
    std::filesystem::remove(drawing);
    std::filesystem::remove(dxf);
    std::filesystem::remove(cfg);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    return bench::eachSizeInQt(argc, argv, {600, 1000}, measure);
}
