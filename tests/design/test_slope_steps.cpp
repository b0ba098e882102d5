// The slope design of one line on its own: the first slope by strategy
// margin, the trials of the smaller pipe and the depth limits of the trials,
// then the corrections for maximum velocity, excess depth and minimum
// velocity, each as the path design runs it on the line in hand.
#include "design/capacity.h"
#include "design/inverts.h"
#include "design/line_params.h"
#include "design/min_slope.h"
#include "design/slope_corrections.h"
#include "design/slope_trials.h"
#include "path_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using design::PathMode;
using design::StepEnd;
using designtest::PathFixture;

// Line 2, 100 m on ground falling 100 -> 99 (0.01), 300 mm, below line 1 of
// 300 mm ending at its start invert; no design flow; one 300 mm table row
// with the minimum slope 0.001, so the line design keeps the pipe.
struct FirstSlopeFixture : PathFixture {
    explicit FirstSlopeFixture(float invUp, float grUp = 100, float grDown = 99)
    {
        table({{300, 0.001F}});
        st.MhHeadloss = 0;
        lay(2, 100, grUp, grDown);
        drain(1, 2);
        line(1).Dia = 300;
        line(1).InvDown = invUp;
        line(2).Dia = 300;
        line(2).InvUp = invUp;
        flows();
    }
};

// sc is the slope that brings the crown back to 1 m below the downstream
// ground; it is taken unless it exceeds the ground slope by more than 0.01 / s.
TEST(firstSlope, followsTheCoverOrTheGroundByTheStrategysMargin)
{
    struct Case {
        int s;
        double beyondGround; // sc - g
        double slope;
    };
    const Case cases[] = {
        {2, 0.006, 0.01},                                           // 0.006 > 0.005: the ground
        {1, 0.006, 0.016},                                          // 0.006 < 0.01: sc
        {5, 0.0019, 0.0119}, {5, 0.0021, 0.01}, {3, -0.004, 0.006}, // flatter than the ground: sc
    };
    for (const Case& c : cases) {
        FirstSlopeFixture f(static_cast<float>(99 - 1 - 0.3 + (0.01 + c.beyondGround) * 100));
        design::PathWalk w = f.walk(PathMode::Larger, 0, c.s); // the first slope alone
        ASSERT_EQ(design::firstSlope(w, 2), StepEnd::Go);
        EXPECT_NEAR(f.line(2).Slope, c.slope, 1e-6) << c.s << " " << c.beyondGround;
        // Following the ground, the finish lowers the line: a drop at its start.
        design::finishLine(f.ctx(), 2, false);
        const double drop = f.line(1).InvDown - f.line(2).InvUp;
        EXPECT_EQ(drop > 0.01, c.slope == 0.01 && c.beyondGround > 0) << c.s << " " << drop;
    }

    // An upstream invert 3 m deep under flat ground: sc is negative; the
    // minimum slope is taken.
    FirstSlopeFixture flat(96.7F, 100, 100);
    design::PathWalk w = flat.walk(PathMode::Larger, 0, 3);
    ASSERT_EQ(design::firstSlope(w, 2), StepEnd::Go);
    EXPECT_FLOAT_EQ(flat.line(2).Slope, 0.001F);
    EXPECT_TRUE(flat.out.items().empty());

    // Ground steeper than 0.5 is shown to two decimals; a ground level of 0
    // at one end is named as the cause (a box once showed "Gr-Slope=
    // 1.26616153919739" and left the user to find the missing level text).
    const struct {
        float grUp;
        float grDown;
        const char* box;
    } steepCases[] = {
        {100, 40, "Gr-Slope= 0.6"},
        {100, 33.3838F, "Gr-Slope= 0.67"},
        {100, 0,
         "Gr-Slope= 1 (ground level 0 at its downstream end: put a GELV text there and run "
         "Gelv)"},
    };
    for (const auto& c : steepCases) {
        FirstSlopeFixture steep(98.7F, c.grUp, c.grDown);
        design::PathWalk ws = steep.walk(PathMode::Larger, 0, 3);
        ASSERT_EQ(design::firstSlope(ws, 2), StepEnd::Go);
        EXPECT_EQ(steep.out.boxes(), std::vector<std::string>{c.box});
    }
}

