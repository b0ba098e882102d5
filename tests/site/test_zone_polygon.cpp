#include "site/zone_polygon.h"

#include <gtest/gtest.h>

namespace {

using site::Piece;

std::vector<std::pair<double, double>> xy(const std::vector<cad::Point>& pts)
{
    std::vector<std::pair<double, double>> out;
    for (const cad::Point& p : pts)
        out.emplace_back(p.x, p.y);
    return out;
}

using XY = std::vector<std::pair<double, double>>;

TEST(ZonePolygon, chainsThePiecesForwardOrBackwardFromPieceZero)
{
    // Drawn round: the chain walks forward.
    const site::ZonePolygon a = site::chainPieces(
        {{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {0, 10, 0}}, {{0, 10, 0}, {0, 0, 0}}});
    EXPECT_EQ(xy(a.vertices), (XY{{0, 0}, {10, 0}, {0, 10}, {0, 0}}));
    EXPECT_EQ(xy({a.ref, a.next, a.prev}), (XY{{0, 0}, {10, 0}, {0, 10}}));
    const cad::Point label = site::labelPoint(a.ref, a.next, a.prev);
    EXPECT_DOUBLE_EQ(label.x, (10.0 / 3 + 0.1) / 4);
    EXPECT_DOUBLE_EQ(label.y, (10.0 / 3 + 0.1) / 4);

    // The first piece drawn the other way: the chain walks backward, turning
    // the pieces round, and the reference vertex is the first of least x.
    const site::ZonePolygon b = site::chainPieces(
        {{{10, 0, 0}, {0, 0, 0}}, {{10, 0, 0}, {0, 10, 0}}, {{0, 10, 0}, {0, 0, 0}}});
    EXPECT_EQ(xy(b.vertices), (XY{{10, 0}, {0, 10}, {0, 0}, {10, 0}}));
    EXPECT_EQ(xy({b.ref, b.next, b.prev}), (XY{{0, 10}, {10, 0}, {0, 0}}));
    EXPECT_EQ(xy({b.low, b.high}), (XY{{0, 0}, {10, 10}}));

    // Two loops: the loop of piece 0, its last vertex repeated.
    const site::ZonePolygon c = site::chainPieces({{{0, 0, 0}, {1, 0, 0}},
                                                   {{1, 0, 0}, {0, 1, 0}},
                                                   {{0, 1, 0}, {0, 0, 0}},
                                                   {{5, 5, 0}, {6, 5, 0}},
                                                   {{6, 5, 0}, {5, 6, 0}},
                                                   {{5, 6, 0}, {5, 5, 0}}});
    EXPECT_EQ(xy(c.vertices), (XY{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 0}}));
}

TEST(ZonePolygon, aPolylineOutlineTakesTheLastVertexOfLeastXWithItsNeighboursRoundTheEnds)
{
    const site::PolylineOutline a = site::outlineOf({{5, 0, 3}, {0, 0, 0}, {5, 5, 0}, {0, 5, 0}});
    EXPECT_EQ(a.ref, 3U);
    EXPECT_EQ(a.prev, 2U);
    EXPECT_EQ(a.next, 0U) << "past the last vertex";
    EXPECT_EQ(a.vertices[0].z, 0) << "flattened";
    const site::PolylineOutline b = site::outlineOf({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}});
    EXPECT_EQ(b.ref, 0U);
    EXPECT_EQ(b.prev, 2U) << "before the first vertex";
    EXPECT_EQ(b.next, 1U);
}

std::vector<cad::Point> box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {x0, y0, 0}};
}

TEST(ZonePolygon, insidePointLiesInTheWidestRoomLeftOutsideTheHoles)
{
    struct Case {
        const char* name;
        std::vector<cad::Point> outer;
        std::vector<std::vector<cad::Point>> holes;
        double x, y; // where the point lies
    };
    // A U: its middle is outside.
    const std::vector<cad::Point> u{{0, 0, 0},  {30, 0, 0}, {30, 30, 0}, {20, 30, 0},
                                    {20, 5, 0}, {10, 5, 0}, {10, 30, 0}, {0, 30, 0}};
    const Case cases[] = {
        {"a U", u, {}, 5, 17.5},
        // A frame round two zones: a margin of 10 and a strip of 20 between.
        {"a frame", box(0, 0, 300, 200), {box(10, 10, 130, 190), box(150, 10, 290, 190)}, 140, 100},
        // Zones drawn 0.3 short of the frame and of each other: the widest
        // sliver.
        {"slivers",
         box(0, 0, 300, 200),
         {box(0.3, 0.3, 149.7, 199.7), box(150.3, 0.3, 299.7, 199.7)},
         150,
         100},
    };
    for (const Case& c : cases) {
        const cad::Point p = site::insidePoint(c.outer, c.holes);
        EXPECT_TRUE(site::insideLeft(c.outer, c.holes, p)) << c.name;
        EXPECT_NEAR(p.x, c.x, 1e-9) << c.name;
        EXPECT_NEAR(p.y, c.y, 1e-9) << c.name;
    }
    EXPECT_FALSE(site::inside(u, {15, 20, 0}));
    EXPECT_FALSE(site::insideLeft(box(0, 0, 10, 10), {box(2, 2, 4, 4)}, {3, 3, 0}));
}

