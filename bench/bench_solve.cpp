// The design of a large network as the user runs it: a generated network
// (town_generator.h) written as DXF, opened from disk in the drawing host,
// then "Start", "Get Data" and "Solve" clicked through the command dispatch,
// headless, each drawing in a process of its own (so that its peak memory is
// its own). Two shapes: a town (shallow: its longest run from a head line to
// the outlet is under 200 lines) of 1,000, 10,000 and 100,000 lines in
// projected coordinates and of 10,000 in small local ones; and a deep tree, a
// trunk of 5,000 lines with a lateral of ten pipes entering each of its
// manholes from either side (500 at 10,000 lines), the worst case of every
// walk down the network. Prints "Get Data" and "Solve" with the peak memory,
// the shortest of a few runs, then how the time grows from 10,000 to 100,000
// lines (10 when it grows with the lines) and the deep tree against the town.
// Targets at 100,000 lines: "Get Data" and "Solve" together under 3 s for
// each shape, the deep tree within 1.5 times the town. "bench_solve town
// 100000" (or "deep") measures that one drawing only, once; "bench_solve raw
// 100000" runs the user's whole road on a raw deep tree (rawRoad).
#include "app/large_pages.h"
#include "headless_session.h"
#include "model/rows.h"
#include "peak_memory.h"
#include "town_generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

struct Times {
    double getData = 0;
    double solve = 0;
    double peakMb = 0;
    int longest = 0; // lines from the farthest head to the outlet
    int read = 0;
    int sheets = 0;
    bool solved = false;
    std::size_t boxes = 0;
    float outletDia = 0;
    double together() const { return getData + solve; }
};

int longestRun(const model::Tables& tb)
{
    std::vector<int> depth(static_cast<std::size_t>(tb.nL) + 1, 0);
    int longest = 0;
    // Lines counted from the outlet: a line's depth is one more than that of
    // the line below it, found by walking down until a known depth.
    std::vector<std::int32_t> walk;
    for (std::int32_t i = 1; i <= tb.nL; ++i) {
        walk.clear();
        for (std::int32_t k = i; k > 0 && depth[static_cast<std::size_t>(k)] == 0
                                 && static_cast<std::int32_t>(walk.size()) <= tb.nL;
             k = model::row(tb.Links, k).Down)
            walk.push_back(k);
        const std::int32_t below = model::row(tb.Links, walk.back()).Down;
        int d = below > 0 ? depth[static_cast<std::size_t>(below)] : 0;
        for (auto it = walk.rbegin(); it != walk.rend(); ++it)
            depth[static_cast<std::size_t>(*it)] = ++d;
        longest = std::max(longest, d);
    }
    return longest;
}

Times road(const std::filesystem::path& path)
{
    bench::HeadlessSession s(path);
    s.click("Command10");

    Times t;
    auto at = Clock::now();
    s.click("Command16");
    t.getData = seconds(at);
    at = Clock::now();
    s.click("Command12");
    t.solve = seconds(at);
    t.read = s.st.tables.nL;
    t.solved = s.st.run.Solved == 2;
    t.boxes = s.dialogs.boxes.size();
    t.sheets = s.st.tables.nSheet;
    const model::Tables& tb = s.st.tables;
    for (std::int32_t i = 1; i <= tb.nL; ++i)
        if (model::row(tb.Links, i).Down == 0)
            t.outletDia = std::max(t.outletDia, model::row(tb.Lines, i).Dia);
    t.longest = longestRun(tb);
    return t;
}

