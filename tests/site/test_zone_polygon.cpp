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

TEST(ZonePolygon, insidePointLiesInsideAConcavePolygon)
{
    // A U: its middle is outside.
    const std::vector<cad::Point> u{{0, 0, 0},  {30, 0, 0}, {30, 30, 0}, {20, 30, 0},
                                    {20, 5, 0}, {10, 5, 0}, {10, 30, 0}, {0, 30, 0}};
    const cad::Point p = site::insidePoint(u);
    EXPECT_TRUE(site::inside(u, p));
    EXPECT_FALSE(site::inside(u, {15, 20, 0}));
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

} // namespace