TEST(ZonePolygon, piecesFallIntoTheLoopsTheyForm)
{
    // A square cut by a joined island: its four sides drawn apart, the
    // island's between them; then a lone piece.
    const std::vector<Piece> pieces{
        {{0, 0, 0}, {10, 0, 0}}, {{4, 4, 0}, {6, 4, 0}},    {{10, 0, 0}, {10, 10, 0}},
        {{6, 4, 0}, {6, 6, 0}},  {{0, 10, 0}, {10, 10, 0}}, {{6, 6, 0}, {4, 6, 0}},
        {{0, 10, 0}, {0, 0, 0}}, {{4, 6, 0}, {4, 4, 0}},    {{20, 0, 0}, {21, 0, 0}}};
    const auto loops = site::loopsOf(pieces);
    ASSERT_EQ(loops.size(), 3U);
    EXPECT_EQ(loops[0].size(), 4U);
    EXPECT_EQ(loops[1].size(), 4U);
    EXPECT_EQ(loops[2].size(), 1U);
    EXPECT_EQ(loops[0][1].start.y, 0) << "in their given order";
    EXPECT_EQ(loops[1][0].start.x, 4);
    EXPECT_DOUBLE_EQ(site::loopArea(site::chainPieces(loops[0]).vertices), 100);
    EXPECT_DOUBLE_EQ(site::loopArea(site::chainPieces(loops[1]).vertices), 4);
}

TEST(ZonePolygon, baysOpenWhereTheBoundaryLeavesAStraightSideAndComesBackOntoIt)
{
    struct Case {
        const char* name;
        std::vector<cad::Point> loop;
        std::vector<XY> bays;
    };
    const Case cases[] = {
        // A frame's west side split where a zone drawn against it touches
        // it, walked either way round.
        {"a bay",
         {{0, 0, 0},
          {300, 0, 0},
          {300, 200, 0},
          {0, 200, 0},
          {0, 160, 0},
          {130, 160, 0},
          {130, 40, 0},
          {0, 40, 0},
          {0, 0, 0}},
         {{{0, 160}, {130, 160}, {130, 40}, {0, 40}, {0, 160}}}},
        {"the same walked clockwise",
         {{0, 0, 0},
          {0, 40, 0},
          {130, 40, 0},
          {130, 160, 0},
          {0, 160, 0},
          {0, 200, 0},
          {300, 200, 0},
          {300, 0, 0}},
         {{{0, 160}, {130, 160}, {130, 40}, {0, 40}, {0, 160}}}},
        // Its mouth 0.05 off the side's line still lies on it.
        {"a mouth within 0.1",
         {{0, 0, 0},
          {300, 0, 0},
          {300, 200, 0},
          {0, 200, 0},
          {0.05, 160, 0},
          {130, 160, 0},
          {130, 40, 0},
          {0.05, 40, 0},
          {0, 0, 0}},
         {{{0.05, 160}, {130, 160}, {130, 40}, {0.05, 40}, {0.05, 160}}}},
        // A zone in the frame's corner: the boundary does not go on along
        // the side it left.
        {"a corner",
         {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 30, 0}, {30, 30, 0}, {30, 0, 0}},
         {}},
        // A U: its notch is a bay; a rectangle has none, nor has a bump
        // standing out of a side.
        {"a U",
         {{0, 0, 0},
          {30, 0, 0},
          {30, 20, 0},
          {20, 20, 0},
          {20, 5, 0},
          {10, 5, 0},
          {10, 20, 0},
          {0, 20, 0}},
         {{{20, 20}, {20, 5}, {10, 5}, {10, 20}, {20, 20}}}},
        {"a rectangle", box(0, 0, 10, 5), {}},
        {"a bump",
         {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {6, 5, 0}, {6, 8, 0}, {4, 8, 0}, {4, 5, 0}, {0, 5, 0}},
         {}},
    };
    for (const Case& c : cases) {
        std::vector<XY> got;
        for (const auto& bay : site::baysOf(c.loop))
            got.push_back(xy(bay));
        EXPECT_EQ(got, c.bays) << c.name;
    }
}

TEST(ZonePolygon, aLoopTouchingTheInsideOfAnotherAtOnePointIsCutOutOfIt)
{
    // A frame whose top is split where a triangle touches it from inside:
    // the frame's loop and the triangle's. Two squares touching at a corner
    // stay one loop.
    const std::vector<Piece> frame{{{0, 0, 0}, {300, 0, 0}},       {{300, 0, 0}, {300, 200, 0}},
                                   {{300, 200, 0}, {200, 200, 0}}, {{200, 200, 0}, {240, 170, 0}},
                                   {{240, 170, 0}, {160, 170, 0}}, {{160, 170, 0}, {200, 200, 0}},
                                   {{200, 200, 0}, {0, 200, 0}},   {{0, 200, 0}, {0, 0, 0}}};
    const auto loops = site::loopsOf(frame);
    ASSERT_EQ(loops.size(), 2U);
    EXPECT_EQ(loops[0].size(), 5U);
    EXPECT_EQ(loops[1].size(), 3U);
    EXPECT_EQ(loops[1][0].start.x, 200) << "in their given order";
    EXPECT_DOUBLE_EQ(site::loopArea(site::chainPieces(loops[0]).vertices), 60000);
    EXPECT_DOUBLE_EQ(site::loopArea(site::chainPieces(loops[1]).vertices), 1200);

    const std::vector<Piece> squares{{{0, 0, 0}, {10, 0, 0}},    {{10, 0, 0}, {10, 10, 0}},
                                     {{10, 10, 0}, {20, 10, 0}}, {{20, 10, 0}, {20, 20, 0}},
                                     {{20, 20, 0}, {10, 20, 0}}, {{10, 20, 0}, {10, 10, 0}},
                                     {{10, 10, 0}, {0, 10, 0}},  {{0, 10, 0}, {0, 0, 0}}};
    EXPECT_EQ(site::loopsOf(squares).size(), 1U);
}

} // namespace
