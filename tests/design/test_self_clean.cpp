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

// Flow (l/s) of a 300 mm pipe with n 0.013 on `slope` at wetted angle theta.
double partFullFlow(double theta, double slope)
{
    const double r = 0.15;
    const double area = r * r * (theta - std::sin(theta)) / 2;
    const double radius = r * (theta - std::sin(theta)) / 2 / theta;
    return area * std::pow(radius, 2.0 / 3) * std::sqrt(slope) / 0.013 * 1000;
}

// A part-full pipe carries at most 1.0757 times its full flow. Between the
// full flow and that, Newton steps from pi used to leave the circle and give a
// meaningless slope; above it they gave one with "not overloaded".
TEST(SelfClean, solvesEveryFlowADepthCarriesAndCallsTheRestOverloaded)
{
    const double qf = design::fullCapacity(300, 0.0005F, 0.013F); // 21.6 l/s
    const std::pair<double, bool> cases[] = {
        {0.2, true},  {0.5, true},   {0.95, true}, {1.02, true},
        {1.07, true}, {1.08, false}, {1.2, false}, {1.5, false}, // still below the capacity at Mins
    };
    for (const auto& [ratio, carried] : cases) {
        CleanFixture f;
        f.line(1).Slope = 0.0005F;
        f.line(1).Slope2 = 0.0005F;
        f.calc(1).Qmax1 = static_cast<float>(ratio * qf);
        const design::SelfCleanResult r = design::SelfClean(f.t, f.st, 1);
        EXPECT_EQ(r.overloaded, !carried) << ratio;
        ASSERT_EQ(r.slope.has_value(), carried) << ratio;
        if (!carried)
            continue;
        // The slope is Mins / (1 - sin t / t) at the angle t that carries Qmax1.
        double lo = 0;
        double hi = design::kThetaMostFlow;
        for (int k = 0; k < 200; ++k)
            (partFullFlow((lo + hi) / 2, 0.0005) < f.calc(1).Qmax1 ? lo : hi) = (lo + hi) / 2;
        EXPECT_NEAR(*r.slope, 0.003 / (1 - std::sin(lo) / lo), 2e-3 * *r.slope) << ratio;
    }
}

TEST(solveWettedAngle, staysInsideTheCircleAndFindsTheSmallerAngle)
{
    const double qf = design::fullCapacity(300, 0.0005, 0.013) / 1000;
    for (const double ratio : {0.01, 0.3, 0.99, 1.0, 1.03, 1.0757, 1.08, 3.0}) {
        const design::WettedAngle w = design::solveWettedAngle(ratio * qf, 0.15, 0.013, 0.0005, 40);
        EXPECT_GT(w.theta, 0) << ratio;
        EXPECT_LE(w.theta, design::kThetaMostFlow + 1e-3) << ratio;
        EXPECT_EQ(w.converged, ratio <= 1.0757) << ratio;
        if (w.converged) {
            EXPECT_NEAR(partFullFlow(w.theta, 0.0005), ratio * qf * 1000, 0.002 * qf * 1000)
                << ratio;
        }
    }
    EXPECT_FALSE(design::solveWettedAngle(-0.01, 0.15, 0.013, 0.0005, 40).converged);
    EXPECT_FALSE(design::solveWettedAngle(0.01, 0.15, 0.013, 0, 40).converged);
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

// The angle stays within the circle: an existing line solved at a second slope
// too flat for the flow runs full; a negative flow has no angle.
TEST(pflowat, neverGivesAnAngleOutsideTheCircle)
{
    CleanFixture f;
    f.line(1).Status = "E";
    f.line(1).Slope2 = 0.0005F; // a third of the capacity at Slope 0.005
    const design::PartialFlow r = design::pflowat(f.t, f.st, 0.6 * 74.9, 1);
    ASSERT_TRUE(r.theta.has_value());
    EXPECT_DOUBLE_EQ(*r.theta, design::kThetaSurcharged);
    EXPECT_FALSE(design::pflowat(f.t, f.st, -5, 1).theta.has_value());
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
