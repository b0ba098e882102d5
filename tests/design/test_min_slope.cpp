/*
 * Tests two slope rules. minslope gives a line's minimum slope from the system type and design
 * flow. MinSlopeFit and MinSlopeFit2 try the next smaller or larger diameter row and give the
 * slope that row needs, at its maximum filling, to carry the design flow. Where no step is
 * possible, the fit returns the line's own diameter and slope.
 */
#include "design/min_slope.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using designtest::Fixture;

TEST(minslope, followsTheSystemType)
{
    struct Case {
        double sysType;
        float qd;
        double slope;
    };
    // System type 1 scales 0.00564 by Qd to the power -0.47, so a flow of 1 gives 0.00564 and a
    // flow of 0 gives 0; types 2 and 3 give 0.0005.
    const Case cases[] = {
        {0, 10, 0.002},  {1, 10, 0.00564 * std::pow(10.0, -0.47)},
        {1, 1, 0.00564}, {1, 0, 0.0},
        {2, 10, 0.0005}, {3, 10, 0.0005},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.table({{200, 0.003F}, {300, 0.002F}});
        f.st.SysType = c.sysType;
        f.line(1).Dia = 250;
        f.calc(1).Qd = c.qd;
        EXPECT_NEAR(design::minslope(f.t, f.st, 1), c.slope, 1e-9) << c.sysType << " " << c.qd;
    }
    // Worked value: 10^-0.47 is about 0.339, so a flow of 10 gives about 0.00191.
    EXPECT_NEAR(0.00564 * std::pow(10.0, -0.47), 0.00191, 5e-6);
}

// Line 2 below line 1; line 3 ends at the same node as line 1.
struct FitFixture : Fixture {
    // hd200 and hd250 are the maximum fillings of the 200 and 250 mm rows, the candidates of the
    // fits.
    FitFixture(float hd200, float hd250)
    {
        table({{200, 0.004F, 0.013F, hd200},
               {250, 0.003F, 0.013F, hd250},
               {300, 0.003F, 0.013F, 0.8F}});
        link(2).Up = 1;
        link(1).Join2 = 3;
        line(1).Dia = 200;
        // This slope of 0.004 is what the fit returns when no step is possible.
        line(2).Slope = 0.004F;
    }
};

TEST(MinSlopeFit, givesTheSlopeTheNeighbouringDiameterNeedsAtItsMaximumFilling)
{
    struct Case {
        bool larger;
        float dia;
        float qd;
        float hd200;
        float hd250;
        double fitDia;
        double slope;
    };
    // Lowering the 200 mm candidate's maximum filling from 0.75 to 0.6 raises the slope from
    // 0.0060 to 0.0097; the third case steps up to 250 mm.
    const Case cases[] = {
        {false, 250, 20, 0.75F, 0.8F, 200, 0.0060}, // 10000 S = 44.8 -> 45, + 15
        {false, 250, 20, 0.6F, 0.8F, 200, 0.0097},
        {true, 200, 30, 0.8F, 0.7F, 250, 0.0051},
    };
    for (const auto& c : cases) {
        FitFixture f(c.hd200, c.hd250);
        f.line(2).Dia = c.dia;
        f.calc(2).Qd = c.qd;
        const design::SlopeFit r =
            c.larger ? design::MinSlopeFit2(f.t, 2) : design::MinSlopeFit(f.ctx(), 2);
        EXPECT_TRUE(r.stepped);
        EXPECT_DOUBLE_EQ(r.dia, c.fitDia);
        ASSERT_TRUE(r.slope.has_value());
        EXPECT_NEAR(*r.slope, c.slope, 1e-12) << c.dia << " " << c.qd;
        EXPECT_FLOAT_EQ(r.n, 0.013F);
    }
}

TEST(MinSlopeFit, usesTheLinesOwnNForTheCandidate)
{
    FitFixture f(0.75F, 0.8F);
    f.line(2).Dia = 250;
    f.calc(2).Qd = 20;
    // The status's n replaces the table n for the candidate, in both the slope and the returned n.
    f.line(2).Status = "N0.012";
    const design::SlopeFit own = design::MinSlopeFit(f.ctx(), 2);
    EXPECT_NEAR(*own.slope, *design::fittedSlope(20, 200, 0.75F, 0.012F), 1e-12);
    EXPECT_FLOAT_EQ(own.n, 0.012F);
    // N0.05 is not taken: the slope stays the 0.0060 of the table n 0.013.
    f.line(2).Status = "N0.05";
    EXPECT_NEAR(*design::MinSlopeFit(f.ctx(), 2).slope, 0.0060, 1e-12);
}

