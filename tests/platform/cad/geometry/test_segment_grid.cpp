// The segment grid against a plain search over every segment, on random
// segments of many seeds: short and long, slanted and along the axes,
// points; scattered, crowded and on grid lines; round the origin and at
// national-grid coordinates; the boxes and stretches asked for lying on the
// grid's own lines and a hair beside them.
#include "platform/cad/geometry/segment_grid.h"

#include "platform/cad/geometry/box.h"
#include "support/random_places.h"
#include "support/segment_apart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace cad::geom;
using cad::Point;
using testsupport::PlaceCase;
using testsupport::RandomPlaces;

constexpr double kExtent = 300.0;

std::vector<Segment> randomSegments(RandomPlaces& places, std::size_t count)
{
    std::vector<Segment> out;
    for (std::size_t i = 0; i < count; ++i) {
        const Point a = places.next();
        switch (places.pick(5)) {
        case 0: out.push_back({a, a}); break;
        case 1: out.push_back({a, places.next()}); break;
        case 2: out.push_back({a, {a.x + places.uniform(-20, 20), a.y, 0}}); break;
        default: out.push_back({a, places.beside(a, 3.0)});
        }
    }
    return out;
}

// Whether the segment shares a point with the closed box: an end inside it,
// or a side of the box met.
bool meetsBox(const Segment& s, const Box& b)
{
    const auto inside = [&](const Point& p) {
        return p.x >= b.minX && p.x <= b.maxX && p.y >= b.minY && p.y <= b.maxY;
    };
    if (inside(s.a) || inside(s.b))
        return true;
    const Point corners[] = {
        {b.minX, b.minY, 0}, {b.maxX, b.minY, 0}, {b.maxX, b.maxY, 0}, {b.minX, b.maxY, 0}};
    for (int k = 0; k < 4; ++k)
        if (testsupport::segmentsMeet(s, {corners[k], corners[(k + 1) % 4]}))
            return true;
    return false;
}

// A place of the query: random, on a line of the grid, or a hair beside one.
Point onTheGrid(RandomPlaces& places, const SegmentGrid& grid)
{
    const Point p = places.next();
    const double x =
        grid.colX(static_cast<int>(places.pick(static_cast<std::size_t>(grid.cols()) + 1)));
    const double y =
        grid.rowY(static_cast<int>(places.pick(static_cast<std::size_t>(grid.rows()) + 1)));
    switch (places.pick(4)) {
    case 0: return p;
    case 1: return {x, p.y, 0};
    case 2: return {std::nextafter(x, -1e300), y, 0};
    default: return {p.x, std::nextafter(y, 1e300), 0};
    }
}

TEST(SegmentGrid, givesTheSegmentsInABoxOrAlongAStretchAsAPlainSearchFindsThem)
{
    for (const PlaceCase& c : testsupport::placeCases())
        for (const double pad : {0.0, 0.1}) {
            const std::string name = testsupport::nameOf(c) + ", pad " + std::to_string(pad);
            RandomPlaces places(c, 0.5, kExtent);
            const std::vector<Segment> segments = randomSegments(places, 500);
            const SegmentGrid grid(segments, pad);
            std::size_t found = 0;
            for (int step = 0; step < 200; ++step) {
                // A box, from a point to a square 10 wide.
                const Point a = onTheGrid(places, grid);
                const Point b = step % 3 == 0 ? a : places.beside(a, 5.0);
                const Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                              std::max(a.y, b.y)};
                const std::vector<SegmentGrid::Id> inBox = grid.inBox(box);
                ASSERT_TRUE(std::is_sorted(inBox.begin(), inBox.end())) << name;
                ASSERT_EQ(std::adjacent_find(inBox.begin(), inBox.end()), inBox.end()) << name;
                const Box wide{box.minX - pad, box.minY - pad, box.maxX + pad, box.maxY + pad};
                for (SegmentGrid::Id i = 0; i < segments.size(); ++i)
                    if (meetsBox(segments[i], wide)) {
                        ++found;
                        ASSERT_TRUE(std::binary_search(inBox.begin(), inBox.end(), i))
                            << name << ", step " << step << ": segment " << i << " in the box "
                            << box.minX << "," << box.minY << " " << box.maxX << "," << box.maxY;
                    }
                // A stretch, widened.
                const Point e = step % 2 == 0 ? places.beside(a, 20.0) : onTheGrid(places, grid);
                const double widened = step % 4 == 0 ? 0.0 : places.uniform(0, 1);
                const std::vector<SegmentGrid::Id> along = grid.along(a, e, widened);
                ASSERT_TRUE(std::is_sorted(along.begin(), along.end())) << name;
                ASSERT_EQ(std::adjacent_find(along.begin(), along.end()), along.end()) << name;
                const double reach = pad + widened;
                const double rounding = 1e-12 * (1 + std::fabs(a.x) + std::fabs(a.y));
                for (SegmentGrid::Id i = 0; i < segments.size(); ++i) {
                    const double apart = testsupport::reachApart(segments[i], {a, e});
                    if (apart > reach - rounding && !(apart == 0.0))
                        continue;
                    ++found;
                    ASSERT_TRUE(std::binary_search(along.begin(), along.end(), i))
                        << name << ", step " << step << ": segment " << i << " along " << a.x << ","
                        << a.y << " to " << e.x << "," << e.y << " within " << widened;
                }
                // The cell holding a place.
                const double x = a.x;
                if (x >= grid.colX(0) && x < grid.colX(grid.cols())) {
                    const int col = grid.colOf(x);
                    ASSERT_TRUE(grid.colX(col) <= x && x < grid.colX(col + 1)) << name << " " << x;
                }
            }
            EXPECT_GT(found, 200U) << name;
        }
}

} // namespace