// The trials: the next smaller pipe at the slope it needs for the design
// flow (fitted slope + 0.001), then, with no smaller pipe left, 0.001 steeper
// per trial while the line stays within the strategy's margins; a trial
// that deepens the line too fast falls back to the ground slope's pipe at the
// slope it began with.
TEST(firstSlope, triesTheSmallerPipeWithinTheStrategysMargins)
{
    const double fit250 = *design::fittedSlope(55, 250, 0.8, 0.013); // 0.0105
    struct Case {
        int s;
        float dia;
        double slope;
    };
    const Case cases[] = {
        {1, 250, fit250 + 0.003}, // three trials: the 250 mm pipe, then twice 0.001 steeper
        {5, 300, fit250 + 0.001}, // the second trial deepens by 0.2 m > 0.15 m
    };
    for (const Case& c : cases) {
        PathFixture f(1);
        f.table({{250, 0.0035F}, {300, 0.003F}, {400, 0.002F}});
        f.lay(1, 80, 100, 99.2F, 55); // at the ground slope 0.01 the 250 mm pipe fills to 0.82
        f.path(1, {1});
        f.flows();
        f.line(1).Dia = 300;
        f.line(1).InvUp = 98.7F;
        design::PathWalk w = f.walk(PathMode::Network, 0, c.s);
        ASSERT_EQ(design::firstSlope(w, 1), StepEnd::Go);
        EXPECT_FLOAT_EQ(f.line(1).Dia, c.dia) << c.s;
        EXPECT_NEAR(f.line(1).Slope, c.slope, 1e-6) << c.s;
    }
}

// No trial where the line lies 5 / s + 2 m deep downstream or more; from 5 m
// on a trial designs the line without trying the smaller pipe.
TEST(firstSlope, theTrialsDepthLimitFollowsTheStrategy)
{
    struct Case {
        int s;
        float
            invUp; // at the minimum slope 0.004 of the 200 mm pipe: 4.7 m or 5.2 m deep downstream
        double slope;
    };
    const Case cases[] = {
        {2, 95.2F, 0.004}, // 4.7 >= 4.5: no trial
        {1, 95.2F, 0.007}, // 4.7 < 7: three trials, each 0.001 steeper (no smaller pipe)
        {1, 94.7F, 0.004}, // 5.2 m: trials without the smaller pipe
    };
    for (const Case& c : cases) {
        PathFixture f(2);
        f.st.MhHeadloss = 0;
        f.lay(2, 100, 100, 99.5F);
        f.drain(1, 2);
        f.line(1).Dia = 200;
        f.line(1).InvDown = c.invUp;
        f.line(2).Dia = 200;
        f.line(2).InvUp = c.invUp;
        f.flows();
        design::PathWalk w = f.walk(PathMode::Network, 0, c.s);
        ASSERT_EQ(design::firstSlope(w, 2), StepEnd::Go);
        EXPECT_NEAR(f.line(2).Slope, c.slope, 1e-6) << c.s << " " << c.invUp;
        EXPECT_FLOAT_EQ(f.line(2).Dia, 200);
    }
}

// A 300 mm line carrying 45 l/s at 0.02, 100 m long; its crown 1 m below the
// downstream ground at slope 0.005, so only the velocity steps act.
struct CorrectionFixture : PathFixture {
    CorrectionFixture(float maxVel, float flow = 45, float slope = 0.02F, float invUp = 99.2F)
        : PathFixture(1)
    {
        table({{200, 0.004F}, {300, 0.003F, 0.013F, 0.8F, maxVel}, {400, 0.002F}});
        lay(1, 100, 101, 100, flow);
        path(1, {1});
        flows();
        line(1).Dia = 300;
        line(1).Slope = slope;
        line(1).InvUp = invUp;
    }
    StepEnd correct(int s = 3)
    {
        design::PathWalk w = walk(PathMode::Network, 0, s);
        return design::correctSlope(w, 1);
    }
};

