// The buttons of the command panel as a user clicks them, each on a drawing
// read from a DXF file on disk: generated towns (town_generator.h) of about
// 10,000 and 100,000 sewer lines in projected coordinates, written once per
// run in /tmp. Every command runs in a process of its own: the drawing
// opened, "Start" (and "Match", or "Get Data" and "Solve", where the command
// needs them) clicked before the clock runs, then the command clicked twice;
// each click prints its time (and the processor time it took) and the peak
// memory it reached (and the memory before it). Last, the 100,000 / 10,000 ratio of every command's
// first run.
//
// Drawings: "town" (manhole texts at half the manholes), "no texts" (none:
// "Get  Mh" marks every line), "deep" (the deep tree: a trunk of a twentieth
// of the lines with a lateral of ten pipes at either side of each manhole),
// "crossings" (the raw town "Edit" reads, lines only, its pipes clear of
// each other, with a short line across a pipe for every tenth pipe: 10,000
// crossings at 100,000 lines, counted and printed when the drawing is made),
// "outlet" (the town with its "Endblock" outlet, as the whole road of
// bench_road opens it, for "Edit" on a drawing carrying line data).
// Goals at 100,000 lines: each command under 3 s ("Edit" with 10,000
// crossings under 5 s), each ratio at most 12, and a second run's peak
// within 10 % of the first's.
#include "apart.h"
#include "app/commands.h"
#include "app/large_pages.h"
#include "model/state.h"
#include "peak_memory.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/ui/dialogs.h"
#include "town_generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

enum class Before { Start, Match, Solve };

struct Step {
    const char* name;
    const char* control;
    const char* drawing;
    Before before;
};

const Step kSteps[] = {
    {"Get  Mh", "Command33", "town", Before::Start},
    {"Get  Mh", "Command33", "no texts", Before::Start},
    {"Update DWG", "Command34", "town", Before::Match},
    {"Edit", "Command1", "crossings", Before::Start},
    {"Edit", "Command1", "outlet", Before::Start},
    {"Set Data", "Command18", "town", Before::Solve},
    {"Direct", "Command20", "town", Before::Solve},
    {"DS Block", "Command21", "town", Before::Solve},
    {"SetDataBlock", "Command48", "town", Before::Solve},
    {" Depth-Velocity", "Command38", "town", Before::Solve},
    {"Draw Plan", "Command47", "town", Before::Solve},
    {"Color Reset", "Command19", "town", Before::Solve},
    {"Set Length", "Command30", "town", Before::Solve},
    {"Set Data", "Command18", "deep", Before::Solve},
    {"Update DWG", "Command34", "deep", Before::Match},
};

const char* const kDrawings[] = {"town", "no texts", "deep", "crossings", "outlet"};

// Answers every question with Yes; counts the boxes.
class YesDialogs : public ui::SilentDialogs {
public:
    void message(const std::string& text, const std::string&) override
    {
        if (count++ == 0)
            first = text;
    }
    bool yesNo(const std::string&, const std::string&) override { return true; }
    std::size_t count = 0;
    std::string first;
};

// The process's processor time: on a machine shared with other work it
// shows what the command costs when the wall clock waits for others.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Starts counting the peak memory afresh (the kernel's peak resident size).
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The run's process, in the names of its drawing files, so that runs side
// by side keep their own.
pid_t gRun = 0;

std::filesystem::path drawingPath(const std::string& drawing, int lines)
{
    std::string name = drawing;
    for (char& c : name)
        if (c == ' ')
            c = '-';
    return std::filesystem::temp_directory_path()
           / ("kuldo-bench-panel-" + std::to_string(gRun) + "-" + name + "-" + std::to_string(lines)
              + ".dxf");
}

void writeDrawing(const std::string& drawing, int lines)
{
    bench::TownOptions o;
    o.lines = lines;
    if (drawing == "town")
        o.mhTextEvery = 2;
    if (drawing == "deep")
        o.shape = bench::TownShape::DeepTree;
    if (drawing == "crossings") {
        o.crossings = lines / 10;
        o.raw = true;
    }
    if (drawing == "outlet") {
        o.mhTextEvery = 2;
        bench::writeTownWithOutlet(drawingPath(drawing, lines), o);
        return;
    }
    const bench::TownDrawn drawn = bench::drawTown(drawingPath(drawing, lines), o);
    if (o.crossings > 0)
        std::printf("  %-27s %6d lines: %d pipes, %lld crossings\n", drawing.c_str(), lines,
                    drawn.lines, static_cast<long long>(drawn.crossings));
    std::fflush(stdout);
}

