/*
 * Tests how zone lines are split. For each line, in order, cutsAlong gives the points where other
 * lines running along it end, crossingsOf gives the points where lines cross it, and regionPieces
 * cuts the lines at both. Each case pairs a frame side from (0,0) to (300,0) with one other line,
 * with 0.5 passed to cutsAlong, and checks the cuts on both lines. A line that only touches the
 * frame or ends on it from across gives neither a cut nor a crossing.
 */
#include "site/boundary_cuts.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using site::Piece;
using XY = std::vector<std::pair<double, double>>;

// Drops z so that the cuts compare as x,y pairs.
XY xy(const std::vector<cad::Point>& pts)
{
    XY out;
    for (const cad::Point& p : pts)
        out.emplace_back(p.x, p.y);
    return out;
}

// Cuts where lines running along a line end, and crossings, of a frame's
// side (0,0)-(300,0) and another line.
TEST(BoundaryCuts, aLineIsCutWhereTheLinesRunningAlongItEndAndWhereLinesCrossIt)
{
    struct Case {
        const char* name;
        Piece other;
        XY frameCuts; // along
        XY otherCuts;
        XY crossing; // of both
    };
    const Case cases[] = {
        {"a zone's side on it", {{20, 0, 0}, {100, 0, 0}}, {{20, 0}, {100, 0}}, {}, {}},
        {"drawn the other way", {{100, 0, 0}, {20, 0, 0}}, {{20, 0}, {100, 0}}, {}, {}},
        {"from its end", {{0, 0, 0}, {120, 0, 0}}, {{120, 0}}, {}, {}},
        {"0.05 beside it", {{20, 0.05, 0}, {100, 0.05, 0}}, {{20, 0.05}, {100, 0.05}}, {}, {}},
        {"sticking out past its end", {{250, 0, 0}, {350, 0, 0}}, {{250, 0}}, {{300, 0}}, {}},
        {"an end within 0.5 of its end", {{0.3, 0, 0}, {100, 0, 0}}, {{100, 0}}, {}, {}},
        {"0.2 beside it", {{20, 0.2, 0}, {100, 0.2, 0}}, {}, {}, {}},
        {"ending on it across", {{150, 0, 0}, {150, 100, 0}}, {}, {}, {}},
        {"from its end across", {{300, 0, 0}, {300, 100, 0}}, {}, {}, {}},
        {"on its line beyond it", {{310, 0, 0}, {400, 0, 0}}, {}, {}, {}},
        {"beside its end across", {{310, -5, 0}, {310, 5, 0}}, {}, {}, {}},
        {"crossing it at a slant", {{100, -5, 0}, {110, 5, 0}}, {}, {}, {{105, 0}}},
        {"a zone's side across it", {{250, -50, 0}, {250, 50, 0}}, {}, {}, {{250, 0}}},
    };
    for (const Case& c : cases) {
        const std::vector<Piece> lines{{{0, 0, 0}, {300, 0, 0}}, c.other};
        const auto cuts = site::cutsAlong(lines, 0.5);
        ASSERT_EQ(cuts.size(), 2U);
        EXPECT_EQ(xy(cuts[0]), c.frameCuts) << c.name;
        EXPECT_EQ(xy(cuts[1]), c.otherCuts) << c.name;
        const auto crossings = site::crossingsOf(lines);
        EXPECT_EQ(xy(crossings[0]), c.crossing) << c.name;
        EXPECT_EQ(xy(crossings[1]), c.crossing) << c.name << ": the very same point";
    }

    // Two zones' sides meeting on the frame's side cut it once there.
    const auto cuts = site::cutsAlong(
        {{{0, 0, 0}, {300, 0, 0}}, {{20, 0, 0}, {100, 0, 0}}, {{100, 0, 0}, {200, 0, 0}}}, 0.5);
    EXPECT_EQ(xy(cuts[0]), (XY{{20, 0}, {100, 0}, {200, 0}}));
}

TEST(BoundaryCuts, theRegionsTakeTheLinesCutAlongThenAcross)
{
    const site::RegionPieces split = site::regionPieces(
        {{{0, 0, 0}, {300, 0, 0}}, {{20, 0, 0}, {100, 0, 0}}, {{250, -50, 0}, {250, 50, 0}}}, 0.5);
    EXPECT_EQ(split.owner, (std::vector<std::size_t>{0, 0, 0, 0, 1, 2, 2}));
    EXPECT_EQ(split.whole, (std::vector<bool>{false, true, false}));
    std::vector<cad::Point> ends;
    for (const Piece& p : split.pieces)
        ends.push_back(p.end);
    EXPECT_EQ(xy(ends), (XY{{20, 0}, {100, 0}, {250, 0}, {300, 0}, {100, 0}, {250, 0}, {250, 50}}));
}

} // namespace
