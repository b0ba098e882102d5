#include "site/zone_regions.h"

#include <gtest/gtest.h>

namespace {

std::vector<cad::Point> ring(double x, double y, double w, double h)
{
    return {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}, {x, y, 0}};
}

// A rectangular region; `holes` are cut out of it by its own boundary.
site::RegionShape rect(double x, double y, double w, double h,
                       std::vector<std::vector<cad::Point>> holes = {})
{
    site::RegionShape r;
    r.polygon.vertices = ring(x, y, w, h);
    r.polygon.low = {x, y, 0};
    r.polygon.high = {x + w, y + h, 0};
    r.area = w * h;
    for (const auto& hole : holes)
        r.area -= site::loopArea(hole);
    r.holes = std::move(holes);
    return r;
}

TEST(ZoneRegions, outlinesAreFilledByTheirZonesAndZonesLoseTheirIslands)
{
    struct Want {
        bool filled;
        double area;
        std::size_t islands;
        std::size_t held; // the zones lying within it
    };
    const std::vector<site::RegionShape> regions{
        // 0-2: a group of two zones before its outline is no zone.
        rect(0, 0, 100, 50), rect(0, 0, 50, 50), rect(50, 0, 50, 50),
        // 3: a lone square, a zone even though it is the largest region.
        rect(0, 1000, 400, 400),
        // 4-6: a zone holding a park that holds a pond.
        rect(500, 0, 100, 100), rect(520, 20, 40, 40), rect(530, 30, 10, 10),
        // 7-9: a square cut by a joined island: the outline of the square,
        // the zone outside the island and the island.
        rect(700, 0, 10, 10), rect(700, 0, 10, 10, {ring(704, 4, 2, 2)}), rect(704, 4, 2, 2),
        // 10-13: a zone holding a park drawn as two zones, the park's
        // outline listed after them.
        rect(0, 200, 100, 100), rect(20, 220, 20, 40), rect(40, 220, 20, 40),
        rect(20, 220, 40, 40)};
    const std::vector<Want> want{{true, 0, 2, 0},       {false, 2500, 0, 0}, {false, 2500, 0, 0},
                                 {false, 160000, 0, 0}, {false, 8400, 1, 2}, {false, 1500, 1, 1},
                                 {false, 100, 0, 0},    {true, 0, 2, 0},     {false, 96, 1, 1},
                                 {false, 4, 0, 0},      {false, 8400, 1, 2}, {false, 800, 0, 0},
                                 {false, 800, 0, 0},    {true, 0, 2, 0}};
    const auto got = site::nestRegions(regions);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].filled, want[i].filled) << "region " << i;
        EXPECT_DOUBLE_EQ(got[i].area, want[i].area) << "region " << i;
        EXPECT_EQ(got[i].islands.size(), want[i].islands) << "region " << i;
        EXPECT_EQ(got[i].held, want[i].held) << "region " << i;
    }
    EXPECT_EQ(got[4].islands[0], ring(520, 20, 40, 40)) << "the park, not the pond inside it";
    EXPECT_EQ(got[10].islands[0], ring(20, 220, 40, 40)) << "the park's outline";
}

// A region made of the given loop (its area that of the loop).
site::RegionShape shape(std::vector<cad::Point> loop)
{
    site::RegionShape r;
    r.area = site::loopArea(loop);
    r.polygon.low = r.polygon.high = loop.front();
    for (const cad::Point& p : loop) {
        r.polygon.low = {std::min(r.polygon.low.x, p.x), std::min(r.polygon.low.y, p.y), 0};
        r.polygon.high = {std::max(r.polygon.high.x, p.x), std::max(r.polygon.high.y, p.y), 0};
    }
    r.polygon.vertices = std::move(loop);
    return r;
}

TEST(ZoneRegions, framesHoldTheZonesInTheirBaysAndFramesSharingASideLieWithinNone)
{
    struct Want {
        bool filled;
        bool holds;
        bool inside;
        std::size_t held;
    };
    std::vector<site::RegionShape> regions{
        // 0-2: a frame's margin with a zone drawn against its west side,
        // and the outline of the two.
        rect(0, 0, 300, 200),
        shape({{0, 0, 0},
               {300, 0, 0},
               {300, 200, 0},
               {0, 200, 0},
               {0, 160, 0},
               {130, 160, 0},
               {130, 40, 0},
               {0, 40, 0},
               {0, 0, 0}}),
        rect(0, 40, 130, 120),
        // 3-7: two frames sharing a side, the outline of both, a zone inside
        // each.
        rect(0, 1000, 600, 200), rect(0, 1000, 300, 200), rect(300, 1000, 300, 200),
        rect(20, 1020, 260, 160), rect(320, 1020, 260, 160),
        // 8: the outline of a grid of three by three squares of 100 (its
        // ring through every node of the grid on it), 9-17: the squares.
        shape({{1000, 0, 0},
               {1100, 0, 0},
               {1200, 0, 0},
               {1300, 0, 0},
               {1300, 100, 0},
               {1300, 200, 0},
               {1300, 300, 0},
               {1200, 300, 0},
               {1100, 300, 0},
               {1000, 300, 0},
               {1000, 200, 0},
               {1000, 100, 0},
               {1000, 0, 0}})};
    for (double y : {0, 100, 200})
        for (double x : {1000, 1100, 1200})
            regions.push_back(rect(x, y, 100, 100));
    std::vector<Want> want{
        {true, true, false, 0},  {false, true, false, 1}, {false, false, true, 0},
        {true, true, false, 0},  {false, true, false, 1}, {false, true, false, 1},
        {false, false, true, 0}, {false, false, true, 0}, {true, true, false, 0}};
    // Only the square in the middle reaches no side of the outline.
    for (int square = 0; square < 9; ++square)
        want.push_back({false, false, square == 4, 0});
    const auto got = site::nestRegions(regions);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].filled, want[i].filled) << "region " << i;
        EXPECT_EQ(got[i].holds, want[i].holds) << "region " << i;
        EXPECT_EQ(got[i].inside, want[i].inside) << "region " << i;
        EXPECT_EQ(got[i].held, want[i].held) << "region " << i;
    }
}

} // namespace