// The user's whole road on a raw deep tree (lines only, drawn from the far
// end back toward the outlet, one "Endblock" at the outlet): "Start",
// "Edit", "Match", "Set-lateral", "Mhname", "Get Data" and "Solve" clicked,
// each timed with the last line it logged; then what the design left.
void rawRoad(int lines)
{
    const auto path = std::filesystem::temp_directory_path() / "kuldo-bench-road.dxf";
    bench::TownOptions o;
    o.shape = bench::TownShape::DeepTree;
    o.raw = true;
    o.lines = lines;
    const int written = bench::writeTown(path, o);
    bench::HeadlessSession s(path);
    std::printf("%d raw lines (deep tree)\n", written);
    const std::pair<const char*, const char*> steps[] = {
        {"Command10", "Start"},      {"Command1", "Edit"},   {"Command2", "Match"},
        {"Command3", "Set-lateral"}, {"Command6", "Mhname"}, {"Command16", "Get Data"},
        {"Command12", "Solve"}};
    for (const auto& [button, name] : steps) {
        const std::size_t boxes = s.dialogs.boxes.size();
        const auto at = Clock::now();
        s.click(button);
        std::printf("  %-12s %7.3f s, %zu boxes, last logged \"%s\"\n", name, seconds(at),
                    s.dialogs.boxes.size() - boxes, bench::lastLogLine(s.panel).c_str());
    }
    const model::Tables& tb = s.st.tables;
    std::size_t longestName = 0;
    std::int32_t deepest = 0;
    double depth = 0;
    for (std::int32_t i = 1; i <= tb.nL; ++i) {
        const model::SewerLine& l = model::row(tb.Lines, i);
        longestName = std::max(longestName, l.Latral.trimmed().size());
        const double d = std::max(l.GrUp - l.InvUp, l.GrDown - l.InvDown);
        if (d > depth) {
            depth = d;
            deepest = i;
        }
    }
    std::printf("  %d lines read, %s, %d sheets, longest run %d lines, longest lateral name %zu, "
                "peak %.0f MB\n",
                tb.nL, s.st.run.Solved == 2 ? "solved" : "NOT SOLVED", tb.nSheet, longestRun(tb),
                longestName, bench::peakMb());
    if (deepest > 0) {
        const model::SewerLine& l = model::row(tb.Lines, deepest);
        std::printf("  deepest: line %d, %g mm, %.1f m long, %.2f m deep (ground %.2f, invert "
                    "%.2f)\n",
                    deepest, l.Dia, l.Length, depth, l.GrUp, l.InvUp);
    }
    std::filesystem::remove(path);
}

// Runs `measure` in a child process and hands back what it measured.
template <typename Measure> Times inChild(Measure measure)
{
    int fd[2];
    if (pipe(fd) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fd[0]);
        const Times t = measure();
        (void)!write(fd[1], &t, sizeof t);
        std::_Exit(0);
    }
    close(fd[1]);
    Times t;
    if (read(fd[0], &t, sizeof t) != static_cast<ssize_t>(sizeof t))
        t = {};
    close(fd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return t;
}

Times measure(int lines, const bench::TownOptions& where, const char* what, int runs)
{
    const auto path = std::filesystem::temp_directory_path() / "kuldo-bench-solve.dxf";
    bench::TownOptions o = where;
    o.lines = lines;
    const int written = bench::writeTown(path, o);
    Times best;
    for (int k = 0; k < runs; ++k) {
        const Times t = inChild([&] {
            Times r = road(path);
            r.peakMb = bench::peakMb();
            return r;
        });
        if (k == 0 || t.together() < best.together())
            best = t;
    }
    std::printf("%7d lines (%s, %d read): Get Data %.3f s, Solve %.3f s, together %.3f s "
                "(%.1f us per line), peak %.0f MB%s\n",
                written, what, best.read, best.getData, best.solve, best.together(),
                1e6 * best.together() / written, best.peakMb, best.solved ? "" : " NOT SOLVED");
    std::printf("%7s longest run %d lines, outlet %g mm, %d sheets, %zu boxes\n", "", best.longest,
                best.outletDia, best.sheets, best.boxes);
    std::filesystem::remove(path);
    return best;
}

void ratio(const char* what, const Times& small, const Times& large)
{
    std::printf("%s: 100,000 / 10,000 lines = %.1f (Get Data %.1f, Solve %.1f)\n", what,
                large.together() / small.together(), large.getData / small.getData,
                large.solve / small.solve);
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    if (argc == 3 && std::string(argv[1]) == "raw") {
        rawRoad(std::atoi(argv[2]));
        return 0;
    }
    if (argc == 3) {
        bench::TownOptions one;
        if (std::string(argv[1]) == "deep")
            one.shape = bench::TownShape::DeepTree;
        (void)measure(std::atoi(argv[2]), one, argv[1], 1);
        return 0;
    }
    const bench::TownOptions projected;
    bench::TownOptions local;
    local.x0 = 0;
    local.y0 = 0;
    bench::TownOptions deep;
    deep.shape = bench::TownShape::DeepTree;
    (void)measure(1000, projected, "town", 3);
    const Times town10 = measure(10000, projected, "town", 3);
    (void)measure(10000, local, "town, local coordinates", 3);
    const Times town100 = measure(100000, projected, "town", 2);
    const Times deep10 = measure(10000, deep, "deep tree", 3);
    const Times deep100 = measure(100000, deep, "deep tree", 2);
    ratio("town", town10, town100);
    ratio("deep tree", deep10, deep100);
    std::printf("deep tree / town at 100,000 lines = %.2f\n",
                deep100.together() / town100.together());
    return 0;
}
