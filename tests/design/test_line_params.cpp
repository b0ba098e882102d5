#include "design/capacity.h"
#include "design/hydraulics.h"
#include "design/line_params.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using designtest::Fixture;

struct ParFixture : Fixture {
    ParFixture()
    {
        table({{200, 0.004F, 0.014F}, {300, 0.003F, 0.013F}, {400, 0.002F, 0.012F}});
        t.DiaTab[0].n = 0.011F;
        line(1).Dia = 300;
        line(1).Slope = 0.003F;
    }
};

TEST(linepar, givesVelocityAndFillingOfAnOrdinaryLine)
{
    // 300 mm at 0.003, n 0.013: Qf = 52.965 l/s, Vf = 0.7493 m/s.
    const std::pair<double, double> cases[] = {{10, 0.57489}, {20, 0.69963}, {26.48, 0.75033}};
    for (const auto& [q, v] : cases) {
        ParFixture f;
        const design::LinePar r = design::linepar(f.t, f.st, q, 1, 0.003F, 300);
        ASSERT_TRUE(r.velocity.has_value()) << q;
        EXPECT_NEAR(*r.velocity, v, 5e-5) << q;
        EXPECT_DOUBLE_EQ(r.flow, q);
        EXPECT_DOUBLE_EQ(r.dia, 300);
        EXPECT_FLOAT_EQ(r.n, 0.013F);
    }
    ParFixture f;
    const design::LinePar r = design::linepar(f.t, f.st, 26.48, 1, 0.003F, 300);
    EXPECT_NEAR(*r.filling, 0.49992, 5e-5);
    EXPECT_NEAR(*r.velocity, 0.7503, 5e-5);

    // A trickle sits below the depth where the fitted velocity curve turns
    // negative: its velocity is 0, not -0.1 m/s.
    ParFixture g;
    const design::LinePar trickle = design::linepar(g.t, g.st, 1e-6, 1, 0.003F, 300);
    ASSERT_TRUE(trickle.velocity.has_value());
    EXPECT_EQ(*trickle.velocity, 0.0);
}

TEST(linepar, fullLineGetsTheFullFlowSlopeAndVelocityOnly)
{
    ParFixture f;
    f.line(1).Status = "F";
    f.line(1).Dia = 200;
    f.calc(1).Qd = 20;
    f.calc(1).Qavg2 = 5;
    f.calc(1).Vavg2 = 0.3F;
    // Qf at unit slope 328.0 l/s; 10000 x (20 / 328)^2 = 37.2 -> 0.0037 + 0.0001.
    const design::LinePar r = design::linepar(f.t, f.st, f.calc(1).Qavg2, 1, 0.01, 300);
    design::storeLinePar(r, f.calc(1).Qavg2, f.calc(1).Vavg2);
    EXPECT_FLOAT_EQ(f.line(1).Slope, 0.0038F);
    EXPECT_NEAR(f.calc(1).Vd, 0.637, 5e-4);
    EXPECT_FLOAT_EQ(f.calc(1).Qavg2, 20); // the flow slot gets Qd
    EXPECT_FLOAT_EQ(f.calc(1).Vavg2, 0.3F);
    EXPECT_FALSE(r.filling.has_value());
    EXPECT_DOUBLE_EQ(r.dia, 200);
}

// A full line of diameter 0 has no capacity: nothing is written, no division by zero.
TEST(linepar, fullLineOfDiameterZeroWritesNothing)
{
    ParFixture f;
    f.line(1).Status = "F";
    f.line(1).Dia = 0;
    f.line(1).Slope = 0.005F;
    f.calc(1).Qd = 20;
    f.calc(1).Vd = 0.4F;
    const design::LinePar r = design::linepar(f.t, f.st, 20, 1, 0.005, 0);
    EXPECT_FLOAT_EQ(f.line(1).Slope, 0.005F);
    EXPECT_FLOAT_EQ(f.calc(1).Vd, 0.4F);
    EXPECT_FALSE(r.velocity.has_value());
}

