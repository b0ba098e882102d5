// The path design driver on small networks: the walk, its stops, its modes,
// Esc and the flow check, existing pipes, the "Water" system and the cost
// per metre of a path.
#include "design/cost.h"
#include "design/line_params.h"
#include "design/min_slope.h"
#include "path_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using design::PathEnd;
using design::PathMode;
using designtest::PathFixture;

// A main path 1 -> 2 -> 4 with a side line 3 entering the manhole between 1
// and 2; the ground falls toward line 4's end.
struct Network : PathFixture {
    Network() : PathFixture(4)
    {
        lay(1, 50, 110, 109, 5);
        lay(2, 60, 109, 108.2F, 3);
        lay(3, 40, 112, 109, 8);
        lay(4, 70, 108.2F, 107.5F, 2);
        drain(1, 2);
        drain(3, 2);
        drain(2, 4);
        path(1, {1, 2, 4});
        path(2, {3});
        for (model::DiaRow& r : t.DiaTab) {
            r.PipeCons = 100;
            r.MhCons = 500;
        }
        flows();
    }

    // Every designed line: a table diameter, at least its minimum slope,
    // its crown at least CoverMin below the ground at both ends, inverts
    // falling along it and no rise into the line below.
    void expectSound(std::int32_t i)
    {
        const model::SewerLine& l = line(i);
        EXPECT_GT(model::finddia(t, l.Dia), 0) << i;
        EXPECT_GE(l.Slope + 1e-7, design::minslope(t, st, i)) << i;
        EXPECT_GE(l.GrUp - l.InvUp - l.Dia / 1000 + 1e-4, l.CoverMin) << i;
        EXPECT_GE(l.GrDown - l.InvDown - l.Dia / 1000 + 1e-4, l.CoverMin) << i;
        EXPECT_LE(l.InvDown, l.InvUp) << i;
        if (const std::int32_t d = link(i).Down; d > 0) {
            EXPECT_LE(line(d).InvUp, l.InvDown + 1e-4) << i;
        }
    }
};

TEST(solvepath, designsAPathTopDownAndPricesIt)
{
    Network f;
    ASSERT_EQ(f.solve(3).end, PathEnd::Completed); // the side line first
    EXPECT_EQ(f.link(2).Mark, 0) << "the line below the junction is left to the main path";
    const design::PathResult r = f.solve(1);
    ASSERT_EQ(r.end, PathEnd::Completed);
    for (std::int32_t i = 1; i <= 4; ++i) {
        f.expectSound(i);
        EXPECT_EQ(f.link(i).Mark, 1) << i;
        EXPECT_EQ(f.line(i).DiaSel, 3) << i;
    }
    // Line 2 starts below the side line entering its manhole.
    EXPECT_LE(f.line(2).InvUp + f.line(2).Dia / 1000, f.line(3).InvDown + f.line(3).Dia / 1000);
    // The cost per metre of path 1 down to the outlet, rounded down.
    double sum = 0;
    for (const std::int32_t i : {1, 2, 4})
        sum += design::PipeCost(f.t, f.st, i, design::CostPart::Total).value;
    ASSERT_TRUE(r.cost.has_value());
    EXPECT_DOUBLE_EQ(*r.cost, std::floor(sum / 180.0));
    EXPECT_TRUE(f.out.items().empty());
}

TEST(solvepath, aOneLineNetworkIsDesignedAndPricedByItsLength)
{
    PathFixture f(1);
    f.lay(1, 80, 50, 49, 10);
    f.t.DiaTab[1].PipeCons = 120;
    f.t.DiaTab[1].MhCons = 700;
    f.path(1, {1});
    f.flows();
    const design::PathResult r = f.solve(1);
    ASSERT_EQ(r.end, PathEnd::Completed);
    EXPECT_FLOAT_EQ(f.line(1).Dia, 200);
    EXPECT_FLOAT_EQ(f.line(1).InvUp, 48.8F); // the crown at 1 m below the ground
    const double cost = design::PipeCost(f.t, f.st, 1, design::CostPart::Total).value;
    EXPECT_GT(cost, 0);
    EXPECT_DOUBLE_EQ(*r.cost, std::floor(cost / 80.0));
}

// A walk that meets a line designed already, of its diameter and crown to
// crown, stops: the network below stands, and the path is not priced.
TEST(solvepath, stopsWhereItMeetsTheDesignedNetworkCrownToCrown)
{
    Network f;
    ASSERT_EQ(f.solve(3).end, PathEnd::Completed);
    ASSERT_EQ(f.solve(1).end, PathEnd::Completed);
    ASSERT_FLOAT_EQ(f.line(2).Dia, f.line(4).Dia);
    ASSERT_FLOAT_EQ(f.line(4).InvUp, f.line(2).InvDown);
    const float slope4 = f.line(4).Slope = 0.05F; // would be designed again
    const design::PathResult r = f.solve(1);
    EXPECT_EQ(r.end, PathEnd::Joined);
    EXPECT_FALSE(r.cost.has_value());
    EXPECT_FLOAT_EQ(f.line(4).Slope, slope4);
}

