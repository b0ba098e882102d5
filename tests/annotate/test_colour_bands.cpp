// The colour bands, the names of the sheet index and the rotation of the
// result blocks, value by value at their bounds.
#include "annotate/colour_bands.h"
#include "annotate/result_blocks.h"
#include "annotate/sheet_names.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each band begins exactly at its lower bound: 0.29 gives 1 and 0.3 gives 2. Zero and negative
// speeds fall in the first band, 2.99 stays in 6, and 3.0 moves to 7.
TEST(ColourBands, velocityAndDepthTakeTheBandOfTheirLowerBound)
{
    const struct {
        float v;
        int colour;
    } velocity[] = {{0, 1},    {-1, 1},   {0.29F, 1}, {0.3F, 2},  {0.6F, 3},
                    {1.0F, 4}, {1.5F, 5}, {2.0F, 6},  {2.99F, 6}, {3.0F, 7}};
    for (const auto& c : velocity)
        EXPECT_EQ(annotate::velocityColour(c.v), c.colour) << c.v;
    const struct {
        float h;
        int colour;
    } depth[] = {{-1, 1}, {1.99F, 1}, {2.0F, 2}, {3.5F, 3}, {6.99F, 6}, {7.0F, 7}, {12, 7}};
    // Depth works the same way: 1.99 gives 1 and 2.0 gives 2. The top band has no upper end, since
    // 12 still gives 7.
    for (const auto& c : depth)
        EXPECT_EQ(annotate::depthColour(c.h), c.colour) << c.h;
}

TEST(ColourBands, invertBandsAreOpenBelowAndClosedAbove)
{
    const struct {
        double x;
        int colour;
    } cases[] = {{90, 21}, {100, 21}, {100.01, 151}, {105, 151}, {105.01, 6}, {110, 6},
                 {115, 5}, {120, 4},  {125, 3},      {130, 2},   {130.01, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(annotate::invertColour(c.x, 100), c.colour) << c.x;
}

TEST(ColourBands, theInvertLegendJoinsTextsAndNumbersAsLogged)
{
    // The expected strings fix the logged text exactly, spacing and wording included, so any
    // change to the legend's text shows up here.
    EXPECT_EQ(
        annotate::invertLegend(100),
        (std::vector<std::string>{"color=21 for inv <= 100", "color=151 for  100inv <=105",
                                  "color=6 for  105 => Inv < 110", "color=5 for  110 => Inv < 115",
                                  "color=4 for 115 => Inv < 120", "color=3 for 120 => Inv < 125",
                                  "color=2 for  125 => Inv < 130", "color=1 for inv > 130"}));
    // Every bound moves with the base: 98.6 makes the last bound 98.6 + 30 = 128.6.
    EXPECT_EQ(annotate::invertLegend(98.6).front(), "color=21 for inv <= 98.6");
    EXPECT_EQ(annotate::invertLegend(98.6).back(), "color=1 for inv > 128.6");
}

// The legend logged says 21 where the design diameter is the larger: the
// colours follow it.
TEST(ColourBands, asbuiltColoursMatchTheLegend)
{
    // An as-built diameter of 0 takes its own colour, 6, apart from the equal, smaller and larger
    // cases.
    EXPECT_EQ(annotate::asbuiltColour(300, 0), 6);
    EXPECT_EQ(annotate::asbuiltColour(300, 300), 1);
    EXPECT_EQ(annotate::asbuiltColour(300, 250), 21);
    EXPECT_EQ(annotate::asbuiltColour(300, 400), 151);
}

TEST(ColourBands, aZoneTakesTheColourOfItsLargestDivisorUpToNine)
{
    // 12 gives 6, its largest divisor up to 9. 16 and 18 match 8 and 9, 11 has only 1, and 0 takes
    // 9's colour because every divisor divides it.
    const int cases[][2] = {{1, 1},  {7, 7},  {8, 141},  {9, 151},  {10, 5},
                            {11, 1}, {12, 6}, {16, 141}, {18, 151}, {0, 151}};
    for (const auto& c : cases)
        EXPECT_EQ(annotate::zoneColour(c[0]), c[1]) << c[0];
}

TEST(SheetNames, sheetsAreLetteredByBandUnderTwentySixPerBand)
{
    // Whether the band is lettered depends on the sheet count, not the sheet number: counts of 3
    // and 25 give letter and number, while 26 and 30 give the band-dash-number form.
    EXPECT_EQ(annotate::sheetName(1, 1, 3), "*A1");
    EXPECT_EQ(annotate::sheetName(2, 3, 3), "*B3");
    EXPECT_EQ(annotate::sheetName(1, 1, 30), "*1-1");
    EXPECT_EQ(annotate::sheetName(2, 30, 30), "*2-30");
    EXPECT_EQ(annotate::sheetName(1, 25, 25), "*A25");
    EXPECT_EQ(annotate::sheetName(1, 26, 26), "*1-26");
}

TEST(SheetNames, gridColumnsRunFromAToZThenTakeTwoLetters)
{
    const struct {
        double t;
        const char* name;
    } cases[] = {{0, "A"},   {6, "G"},   {12, "M"},  {25, "Z"}, {26, "A"},
                 {27, "AB"}, {52, "BA"}, {53, "BB"}, {-2, "-C"}};
    // The cases fix the names at each rollover and for a negative value, as the function returns
    // them.
    for (const auto& c : cases)
        EXPECT_EQ(annotate::gridColumn(c.t), c.name) << c.t;
}

TEST(ResultBlocks, blocksAreTurnedToReadFromBelowOrTheRight)
{
    // Expected angles use 3.14, not π, and the tolerance is 1e-5. Right angles therefore match
    // only a conversion that uses the same factor.
    const double rad = 3.14 / 180;
    const struct {
        double dx, dy, degrees;
    } cases[] = {{-1, 0, 0}, {0, -1, 90}, {0, 1, 90}, {1, 0, 0}, {-1, std::sqrt(3.0), -60}};
    for (const auto& c : cases)
        EXPECT_NEAR(annotate::blockRotation({0, 0, 0}, {c.dx, c.dy, 0}), c.degrees * rad, 1e-5)
            << c.dx << "," << c.dy;
    // -87 degrees: turned past -90 to read upwards.
    const double a = -87 * 3.14159 / 180;
    // A direction just above -90 degrees is expected to turn by a further -180, giving -267
    // degrees.
    EXPECT_NEAR(annotate::blockRotation({0, 0, 0}, {std::cos(a), std::sin(a), 0}), -267 * rad,
                1e-6);
}

} // namespace
