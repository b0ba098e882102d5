#include "design/capacity.h"
#include "design/line_flow.h"
#include "design/line_params.h"
#include "design/min_slope.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using design::LineEnd;
using designtest::Fixture;

// Storm data: 1000 / (CT + 10)^0.8 below 60 min, 2000 / (CT + 20) from 60 on;
// runoff coefficient 0.5, inlet time 10 min. Line 2 of 300 m below line 1,
// line 3 entering the same node as line 1; 10 ha of area 2 on line 2.
struct StormFixture : Fixture {
    StormFixture()
    {
        table({{200, 0.005F}, {300, 0.003F}, {400, 0.002F}, {600, 0.001F}, {1000, 0.0008F}});
        st.A1Coef = 1000;
        st.B1Coef = 0.8;
        st.C1Coef = 10;
        st.InterConTime = 60;
        st.A2Coef = 2000;
        st.B2Coef = 1;
        st.C2Coef = 20;
        st.MinConTime = 5;
        st.CValu = 0.5;
        st.InletTime = 10;
        st.AreaCoef = 1;
        st.LoadFactor = 1;
        st.LimitMaxPf = 5;
        mode = model::Calculation::Design;
        link(2).Up = 1;
        link(1).Join2 = 3;
        line(2).Length = 300;
        line(2).Slope = 0.005F;
        calc(2).Area2Tot = 10;
    }
    double stormFlow(double ct) { return 2.78 * 0.5 * design::intensity(st, ct) * 10; }
};

TEST(QCalc, withoutStormDataDesignsTheLineOnce)
{
    StormFixture f;
    f.st.B1Coef = 0;
    f.line(2).CT = 7;
    f.calc(2).Qsw = 3;
    f.calc(2).QaddTot = 5;
    EXPECT_EQ(design::QCalc(f.ctx(), 2, f.out).end, LineEnd::Done);
    EXPECT_FLOAT_EQ(f.line(2).CT, 7);
    EXPECT_FLOAT_EQ(f.calc(2).Qsw, 3);
    EXPECT_FLOAT_EQ(f.calc(2).Qd, 8); // from the flows of the line design
    EXPECT_FLOAT_EQ(f.line(2).Dia, 200);
}

TEST(QCalc, intensityCurveChangesRangeAtTheIntermediateTime)
{
    model::Settings st = StormFixture().st;
    EXPECT_NEAR(design::intensity(st, 20), 1000 / std::pow(30.0, 0.8), 1e-12);
    EXPECT_NEAR(design::intensity(st, 60), 2000 / 80.0, 1e-12);
}

TEST(QCalc, simulationKeepsTheGivenConcentrationTimeAndSumsTheStormDesignFlow)
{
    StormFixture f;
    f.mode = model::Calculation::Simulate;
    f.line(2).CT = 15;
    f.calc(2).QaddTot = 2;
    f.calc(1).Qinf2 = 0.5F; // passed on to line 2
    f.calc(2).Pop2Tot = 1000;
    f.calc(2).Qavg2 = 1;
    f.st.Connect2 = 100;
    f.st.PeakFactor2 = 2; // the given factor replaces the computed one
    EXPECT_EQ(design::QCalc(f.ctx(), 2, f.out).end, LineEnd::Done);
    EXPECT_FLOAT_EQ(f.line(2).CT, 15);
    const double qsw = f.stormFlow(15);
    EXPECT_NEAR(f.calc(2).Qsw, qsw, 1e-4);
    EXPECT_NEAR(f.calc(2).Qd, qsw + 2 * 1 + 0.5 + 2, 1e-4);
    EXPECT_DOUBLE_EQ(f.st.PeakFactor1, 1); // 0 repaired
}

