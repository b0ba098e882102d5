// Spatial index of the drawing host in a drawing of 100,000 entities:
// building it and the heap it takes, a crossing-window query around one line (as the commands make
// them, 0.5 units either side), the index part of a layer-filtered selection
// of the whole drawing (50,000 of the 100,000 on the filtered layer), and a
// query right after 1,000 entities moved.
#include "app/large_pages.h"
#include "platform/cad/geometry/spatial_index.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <malloc.h>
#include <random>
#include <vector>

namespace {

using cad::geom::Box;
using cad::geom::SpatialIndex;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kEntities = 100000;

struct Drawing {
    std::vector<Box> boxes;          // index = id
    std::vector<std::uint8_t> layer; // 1 = the filtered layer
};

// Lines 20 to 80 m long spread over 10 km x 10 km of projected coordinates,
// every second one on the filtered layer.
Drawing makeDrawing()
{
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> pos(0.0, 10000.0);
    std::uniform_real_distribution<double> len(20.0, 80.0);
    std::uniform_real_distribution<double> turn(0.0, 6.283185307179586);
    Drawing d;
    for (std::size_t k = 0; k < kEntities; ++k) {
        const double x = 500000.0 + pos(rng);
        const double y = 3500000.0 + pos(rng);
        const double l = len(rng);
        const double a = turn(rng);
        const double x2 = x + l * std::cos(a);
        const double y2 = y + l * std::sin(a);
        d.boxes.push_back({std::min(x, x2), std::min(y, y2), std::max(x, x2), std::max(y, y2)});
        d.layer.push_back(k % 2 == 0 ? 1 : 0);
    }
    return d;
}

// Bytes the heap has handed out, mapped blocks included.
std::size_t heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double microsSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

} // namespace

int main(int, char** argv)
{
    app::useLargeHeapPages(argv);
    const Drawing d = makeDrawing();
    const std::size_t heapBefore = heapBytes();
    SpatialIndex index;

    auto t0 = Clock::now();
    for (std::size_t k = 0; k < kEntities; ++k)
        index.insert(static_cast<SpatialIndex::Id>(k + 1), d.boxes[k]);
    index.query(Box{0, 0, 0, 0}); // builds the tree
    std::printf("insert %zu entities and build: %.1f ms\n", kEntities, microsSince(t0) / 1000.0);
    std::printf("heap taken by the index: %.0f bytes per entity (goal under 80)\n",
                static_cast<double>(heapBytes() - heapBefore) / kEntities);

    constexpr int kQueries = 20000;
    std::size_t found = 0;
    t0 = Clock::now();
    for (int q = 0; q < kQueries; ++q) {
        const Box& b = d.boxes[(static_cast<std::size_t>(q) * 7919) % kEntities];
        found += index.query(Box{b.minX - 0.5, b.minY - 0.5, b.maxX + 0.5, b.maxY + 0.5}).size();
    }
    std::printf(
        "crossing window around one line: %.2f us per query (%.1f entities found on average)\n",
        microsSince(t0) / kQueries, static_cast<double>(found) / kQueries);

    constexpr int kScans = 20;
    std::size_t kept = 0;
    t0 = Clock::now();
    for (int s = 0; s < kScans; ++s) {
        std::vector<SpatialIndex::Id> selected;
        for (const SpatialIndex::Id id : index.ids())
            if (d.layer[id - 1] == 1)
                selected.push_back(id);
        kept = selected.size();
    }
    std::printf("whole drawing, layer filter, by ids(): %.2f ms per selection (%zu selected)\n",
                microsSince(t0) / kScans / 1000.0, kept);

    t0 = Clock::now();
    for (int s = 0; s < kScans; ++s) {
        std::vector<SpatialIndex::Id> selected;
        for (const SpatialIndex::Id id : index.query(index.bounds()))
            if (d.layer[id - 1] == 1)
                selected.push_back(id);
        kept = selected.size();
    }
    std::printf("whole drawing, layer filter, by a window over the bounds: %.2f ms per selection "
                "(%zu selected)\n",
                microsSince(t0) / kScans / 1000.0, kept);

    t0 = Clock::now();
    for (std::size_t k = 0; k < 1000; ++k) {
        Box b = d.boxes[k * 97];
        b.minX += 1.0;
        b.maxX += 1.0;
        index.insert(static_cast<SpatialIndex::Id>(k * 97 + 1), b);
    }
    const Box& b = d.boxes[5000];
    index.query(Box{b.minX - 0.5, b.minY - 0.5, b.maxX + 0.5, b.maxY + 0.5});
    std::printf("move 1,000 entities, then one window query: %.2f ms\n", microsSince(t0) / 1000.0);
    return 0;
}
