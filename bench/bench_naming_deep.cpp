// "By Len" and "Set-lateral" on deep trees, clicked through the panel's
// dispatch as a user clicks them: the deep tree of town_generator.h (a trunk
// of a twentieth of the lines with a lateral of ten pipes entering each of
// its manholes from either side; the walk from every head down to the outlet
// is what makes a naming slow) of about 10,000, 100,000 and 300,000 lines,
// drawn in random order (so that "Match" takes any line entering a manhole
// as its main upstream line), written as DXF and opened from disk. Each command runs in a process
// of its own after "Start" and "Match": "By Len", "Set-lateral" on the lines as drawn (colour by
// layer) and "Set-lateral" with every line red, where the main line follows each head's colour down
// to the outlet. Prints each command's time (and the processor time it took), the peak memory and a
// digest of the drawing it leaves (saved as DXF: every name, colour, address
// and text), then the growth from one size to the next. Targets: each
// command under 3 s at 100,000 lines, at most 3.5 times as long for three
// times the lines.
//
// "bench_naming_deep LINES [DIR [TRIES]]" measures that size only; with DIR
// it also keeps the drawings the commands leave there, so that two builds
// can be compared file by file.
#include "apart.h"
#include "app/large_pages.h"
#include "headless_session.h"
#include "peak_memory.h"
#include "stopwatch.h"
#include "town_generator.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct Command {
    const char* name;
    const char* control;
    bool red; // every sewer line drawn red
};

const Command kCommands[] = {
    {"By Len", "Command44", false},
    {"Set-lateral", "Command3", false},
    {"Set-lateral red", "Command3", true},
};

struct Measured {
    double wall = 0;
    double cpu = 0;
    double peakMb = 0;
    std::uint64_t digest = 0;
};

// The run's process, in the names of its files, so that runs side by side
// keep their own.
pid_t gRun = 0;

std::filesystem::path drawingPath(int lines, bool red)
{
    return std::filesystem::temp_directory_path()
           / ("kuldo-bench-naming-" + std::to_string(gRun) + "-" + std::to_string(lines)
              + (red ? "-red" : "") + ".dxf");
}

// The deep tree, and the same with every line red.
void writeDrawings(int lines)
{
    bench::TownOptions o;
    o.shape = bench::TownShape::DeepTree;
    o.lines = lines;
    o.shuffled = true;
    bench::writeTown(drawingPath(lines, false), o);
    cad::Application host;
    cad::Document& doc = host.Documents().Open(drawingPath(lines, false));
    for (cad::Entity& e : doc.ModelSpace().entities())
        if (e.ObjectName() == "AcDbLine")
            e.setColor(1);
    doc.SaveAs(drawingPath(lines, true));
}

