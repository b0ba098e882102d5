// Every value of every line after "Solve" and after "Qsolve", bit for bit, to
// tell whether a change to the design engine changed any result: the towns
// of town_generator.h (storm flows with and without existing pipes, sanitary
// flows with existing pipes) written as DXF and opened from disk; "Start",
// "Get Data", "Solve" and "Qsolve" clicked, headless. For each town a text
// file holds each line's status, manhole type, diameter row, its values as
// stored (hexadecimal) and its flows and velocities, then the message log
// and the boxes; the drawing is saved beside it. Two builds give the same
// files (bar the times in the log) when they design alike:
// "bench_design_dump DIR" writes the towns of 1,000 and 10,000 lines into
// DIR, "bench_design_dump DIR 100000" those of that size. Prints the time of
// each "Solve".
#include "app/large_pages.h"
#include "headless_session.h"
#include "model/rows.h"
#include "stopwatch.h"
#include "town_generator.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void dumpValues(std::FILE* f, const void* values, std::size_t size)
{
    const auto* b = static_cast<const unsigned char*>(values);
    for (std::size_t k = 0; k < size; ++k)
        std::fprintf(f, "%02x", b[k]);
}

void dumpLines(std::FILE* f, const model::Tables& t)
{
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        const float values[] = {l.Length,       l.Dia,        l.Slope2,     l.Slope,
                                l.GrUp,         l.GrDown,     l.InvUp,      l.InvDown,
                                l.WorkLevel,    l.CoverMin,   l.CT,         l.Laid.InvUp,
                                l.Laid.InvDown, l.Laid.Slope, l.Laid.Length};
        std::fprintf(f, "%d %s|%s|%d|", i, l.Status.str().c_str(), l.MhType.str().c_str(),
                     l.DiaSel);
        dumpValues(f, values, sizeof values);
        std::fprintf(f, " ");
        const model::LineCalc& c = model::row(t.Calc, i);
        dumpValues(f, &c, sizeof c);
        std::fprintf(f, "\n");
    }
}

void dumpTown(const std::filesystem::path& dir, const char* name, int lines, bool storm,
              int existingEvery)
{
    const std::string file = name + std::to_string(lines);
    const auto drawing = std::filesystem::temp_directory_path() / ("kuldo-dump-" + file + ".dxf");
    bench::TownOptions o;
    o.lines = lines;
    o.storm = storm;
    o.existingEvery = existingEvery;
    bench::writeTown(drawing, o);
    bench::HeadlessSession s(drawing);
    s.click("Command10");
    s.click("Command16");
    const bench::Lap solve = bench::timed([&] { s.click("Command12"); });
    const std::string out = (dir / file).string();
    std::FILE* f = std::fopen(out.c_str(), "w");
    if (f == nullptr) {
        std::perror(out.c_str());
        std::exit(1);
    }
    dumpLines(f, s.st.tables);
    s.click("Command22");
    std::fprintf(f, "---- after Qsolve\n");
    dumpLines(f, s.st.tables);
    std::fprintf(f, "---- log\n%s\n---- boxes\n", s.panel.LogBox().c_str());
    for (const std::string& box : s.dialogs.boxes)
        std::fprintf(f, "%s\n--\n", box.c_str());
    std::fclose(f);
    s.host.ActiveDocument().SaveAs(out + ".dxf");
    std::printf("%s: Solve %.3f s\n", out.c_str(), solve.wall);
    std::filesystem::remove(drawing);
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_design_dump DIR [LINES]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const std::vector<int> sizes =
        argc > 2 ? std::vector<int>{std::atoi(argv[2])} : std::vector<int>{1000, 10000};
    for (const int lines : sizes) {
        dumpTown(dir, "storm", lines, true, 25);
        dumpTown(dir, "storm-new", lines, true, 0);
        dumpTown(dir, "sanitary", lines, false, 25);
    }
    return 0;
}
