// Every sheet of a solved generated town drawn through the profile window
// as the user clicks it (town_generator.h; 1,000 and 10,000 lines written as
// DXF and opened from disk, "Start", "Get Data" and "Solve" untimed), each
// size in a process of its own, the windows offscreen: "View" on the panel,
// the sheet scroll bar stepped through every sheet (each drawn on the canvas
// and painted) as the window opens (the labelled profile), the same with the
// data table (Alt+T), then the output panel ("Draw"): "DXF" (every sheet into one DXF file), "Draw
// All" with "Line-Text" (plain entities into layout "Profile") and "Draw All" with "Block-Attrib"
// and "Plan Draw" (the block set-up's profile blocks and the plan strip, one viewport per path
// run). Prints each time for all sheets and per sheet (and the processor time), the memory after it
// and the peak so far, the viewports made and the 10,000 / 1,000 ratio. Targets once the whole
// sheet is drawn: a sheet on the canvas under 10 ms; 10,000 lines to DXF under 3 s, "Draw All" as
// entities under 8 s, as attribute blocks with the plan strip under 10 s. `bench_profile 100000`
// measures that size only.
#include "app/large_pages.h"
#include "each_size.h"
#include "peak_memory.h"
#include "platform/cad/document.h"
#include "profile/draw/gui/profile_canvas.h"
#include "profile/editor/gui/profile_window.h"
#include "stopwatch.h"
#include "town_generator.h"
#include "windowed_program.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

const char* const kSteps[] = {"canvas", "canvas, table", "DXF", "Draw All", "blocks + plan"};
constexpr std::size_t kStepCount = std::size(kSteps);
using Seconds = std::array<double, kStepCount>;

int viewports(cad::Document& doc)
{
    int n = 0;
    for (const cad::Entity& e : doc.PaperSpace().entities())
        n += e.EntityType() == "VIEWPORT" ? 1 : 0;
    return n;
}

void click(profile::editor::gui::Form2& form, const char* name)
{
    if (!bench::clickControl(&form, name))
        std::printf("  the profile window has no \"%s\"\n", name);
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

    const auto cfg = dir / (stem + ".cfg");
    bench::WindowedProgram program(profiles, cfg);
    program.host.Documents().Open(drawing);
    for (const char* b : {"Command10", "Command16", "Command12", "Command13"}) // ... View
        program.click(b);
    profile::editor::gui::Form2* form = program.windows.form2();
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
                viewports(*program.st.cad.doc), program.dialogs.count,
                program.dialogs.count > 0 ? ", the last: " : "", program.dialogs.shown.c_str());
    std::fflush(stdout);
    for (const auto& file : {drawing, profiles, cfg})
        std::filesystem::remove(file);
    return s;
}

} // namespace

// Without an argument 1,000 and 10,000 lines; with one, that many only.
int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    bench::printRatios("10,000 / 1,000", kSteps,
                       bench::eachSizeApart(argc, argv, {1000, 10000}, measure));
    return 0;
}