TEST(QCalc, startsFromTheTimeAtTheUpstreamNode)
{
    struct Case {
        const char* status;
        float upCt;
        float upArea;
        float joinCt;
        double ct;
    };
    // A line of length 0 adds no travel time: its CT is the upstream time.
    const Case cases[] = {
        {"", 30, 4, 0, 30}, {"", 30, 0, 0, 10},     {"T12", 30, 4, 0, 12},
        {"T", 30, 4, 0, 5}, {"T12", 30, 4, 20, 20}, {"", 30, 4, 40, 40},
    };
    for (const auto& c : cases) {
        StormFixture f;
        f.line(2).Length = 0;
        f.line(2).Status = c.status;
        f.line(1).CT = c.upCt;
        f.calc(1).Area2Tot = c.upArea;
        f.line(3).CT = c.joinCt;
        EXPECT_EQ(design::QCalc(f.ctx(), 2, f.out).end, LineEnd::Done) << c.status;
        EXPECT_FLOAT_EQ(f.line(2).CT, static_cast<float>(c.ct)) << c.status << " " << c.upCt;
    }
}

TEST(QCalc, stormFlowIsAtLeastThatOfTheLinesEnteringTheNode)
{
    StormFixture f;
    f.line(2).Length = 0;
    f.line(2).CT = 20;
    f.mode = model::Calculation::Simulate;
    f.calc(3).Qsw = 5000; // beyond the last row
    EXPECT_EQ(design::QCalc(f.ctx(), 2, f.out).end, LineEnd::Overloaded);
    EXPECT_FLOAT_EQ(f.calc(2).Qsw, 5000);
}

TEST(QCalc, repairsTheIntermediateTimeInTheSettings)
{
    StormFixture f;
    f.st.InterConTime = 5;
    EXPECT_EQ(design::QCalc(f.ctx(), 2, f.out).end, LineEnd::Done);
    EXPECT_DOUBLE_EQ(f.st.InterConTime, 180);
}

// A failed line ends that line only. The failure used to be kept as the
// status text "Error", which left every later line with storm data at
// diameter 0, reported as done and without a word.
TEST(QCalc, failedLineDoesNotStopTheDesignOfTheLinesAfterIt)
{
    StormFixture f;
    f.st.C1Coef = -20;      // no intensity below 20 min: (CT - 20)^0.8
    f.line(1).Status = "T"; // from 0 min: the minimum 5 min
    f.calc(1).Area2Tot = 10;
    f.line(2).Status = "T30";
    f.calc(2).Area2Tot = 1;
    f.calc(2).Qd = 100; // the flows as the design run leaves them
    const design::LineReport first = design::QCalc(f.ctx(), 1, f.out);
    EXPECT_EQ(first.end, LineEnd::Failed);
    const design::LineReport next = design::QCalc(f.ctx(), 2, f.out);
    EXPECT_EQ(next.end, LineEnd::Done);
    EXPECT_GT(f.line(2).Dia, 0);
    EXPECT_GT(f.line(2).CT, 30);
    EXPECT_GT(f.calc(2).Qsw, 0);
    EXPECT_GT(f.calc(2).Vd, 0);
    EXPECT_EQ(f.reported(),
              (std::vector<std::string>{
                  "box 1: error no:5 in line # 1  check runoff data  press any key ",
                  "log 1: error no:5 in line # 1: rainfall intensity of the runoff data",
                  "status 0: Error"}));
}

TEST(QCalc, lowersTheSlopeOfAFastLineOnlyWhereAllowed)
{
    using model::Calculation;
    struct Case {
        const char* status;
        Calculation mode;
        bool lowered;
    };
    const Case cases[] = {{"", Calculation::Design, true},
                          {"S", Calculation::Design, false},
                          {"", Calculation::Simulate, false}};
    for (const auto& c : cases) {
        StormFixture f;
        for (auto& row : f.t.DiaTab)
            row.Maxvel = 0.1F;
        f.mode = c.mode;
        f.line(2).Status = c.status;
        f.line(2).Slope = 0.02F;
        f.calc(2).Area2Tot = 5; // the last row carries it down to its minimum slope
        f.calc(2).Qd = 450;     // the flows as the design run leaves them
        EXPECT_EQ(design::QCalc(f.ctx(), 2, f.out).end, LineEnd::Done) << c.status;
        const double steps = (0.02 - f.line(2).Slope) / 0.001;
        if (c.lowered) {
            // 0.001 per pass, every pass too fast, down to the minimum slope
            EXPECT_GE(steps, 1.0);
            EXPECT_NEAR(steps, std::nearbyint(steps), 1e-3);
            EXPECT_GE(f.line(2).Slope, static_cast<float>(design::minslope(f.t, f.st, 2)));
        } else {
            EXPECT_FLOAT_EQ(f.line(2).Slope, 0.02F) << c.status << static_cast<int>(c.mode);
        }
    }
}

