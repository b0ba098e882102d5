/*
 * Tests for turning loose line segments into closed regions with makeRegions, and for regionArea,
 * explode and polylineArea on the results. The helpers chain and append build the input lists.
 * Each test reads makeRegions' result as false when no loop closes. Otherwise it checks how many
 * regions there are, their order, their areas, their vertex loops, and the curves list of
 * input-line indices behind each region.
 */
#include "platform/cad/geometry/regions.h"

#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <utility>

namespace {

using namespace cad::geom;
using cad::Point;

// Joins each point to the next one. With close set, it also adds a line from the last point back
// to the first. Three points give three segments closed and two open, and a single point closed
// gives one zero-length segment.
std::vector<Segment> chain(std::initializer_list<Point> pts, bool close = true)
{
    std::vector<Segment> out;
    const std::vector<Point> v(pts);
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
        out.push_back({v[i], v[i + 1]});
    if (close)
        out.push_back({v.back(), v.front()});
    return out;
}

void append(std::vector<Segment>& to, const std::vector<Segment>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// The rectangle (0,0)-(10,5) drawn as six lines and split by a seventh.
std::vector<Segment> splitRectangle()
{
    return {{{0, 0, 0}, {5, 0, 0}},  {{5, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 5, 0}},
            {{10, 5, 0}, {5, 5, 0}}, {{5, 5, 0}, {0, 5, 0}},  {{0, 5, 0}, {0, 0, 0}},
            {{5, 0, 0}, {5, 5, 0}}};
}

TEST(Regions, splitRectangleGivesOutlineThenBothHalvesInLineOrder)
{
    // The whole outline (10 × 5 = 50) comes first, then each half (5 × 5 = 25), in the order of
    // the input lines they start from.
    const auto regions = makeRegions(splitRectangle());
    ASSERT_TRUE(regions);
    ASSERT_EQ(regions->size(), 3u);
    EXPECT_EQ(regionArea((*regions)[0]), 50);
    EXPECT_EQ(regionArea((*regions)[1]), 25);
    EXPECT_EQ(regionArea((*regions)[2]), 25);
    // Outline from the start of line 0, counter-clockwise.
    EXPECT_EQ((*regions)[0].curves, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
    // The half left of line 0, then the half of line 1.
    EXPECT_EQ((*regions)[1].loop, (std::vector<Point>{{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0}}));
    EXPECT_EQ((*regions)[1].curves, (std::vector<std::size_t>{0, 6, 4, 5}));
    EXPECT_EQ((*regions)[2].loop,
              (std::vector<Point>{{5, 0, 0}, {10, 0, 0}, {10, 5, 0}, {5, 5, 0}}));
}

TEST(Regions, oneLoopGivesOneRegionWhicheverWayItsLinesRun)
{
    std::vector<Segment> lines = chain({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
    // Reverses the middle side so the lines no longer run head to tail. The triangle is still
    // found, with area 10 × 10 / 2 = 50.
    std::swap(lines[1].a, lines[1].b);
    const auto regions = makeRegions(lines);
    ASSERT_TRUE(regions);
    ASSERT_EQ(regions->size(), 1u);
    EXPECT_EQ(regionArea(regions->front()), 50);
    EXPECT_EQ(regions->front().loop, (std::vector<Point>{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}));
}

TEST(Regions, failWhenNoLoopCloses)
{
    // Fails on no lines, on one line, on an open chain, and on a chain whose ends are only close.
    EXPECT_FALSE(makeRegions({}));
    EXPECT_FALSE(makeRegions({{{0, 0, 0}, {1, 0, 0}}}));
    EXPECT_FALSE(makeRegions(chain({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false)));
    // Ends 1e-9 apart do not join.
    auto open = chain({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    // The closing line now ends at (1e-9,0,0) instead of the origin, so it does not meet the first
    // line.
    open.back().b.x = 1e-9;
    EXPECT_FALSE(makeRegions(open));
}

TEST(Regions, ignoreDanglingRepeatedAndZeroLengthLinesAndTakeGroupsByFirstLine)
{
    std::vector<Segment> lines = {{{50, 0, 0}, {60, 0, 0}}}; // first line of the triangle
    append(lines, chain({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
    lines.push_back({{10, 10, 0}, {15, 15, 0}}); // dangling
    lines.push_back({{15, 15, 0}, {15, 15, 0}}); // zero length
    lines.push_back({{10, 0, 0}, {0, 0, 0}});    // repeats line 1, drawn the other way
    lines.push_back({{60, 0, 0}, {50, 10, 0}});
    lines.push_back({{50, 10, 0}, {50, 0, 0}});
    const auto regions = makeRegions(lines);
    ASSERT_TRUE(regions);
    ASSERT_EQ(regions->size(), 2u);
    EXPECT_EQ(regionArea((*regions)[0]), 50);
    EXPECT_EQ(regionArea((*regions)[1]), 100);
    EXPECT_EQ((*regions)[1].curves, (std::vector<std::size_t>{1, 2, 3, 4}));
}

TEST(Regions, explodeIntoLinesSharingTheInputEndsExactly)
{
    // Projected coordinates whose decimals are not exact in binary.
    const Point a{512345.123, 4012345.321, 0};
    // All four corners are off-grid decimals, so any recomputation of a shared end would show up
    // as an inequality below.
    const Point b{512395.771, 4012350.007, 0};
    const Point c{512401.9, 4012399.13, 0};
    const Point d{512339.03, 4012391.47, 0};
    const auto regions = makeRegions(chain({a, b, c, d}));
    ASSERT_TRUE(regions);
    const auto spans = explode(regions->front());
    ASSERT_EQ(spans.size(), 4u);
    const std::vector<Point> corners = {a, b, c, d};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(spans[i].a, corners[i]);
        EXPECT_EQ(spans[i].b, corners[(i + 1) % 4]);
        // Each span must end exactly where the next one begins.
        EXPECT_EQ(spans[i].b, spans[(i + 1) % 4].a);
    }
}

TEST(Regions, islandJoinedByALineCutsItsFaceAndExplodesAsTwoLoops)
{
    std::vector<Segment> lines = chain({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    append(lines, chain({{4, 4, 0}, {6, 4, 0}, {6, 6, 0}, {4, 6, 0}}));
    lines.push_back({{0, 0, 0}, {4, 4, 0}});
    // The outer square has area 100 and the 2 × 2 island has area 4. The face between them is 100
    // − 4 = 96, and it explodes into four outer and four island spans.
    const auto regions = makeRegions(lines);
    ASSERT_TRUE(regions);
    ASSERT_EQ(regions->size(), 3u);
    EXPECT_EQ(regionArea((*regions)[0]), 100);
    EXPECT_EQ(regionArea((*regions)[1]), 96);
    EXPECT_EQ(regionArea((*regions)[2]), 4);
    const auto spans = explode((*regions)[1]);
    ASSERT_EQ(spans.size(), 8u);
    for (const Segment& s : spans)
        EXPECT_FALSE((s.a == Point{0, 0, 0} && s.b == Point{4, 4, 0})) << "joining line left out";
}

TEST(Regions, loopsTouchingAtACornerGetAnOutlineOfBoth)
{
    // The two 10 × 10 squares share only the corner (10,10), so their common outline has area 200
    // and explodes into all eight sides.
    std::vector<Segment> lines = chain({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    append(lines, chain({{10, 10, 0}, {20, 10, 0}, {20, 20, 0}, {10, 20, 0}}));
    const auto regions = makeRegions(lines);
    ASSERT_TRUE(regions);
    ASSERT_EQ(regions->size(), 3u);
    EXPECT_EQ(regionArea((*regions)[0]), 200);
    EXPECT_EQ(explode((*regions)[0]).size(), 8u);
}

TEST(PolylineArea, isPositiveWhicheverWayTheOutlineRuns)
{
    // The vertices run clockwise, yet the area is still positive.
    Polyline square{{{{0, 0, 0}}, {{0, 10, 0}}, {{10, 10, 0}}, {{10, 0, 0}}}, true};
    EXPECT_EQ(polylineArea(square), 100);
    square.vertices[1].bulge = -1; // half circle of radius 5 outward (west)
    // A half circle on a 10-long side has radius 5, adding π·25/2 = 12.5π.
    EXPECT_NEAR(polylineArea(square), 100 + 12.5 * std::numbers::pi, 1e-9);
    // A single vertex encloses nothing.
    EXPECT_EQ(polylineArea(Polyline{{{{3, 3, 0}}}, true}), 0);
}

} // namespace
