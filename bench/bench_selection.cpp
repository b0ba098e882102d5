// Selection sets of the drawing host in a drawing of 100,000 entities (lines
// 20 to 80 m long over 10 km x 10 km of projected coordinates, every second
// one on layer SEWER, one text per hundred lines): the first query (which
// builds the spatial index), a crossing window around one line as the
// commands make them (0.5 units either side, filter LINE on SEWER), a
// layer-filtered selection of the whole drawing (50,000 lines), and a
// crossing window right after 1,000 lines moved; then the selection of the
// whole drawing and the deletion of a block no insert uses (which looks for
// inserts of it), before and after a command replaced 100,000 texts of its
// own ten times (each run's texts made, the run before erased; the last
// erased at the end, so that the drawing holds what it held). Targets:
// under 1 ms for the window, under 20 ms for the whole drawing, the whole
// drawing and the deletion no slower after the ten runs than before.
#include "app/large_pages.h"
#include "platform/cad/application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using cad::Point;

constexpr int kEntities = 100000;

double millisSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct Drawn {
    Point a;
    Point b;
};

std::int32_t crossing(cad::Document& doc, const Drawn& l, const cad::Filter& filter)
{
    auto set = doc.SelectionSets().Add("TEST_SSET2");
    set.Select(cad::kSelectCrossing,
               Point{std::min(l.a.x, l.b.x) - 0.5, std::min(l.a.y, l.b.y) - 0.5, 0.0},
               Point{std::max(l.a.x, l.b.x) + 0.5, std::max(l.a.y, l.b.y) + 0.5, 0.0}, filter);
    const auto n = set.Count();
    set.Delete();
    return n;
}

} // namespace

int main(int, char** argv)
{
    app::useLargeHeapPages(argv);
    cad::Application host;
    cad::Document& doc = host.Documents().Add();
    auto ms = doc.ModelSpace();
    const cad::Layer sewer = doc.Layers().Add("SEWER");
    const cad::Layer other = doc.Layers().Add("OTHER");
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> pos(0.0, 10000.0);
    std::uniform_real_distribution<double> len(20.0, 80.0);
    std::uniform_real_distribution<double> turn(0.0, 6.283185307179586);
    std::vector<Drawn> lines;
    std::vector<cad::Entity> entities;
    auto t0 = Clock::now();
    for (int k = 0; k < kEntities; ++k) {
        const Point a{500000.0 + pos(rng), 3500000.0 + pos(rng), 0.0};
        if (k % 100 == 99) {
            doc.setActiveLayer(other);
            ms.AddText("MH" + std::to_string(k), a, 1.0);
            continue;
        }
        const double l = len(rng);
        const double t = turn(rng);
        const Point b{a.x + l * std::cos(t), a.y + l * std::sin(t), 0.0};
        doc.setActiveLayer(k % 2 == 0 ? sewer : other);
        entities.push_back(ms.AddLine(a, b));
        lines.push_back({a, b});
    }
    std::printf("drawing of %d entities made in %.0f ms\n", kEntities, millisSince(t0));

    const cad::Filter lineOnSewer{{0, "LINE"}, {8, "SEWER"}};
    t0 = Clock::now();
    crossing(doc, lines[0], lineOnSewer);
    std::printf("first query (builds the index): %.1f ms\n", millisSince(t0));

    constexpr int kQueries = 5000;
    std::int64_t found = 0;
    t0 = Clock::now();
    for (int q = 0; q < kQueries; ++q)
        found +=
            crossing(doc, lines[(static_cast<std::size_t>(q) * 7919) % lines.size()], lineOnSewer);
    std::printf("crossing window around one line: %.3f ms per selection (%.2f found on average)\n",
                millisSince(t0) / kQueries, static_cast<double>(found) / kQueries);

    constexpr int kScans = 20;
    std::int32_t selected = 0;
    t0 = Clock::now();
    for (int s = 0; s < kScans; ++s) {
        auto set = doc.SelectionSets().Add("ss4");
        set.Select(cad::kSelectAll, lineOnSewer);
        selected = set.Count();
        set.Delete();
    }
    std::printf("whole drawing, LINE on SEWER: %.2f ms per selection (%d selected)\n",
                millisSince(t0) / kScans, selected);

    t0 = Clock::now();
    for (std::size_t k = 0; k < 1000; ++k) {
        cad::Entity& e = entities[k * 97];
        Point s = e.StartPoint();
        s.x += 1.0;
        e.setStartPoint(s);
    }
    crossing(doc, lines[5000], lineOnSewer);
    std::printf("move 1,000 lines, then one crossing window: %.2f ms\n", millisSince(t0));

    // The whole drawing selected and a block deleted, ms each (the least of
    // five).
    const auto wholeAndDelete = [&] {
        std::pair<double, double> least{1e9, 1e9};
        for (int k = 0; k < 5; ++k) {
            doc.Blocks().Add(Point{0, 0, 0}, "UNUSED");
            const auto t1 = Clock::now();
            auto set = doc.SelectionSets().Add("ss5");
            set.Select(cad::kSelectAll, lineOnSewer);
            set.Delete();
            least.first = std::min(least.first, millisSince(t1));
            const auto t2 = Clock::now();
            doc.Blocks().Item("UNUSED").Delete();
            least.second = std::min(least.second, millisSince(t2));
        }
        return least;
    };
    const auto before = wholeAndDelete();
    std::vector<cad::Entity> made;
    for (int run = 0; run < 10; ++run) {
        std::vector<cad::Entity> next;
        next.reserve(kEntities);
        doc.setActiveLayer(other);
        for (int k = 0; k < kEntities; ++k)
            next.push_back(
                ms.AddText("T", lines[static_cast<std::size_t>(k) % lines.size()].a, 1.0));
        for (cad::Entity& e : made)
            e.Erase();
        made = std::move(next);
    }
    for (cad::Entity& e : made)
        e.Erase();
    const auto after = wholeAndDelete();
    std::printf("whole drawing, LINE on SEWER, and deleting an unused block: %.2f and %.2f ms; "
                "after 100,000 texts replaced ten times: %.2f and %.2f ms\n",
                before.first, before.second, after.first, after.second);
    return 0;
}