TEST(linepar, existingLineUsesItsOwnDiameterAndSecondSlope)
{
    ParFixture f;
    f.line(1).Status = "E";
    f.line(1).Slope2 = 0.003F;
    f.line(1).Slope = 0.02F;
    const design::LinePar r = design::linepar(f.t, f.st, 26.48, 1, 0.01, 400);
    EXPECT_DOUBLE_EQ(r.dia, 300);
    EXPECT_NEAR(*r.velocity, 0.7503, 5e-5);

    f.line(1).Status = "EF"; // full-pipe velocity, filling still from the curve
    const design::LinePar full = design::linepar(f.t, f.st, 26.48, 1, 0.01, 400);
    EXPECT_NEAR(*full.velocity, 0.74931, 5e-5);
    EXPECT_NEAR(*full.filling, 0.49992, 5e-5);
}

TEST(linepar, takesTheManningNByKindOfLine)
{
    struct Case {
        const char* status;
        float dia;
        float n;
    };
    const Case cases[] = {
        {"N0.035", 300, 0.035F}, {"EN0.035", 300, 0.013F}, {"N0.045", 300, 0.013F},
        {"EN.015", 300, 0.015F}, {"E", 300, 0.013F},       {"", 300, 0.013F},
        {"", 250, 0.013F},       {"", 500, 0.011F},        {"N0.01", 400, 0.01F},
    };
    for (const auto& c : cases) {
        ParFixture f;
        f.line(1).Status = c.status;
        f.line(1).Dia = c.dia;
        f.line(1).Slope2 = 0.003F;
        EXPECT_FLOAT_EQ(design::linepar(f.t, f.st, 10, 1, 0.003, c.dia).n, c.n)
            << c.status << " " << c.dia;
    }
    ParFixture f;
    f.t.DiaTab[0].n = 0;
    EXPECT_FLOAT_EQ(design::linepar(f.t, f.st, 10, 1, 0.003, 500).n, 0.013F);
    // slope not positive: n 0 stays
    EXPECT_FLOAT_EQ(design::linepar(f.t, f.st, 10, 1, 0.0, 500).n, 0.0F);
}

// A flow at or above the full-pipe capacity surcharges the pipe: it runs
// full at the flow over its section (it used to get no velocity, and a
// line that could not carry its flow showed 0 m/s), without a filling.
TEST(linepar, givesAFlowThePipeCannotCarryTheVelocityOfThePipeRunningFull)
{
    const double qf = design::fullCapacity(300, 0.003F, 0.013F);
    struct Case {
        double q;
        double slope;
        double dia;
        std::optional<double> velocity;
    };
    const Case cases[] = {
        {10, 0.0, 300, {}},
        {10, -0.001, 300, {}},
        {0, 0.003, 300, {}},
        {qf * 1.01, 0.003, 300, qf * 1.01 / (model::kPi * 0.0225) / 1000},
        // exactly full: surcharged, not a division by zero
        {qf, 0.003, 300, qf / (model::kPi * 0.0225) / 1000},
        {10, 0.003, 0, {}}, // no section to run full
    };
    for (const Case& c : cases) {
        ParFixture f;
        const design::LinePar r = design::linepar(f.t, f.st, c.q, 1, c.slope, c.dia);
        EXPECT_EQ(r.velocity.has_value(), c.velocity.has_value()) << c.q << " at " << c.slope;
        if (c.velocity && r.velocity) {
            EXPECT_NEAR(*r.velocity, *c.velocity, 1e-9) << c.q;
        }
        EXPECT_FALSE(r.filling.has_value()) << c.q << " at " << c.slope;
    }
}

TEST(linepar, appliesTheDepthFactorOfNWhenNIsVariable)
{
    ParFixture plain;
    const design::LinePar a = design::linepar(plain.t, plain.st, 10, 1, 0.003, 300);
    for (const char* on : {"y", "Y"}) {
        ParFixture f;
        f.st.nVariable = on;
        const design::LinePar b = design::linepar(f.t, f.st, 10, 1, 0.003, 300);
        EXPECT_NEAR(*b.velocity, *a.velocity * design::depthFactor(*a.filling), 1e-12) << on;
    }
    ParFixture off;
    off.st.nVariable = "N";
    EXPECT_DOUBLE_EQ(*design::linepar(off.t, off.st, 10, 1, 0.003, 300).velocity, *a.velocity);
    EXPECT_NEAR(design::depthFactor(0.0), 0.830, 5e-4);
    EXPECT_NEAR(design::depthFactor(1.0), 1.0000145, 1e-7);
    EXPECT_NEAR(design::depthFactor(0.3), 0.7815, 1e-3);
}

} // namespace
