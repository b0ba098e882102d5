#include "design/capacity.h"
#include "design/hydraulics.h"
#include "design/self_clean.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using designtest::Fixture;

// A 300 mm line at 0.005 with the 300 mm row's minimum slope 0.003, n 0.013.
struct CleanFixture : Fixture {
    CleanFixture()
    {
        table({{200, 0.004F}, {300, 0.003F}});
        line(1).Dia = 300;
        line(1).Slope = 0.005F;
        line(1).Slope2 = 0.004F;
        calc(1).Qmax1 = 10;
    }
};

TEST(SelfClean, scalesTheMinimumSlopeByTheHydraulicRadiusAtThePeakFlow)
{
    CleanFixture f;
    const design::SelfCleanResult r = design::SelfClean(f.t, f.st, 1);
    ASSERT_TRUE(r.slope.has_value());
    EXPECT_NEAR(*r.slope, 0.0049723, 5e-8);
    EXPECT_FALSE(r.overloaded);

    CleanFixture existing; // an existing line is solved at its second slope
    existing.line(1).Status = "E";
    existing.line(1).Slope = 0.001F;
    existing.line(1).Slope2 = 0.005F;
    EXPECT_NEAR(*design::SelfClean(existing.t, existing.st, 1).slope, 0.0049723, 5e-8);

    CleanFixture varying; // n varying with depth gives a smaller flow, a larger slope
    varying.st.nVariable = "Y";
    EXPECT_GT(*design::SelfClean(varying.t, varying.st, 1).slope, *r.slope);
}

TEST(SelfClean, hasNoSlopeWithoutPeakFlowOrSecondSlope)
{
    CleanFixture f;
    f.calc(1).Qmax1 = 0;
    EXPECT_FALSE(design::SelfClean(f.t, f.st, 1).slope.has_value());
    CleanFixture g;
    g.line(1).Slope2 = 0;
    EXPECT_FALSE(design::SelfClean(g.t, g.st, 1).slope.has_value());
}

// An overloaded line is reported by the result (it used to set the cancel flag).
TEST(SelfClean, reportsALineOverloadedAtTheMinimumSlope)
{
    CleanFixture f;
    f.calc(1).Qmax1 = 60; // capacity at 0.003: 52.96 l/s
    const design::SelfCleanResult r = design::SelfClean(f.t, f.st, 1);
    EXPECT_TRUE(r.overloaded);
    EXPECT_NEAR(*r.slope, 0.003, 1e-9);
}

// No depth carries a flow above the line's capacity at its slope: the solve
// stops at its step limit and reports the overload.
TEST(SelfClean, stopsASolveWithoutRoot)
{
    CleanFixture f;
    f.line(1).Slope = 0.001F; // capacity 30.6 l/s
    f.calc(1).Qmax1 = 50;
    const design::SelfCleanResult r = design::SelfClean(f.t, f.st, 1);
    EXPECT_TRUE(r.overloaded);
    EXPECT_FALSE(r.slope.has_value());
}

TEST(pflowat, solvesTheWettedAngleAndCutsModestOverloads)
{
    CleanFixture f;
    const double qf = design::fullCapacity(300, 0.005F, 0.013F);
    const double qfRounded = std::floor(qf * 100) / 100;

    const design::PartialFlow half = design::pflowat(f.t, f.st, qf / 2, 1);
    EXPECT_NEAR(*half.theta, 3.14159, 1e-3);
    EXPECT_DOUBLE_EQ(*half.factor, 1.0);

    EXPECT_DOUBLE_EQ(*design::pflowat(f.t, f.st, qfRounded, 1).theta, 6.27);
    EXPECT_DOUBLE_EQ(*design::pflowat(f.t, f.st, qfRounded * 1.2, 1).theta, 6.27);
    const design::PartialFlow nearly = design::pflowat(f.t, f.st, qfRounded * 0.998, 1);
    EXPECT_DOUBLE_EQ(*nearly.theta, 6.25);
    EXPECT_FALSE(nearly.factor.has_value());

    const double full = design::solveWettedAngle(qfRounded / 1000, 0.15, 0.013F, 0.005F, 40).theta;
    EXPECT_DOUBLE_EQ(*design::pflowat(f.t, f.st, qfRounded * 1.05, 1).theta, full);

    f.line(1).Slope = 0;
    EXPECT_FALSE(design::pflowat(f.t, f.st, 10, 1).theta.has_value());
}

TEST(pflowat, handsBackTheRoundedDepthFactorOfN)
{
    CleanFixture f;
    f.st.nVariable = "Y";
    const design::PartialFlow r = design::pflowat(f.t, f.st, 10, 1);
    ASSERT_TRUE(r.factor.has_value());
    EXPECT_DOUBLE_EQ(*r.factor, std::nearbyint(*r.factor * 1000) / 1000);
    EXPECT_GT(*r.factor, 0.75);
    EXPECT_LT(*r.factor, 1.0);
}

} // namespace