// The velocity limit lowers a slope only down to the line's minimum slope; an
// existing line at its minimum used to be left 0.001 below it.
TEST(QCalc, slopeLoweringStopsAtTheMinimumSlope)
{
    StormFixture f;
    f.t.DiaTab[1].Maxvel = 0.1F;
    f.line(2).Status = "E";
    f.line(2).Dia = 200;
    f.line(2).Slope = 0.005F;
    f.line(2).Slope2 = 0.02F;
    f.calc(2).Area2Tot = 0.2F;
    EXPECT_EQ(design::QCalc(f.ctx(), 2, f.out).end, LineEnd::Done);
    EXPECT_GT(f.calc(2).Vd, 0.55F); // fast enough to be lowered after the first pass
    EXPECT_FLOAT_EQ(f.line(2).Slope, 0.005F);
}

// An existing line keeps its slope; its velocity above the maximum is
// reported once (the slope used to be lowered: 0.05 became 0.048).
TEST(QCalc, existingLineKeepsItsSlopeAndItsExcessVelocityIsReported)
{
    StormFixture f;
    for (auto& row : f.t.DiaTab)
        row.Maxvel = 0.1F;
    f.line(2).Status = "E";
    f.line(2).Dia = 200;
    f.line(2).Slope = 0.05F;
    f.line(2).Slope2 = 0.05F;
    f.calc(2).Area2Tot = 0.2F;
    EXPECT_EQ(design::QCalc(f.ctx(), 2, f.out).end, LineEnd::Done);
    EXPECT_FLOAT_EQ(f.line(2).Slope, 0.05F);
    const std::vector<std::string> logs = f.out.logs();
    ASSERT_EQ(logs.size(), 1U);
    EXPECT_EQ(logs[0].rfind("Existing line 2: velocity ", 0), 0U) << logs[0];
    EXPECT_NE(logs[0].find(" m/s above the maximum velocity 0.1 m/s"), std::string::npos);
}

// One line design sizes the line for the design flow before the pass; the
// pass's storm flow used to overload that pipe and leave it "Done" with
// velocity 0. The line is sized again; one that no row can carry is reported.
TEST(QCalc, stormFlowThatOverloadsTheChosenPipeSizesTheLineAgain)
{
    StormFixture f;
    f.calc(2).Area2Tot = 3; // about 240 l/s
    const design::LineReport r = design::QCalc(f.ctx(), 2, f.out);
    EXPECT_EQ(r.end, LineEnd::Done);
    EXPECT_GT(f.line(2).Dia, 200);
    EXPECT_GT(f.calc(2).Vd, 0);
    EXPECT_LT(*design::qfull(f.t, f.calc(2).Qd, 2).ratio, 1.0);
    EXPECT_TRUE(f.out.items().empty());

    StormFixture g;
    g.calc(2).Area2Tot = 200; // more than the 1000 mm row carries
    const design::LineReport over = design::QCalc(g.ctx(), 2, g.out);
    EXPECT_EQ(over.end, LineEnd::Overloaded);
    EXPECT_FLOAT_EQ(g.line(2).Dia, 1000);
    ASSERT_EQ(g.out.markers().size(), 1U);
    EXPECT_EQ(g.out.markers()[0].number, design::kOverloadMarker);
    EXPECT_EQ(g.out.markers()[0].text.rfind("Q/Qf = ", 0), 0U);
}