// FNV-1a of what the naming gives the drawing: every model-space entity in
// drawing order with its type, layer, colour, points, text and extended
// data (the saved file also holds the time of the save).
class Digest {
public:
    void add(const std::string& text)
    {
        for (const char c : text)
            m_h = (m_h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        m_h = (m_h ^ 0xffU) * 1099511628211ULL;
    }
    void add(const cad::Point& p)
    {
        for (const double v : {p.x, p.y, p.z})
            add(cad::XItem{1040, v}.text());
    }
    std::uint64_t value() const { return m_h; }

private:
    std::uint64_t m_h = 14695981039346656037ULL;
};

std::uint64_t digestOf(cad::Document& doc)
{
    Digest d;
    for (const cad::Entity& e : doc.ModelSpace().entities()) {
        const std::string type = e.EntityType();
        d.add(type);
        d.add(e.Layer());
        d.add(std::to_string(e.Color()));
        if (type == "LINE") {
            d.add(e.StartPoint());
            d.add(e.EndPoint());
        } else if (type == "TEXT") {
            d.add(e.InsertionPoint());
            d.add(e.TextString());
            d.add(cad::XItem{1040, e.Rotation()}.text());
        } else if (type == "INSERT") {
            d.add(e.InsertionPoint());
            d.add(e.Name());
            for (const cad::Entity& a : e.GetAttributes())
                d.add(a.TextString());
        }
        for (const cad::XItem& item : e.GetXData("").value_or(cad::XData{}))
            d.add(std::to_string(item.code) + ":" + item.text());
    }
    return d.value();
}

// Tells a profiler started with its control FIFO in KULDO_BENCH_PERF_CTL
// (`perf stat -D -1 --control=fifo:FIFO,ACK`, or perf record) to start or
// stop, so that it counts the clicks alone.
void profileClick(const char* command)
{
    if (const char* fifo = std::getenv("KULDO_BENCH_PERF_CTL"))
        std::ofstream(fifo) << command << '\n';
}

Measured run(const Command& c, int lines, const std::string& keep)
{
    bench::HeadlessSession s(drawingPath(lines, c.red));
    s.click("Command10");
    s.click("Command2");
    bench::resetPeak();
    profileClick("enable");
    const bench::Lap lap = bench::timed([&] { s.click(c.control); });
    profileClick("disable");
    Measured m{lap.wall, lap.cpu, bench::peakMb(), 0};
    m.digest = digestOf(s.host.ActiveDocument());
    if (!keep.empty()) {
        std::string name = c.name;
        for (char& ch : name)
            if (ch == ' ')
                ch = '-';
        s.host.ActiveDocument().SaveAs(std::filesystem::path(keep)
                                       / (name + "-" + std::to_string(lines) + ".dxf"));
    }
    std::printf("  %-16s %6d lines: %7.3f s (%6.3f s CPU), peak %5.0f MB, digest %016llx, last "
                "logged \"%s\", %zu boxes\n",
                c.name, lines, m.wall, m.cpu, m.peakMb, static_cast<unsigned long long>(m.digest),
                bench::lastLogLine(s.panel).c_str(), s.dialogs.boxes.size());
    return m;
}

} // namespace

// Without an argument 10,000, 100,000 and 300,000 lines; with one, that
// many only; a second keeps the drawings the commands leave in that folder
// ("-" keeps none); a third says how many times each command runs at each
// size, each time in a process of its own (3 by default; the growth is
// taken of the fastest runs, the sizes taking turns, since a busy host only
// ever slows a run down).
int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    gRun = getpid();
    std::vector<int> sizes{10000, 100000, 300000};
    if (argc > 1)
        sizes.assign(1, std::atoi(argv[1]));
    const std::string keep = argc > 2 && std::string(argv[2]) != "-" ? argv[2] : "";
    const int tries = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    if (!keep.empty())
        std::filesystem::create_directories(keep);
    for (const int lines : sizes)
        bench::inChildProcess([&] {
            writeDrawings(lines);
            return 0;
        });
    std::vector<std::vector<Measured>> fastest(sizes.size(),
                                               std::vector<Measured>(std::size(kCommands)));
    for (int t = 0; t < tries; ++t)
        for (std::size_t k = 0; k < sizes.size(); ++k)
            for (std::size_t c = 0; c < std::size(kCommands); ++c) {
                const Measured m =
                    bench::inChildProcess([&] { return run(kCommands[c], sizes[k], keep); });
                Measured& f = fastest[k][c];
                f.wall = t == 0 ? m.wall : std::min(f.wall, m.wall);
                f.cpu = t == 0 ? m.cpu : std::min(f.cpu, m.cpu);
            }
    std::printf("the fastest of %d:\n", tries);
    for (std::size_t k = 0; k < sizes.size(); ++k)
        for (std::size_t c = 0; c < std::size(kCommands); ++c)
            std::printf("  %-16s %6d lines: %7.3f s (%6.3f s CPU)\n", kCommands[c].name, sizes[k],
                        fastest[k][c].wall, fastest[k][c].cpu);
    for (std::size_t k = 1; k < sizes.size(); ++k) {
        std::printf("%d / %d lines:", sizes[k], sizes[k - 1]);
        for (std::size_t c = 0; c < std::size(kCommands); ++c)
            std::printf(" %s %.1f (CPU %.1f)%s", kCommands[c].name,
                        fastest[k][c].wall / fastest[k - 1][c].wall,
                        fastest[k][c].cpu / fastest[k - 1][c].cpu,
                        c + 1 < std::size(kCommands) ? "," : "\n");
    }
    for (const int lines : sizes) {
        std::filesystem::remove(drawingPath(lines, false));
        std::filesystem::remove(drawingPath(lines, true));
    }
    return 0;
}