TEST(solvepath, anEditedLineKeepsItsSlopeAndTheLinesBelowAreDesignedAgain)
{
    for (const PathMode m : {PathMode::Edited, PathMode::Flags}) {
        Network f;
        ASSERT_EQ(f.solve(3).end, PathEnd::Completed);
        ASSERT_EQ(f.solve(1).end, PathEnd::Completed);
        f.line(2).Slope = 0.025F; // typed by the user
        f.line(4).Slope = 0.05F;
        ASSERT_EQ(f.solve(2, m).end, PathEnd::Completed);
        EXPECT_FLOAT_EQ(f.line(2).Slope, 0.025F);
        EXPECT_NE(f.line(4).Slope, 0.05F) << "designed again";
        f.expectSound(2);
        f.expectSound(4);

        f.line(2).Slope = 0.001F; // below the minimum slope: raised to it
        ASSERT_EQ(f.solve(2, m).end, PathEnd::Completed);
        EXPECT_FLOAT_EQ(f.line(2).Slope, f.t.DiaTab[model::finddia(f.t, f.line(2).Dia)].Mins);
    }
}

TEST(solvepath, escStopsTheWalkShowingReadyAndLeavesTheRestAsItWas)
{
    Network f;
    f.keyboard.escAtRead = 2; // while the second line is designed
    f.line(4).Slope = 0.123F;
    f.panel.setPBar(40);
    const design::PathResult r = f.solve(1);
    EXPECT_EQ(r.end, PathEnd::Cancelled);
    EXPECT_FALSE(r.cost.has_value());
    EXPECT_EQ(f.out.lastStatus(), "Ready");
    EXPECT_EQ(f.panel.PBar(), 0);
    EXPECT_EQ(f.panel.PLabel(), "");
    EXPECT_GT(f.line(1).Dia, 0);
    EXPECT_FLOAT_EQ(f.line(4).Slope, 0.123F);
    EXPECT_FLOAT_EQ(f.line(4).Dia, 0);
}

TEST(solvepath, aDesignFlowMoreThanOneLitreBelowThePeakFlowStopsTheWalk)
{
    for (const double below : {0.9, 1.1}) {
        Network f;
        f.calc(2).Qmax1 = static_cast<float>(f.calc(2).Qd + below);
        const design::PathResult r = f.solve(1);
        if (below < 1) {
            EXPECT_EQ(r.end, PathEnd::Completed);
            continue;
        }
        EXPECT_EQ(r.end, PathEnd::Stopped);
        EXPECT_EQ(f.out.boxes(), std::vector<std::string>{"Qmax(end) < Qmax(beg)2"});
        EXPECT_EQ(f.out.lastStatus(), "Ready");
        EXPECT_FLOAT_EQ(f.line(2).Dia, 0);
    }
}

TEST(solvepath, existingPipesKeepTheirDiameterAndSlope)
{
    Network f;
    f.line(2).Status = "E";
    f.line(2).Dia = 250;
    f.line(2).Slope = 0.0008F; // flatter than any minimum
    f.line(2).Slope2 = 0.0008F;
    ASSERT_EQ(f.solve(3).end, PathEnd::Completed);
    ASSERT_EQ(f.solve(1).end, PathEnd::Completed);
    EXPECT_FLOAT_EQ(f.line(2).Dia, 250);
    EXPECT_FLOAT_EQ(f.line(2).Slope, 0.0008F);
    EXPECT_FLOAT_EQ(f.line(2).InvUp, 109 - 1 - 0.25F); // from the ground
    EXPECT_FLOAT_EQ(f.line(2).InvDown, 107.70F);       // 107.702 to centimetres
    f.expectSound(4);
}

// A line the line design can give no table diameter is reported at the head
// of the line, and the walk goes on; inside its slope design the same ends
// the path design, and the lines below keep what they had.
TEST(solvepath, aLineWithoutTableDiameterIsReportedAndEndsThePathInsideItsSlopeDesign)
{
    Network f;
    f.line(2).Status = "F"; // a forced diameter without its number
    const design::PathResult r = f.solve(1);
    EXPECT_EQ(r.end, PathEnd::Failed);
    const std::string beyond =
        "Error:Defined or calculated  diameter is greater than diameter data2";
    const std::string hd = "error  in line2  H/D calculation error ";
    EXPECT_EQ(f.out.boxes(), (std::vector<std::string>{hd, beyond, hd, beyond}));
    EXPECT_GT(f.line(1).Dia, 0);
    EXPECT_FLOAT_EQ(f.line(4).Dia, 0);
}

// A step whose arithmetic has no value for a line (its slope design on a
// line of length 0) is skipped with a log line naming the line; the walk
// goes on below it.
TEST(solvepath, skipsTheSlopeDesignOfALineWithoutLength)
{
    Network f;
    f.line(2).Length = 0;
    ASSERT_EQ(f.solve(3).end, PathEnd::Completed);
    ASSERT_EQ(f.solve(1).end, PathEnd::Completed);
    const std::vector<std::string> logs = f.out.logs();
    ASSERT_EQ(logs.size(), 1U);
    EXPECT_EQ(logs[0], "Slope design of line 2 skipped: length 0");
    EXPECT_EQ(f.out.items()[0].line, 2);
    EXPECT_FLOAT_EQ(f.line(2).InvDown, f.line(2).InvUp);
    f.expectSound(4);
}