// A failing step shows one message, stops the line and leaves "Error"; the
// design flow is not written from stale values.
TEST(QCalc, failedStepIsReportedOnceAndStopsTheLine)
{
    StormFixture f;
    f.st.C1Coef = -50; // (CT - 50)^0.8 of a negative number
    f.calc(2).Qd = 9;
    const design::LineReport r = design::QCalc(f.ctx(), 2, f.out);
    EXPECT_EQ(r.end, LineEnd::Failed);
    EXPECT_EQ(f.out.boxes(), std::vector<std::string>{
                                 "error no:5 in line # 2  check runoff data  press any key "});
    EXPECT_EQ(f.out.statuses(), std::vector<std::string>{"Error"});
    EXPECT_EQ(f.out.logs().size(), 1U);
    EXPECT_FLOAT_EQ(f.calc(2).Qd, 9);
    EXPECT_FLOAT_EQ(f.line(2).Dia, 0); // not designed
}

// No connection with a population gives the peaked flow 0 instead of a
// division by zero.
TEST(QCalc, noConnectionGivesNoPeakedFlowAndNoError)
{
    StormFixture f;
    f.mode = model::Calculation::Simulate;
    f.line(2).CT = 15;
    f.st.Connect2 = 0;
    f.calc(2).Pop2Tot = 1000;
    f.calc(2).Qavg2 = 3;
    EXPECT_EQ(design::QCalc(f.ctx(), 2, f.out).end, LineEnd::Done);
    EXPECT_TRUE(f.out.items().empty());
    EXPECT_NEAR(f.calc(2).Qd, f.stormFlow(15), 1e-4);
}

// Line 2 a pipe of `dia` mm at 0.004 draining 1 ha, its concentration time
// 15 minutes, in a simulation.
struct PipeAsGiven : StormFixture {
    explicit PipeAsGiven(float dia)
    {
        mode = model::Calculation::Simulate;
        line(2).CT = 15;
        calc(2).Area2Tot = 1;
        line(2).Dia = dia;
        line(2).Slope = 0.004F;
    }
};

// The quick pass keeps every pipe: its storm iteration sized each line
// again, so that a 600 mm pipe at 0.004 carrying about 100 l/s became
// 400 mm at 0.005. With the pipes kept a line keeps its diameter and slope and
// gets the velocities of that pipe; one too small for its storm flow is
// reported, as an existing one is.
TEST(QCalc, keptPipesAreNotSizedAgain)
{
    struct Case {
        float dia;
        LineEnd end;
    };
    for (const Case& c : {Case{600, LineEnd::Done}, Case{200, LineEnd::Overloaded}}) {
        PipeAsGiven f(c.dia);
        design::Context kept = f.ctx();
        kept.keepPipes = true;
        EXPECT_EQ(design::QCalc(kept, 2, f.out).end, c.end) << c.dia;
        EXPECT_FLOAT_EQ(f.line(2).Dia, c.dia);
        EXPECT_FLOAT_EQ(f.line(2).Slope, 0.004F);
        EXPECT_NEAR(f.calc(2).Qd, f.stormFlow(15) / 10, 1e-3) << "1 ha in place of 10";
        const double v =
            c.end == LineEnd::Done
                ? *design::lineparOf(f.t, f.st, f.calc(2).Qd, 2, 0.004F, c.dia).velocity
                : design::fullPipeVelocity(f.calc(2).Qd, c.dia);
        EXPECT_FLOAT_EQ(f.calc(2).Vd, static_cast<float>(v))
            << "running full where it cannot carry";
    }
    PipeAsGiven sized(600);
    EXPECT_EQ(design::QCalc(sized.ctx(), 2, sized.out).end, LineEnd::Done);
    EXPECT_FLOAT_EQ(sized.line(2).Dia, 400) << "the line design of a run sizes it";
}

} // namespace
