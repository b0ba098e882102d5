// Every sheet of a solved generated town drawn through the profile window
// as the user clicks it (town_generator.h; 1,000 and 10,000 lines written as
// DXF and opened from disk, "Start", "Get Data" and "Solve" untimed), each
// size in a process of its own, the windows offscreen: "View" on the panel,
// the sheet scroll bar stepped through every sheet (each drawn on the canvas
// and painted) as the window opens (the labelled profile), the same with the
// data table (Alt+T), then the output panel ("Draw"): "DXF" (every sheet into one DXF file), "Draw All"
// with "Line-Text" (plain entities into layout "Profile") and "Draw All"
// with "Block-Attrib" and "Plan Draw" (the block set-up's profile blocks and
// the plan strip, one viewport per path run). Prints each time for all
// sheets and per sheet (and the processor time), the memory after it and
// the peak so far, the viewports made and the 10,000 / 1,000 ratio. Targets
// once the whole sheet is drawn: a sheet on the canvas under 10 ms; 10,000
// lines to DXF under 3 s, "Draw All" as entities under 8 s, as attribute
// blocks with the plan strip under 10 s. `bench_profile 100000` measures
// that size only.
#include "app/commands.h"
#include "app/gui/program_windows.h"
#include "app/large_pages.h"
#include "apart.h"
#include "model/state.h"
#include "one_file_dialogs.h"
#include "peak_memory.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/utility.h"
#include "profile/draw/gui/profile_canvas.h"
#include "profile/editor/gui/profile_window.h"
#include "stopwatch.h"
#include "town_generator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char* const kSteps[] = {"canvas", "canvas, table", "DXF", "Draw All", "blocks + plan"};
constexpr std::size_t kStepCount = std::size(kSteps);
using Seconds = std::array<double, kStepCount>;

// Picks answered at the town's corner.
struct CornerPicks : cad::PickSource {
    std::optional<cad::Point> pick(cad::Document&, const std::string&) override
    {
        return cad::Point{0, 0, 0};
    }
};

int viewports(cad::Document& doc)
{
    int n = 0;
    for (const cad::Entity& e : doc.PaperSpace().entities())
        n += e.EntityType() == "VIEWPORT" ? 1 : 0;
    return n;
}

void click(profile::editor::gui::Form2& form, const char* name)
{
    if (auto* control = form.findChild<QAbstractButton*>(name)) {
        control->click();
        QApplication::processEvents();
    } else {
        std::printf("  the profile window has no \"%s\"\n", name);
    }
}

// Every sheet shown with the scroll bar, each painted.
void stepThroughSheets(profile::editor::gui::Form2& form)
{
    auto* scroll = form.findChild<QScrollBar*>("VScroll5");
    for (int i = scroll->minimum(); i <= scroll->maximum(); ++i) {
        scroll->setValue(i);
        form.canvas().repaint();
    }
}

// Alt+T on the canvas: the profile with its data table in place of the
// labelled one the window opens with, and back.
void altT(profile::editor::gui::Form2& form)
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_T, Qt::AltModifier);
    QApplication::sendEvent(&form.canvas(), &key);
    QApplication::processEvents();
}

Seconds measure(int lines)
{
    const auto dir = std::filesystem::temp_directory_path();
    const std::string stem = "kuldo-bench-profile-" + std::to_string(getpid());
    const auto drawing = dir / (stem + ".dxf");
    const auto profiles = dir / (stem + "-sheets.dxf");
    bench::TownOptions o;
    o.lines = lines;
    const int written = bench::inChildProcess([&] { return bench::writeTown(drawing, o); });

    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    bench::OneFileDialogs dialogs(profiles.string());
    dialogs.answerYes = true;
    CornerPicks picks;
    app::Commands commands = app::standardCommands();
    app::initPanel(st, panel, commands);
    st.dialogs = &dialogs;
    st.run.CfgFile = (dir / (stem + ".cfg")).string();
    st.cad.host = &host;
    host.setPickSource(&picks);
    app::gui::ProgramWindows windows(st);
    st.windows = &windows;
    host.Documents().Open(drawing);
    for (const char* b : {"Command10", "Command16", "Command12"})
        commands.click(st, b);
    commands.click(st, "Command13"); // View
    QApplication::processEvents();
    profile::editor::gui::Form2* form = windows.form2();
    if (form == nullptr) {
        std::printf("%7d lines: \"View\" opened no window\n", written);
        return {};
    }
    const int sheets = form->findChild<QScrollBar*>("VScroll5")->maximum() + 1;
    std::printf("%7d lines, %5d sheets:\n", written, sheets);

    Seconds s{};
    const auto step = [&](std::size_t k, auto&& run) {
        const bench::Lap lap = bench::timed(run);
        s[k] = lap.wall;
        std::printf("  %-14s %8.3f s (%7.3f s CPU; %6.2f ms per sheet), %5.0f MB now, "
                    "%5.0f MB peak\n",
                    kSteps[k], lap.wall, lap.cpu, 1e3 * lap.wall / sheets,
                    bench::statusMb("VmRSS:"), bench::peakMb());
        std::fflush(stdout);
    };
    step(0, [&] { stepThroughSheets(*form); });
    altT(*form);
    if (form->editor().ps.ProfType != 2.0)
        std::printf("  Alt+T did not show the data table\n");
    step(1, [&] { stepThroughSheets(*form); });
    altT(*form);
    click(*form, "Command21"); // Draw: the output panel
    step(2, [&] { click(*form, "Command40"); });
    click(*form, "Option6"); // Line-Text
    step(3, [&] { click(*form, "Command44"); });
    click(*form, "Option7"); // Block-Attrib
    click(*form, "Check5");  // Plan Draw
    step(4, [&] { click(*form, "Command44"); });
    std::printf("  DXF file %.1f MB, %d viewports, %zu boxes%s%s\n",
                std::filesystem::exists(profiles)
                    ? static_cast<double>(std::filesystem::file_size(profiles)) / 1e6
                    : 0.0,
                viewports(*st.cad.doc), dialogs.count, dialogs.count > 0 ? ", the last: " : "",
                dialogs.shown.c_str());
    std::fflush(stdout);
    for (const auto& file : {drawing, profiles, std::filesystem::path(st.run.CfgFile)})
        std::filesystem::remove(file);
    return s;
}

} // namespace

// Without an argument 1,000 and 10,000 lines; with one, that many only.
int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<int> sizes{1000, 10000};
    if (argc > 1)
        sizes.assign(1, std::atoi(argv[1]));
    std::vector<Seconds> measured;
    for (const int lines : sizes)
        measured.push_back(bench::inChildProcess([&] {
            QApplication app(argc, argv);
            return measure(lines);
        }));
    if (measured.size() == 2) {
        std::printf("10,000 / 1,000:");
        for (std::size_t k = 0; k < kStepCount; ++k)
            std::printf(" %s %.1f%s", kSteps[k],
                        measured[0][k] > 0 ? measured[1][k] / measured[0][k] : 0.0,
                        k + 1 < kStepCount ? "," : "\n");
    }
    return 0;
}