TEST(solvepath, aWaterSystemGetsGroundFollowingInvertsOnly)
{
    Network f;
    f.st.SysType = 3;
    f.line(2).Dia = 300;
    f.line(2).Status = "S";
    f.line(2).Slope = 0.004F;
    f.line(1).Dia = 200;
    f.line(4).Dia = 300;
    const design::PathResult r = f.solve(2); // from the first line of its path
    EXPECT_EQ(r.end, PathEnd::Completed);
    EXPECT_FALSE(r.cost.has_value());
    EXPECT_FLOAT_EQ(f.line(1).InvUp, 110 - 1 - 0.2F);
    EXPECT_FLOAT_EQ(f.line(1).InvDown, 109 - 1 - 0.2F);
    EXPECT_FLOAT_EQ(f.line(1).Slope, 0.02F); // the ground slope to four decimals
    EXPECT_FLOAT_EQ(f.line(2).InvUp, f.line(1).InvDown);
    EXPECT_FLOAT_EQ(f.line(2).InvDown, f.line(2).InvUp - 0.24F); // given slope
    EXPECT_FLOAT_EQ(f.line(4).Slope, 0.01F);
    EXPECT_EQ(f.link(1).Mark, 1) << "laid by the run: the lines no walk lays are named after it";
    EXPECT_FLOAT_EQ(f.line(1).Dia, 200);
}

} // namespace

namespace {

TEST(solvepath, aPipesStrategyIsGivenToEveryLineBelowIt)
{
    Network f;
    ASSERT_EQ(f.solve(3).end, PathEnd::Completed);
    ASSERT_EQ(f.solve(1).end, PathEnd::Completed);
    const std::int32_t side = f.line(3).DiaSel;
    f.line(2).DiaSel = 4;
    ASSERT_EQ(f.solve(2, PathMode::Strategy).end, PathEnd::Completed);
    EXPECT_EQ(f.line(2).DiaSel, 4);
    EXPECT_EQ(f.line(4).DiaSel, 4);
    EXPECT_EQ(f.line(3).DiaSel, side);
    f.expectSound(2);
    f.expectSound(4);
}

TEST(solvepath, largerRaisesSlopesToTheLargerDiametersFitAndSparesSLines)
{
    Network f;
    ASSERT_EQ(f.solve(3).end, PathEnd::Completed);
    ASSERT_EQ(f.solve(1).end, PathEnd::Completed);
    f.line(4).Status = "S      "; // its own slope
    f.line(4).Slope = 0.0001F;
    const design::SlopeFit fit = design::MinSlopeFit2(f.t, 2);
    ASSERT_EQ(f.solve(2, PathMode::Larger).end, PathEnd::Completed);
    if (fit.slope && fit.stepped) {
        EXPECT_GE(f.line(2).Slope + 1e-7, *fit.slope + 0.001);
    }
    EXPECT_GE(f.line(4).Slope + 1e-7, design::minslope(f.t, f.st, 4));
    EXPECT_LT(f.line(4).Slope, 0.01) << "an S line keeps its slope apart from the minimum";
}

// Line 2 below an existing pipe: the slope steps left it at a slope its
// last line design had not seen, and its velocity at the average flow was
// half the velocity its pipe gives (the minimum-velocity step renews the
// velocities at the design and peak flows only); "Qsolve" on the unchanged
// design then moved it. Each line now ends with the velocities of the pipe
// it was laid with.
TEST(solvepath, eachLineEndsWithTheVelocitiesOfThePipeItWasLaidWith)
{
    PathFixture f(2);
    f.st.DiaSelect = 1;
    f.st.LPCD2 = 150;
    f.st.Connect2 = 100;
    f.lay(1, 50, 101, 100, 80);
    f.lay(2, 60, 100, 99.9F);
    f.drain(1, 2);
    f.line(1).Status = "E";
    f.line(1).Dia = 400;
    f.line(1).Slope = f.line(1).Slope2 = 0.003F;
    f.calc(1).Pop2Tot = 500;
    f.calc(2).Pop2Tot = 1000;
    f.path(1, {1, 2});
    f.flows();
    ASSERT_EQ(f.solve(1).end, PathEnd::Completed);
    const model::SewerLine& l = f.line(2);
    const model::LineCalc& c = f.calc(2);
    EXPECT_FLOAT_EQ(c.Vd, *design::lineparOf(f.t, f.st, c.Qd, 2, l.Slope, l.Dia).velocity);
    EXPECT_FLOAT_EQ(c.Vavg2, *design::lineparOf(f.t, f.st, c.Qavg2, 2, l.Slope, l.Dia).velocity);
}

} // namespace
