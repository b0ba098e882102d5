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
    const std::vector<Want> want{
        {true, 0, 2},     {false, 2500, 0}, {false, 2500, 0}, {false, 160000, 0}, {false, 8400, 1},
        {false, 1500, 1}, {false, 100, 0},  {true, 0, 2},     {false, 96, 1},     {false, 4, 0},
        {false, 8400, 1}, {false, 800, 0},  {false, 800, 0},  {true, 0, 2}};
    const auto got = site::nestRegions(regions);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].filled, want[i].filled) << "region " << i;
        EXPECT_DOUBLE_EQ(got[i].area, want[i].area) << "region " << i;
        EXPECT_EQ(got[i].islands.size(), want[i].islands) << "region " << i;
    }
    EXPECT_EQ(got[4].islands[0], ring(520, 20, 40, 40)) << "the park, not the pond inside it";
    EXPECT_EQ(got[10].islands[0], ring(20, 220, 40, 40)) << "the park's outline";
}

} // namespace
