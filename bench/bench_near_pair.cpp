// Two manholes drawn 0.07 m apart, a usual slip of the pen, on a generated
// town (town_generator.h, 100,000 lines by default, opened from DXF): the
// head pipe of a branch starts 0.07 m beside the manhole of another branch,
// so that the line leaving that manhole has a main upstream line that drains
// elsewhere. The same town with the two manholes 3 m apart is the measure.
// Each town in a process of its own, through the panel's dispatch and the
// program's windows (offscreen): "Start" and "Get Data" untimed, then
// "Solve", "Qsolve", "Set Excel" into a new workbook, "View" (the profile
// window opens) and in the profile window each entry of "Sheeting By"
// ("Depth", "Dia", "Length", "Color", "LatName"). Prints each step's time
// (and the processor time it took), the last line "Solve" logged, and a
// digest of the line tables, the paths and the sheets after each step (two
// builds that digest alike left every value alike); then each step's time
// with the pair over its time without it, the fastest of three tries of
// each (the towns taking turns). Target: within 1.5 times.
// "bench_near_pair LINES [TRIES]" measures that size, that many times.
#include "apart.h"
#include "app/large_pages.h"
#include "each_size.h"
#include "model/rows.h"
#include "profile/editor/gui/profile_window.h"
#include "stopwatch.h"
#include "town_generator.h"
#include "windowed_program.h"

#include <QApplication>
#include <QComboBox>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <unistd.h>

namespace {

constexpr const char* kSteps[] = {"Solve", "Qsolve", "Set Excel", "View",   "Depth",
                                  "Dia",   "Length", "Color",     "LatName"};
constexpr std::size_t kStepCount = std::size(kSteps);
// Each step's wall and processor time, s.
struct Times {
    std::array<double, kStepCount> wall{};
    std::array<double, kStepCount> cpu{};
};

// FNV-1a over the values of every line, the paths and the sheets.
class Digest {
public:
    void add(const void* bytes, std::size_t size)
    {
        const auto* b = static_cast<const unsigned char*>(bytes);
        for (std::size_t k = 0; k < size; ++k)
            m_h = (m_h ^ b[k]) * 1099511628211ULL;
    }
    std::uint64_t value() const { return m_h; }

private:
    std::uint64_t m_h = 14695981039346656037ULL;
};

std::uint64_t digestOf(const model::Tables& t)
{
    Digest d;
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        const float values[] = {l.Length,   l.Dia,        l.Slope2,      l.Slope, l.GrUp,
                                l.GrDown,   l.InvUp,      l.InvDown,     l.CT,    l.WorkLevel,
                                l.CoverMin, l.Laid.InvUp, l.Laid.InvDown};
        d.add(values, sizeof values);
        d.add(l.Status.str().data(), l.Status.str().size());
        d.add(&model::row(t.Links, i), sizeof(model::LineLink));
        d.add(&model::row(t.Calc, i), sizeof(model::LineCalc));
    }
    d.add(&t.nPath, sizeof t.nPath);
    for (const model::PathRow& row : t.Path)
        d.add(row.data(), sizeof(double) * row.size());
    for (std::int32_t s = 1; s <= t.nSheet && s < static_cast<std::int32_t>(t.Sheets.size()); ++s)
        d.add(&t.Sheets[static_cast<std::size_t>(s)], sizeof(model::SheetRec));
    return d.value();
}

Times measure(int lines, bench::TownShape shape, double gap)
{
    const auto dir = std::filesystem::temp_directory_path();
    const std::string tag = "kuldo-bench-near-" + std::to_string(getpid());
    const auto drawing = dir / (tag + ".dxf");
    const auto book = dir / (tag + ".xlsx");
    bench::TownOptions o;
    o.lines = lines;
    o.shape = shape;
    o.nearPair = gap;
    o.blankLaterals = true;
    bench::writeTown(drawing, o);
    std::filesystem::remove(book);
    bench::WindowedProgram p(book, dir / (tag + ".cfg"));
    p.host.Documents().Open(drawing);
    p.click("Command10");
    p.click("Command16");
    std::printf("%7d lines, manholes %.2f m apart\n", p.st.tables.nL, gap);

    Times times;
    std::size_t k = 0;
    auto step = [&](auto&& work) {
        const bench::Lap lap = bench::timed(work);
        times.wall[k] = lap.wall;
        times.cpu[k] = lap.cpu;
        std::printf("  %-10s %7.3f s (%6.3f s CPU), digest %016llx\n", kSteps[k], lap.wall, lap.cpu,
                    static_cast<unsigned long long>(digestOf(p.st.tables)));
        ++k;
    };
    step([&] { p.click("Command12"); });
    std::printf("  (Solve logged \"%s\")\n", p.lastLog().c_str());
    step([&] { p.click("Command22"); });
    step([&] { p.click("Command49"); });
    step([&] { p.click("Command13"); });
    auto* form = p.windows.form2();
    auto* criteria = form != nullptr ? form->findChild<QComboBox*>("Combo4") : nullptr;
    // Each entry in turn, "LatName" (which the window opens with) last.
    for (const int entry : {1, 2, 3, 4, 0})
        step([&] {
            if (criteria != nullptr)
                emit criteria->activated(entry);
            QApplication::processEvents();
        });
    std::fflush(stdout);
    std::filesystem::remove(drawing);
    std::filesystem::remove(book);
    std::filesystem::remove(dir / (tag + ".cfg"));
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int tries = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    for (const auto& [shape, name] : {std::pair{bench::TownShape::Town, "town"},
                                      std::pair{bench::TownShape::DeepTree, "deep tree"}}) {
        // The fastest of the tries of each step, the two towns taking turns
        // (a busy host only slows a run down).
        Times fastest[2];
        for (int t = 0; t < tries; ++t)
            for (std::size_t n = 0; n < 2; ++n) {
                const Times m = bench::inChildProcess([&] {
                    QApplication app(argc, argv);
                    return measure(lines, shape, n == 0 ? 3.0 : 0.07);
                });
                for (std::size_t k = 0; k < kStepCount; ++k) {
                    fastest[n].wall[k] =
                        t == 0 ? m.wall[k] : std::min(fastest[n].wall[k], m.wall[k]);
                    fastest[n].cpu[k] = t == 0 ? m.cpu[k] : std::min(fastest[n].cpu[k], m.cpu[k]);
                }
            }
        std::printf("%s, 0.07 m apart / 3 m apart (the fastest of %d, wall and processor time):\n",
                    name, tries);
        for (std::size_t k = 0; k < kStepCount; ++k)
            std::printf("  %-10s %6.3f s / %6.3f s = %.2f, processor %6.3f s / %6.3f s = %.2f\n",
                        kSteps[k], fastest[1].wall[k], fastest[0].wall[k],
                        fastest[0].wall[k] > 0 ? fastest[1].wall[k] / fastest[0].wall[k] : 0,
                        fastest[1].cpu[k], fastest[0].cpu[k],
                        fastest[0].cpu[k] > 0 ? fastest[1].cpu[k] / fastest[0].cpu[k] : 0);
    }
    return 0;
}
