// "Qsolve" straight after "Solve", nothing edited, on generated towns
// (town_generator.h) with storm flows by the rational method and existing
// pipes, written as DXF and opened from disk as a user's drawing is: "Start",
// "Get Data", "Solve" and "Qsolve" clicked through the command dispatch,
// headless. "Qsolve" keeps every diameter and slope, so it must give back
// the design "Solve" left, line for line: prints the times of "Solve" and
// "Qsolve", how each ended (its last log line and the boxes it raised), and
// the number of lines whose diameter, slope, levels, flows or velocities
// differ, by value, with the first few of them. "bench_qsolve 100000"
// measures that size only; without an argument 1,000, 10,000 and 100,000
// lines.
#include "app/large_pages.h"
#include "headless_session.h"
#include "model/rows.h"
#include "stopwatch.h"
#include "town_generator.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One value of a line that "Qsolve" must give back as "Solve" left it.
struct Field {
    const char* name;
    float (*of)(const model::SewerLine&, const model::LineCalc&);
};

const Field kFields[] = {
    {"Dia", [](const model::SewerLine& l, const model::LineCalc&) { return l.Dia; }},
    {"Slope", [](const model::SewerLine& l, const model::LineCalc&) { return l.Slope; }},
    {"InvUp", [](const model::SewerLine& l, const model::LineCalc&) { return l.InvUp; }},
    {"InvDown", [](const model::SewerLine& l, const model::LineCalc&) { return l.InvDown; }},
    {"CT", [](const model::SewerLine& l, const model::LineCalc&) { return l.CT; }},
    {"Qsw", [](const model::SewerLine&, const model::LineCalc& c) { return c.Qsw; }},
    {"Qd", [](const model::SewerLine&, const model::LineCalc& c) { return c.Qd; }},
    {"Qavg2", [](const model::SewerLine&, const model::LineCalc& c) { return c.Qavg2; }},
    {"Qmax1", [](const model::SewerLine&, const model::LineCalc& c) { return c.Qmax1; }},
    {"Vd", [](const model::SewerLine&, const model::LineCalc& c) { return c.Vd; }},
    {"Vavg2", [](const model::SewerLine&, const model::LineCalc& c) { return c.Vavg2; }},
    {"Vmax1", [](const model::SewerLine&, const model::LineCalc& c) { return c.Vmax1; }},
};

void measure(int lines)
{
    const auto path = std::filesystem::temp_directory_path() / "kuldo-bench-qsolve.dxf";
    bench::TownOptions o;
    o.lines = lines;
    o.storm = true;
    o.existingEvery = 25;
    const int written = bench::writeTown(path, o);
    bench::HeadlessSession s(path);
    s.click("Command10");
    const bench::Lap getData = bench::timed([&] { s.click("Command16"); });
    const bench::Lap solve = bench::timed([&] { s.click("Command12"); });
    const std::string solved = bench::lastLogLine(s.panel);
    const std::size_t solveBoxes = s.dialogs.boxes.size();
    const model::Tables& t = s.st.tables;
    const std::vector<model::SewerLine> design = t.Lines;
    const std::vector<model::LineCalc> flows = t.Calc;
    const bool wasSolved = s.st.run.Solved == 2;
    const bench::Lap qsolve = bench::timed([&] { s.click("Command22"); });
    std::printf("%d lines (storm, every %dth pipe existing, %d read): Get Data %.3f s, Solve "
                "%.3f s (processor %.3f s)%s, Qsolve %.3f s (processor %.3f s)\n",
                written, o.existingEvery, t.nL, getData.wall, solve.wall, solve.cpu,
                wasSolved ? "" : " NOT SOLVED", qsolve.wall, qsolve.cpu);
    std::printf("  Solve ended \"%s\", %zu boxes\n", solved.c_str(), solveBoxes);
    std::printf("  Qsolve ended \"%s\", %zu boxes\n", bench::lastLogLine(s.panel).c_str(),
                s.dialogs.boxes.size() - solveBoxes);
    for (std::size_t k = solveBoxes; k < s.dialogs.boxes.size(); ++k) {
        const std::string& box = s.dialogs.boxes[k];
        std::printf("    \"%s\"\n", box.substr(0, box.find('\n')).c_str());
    }

    int differing = 0;
    int shown = 0;
    std::vector<int> byField(std::size(kFields), 0);
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const auto k = static_cast<std::size_t>(i);
        bool differs = false;
        for (std::size_t f = 0; f < std::size(kFields); ++f) {
            const float was = kFields[f].of(design[k], flows[k]);
            const float now = kFields[f].of(model::row(t.Lines, i), model::row(t.Calc, i));
            if (was == now)
                continue;
            ++byField[f];
            differs = true;
            if (shown < 8) {
                ++shown;
                std::printf("    line %d %s: %.6g after Solve, %.6g after Qsolve\n", i,
                            kFields[f].name, static_cast<double>(was), static_cast<double>(now));
            }
        }
        differing += differs ? 1 : 0;
    }
    std::printf("  lines differing after Qsolve: %d of %d;", differing, t.nL);
    for (std::size_t f = 0; f < std::size(kFields); ++f)
        std::printf(" %s %d", kFields[f].name, byField[f]);
    std::printf("\n");
    std::filesystem::remove(path);
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    if (argc == 2) {
        measure(std::atoi(argv[1]));
        return 0;
    }
    for (const int lines : {1000, 10000, 100000})
        measure(lines);
    return 0;
}
