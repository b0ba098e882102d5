// The profile editor's diameter keys on one pipe: the next larger table
// diameter, the next smaller one with the slope it needs, and the extra step
// up of a "Water" system.
#include "design/dia_step.h"
#include "design/min_slope.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

namespace {

using design::DiaKey;
using designtest::Fixture;

// Table 200, 300, 400, 500 mm; line 2 below line 1 (200 mm), 100 m, 20 l/s.
struct KeyFixture : Fixture {
    KeyFixture(float dia, float slope, float flow = 20)
    {
        table({{200}, {300}, {400}, {500}});
        link(2).Up = 1;
        line(1).Dia = 200;
        line(2).Dia = dia;
        line(2).Slope = slope;
        calc(2).Qd = flow;
    }
    void press(DiaKey key) { design::DiaStep(ctx(), key, 2); }
};

TEST(DiaStep, stepsTheDiameterThroughTheTable)
{
    struct Case {
        DiaKey key;
        float dia;
        double sys;
        float after;
    };
    const Case cases[] = {
        {DiaKey::Larger, 300, 0, 400},  {DiaKey::Larger, 500, 0, 500}, // the largest stays
        {DiaKey::Larger, 350, 0, 500},                                 // 350 is in row 400's place
        {DiaKey::Larger, 900, 0, 200}, // above the table: the smallest
        {DiaKey::Larger, 300, 3, 500},  {DiaKey::Larger, 400, 3, 200}, // water: one step more
        {DiaKey::Larger, 500, 3, 200},  {DiaKey::Other, 300, 3, 400},
        {DiaKey::Other, 300, 0, 300},   {DiaKey::Smaller, 200, 0, 200}, // the smallest stays
        {DiaKey::Smaller, 300, 3, 300},                                 // down, then up again
    };
    for (const Case& c : cases) {
        KeyFixture f(c.dia, 0.05F);
        f.st.SysType = c.sys;
        f.press(c.key);
        EXPECT_FLOAT_EQ(f.line(2).Dia, c.after)
            << static_cast<int>(c.key) << " " << c.dia << " " << c.sys;
    }
}

TEST(DiaStep, aSmallerDiameterRaisesASlopeBelowItsFit)
{
    const double fit = *design::fittedSlope(20, 300, 0.8, 0.013);
    struct Case {
        float dia;
        float slope;
        float flow;
        float dia2;
        float slope2;
    };
    const Case cases[] = {
        {400, 0.001F, 20, 300, static_cast<float>(fit + 0.001)}, // below the fit: raised
        {400, 0.05F, 20, 300, 0.05F},                            // already steep enough
        {400, -0.002F, 0, 300, 0.001F},  // no design flow: only a negative slope changes
        {200, -0.002F, 20, 200, 0.001F}, // the smallest pipe: only a negative slope changes
        {300, 0.001F, 20, 300, 0.001F},  // no smaller than the 300 mm upstream: nothing
    };
    for (const Case& c : cases) {
        KeyFixture f(c.dia, c.slope, c.flow);
        if (c.dia == 300)
            f.line(1).Dia = 300;
        f.press(DiaKey::Smaller);
        EXPECT_FLOAT_EQ(f.line(2).Dia, c.dia2) << c.dia << " " << c.slope;
        EXPECT_FLOAT_EQ(f.line(2).Slope, c.slope2) << c.dia << " " << c.slope;
    }
}

} // namespace