TEST(MinSlopeFit, givesTheLinesOwnValuesWhereNoStepIsPossible)
{
    struct Case {
        const char* what;
        float dia;
        float upDia;
        float joinDia;
        float outerDia;
        bool fromWorkbook;
        float hd200;
    };
    // Each case blocks the step: the line is the smallest row or above the table, a line upstream,
    // joining or outer is as large, or the candidate's maximum filling is below 0.5.
    const Case cases[] = {
        {"smallest row", 200, 0, 0, 0, false, 0.8F},
        {"upstream as large", 250, 250, 0, 0, false, 0.8F},
        {"joining line as large", 250, 200, 250, 0, false, 0.8F},
        {"outer line as large", 250, 200, 0, 250, false, 0.8F},
        {"candidate HdMax below 0.5", 250, 0, 0, 0, false, 0.45F},
        {"above the table", 500, 0, 0, 0, false, 0.8F},
    };
    for (const auto& c : cases) {
        FitFixture f(c.hd200, 0.8F);
        f.line(2).Dia = c.dia;
        f.line(1).Dia = c.upDia;
        f.line(3).Dia = c.joinDia;
        model::resizeEmpty(f.t.OuterLines, 1);
        f.t.OuterLines[1].Dia = c.outerDia;
        f.link(1).OutUp = 1;
        f.fromWorkbook = c.fromWorkbook;
        f.calc(2).Qd = 20;
        const design::SlopeFit r = design::MinSlopeFit(f.ctx(), 2);
        EXPECT_FALSE(r.stepped) << c.what;
        EXPECT_DOUBLE_EQ(r.dia, c.dia) << c.what;
        EXPECT_NEAR(*r.slope, 0.004, 1e-9) << c.what;
    }
    // With fromWorkbook set, the 250 mm outer line no longer blocks the step.
    FitFixture spreadsheet(0.8F, 0.8F);
    spreadsheet.line(2).Dia = 250;
    model::resizeEmpty(spreadsheet.t.OuterLines, 1);
    spreadsheet.t.OuterLines[1].Dia = 250;
    spreadsheet.link(1).OutUp = 1;
    spreadsheet.fromWorkbook = true;
    spreadsheet.calc(2).Qd = 20;
    EXPECT_TRUE(design::MinSlopeFit(spreadsheet.ctx(), 2).stepped);

    // MinSlopeFit2 has no row above the largest, 300 mm.
    FitFixture largest(0.8F, 0.8F);
    largest.line(2).Dia = 300;
    largest.calc(2).Qd = 20;
    EXPECT_FALSE(design::MinSlopeFit2(largest.t, 2).stepped);
    // A maximum filling of exactly 0.5 still allows the step.
    FitFixture half(0.5F, 0.8F);
    half.line(2).Dia = 250;
    half.calc(2).Qd = 20;
    EXPECT_TRUE(design::MinSlopeFit(half.ctx(), 2).stepped);
}

TEST(MinSlopeFit, lineWithoutDesignFlowGetsTheCandidateAndNoSlope)
{
    FitFixture f(0.8F, 0.8F);
    f.line(2).Dia = 250;
    // Qd stays 0: the 200 mm candidate is still chosen, but no slope is computed.
    const design::SlopeFit r = design::MinSlopeFit(f.ctx(), 2);
    EXPECT_TRUE(r.stepped);
    EXPECT_DOUBLE_EQ(r.dia, 200);
    EXPECT_FALSE(r.slope.has_value());
}

// A candidate row without capacity (n 0) reports the failure instead of
// dividing by zero.
TEST(MinSlopeFit, candidateWithoutCapacityFails)
{
    FitFixture f(0.8F, 0.8F);
    f.t.DiaTab[2].n = 0;
    f.line(2).Dia = 250;
    f.calc(2).Qd = 20;
    const design::SlopeFit r = design::MinSlopeFit(f.ctx(), 2);
    // On failure the line keeps its own 250 mm diameter.
    EXPECT_TRUE(r.failed);
    EXPECT_DOUBLE_EQ(r.dia, 250);
}

} // namespace
