// The user's whole road through the buttons, on a generated town
// (town_generator.h) of about 10,000 and 100,000 sewer lines written as DXF
// with its outlet block, opened from disk, each size in a process of its
// own: "Start", "Edit", "Match", "Get Data", "Solve", "Set Data", "Direct",
// "SetDataBlock", "View" and the profile window's "Draw All" of every sheet ("Line-Text", into
// layout "Profile"), "Set Excel" into a new workbook, and the drawing saved.
// Each step prints its time (and the processor time it took), the memory
// after it and the process's peak so far, the log's last line and the boxes
// it raised. Goal: the
// whole road on 100,000 lines under 1 GB of peak memory.
#include "app/commands.h"
#include "app/gui/program_windows.h"
#include "app/large_pages.h"
#include "apart.h"
#include "each_size.h"
#include "model/state.h"
#include "one_file_dialogs.h"
#include "peak_memory.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/utility.h"
#include "profile/editor/gui/profile_window.h"
#include "stopwatch.h"
#include "town_generator.h"

#include <QAbstractButton>
#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Picks answered at the town's corner.
struct CornerPicks : cad::PickSource {
    std::optional<cad::Point> pick(cad::Document&, const std::string&) override
    {
        return cad::Point{0, 0, 0};
    }
};

// Clicks the profile window's button or option `name`; false when the window
// or the control is not there.
bool clickInProfileWindow(const app::gui::ProgramWindows& windows, const char* name)
{
    profile::editor::gui::Form2* form = windows.form2();
    auto* control = form != nullptr ? form->findChild<QAbstractButton*>(name) : nullptr;
    if (control == nullptr)
        return false;
    control->click();
    QApplication::processEvents();
    return true;
}

void measure(int lines)
{
    const auto dir = std::filesystem::temp_directory_path();
    const std::string stem = "kuldo-bench-road-" + std::to_string(getpid());
    const auto drawing = dir / (stem + ".dxf");
    const auto saved = dir / (stem + "-saved.dxf");
    const auto book = dir / (stem + ".xlsx");
    bench::TownOptions o;
    o.lines = lines;
    o.mhTextEvery = 2;
    const int written = bench::inChildProcess([&] { return bench::writeTownWithOutlet(drawing, o); });

    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    bench::OneFileDialogs dialogs(book.string());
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

    const auto click = [&](const char* button) {
        return [&commands, &st, button] {
            commands.click(st, button);
            QApplication::processEvents();
        };
    };
    const auto inProfileWindow = [&](const char* name) {
        return [&windows, name] {
            if (!clickInProfileWindow(windows, name))
                std::printf("    the profile window has no \"%s\"\n", name);
        };
    };
    struct Step {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Step> road = {
        {"open", [&] { host.Documents().Open(drawing); }},
        {"Start", click("Command10")},
        {"Edit", click("Command1")},
        {"Match", click("Command2")},
        {"Get Data", click("Command16")},
        {"Solve", click("Command12")},
        {"Set Data", click("Command18")},
        {"Direct", click("Command20")},
        {"SetDataBlock", click("Command48")},
        {"View", click("Command13")},
        {"Draw (panel)", inProfileWindow("Command21")},
        {"Line-Text", inProfileWindow("Option6")},
        {"Draw All", inProfileWindow("Command44")},
        {"Set Excel", click("Command49")},
        {"save", [&] { host.ActiveDocument().SaveAs(saved); }},
    };

    std::printf("%7d lines written\n", written);
    double total = 0;
    for (const Step& step : road) {
        const std::size_t boxesBefore = dialogs.count;
        const bench::Lap lap = bench::timed(step.run);
        total += lap.wall;
        std::printf("  %-14s %7.3f s (%6.3f s CPU), %5.0f MB now, %5.0f MB peak", step.name,
                    lap.wall, lap.cpu, bench::statusMb("VmRSS:"), bench::peakMb());
        const std::string log = panel.LogBox().substr(panel.LogBox().rfind('\n') + 1);
        std::printf(" \"%.40s\"", log.c_str());
        if (dialogs.count > boxesBefore)
            std::printf("; %zu boxes, the last: %s", dialogs.count - boxesBefore,
                        dialogs.shown.c_str());
        std::printf("\n");
        std::fflush(stdout);
    }
    std::printf("  road %.1f s; %d lines read, %s, %d sheets, %.0f MB peak (goal under 1024 MB); "
                "saved %.1f MB, workbook %.1f MB\n",
                total, st.tables.nL, st.run.Solved == 2 ? "solved" : "NOT SOLVED",
                st.tables.nSheet, bench::peakMb(),
                std::filesystem::exists(saved)
                    ? static_cast<double>(std::filesystem::file_size(saved)) / 1e6
                    : 0.0,
                std::filesystem::exists(book)
                    ? static_cast<double>(std::filesystem::file_size(book)) / 1e6
                    : 0.0);
    std::fflush(stdout);
    for (const auto& file : {drawing, saved, book, std::filesystem::path(st.run.CfgFile)})
        std::filesystem::remove(file);
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    return bench::eachSizeInQt(argc, argv, {10000, 100000}, measure);
}
