/*
 * Checks design::calcflow, which fills a line's flow vector from the Settings: the population
 * groups, connection rates, inflow, infiltration and added flows. It also checks the peak-factor
 * and infiltration-row helpers. FlowFixture sets one common case; each test changes options on a
 * fresh fixture and compares the vector, or the repaired settings, to hand-worked numbers.
 */
#include "design/flows.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using designtest::Fixture;

// Two population groups on line 1: group 2 of 4000 persons at 200 l/d, 80 %
// connected; group 1 of 1000 persons at 150 l/d, fully connected; inflow as a
// percentage of the average flow; 0.25 l/s added upstream.
struct FlowFixture : Fixture {
    FlowFixture()
    {
        st.LPCD2 = 200;
        st.Connect2 = 80;
        st.LPCD1 = 150;
        st.Connect1 = 100;
        st.LimitMaxPf = 5;
        st.LoadFactor = 1;
        st.InflowOption = 2;
        st.InflowFirst = 10;
        st.InflowEnd = 50;
        calc(1).Pop2Tot = 4000;
        calc(1).Pop1Tot = 1000;
        calc(1).QaddTot = 0.25F;
    }
};

TEST(calcflow, computesTheFlowVectorOfALine)
{
    FlowFixture f;
    design::calcflow(f.t, f.st, 1);
    // Qavg2 = 4000 x 200 / 86400 x 0.8 = 7.4074; Pf2 = 5 / 3.2^0.167 = 4.1173;
    // Qd = 30.4983 + 4.6296 (50 % of 9.2593) + 0.25; Qmax1 = 5 x 1.7361 + 0.1736 + 0.25.
    EXPECT_NEAR(f.calc(1).Qavg2, 7.40741, 1e-4);
    // 30.4983 is Qavg2 × Pf2, where 3.2 is the connected population in thousands (4000 × 0.8 /
    // 1000). In Qmax1 the peak factor of 1000 persons is 5, and 0.1736 is InflowFirst's 10 % of
    // 1.7361.
    EXPECT_NEAR(f.calc(1).Qd, 35.378, 5e-4);
    EXPECT_NEAR(f.calc(1).Qmax1, 9.10417, 1e-4);
}

TEST(calcflow, composesQmax1ByTheOptionAndPeaksInflowByOption4)
{
    struct Case {
        double inflowOption;
        std::int32_t qmaxOption;
        double qd;
        double qmax1;
    };
    // Compared with QmaxOption 0, option 1 adds Qinf1's 1.5, options 2 and 3 drop the 0.1736
    // inflow, and option 4 drops the 0.25 added flow as well. Inflow option 4 peaks the inflow: Qd
    // = 30.4983 + 4.1173 × 3.7037 (50 % of Qavg2) + 0.25, and Qmax1 = 8.93056 + 5 × 0.1736.
    // Options 0 and 5 add no inflow.
    const Case cases[] = {
        {2, 0, 35.37797, 9.10417}, {2, 1, 35.37797, 9.10417 + 1.5}, {2, 2, 35.37797, 8.93056},
        {2, 3, 35.37797, 8.93056}, {2, 4, 35.37797, 8.68056},       {4, 0, 45.99751, 9.79861},
        {0, 0, 30.74834, 8.93056}, {5, 0, 30.74834, 8.93056},
    };
    for (const auto& c : cases) {
        FlowFixture f;
        f.st.InflowOption = c.inflowOption;
        f.st.QmaxOption = c.qmaxOption;
        f.calc(1).Qinf1 = 1.5F; // left by the line design (method 1)
        design::calcflow(f.t, f.st, 1);
        EXPECT_NEAR(f.calc(1).Qd, c.qd, 1e-4) << c.inflowOption << "/" << c.qmaxOption;
        EXPECT_NEAR(f.calc(1).Qmax1, c.qmax1, 1e-4) << c.inflowOption << "/" << c.qmaxOption;
        EXPECT_FLOAT_EQ(f.calc(1).Qinf1, 1.5F);
    }
}

TEST(calcflow, peakFactorIsCappedRepairedAndReplacedByAFixedFactorAboveOne)
{
    model::Settings st;
    st.LimitMaxPf = 0;
    EXPECT_DOUBLE_EQ(design::peakFactor(st, 100, 100, 0), 5.0); // 5 / 0.1^0.167 = 7.35, capped
    EXPECT_DOUBLE_EQ(st.LimitMaxPf, 5.0);
    // A fixed factor of exactly 1 is ignored. One above 1 is returned as it stands, whatever the
    // population.
    EXPECT_NEAR(design::peakFactor(st, 10000, 100, 1.0), 5.0 / std::pow(10.0, 0.167), 1e-12);
    EXPECT_DOUBLE_EQ(design::peakFactor(st, 10000, 100, 1.0001), 1.0001);
    st.LimitMaxPf = 3;
    EXPECT_DOUBLE_EQ(design::peakFactor(st, 10000, 100, 0), 3.0);
}

