// "Region" on zones drawn as curves and as long outlines, clicked through the
// panel's dispatch on drawings opened from disk (zone_drawings.h); each case
// tried three times, the cases taking turns, and the least processor time of
// each kept (the machine is shared: the wall clock also waits for other
// work).
//
// - curves: 5,000 zones of 96 x 96 m with corners rounded to a radius of
//   12 m, each a closed polyline with bulges on AREA-DENSITY with its text
//   D1=120 and twenty sewer lines (100,000 lines), against the very same
//   zones drawn as LINEs through the points "Region" follows the curves by.
//   Targets: under 3 s, and at most 1.5 times the LINEs.
// - survey: one zone drawn as a closed polyline of 30,000, 100,000 and
//   300,000 vertices 0.3 m apart round a circle, as a survey gives it, with
//   20,000 sewer lines in it, and the zone of 300,000 vertices with 2,000
//   and 6,000 lines. Targets: under 3 s at 300,000 vertices and 20,000
//   lines, growing linearly in the vertices and in the lines.
// - shapes: one zone of 100,000 vertices drawn as a star (50,000 spikes of
//   1,600 m, 0.3 to 0.5 m apart), a comb (25,000 teeth) and a spiral band
//   (50 turns), each with 2,000 sewer lines. Targets: each under 5 s, the
//   Esc key read at least every 0.5 s of processor time (the longest
//   stretch without a read is printed, up to where "Region" begins to
//   write what it found, which it does to its end without reading Esc; the
//   time of that writing is printed apart).
//
// `bench_zone_outlines curves|survey|shapes [tries [name]]` runs one part,
// and of it only the cases whose names hold `name`; with KULDO_BENCH_STAGES
// set in the environment it prints the processor time of each stage of the
// fastest run, by what the status pane showed at the Esc reads.
#include "app/large_pages.h"
#include "zone_drawings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

int tries = 3;
std::string only; // runs only the cases whose names hold it
bool byStage = std::getenv("KULDO_BENCH_STAGES") != nullptr;

struct Case {
    bench::ZoneDrawing drawing;
    bench::RegionLap best{};
    double share = 0.0; // m2, of the first line
    bool ran = false;
};

// Each case `tries` times, the cases taking turns; the fastest kept.
void runAll(std::vector<Case>& cases)
{
    for (int t = 0; t < tries; ++t)
        for (Case& c : cases) {
            if (c.drawing.name.find(only) == std::string::npos)
                continue;
            bench::ZoneSession s(c.drawing.file);
            bench::fill(s, c.drawing.contents);
            const bench::RegionLap lap = s.region();
            if (!c.ran || lap.lap.cpu < c.best.lap.cpu)
                c.best = lap;
            c.ran = true;
            c.share = s.firstShare();
        }
    for (const Case& c : cases) {
        if (!c.ran)
            continue;
        std::printf("%-44s Region %6.2f s processor (%6.2f s wall), longest without an Esc "
                    "read %.3f s (from \"%s\" to \"%s\"), writing %.2f s; first line's share "
                    "%.1f m2\n",
                    c.drawing.name.c_str(), c.best.lap.cpu, c.best.lap.wall,
                    c.best.longestWithoutEsc, c.best.longestFrom.c_str(),
                    c.best.longestTo.c_str(), c.best.writing, c.share);
        if (byStage)
            for (const auto& [stage, cpu] : c.best.stages)
                std::printf("    %6.3f s  %s\n", cpu, stage.c_str());
    }
}

// The processor time of case a over that of case b.
// (0 when either did not run).
double ratio(const Case& a, const Case& b)
{
    return a.ran && b.ran ? a.best.lap.cpu / b.best.lap.cpu : 0.0;
}

void curves()
{
    std::vector<Case> cases{{bench::roundedTown(100, 50, false)},
                            {bench::roundedTown(100, 50, true)}};
    runAll(cases);
    std::printf("polylines / LINEs: %.2f (target at most 1.5)\n", ratio(cases[0], cases[1]));
}

void survey()
{
    std::vector<Case> cases{{bench::surveyedZone(30000, 20000)},
                            {bench::surveyedZone(100000, 20000)},
                            {bench::surveyedZone(300000, 20000)},
                            {bench::surveyedZone(300000, 2000)},
                            {bench::surveyedZone(300000, 6000)}};
    runAll(cases);
    std::printf("300000 / 100000 vertices: %.2f, 100000 / 30000: %.2f; 20000 / 6000 lines: "
                "%.2f, 6000 / 2000: %.2f (linear: at most about 3.3, 3, 3.3, 3)\n",
                ratio(cases[2], cases[1]), ratio(cases[1], cases[0]), ratio(cases[2], cases[4]),
                ratio(cases[4], cases[3]));
}

void shapes()
{
    std::vector<Case> cases{{bench::star(50000, 2000)},
                            {bench::comb(25000, 2000)},
                            {bench::spiral(50000, 50, 2000)}};
    runAll(cases);
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    const std::string part = argc > 1 ? argv[1] : "";
    if (argc > 2)
        tries = std::max(1, std::atoi(argv[2]));
    if (argc > 3)
        only = argv[3];
    const std::vector<std::pair<std::string, std::function<void()>>> parts{
        {"curves", curves}, {"survey", survey}, {"shapes", shapes}};
    for (const auto& [name, run] : parts)
        if (part.empty() || part == name)
            run();
    return 0;
}