// Tells a profiler started with its control FIFO in KULDO_BENCH_PERF_CTL
// (`perf record -D -1 --control=fifo:FIFO,ACK`) to start or stop, so that
// its profile holds the clicks only, not the opening, "Start" or "Solve".
void profileClicks(const char* command)
{
    if (const char* fifo = std::getenv("KULDO_BENCH_PERF_CTL"))
        std::ofstream(fifo) << command << '\n';
}

// Runs one step in this process; returns the first click's seconds.
double runStep(const Step& step, int lines)
{
    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    YesDialogs dialogs;
    st.dialogs = &dialogs;
    app::Commands commands = app::standardCommands();
    app::initPanel(st, panel, commands);
    st.run.CfgFile = (std::filesystem::temp_directory_path() / "kuldo-bench.cfg").string();
    st.cad.host = &host;
    host.Documents().Open(drawingPath(step.drawing, lines));
    commands.click(st, "Command10");
    if (step.before == Before::Match)
        commands.click(st, "Command2");
    if (step.before == Before::Solve) {
        commands.click(st, "Command16");
        commands.click(st, "Command12");
        if (st.run.Solved != 2)
            std::printf("  (not solved)\n");
        if (st.tables.nL > 0 && !st.tables.Ent[1].isNull())
            panel.setText("Text1", std::to_string(st.tables.Ent[1].Color()));
    }
    double first = 0;
    for (int run = 1; run <= 2; ++run) {
        const double before = bench::statusMb("VmRSS:");
        resetPeak();
        const auto at = Clock::now();
        const double cpuAt = cpuSeconds();
        profileClicks("enable");
        commands.click(st, step.control);
        // The drawing window shows what the command drew: the spatial index
        // takes it in now, not at the next run's first look at the drawing.
        host.ZoomExtents();
        profileClicks("disable");
        const double s = std::chrono::duration<double>(Clock::now() - at).count();
        const double cpu = cpuSeconds() - cpuAt;
        if (run == 1)
            first = s;
        std::printf("  %-16s %-10s %6d lines, run %d: %7.3f s (%6.3f s CPU), %5.0f MB before, "
                    "%5.0f MB peak\n",
                    step.name, step.drawing, lines, run, s, cpu, before, bench::peakMb());
    }
    if (dialogs.count > 0)
        std::printf("    %zu boxes, the first: %s\n", dialogs.count, dialogs.first.c_str());
    std::fflush(stdout);
    return first;
}

} // namespace

// Without an argument 10,000 and 100,000 lines; with one, that many only;
// a second argument runs only the commands whose name and drawing hold it
// ("Edit", "Edit outlet"), and writes only the drawings they open; a third
// says how many times each command runs at each size, each time in a
// process of its own (3 by default: the ratio is taken of the fastest first
// clicks, since a busy host only ever slows a run down).
int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    std::vector<int> sizes{10000, 100000};
    if (argc > 1)
        sizes.assign(1, std::atoi(argv[1]));
    const std::string only = argc > 2 ? argv[2] : "";
    const int tries = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    const auto chosen = [&](const Step& step) {
        return (std::string(step.name) + " " + step.drawing).find(only) != std::string::npos;
    };
    gRun = getpid();
    for (const int lines : sizes)
        for (const char* drawing : kDrawings)
            if (std::any_of(std::begin(kSteps), std::end(kSteps), [&](const Step& step) {
                    return chosen(step) && std::string(step.drawing) == drawing;
                }))
                // In a process of its own, so that the heap it leaves does not
                // count in the memory of the commands.
                bench::inChildProcess([&] {
                    writeDrawing(drawing, lines);
                    return 0;
                });
    // The fastest first click of each command at each size. The sizes take
    // turns, so that a slow spell of the host falls on both.
    std::map<std::pair<std::string, std::string>, std::vector<double>> times;
    for (int t = 0; t < tries; ++t)
        for (std::size_t k = 0; k < sizes.size(); ++k)
            for (const Step& step : kSteps)
                if (chosen(step)) {
                    const double s =
                        bench::inChildProcess([&] { return runStep(step, sizes[k]); });
                    auto& fastest = times[{step.name, step.drawing}];
                    fastest.resize(sizes.size(), 0.0);
                    fastest[k] = t == 0 ? s : std::min(fastest[k], s);
                }
    if (sizes.size() == 2) {
        std::printf("100,000 / 10,000 (the fastest first click of %d at each size):\n", tries);
        for (const auto& [key, t] : times)
            std::printf("  %-16s %-10s %5.1f\n", key.first.c_str(), key.second.c_str(),
                        t[0] > 0 ? t[1] / t[0] : 0.0);
    }
    for (const int lines : sizes)
        for (const char* drawing : kDrawings)
            std::filesystem::remove(drawingPath(drawing, lines));
    return 0;
}
