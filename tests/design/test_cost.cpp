#include "design/cost.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using designtest::Fixture;

// A 60 m outlet line of 300 mm, 1.15 m deep at its start and 2.2 m at its end;
// base depth 0.5 m, cost factor 1.25, pipe construction 150 and price 50 per
// metre, manholes 2500 per metre of depth.
struct CostFixture : Fixture {
    CostFixture()
    {
        table({{300}});
        model::DiaRow& row = t.DiaTab[1];
        row.BaseDepth = 0.5F;
        row.CostFactor = 1.25F;
        row.PipeCons = 150;
        row.Pipeprice = 50;
        row.MhCons = 2500;
        st.CostK1 = st.CostK2 = st.CostK3 = 1;
        st.CostDepth1 = st.CostDepth2 = 1;
        model::SewerLine& ln = line(1);
        ln.Dia = 300;
        ln.Length = 60;
        ln.Slope = 0.0342F;
        ln.GrUp = 100;
        ln.InvUp = 98.85F;
        ln.GrDown = 99;
        ln.InvDown = 96.8F;
    }
    std::int64_t cost(design::CostPart part) { return design::PipeCost(t, st, 1, part).value; }
};

TEST(PipeCost, pricesPipeByDepthBandsAndManholesByDepth)
{
    CostFixture f;
    // 20 m in band 0.5-1.5 and 40 m in 1.5-2.5: 14718.75 + 3000 price; manholes
    // 1.45 m x 2500 and 2.5 m x 2500 x 2.5.
    EXPECT_EQ(f.cost(design::CostPart::Total), 36969);
    EXPECT_EQ(f.cost(design::CostPart::Pipe), 17719);
    EXPECT_EQ(f.cost(design::CostPart::Manhole), 19250);
    EXPECT_EQ(design::costPart(7), design::CostPart::Total);

    f.link(1).Down = 2; // not an outlet: its upstream manhole only
    EXPECT_EQ(f.cost(design::CostPart::Manhole), 3625);
}

TEST(PipeCost, addsGroundwaterToPipeAndManholes)
{
    CostFixture f;
    f.st.GWL = 100;
    f.st.CostDepth1 = 2;
    f.st.CostDepth2 = 2;
    // pipe: mean depth 1.675 m below ground water x 150 x 60 more
    EXPECT_EQ(f.cost(design::CostPart::Pipe), 32794);
    // manholes: (3625 + 1.15 x 2500) + (6250 + 3.2 x 2500) x 2.5
    EXPECT_EQ(f.cost(design::CostPart::Manhole), 42125);
}

TEST(PipeCost, manholeDepthFactorStartsAtOneAndAHalfMetres)
{
    CostFixture f;
    f.link(1).Down = 2;
    f.line(1).InvUp = 98.8F; // just below 1.5 m with the 0.3 m: no factor
    EXPECT_EQ(f.cost(design::CostPart::Manhole), 3750);
    f.line(1).InvUp = 98.75F; // 1.55 m: 2500 x 1.55 x (1 + 1.05)
    EXPECT_EQ(f.cost(design::CostPart::Manhole), 7944);
    f.st.CostK1 = 2; // 12012.5 rounds half to even
    EXPECT_EQ(f.cost(design::CostPart::Manhole), 12012);
}

// The limit 9,999,999,999 stays; below it the cost is a 64-bit whole number
// (the 32-bit result used to turn 0 beyond 2,147,483,647).
TEST(PipeCost, largeCostsAre64BitUpToTheLimit)
{
    CostFixture f;
    f.link(1).Down = 2;
    f.t.DiaTab[1].MhCons = 2.0e9F;
    const design::LineCost big = design::PipeCost(f.t, f.st, 1, design::CostPart::Manhole);
    EXPECT_FALSE(big.costError);
    EXPECT_NEAR(static_cast<double>(big.value), 2.9e9, 1e4);

    f.t.DiaTab[1].MhCons = 1.0e10F;
    for (auto part : {design::CostPart::Total, design::CostPart::Pipe, design::CostPart::Manhole}) {
        const design::LineCost over = design::PipeCost(f.t, f.st, 1, part);
        EXPECT_TRUE(over.costError);
        EXPECT_EQ(over.value, 0);
    }
    EXPECT_TRUE(f.out.items().empty()); // the command reports once
    design::reportCostError(f.out);
    EXPECT_EQ(f.reported(), (std::vector<std::string>{"log 0: Cost Error", "box 0: Cost Error"}));
}

// A pipe price beyond all measure (within the limit, which leaves the price
// out) used to be cast to a 64-bit integer: -9223372036854775808. Levels that
// are not numbers used to cost 0 without a word.
TEST(PipeCost, aCostBeyondMeasureOrNotANumberIsACostError)
{
    struct Case {
        const char* what;
        void (*spoil)(CostFixture&);
    };
    const Case cases[] = {
        {"price", [](CostFixture& f) { f.t.DiaTab[1].Pipeprice = 3.0e38F; }},
        {"length", [](CostFixture& f) { f.line(1).Length = 1.0e38F; }},
        {"NaN level", [](CostFixture& f) { f.line(1).GrDown = std::nanf(""); }},
        {"infinite level", [](CostFixture& f) { f.line(1).InvUp = -INFINITY; }},
    };
    for (const Case& c : cases) {
        CostFixture f;
        c.spoil(f);
        const design::LineCost r = design::PipeCost(f.t, f.st, 1, design::CostPart::Total);
        EXPECT_TRUE(r.costError) << c.what;
        EXPECT_EQ(r.value, 0) << c.what;
    }
}

TEST(PipeCost, zeroLengthLineCostsItsManholesOnly)
{
    CostFixture f;
    f.line(1).Length = 0;
    EXPECT_EQ(f.cost(design::CostPart::Pipe), 0);
    EXPECT_EQ(f.cost(design::CostPart::Total), 19250);
    EXPECT_EQ(design::PipeCost(f.t, f.st, 9, design::CostPart::Total).value, 0);
}

} // namespace