TEST(calcflow, doesNothingForAWaterSystem)
{
    FlowFixture f;
    // With SysType 3 the call returns before any flow is worked out or any setting repaired.
    f.st.SysType = 3;
    f.st.LimitMaxPf = 0;
    f.st.LoadFactor = 0;
    f.calc(1).Qd = 7;
    design::calcflow(f.t, f.st, 1);
    EXPECT_FLOAT_EQ(f.calc(1).Qd, 7);
    EXPECT_FLOAT_EQ(f.calc(1).Qavg2, 0);
    EXPECT_DOUBLE_EQ(f.st.LimitMaxPf, 0);
    EXPECT_DOUBLE_EQ(f.st.LoadFactor, 0);
}

TEST(calcflow, lineWithoutGroup2KeepsItsAverageFlowAndTakesTheMinimum)
{
    FlowFixture f;
    f.calc(1).Pop2Tot = 0;
    f.calc(1).Qavg2 = 3;
    f.calc(1).Qsw = 2;
    f.calc(1).Qinf2 = 1;
    f.st.InflowOption = 4;
    f.st.LoadFactor = 0;
    // With no group-2 population, Qavg2 is kept as given, and a LoadFactor of 0 is repaired to 1.
    design::calcflow(f.t, f.st, 1);
    EXPECT_FLOAT_EQ(f.calc(1).Qavg2, 3);
    EXPECT_FLOAT_EQ(f.calc(1).Qd, 3.25F); // 2 + 1 + 0.25, no inflow of group 2
    EXPECT_DOUBLE_EQ(f.st.LoadFactor, 1);

    // MinQD is a floor: it raises the 3.25 design flow to 4.
    f.st.MinQD = 4;
    design::calcflow(f.t, f.st, 1);
    EXPECT_FLOAT_EQ(f.calc(1).Qd, 4);
}

TEST(calcflow, ownAddedFlowIsTheDesignFlowInInputMode5)
{
    FlowFixture f;
    f.st.Pop2Option = 5;
    // If it were applied, LoadFactor 2 would double the 5 l/s.
    f.st.LoadFactor = 2;
    f.line(1).Qadd = 5;
    design::calcflow(f.t, f.st, 1);
    EXPECT_FLOAT_EQ(f.calc(1).Qd, 5); // no load factor
    f.st.MinQD = 20;
    design::calcflow(f.t, f.st, 1);
    EXPECT_FLOAT_EQ(f.calc(1).Qd, 20);
}

TEST(calcflow, areaRangeInfiltrationUsesTheTableRowOfTheArea)
{
    struct Case {
        float area;
        std::int32_t row;
        double qinf; // B = row + 1, C = 0.5 x (row + 1)
    };
    // An area up to 2 falls in row 0, just above 2 in row 1, 400 in row 15 and 400.1 in row 16, so
    // each row's upper limit belongs to it. A negative area also falls in row 0. From row 16 on,
    // the expected flow also subtracts 0.000005 × area².
    const Case cases[] = {
        {0, 0, 0.5},
        {-3, 0, -3 + 0.5},
        {2, 0, 2 + 0.5},
        {2.01F, 1, 2 * 2.01 + 1},
        {400, 15, 16 * 400 + 8},
        {400.1F, 16, 17 * 400.1 + 8.5 - 0.000005 * 400.1 * 400.1},
        {6000, 19, 20 * 6000 + 10 - 0.000005 * 6000 * 6000},
    };
    for (const auto& c : cases) {
        FlowFixture f;
        for (std::size_t r = 0; r < model::kInfRanges; ++r) {
            f.t.InfB[r] = static_cast<float>(r + 1);
            f.t.InfC[r] = 0.5F * static_cast<float>(r + 1);
        }
        f.st.InfiltOption = 3;
        f.calc(1).Area2Tot = c.area;
        f.calc(1).Area1Tot = c.area;
        EXPECT_EQ(design::infiltrationRow(c.area), c.row) << c.area;
        design::calcflow(f.t, f.st, 1);
        // The tolerance grows with the flow: above 1000 it is 1e-6 of the flow.
        EXPECT_NEAR(f.calc(1).Qinf2, c.qinf, 1e-3 * std::max(1.0, c.qinf * 1e-3)) << c.area;
        EXPECT_FLOAT_EQ(f.calc(1).Qinf1, f.calc(1).Qinf2);
    }
}

// A group with population but a connection of 0 or less has no sanitary flow
// (the peak factor had no value there); the rest of the design flow stands.
TEST(calcflow, noConnectionGivesTheGroupNoSanitaryFlowAndNoError)
{
    FlowFixture f;
    f.st.Connect2 = 0;
    f.st.Connect1 = -5;
    f.st.InflowOption = 4;
    f.calc(1).Qavg2 = 9;
    design::calcflow(f.t, f.st, 1);
    // Qavg2 is reset to 0 rather than kept, so Qd and Qmax1 hold only the 0.25 added flow.
    EXPECT_FLOAT_EQ(f.calc(1).Qavg2, 0);
    EXPECT_FLOAT_EQ(f.calc(1).Qd, 0.25F);
    EXPECT_FLOAT_EQ(f.calc(1).Qmax1, 0.25F);
}

} // namespace
