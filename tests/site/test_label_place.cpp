#include "site/label_place.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Ring = std::vector<cad::Point>;

Ring box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {x0, y0, 0}};
}

Ring round(double cx, double cy, double r, int chords)
{
    Ring out;
    for (int k = 0; k <= chords; ++k) {
        const double a = 2 * std::numbers::pi * k / chords;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a), 0});
    }
    return out;
}

TEST(LabelPlace, theRoomiestPointLiesFarthestFromEverySide)
{
    struct Case {
        const char* name;
        Ring outer;
        std::vector<Ring> holes;
        double x, y, clearance; // the point, within the search's precision
        double tolerance;
    };
    const Case cases[] = {
        {"a zone 2.5 wide", box(300, 0, 302.5, 120), {}, 301.25, 60, 1.25, 0.2},
        {"72 chords round",
         round(600, 200, 170, 72),
         {},
         600,
         200,
         170 * std::cos(std::numbers::pi / 72),
         0.5},
        {"a needle", {{0, 0, 0}, {200, 1.5, 0}, {0, 3, 0}, {0, 0, 0}}, {}, 1.49, 1.5, 1.49, 0.2},
        // In a corner of the ring round the pond, as far from the pond's
        // corner as from the two sides.
        {"a square round a pond",
         box(0, 0, 100, 100),
         {box(20, 20, 80, 80)},
         0,
         0,
         20 * std::sqrt(2.0) / (1 + std::sqrt(2.0)),
         0.2},
    };
    for (const Case& c : cases) {
        const site::Room r = site::roomiestPoint(c.outer, c.holes);
        EXPECT_NEAR(r.clearance, c.clearance, c.tolerance / 10) << c.name;
        EXPECT_NEAR(site::clearance(c.outer, c.holes, r.at), r.clearance, 1e-9) << c.name;
        if (c.x != 0) {
            EXPECT_NEAR(r.at.x, c.x, c.tolerance) << c.name;
            EXPECT_NEAR(r.at.y, c.y, c.tolerance) << c.name;
        }
    }
    const site::Room none = site::roomiestPoint({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    EXPECT_EQ(none.clearance, 0) << "no area: its first vertex";
    EXPECT_EQ(none.at.x, 0);
}

TEST(LabelPlace, theLabelStaysNearTheVertexOfLeastXWhereABlockHasRoomThere)
{
    // A rectangle: the label a quarter of the way to the mean of the corner
    // and its neighbours, 4 m and more inside.
    const Ring r = box(0, 0, 100, 50);
    const site::Room kept = site::labelPlace({0, 0, 0}, {100, 0, 0}, {0, 50, 0}, r, {}, 1.0);
    EXPECT_NEAR(kept.at.x, (100.0 / 3 + 0.1) / 4, 1e-12);
    EXPECT_NEAR(kept.at.y, (50.0 / 3 + 0.1) / 4, 1e-12);
    EXPECT_NEAR(kept.clearance, kept.at.y, 1e-12);

    // The vertex of least x where a neighbour's corner bends the side: the
    // label would stand 0.1 from the side; it goes where the zone has room.
    const Ring crowded{{100.5, 0, 0},   {200, 0, 0},  {200, 100, 0},
                       {100.5, 100, 0}, {100, 50, 0}, {100.5, 0, 0}};
    const site::Room moved =
        site::labelPlace({100, 50, 0}, {100.5, 0, 0}, {100.5, 100, 0}, crowded, {}, 1.0);
    EXPECT_GT(moved.clearance, 45);
}

} // namespace
