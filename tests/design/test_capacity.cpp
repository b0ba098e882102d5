#include "design/capacity.h"
#include "design/hydraulics.h"
#include "design_fixture.h"
#include "model/rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using designtest::Fixture;

struct QfullCase {
    float dia;
    float slope;
    const char* status;
    double q;
    double ratio; // Q / Qf with Qf rounded down to 0.01 l/s
    float n;      // the n used
};

TEST(qfull, dividesByTheManningCapacityRoundedDownToHundredths)
{
    // 300 mm, n 0.013: Qf = 52.965 -> 52.96 l/s at 0.003 and 68.377 -> 68.37 at
    // 0.005 (Manning, full circular pipe); an own n after "N" wins when in range.
    const QfullCase cases[] = {
        {300, 0.003F, "", 26.48, 0.5, 0.013F},
        {300, 0.005F, "", 68.37, 1.0, 0.013F},
        {300, 0.003F, "", 52.96 * 1.5, 1.5, 0.013F},
        {300, 0.003F, "N0.016", 10, 10 / 43.03, 0.016F},
        {300, 0.003F, "n.02", 10, 10 / 34.42, 0.02F},
        {300, 0.003F, "N0.05", 26.48, 0.5, 0.013F},
        {300, 0.003F, "N", 26.48, 0.5, 0.013F},
        {310, 0.003F, "", 10, 10 / 50.09, 0.015F}, // D 310 with the n of the 400 row
    };
    for (const auto& c : cases) {
        Fixture f;
        f.table({{200}, {300}, {400, 0.002F, 0.015F}});
        f.line(1).Dia = c.dia;
        f.line(1).Slope = c.slope;
        f.line(1).Status = c.status;
        const design::FlowRatio r = design::qfull(f.t, c.q, 1);
        ASSERT_TRUE(r.ratio.has_value()) << c.status;
        EXPECT_NEAR(*r.ratio, c.ratio, 1e-12) << c.dia << " " << c.status;
        EXPECT_EQ(r.n, c.n) << c.status;
    }
}

TEST(qfull, givesItsSpecialResultsForZeroFlowFlatLinesAndDiametersOffTheTable)
{
    Fixture f;
    f.table({{200}, {300}});
    f.t.DiaTab[0].n = 0.011F;
    f.line(1).Dia = 500;
    f.line(1).Slope = 0.0F;

    const design::FlowRatio none = design::qfull(f.t, 0, 1); // even with slope 0, dia off the table
    EXPECT_EQ(none.ratio, 0.0);
    const design::FlowRatio flat = design::qfull(f.t, 12, 1); // slope not positive
    EXPECT_EQ(flat.ratio, 0.001);
    EXPECT_FALSE(none.n.has_value()); // no n looked up for either
    EXPECT_FALSE(flat.n.has_value());
    f.line(1).Slope = 0.003F;
    const design::FlowRatio off = design::qfull(f.t, 12, 1);
    EXPECT_FALSE(off.ratio.has_value()); // above every row: empty
    EXPECT_EQ(off.n, 0.011F);            // the sentinel row's n
}

// A table row whose n is 0 has no capacity: the result is empty, not a division by zero.
TEST(qfull, treatsARowWithManningNZeroAsNoCapacity)
{
    Fixture f;
    f.table({{300, 0.003F, 0.0F}});
    f.line(1).Dia = 300;
    f.line(1).Slope = 0.003F;
    EXPECT_FALSE(design::qfull(f.t, 10, 1).ratio.has_value());
}

TEST(hdq, followsTheFittedCurveNotTheCircle)
{
    EXPECT_FLOAT_EQ(design::hdq(0.0), 0.00325F);
    EXPECT_NEAR(design::hdq(0.1), 0.2100, 5e-5);
    EXPECT_NEAR(design::hdq(0.5), 0.49995, 5e-5);
    EXPECT_NEAR(design::hdq(0.9), 0.7899, 5e-5);
    EXPECT_NEAR(design::hdq(1.0 - 1e-12), 0.9967, 1e-4);
    EXPECT_NEAR(design::asin(0.5), 0.5235988, 1e-6);
}

TEST(vvf, followsTheFittedCurve)
{
    EXPECT_NEAR(design::vvf(0.5), 1.0014, 5e-5);
    EXPECT_NEAR(design::vvf(0.713), 1.0721, 5e-5);
    EXPECT_NEAR(design::vvf(1.0), 0.9985, 5e-5);
    EXPECT_NEAR(design::vvf(0.698), 1.0724, 5e-5);
    EXPECT_GT(design::vvf(0.698), design::vvf(0.65));
    EXPECT_GT(design::vvf(0.698), design::vvf(0.75));
}

// The fitted curve turns negative under h/D 0.0058 (-0.1372 at 0): a velocity
// ratio is never below 0, and rises from there.
TEST(vvf, isNeverNegative)
{
    for (const double y : {0.0, 0.002, 0.005})
        EXPECT_EQ(design::vvf(y), 0.0F) << y;
    EXPECT_GT(design::vvf(0.006), 0.0F);
    EXPECT_LT(design::vvf(0.006), 0.01F);
}

TEST(finddia, findsTheFirstRowNotBelowTheDiameterInTableOrder)
{
    Fixture f;
    f.table({{200}, {250}, {300}});
    const std::pair<double, int> cases[] = {{250, 2}, {260, 3}, {300, 3}, {350, 0}, {0, 1}};
    for (const auto& [d, row] : cases)
        EXPECT_EQ(model::finddia(f.t, d), row) << d;

    f.table({{300}, {200}});
    EXPECT_EQ(model::finddia(f.t, 150), 1);
    f.t.nDia = 0;
    EXPECT_EQ(model::finddia(f.t, 150), 0);
}

TEST(diameterPower, givesThePowerOfEachDiameterWhateverWasAskedBefore)
{
    // Bit for bit the value std::pow gives, over more diameters than are kept,
    // asked in turn and again, 0 of either sign and one that is no number.
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    std::vector<double> dias;
    for (int k = 0; k < 20; ++k)
        dias.push_back(150.0 + 50.0 * k + 0.1 * (k % 3));
    dias.insert(dias.end(), {0.0, -0.0, 1000.0, std::numeric_limits<double>::quiet_NaN()});
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < dias.size(); i += 1 + static_cast<std::size_t>(round)) {
            const double want = std::pow(dias[i] / 1000.0, design::kEightThirds);
            const double got = design::diameterPower(dias[i]);
            EXPECT_TRUE(same(got, want) || (std::isnan(got) && std::isnan(want)))
                << dias[i] << ": " << got << " against " << want;
            EXPECT_TRUE(same(design::diameterPower(dias[i]), got)) << dias[i];
        }
}

} // namespace
