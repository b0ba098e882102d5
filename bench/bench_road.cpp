// The user's whole road through the buttons, on a generated town
// (town_generator.h) of about 10,000 and 100,000 sewer lines written as DXF
// with its outlet block, opened from disk, each size in a process of its
// own: "Start", "Edit", "Match", "Get Data", "Solve", "Set Data", "Direct",
// "SetDataBlock", "View" and the profile window's "Draw All" of every sheet
// ("Line-Text", into layout "Profile"), "Set Excel" into a new workbook,
// and the drawing saved. Each step prints its time (and the processor time
// it took), the memory after it and the process's peak so far, the log's
// last line and the boxes it raised. Goal: the whole road on 100,000 lines
// under 1 GB of peak memory.
#include "apart.h"
#include "app/large_pages.h"
#include "each_size.h"
#include "peak_memory.h"
#include "platform/cad/document.h"
#include "profile/editor/gui/profile_window.h"
#include "stopwatch.h"
#include "town_generator.h"
#include "windowed_program.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

void measure(int lines)
{
    const auto dir = std::filesystem::temp_directory_path();
    const std::string stem = "kuldo-bench-road-" + std::to_string(getpid());
    const auto drawing = dir / (stem + ".dxf");
    const auto saved = dir / (stem + "-saved.dxf");
    const auto book = dir / (stem + ".xlsx");
    const auto cfg = dir / (stem + ".cfg");
    bench::TownOptions o;
    o.lines = lines;
    o.mhTextEvery = 2;
    const int written =
        bench::inChildProcess([&] { return bench::writeTownWithOutlet(drawing, o); });

    bench::WindowedProgram program(book, cfg);
    const auto click = [&](const char* button) { return [&, button] { program.click(button); }; };
    const auto inProfileWindow = [&](const char* name) {
        return [&, name] {
            if (!bench::clickControl(program.windows.form2(), name))
                std::printf("    the profile window has no \"%s\"\n", name);
        };
    };
    struct Step {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Step> road = {
        {"open", [&] { program.host.Documents().Open(drawing); }},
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
        {"save", [&] { program.host.ActiveDocument().SaveAs(saved); }},
    };

    std::printf("%7d lines written\n", written);
    double total = 0;
    for (const Step& step : road) {
        const std::size_t boxesBefore = program.dialogs.count;
        const bench::Lap lap = bench::timed(step.run);
        total += lap.wall;
        std::printf("  %-14s %7.3f s (%6.3f s CPU), %5.0f MB now, %5.0f MB peak \"%.40s\"",
                    step.name, lap.wall, lap.cpu, bench::statusMb("VmRSS:"), bench::peakMb(),
                    program.lastLog().c_str());
        if (program.dialogs.count > boxesBefore)
            std::printf("; %zu boxes, the last: %s", program.dialogs.count - boxesBefore,
                        program.dialogs.shown.c_str());
        std::printf("\n");
        std::fflush(stdout);
    }
    const model::State& st = program.st;
    const auto megabytes = [](const std::filesystem::path& file) {
        return std::filesystem::exists(file)
                   ? static_cast<double>(std::filesystem::file_size(file)) / 1e6
                   : 0.0;
    };
    std::printf("  road %.1f s; %d lines read, %s, %d sheets, %.0f MB peak (goal under 1024 MB); "
                "saved %.1f MB, workbook %.1f MB\n",
                total, st.tables.nL, st.run.Solved == 2 ? "solved" : "NOT SOLVED", st.tables.nSheet,
                bench::peakMb(), megabytes(saved), megabytes(book));
    std::fflush(stdout);
    for (const auto& file : {drawing, saved, book, cfg})
        std::filesystem::remove(file);
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    return bench::eachSizeInQt(argc, argv, {10000, 100000}, measure);
}