TEST(correctSlope, flattensAFastLineUntilItFitsOrReachesItsMinimumSlope)
{
    struct Case {
        float maxVel;
        const char* status;
        model::Calculation mode;
        double slope;
    };
    using model::Calculation;
    const Case cases[] = {
        {1.0F, "", Calculation::Design, 0.005},  // full-pipe velocity 0.97 at 0.005
        {0.5F, "", Calculation::Design, 0.003},  // the minimum slope of 300 mm
        {0.5F, "E", Calculation::Design, 0.02},  // an existing line keeps its slope
        {0.5F, "S", Calculation::Design, 0.02},  // a given slope too
        {0.5F, "", Calculation::Simulate, 0.02}, // and every slope in simulation
    };
    for (const Case& c : cases) {
        CorrectionFixture f(c.maxVel);
        f.mode = c.mode;
        f.line(1).Status = c.status;
        f.line(1).Slope2 = 0.02F;
        ASSERT_EQ(f.correct(), StepEnd::Go);
        EXPECT_NEAR(f.line(1).Slope, c.slope, 1e-6) << c.maxVel << c.status;
        EXPECT_FLOAT_EQ(f.line(1).Dia, 300) << c.maxVel << c.status;
        EXPECT_FLOAT_EQ(f.line(1).InvDown, f.line(1).InvUp - f.line(1).Slope * 100);
    }
}

// A line deeper than its cover needs downstream is flattened by 0.001 per
// pass; when a pass makes the line design take the 400 mm pipe, the slope is
// raised by 0.8 / 400 and the 300 mm pipe comes back.
TEST(correctSlope, flattensADeepLineButNotAtThePriceOfALargerPipe)
{
    struct Case {
        float flow;
        double slope;
    };
    const Case cases[] = {
        {45, 0.003}, // down to the minimum slope, still 0.3 m deeper than needed
        {50, 0.005}, // 0.003 needs 400 mm: 0.003 + 0.002
    };
    for (const Case& c : cases) {
        CorrectionFixture f(3.0F, c.flow, 0.01F, 97.3F); // 1 m deeper than needed
        ASSERT_EQ(f.correct(), StepEnd::Go);
        EXPECT_NEAR(f.line(1).Slope, c.slope, 1e-6) << c.flow;
        EXPECT_FLOAT_EQ(f.line(1).Dia, 300) << c.flow;
    }
    CorrectionFixture deep(3.0F, 45, 0.03F, 95.3F); // at most 20 passes
    ASSERT_EQ(deep.correct(), StepEnd::Go);
    EXPECT_NEAR(deep.line(1).Slope, 0.01, 1e-6);
}

// A line too slow while it flows deep enough is steepened: by 0.002 per pass
// when judged at its peak flow, by 0.001 when judged at its design flow
// (no peak flow), until it reaches the minimum velocity.
TEST(correctSlope, steepensASlowLineUntilItReachesTheMinimumVelocity)
{
    for (const std::int32_t qmaxOption : {0, 4}) {
        CorrectionFixture f(3.0F, 20, 0.0012F, 99.6F);
        f.table({{300, 0.001F}, {400, 0.001F}});
        f.st.QmaxOption = qmaxOption;
        f.st.MinVel = 0.8;
        f.st.MinHD = 0.3;
        f.flows();
        const bool peak = qmaxOption == 0;
        ASSERT_EQ(f.calc(1).Qmax1 > 0, peak);
        auto at = [&f](double slope) { return design::linepar(f.t, f.st, 20, 1, slope, 300); };
        ASSERT_GT(*at(0.0012).filling, 0.3);
        ASSERT_LT(*at(0.0012).velocity, 0.8);

        ASSERT_EQ(f.correct(), StepEnd::Go);
        const double step = peak ? 0.002 : 0.001;
        const double slope = f.line(1).Slope;
        const double steps = (slope - 0.0012) / step;
        EXPECT_GE(steps, 2 - 1e-3) << qmaxOption;
        EXPECT_NEAR(steps, std::nearbyint(steps), 1e-3) << qmaxOption;
        EXPECT_GE(*at(slope).velocity, 0.8) << qmaxOption;
        EXPECT_LT(*at(slope - step).velocity, 0.8) << qmaxOption;
        EXPECT_GT(*at(slope - step).filling, 0.3) << qmaxOption;
    }
}

// A minimum velocity out of reach: the loop ends after its passes and says so.
TEST(correctSlope, theMinimumVelocityLoopHasAPassLimit)
{
    CorrectionFixture f(300.0F, 45, 0.005F);
    f.st.MinVel = 100;
    f.st.MinHD = 0;
    ASSERT_EQ(f.correct(), StepEnd::Go);
    EXPECT_EQ(f.out.logs(), std::vector<std::string>{
                                "Minimum velocity of line 1 ended after 1000 steps of the slope"});
    EXPECT_NEAR(f.line(1).Slope, 0.005 + 2.0, 1e-3);
}

} // namespace
