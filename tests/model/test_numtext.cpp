/*
 * Pins the number texts and readers used across the program. FormatNum, StaText, numText,
 * numTextBeyond and printNum write numbers, rounding halves to even and writing #NUM! for a value
 * that is no finite number. leadingNumber and drawnNumber read numbers from free text with
 * different strictness, and readsAsLevel builds on that reading. AciColor, LineAng and dist give
 * colours and plan geometry, and toInt and roundTo round. Each test is a table of inputs and the
 * exact texts or values expected, so a change to any rule shows up as a named failing case.
 */
#include "model/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace {

struct FormatCase {
    double x;
    int d;
    const char* text;
};

TEST(FormatNum, roundsHalfToEvenAndWritesFixedDecimals)
{
    // 0.125 and 0.375 are exact binary halves, so they really test the rounding: 0.125 goes down
    // to the even 0.12, 0.375 up to 0.38, and 2.5, 3.5 and -2.5 give 2, 4 and -2. -0.004 rounds to
    // zero and is written without a minus sign.
    const FormatCase cases[] = {
        {3.14159, 2, "3.14"},   {2, 2, "2.00"},
        {2.5, 0, "2"},          {3.5, 0, "4"},
        {0.5, 0, "0"},          {-0.25, 2, "-0.25"},
        {-1.25, 2, "-1.25"},    {-0.004, 2, "0.00"},
        {0.05, 3, "0.050"},     {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},     {0.5, 3, "0.500"},
        {-2.5, 0, "-2"},        {1234567.891, 1, "1234567.9"},
        {5e9, 0, "5000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model::FormatNum(c.x, c.d), c.text) << c.x << " with " << c.d;
}

TEST(FormatNum, acceptsTextHoldingANumberOnly)
{
    // Surrounding blanks are allowed, but any other text beside the number gives an empty result,
    // while an empty text formats as 0.
    EXPECT_EQ(model::FormatNum(std::string("12.5"), 1), "12.5");
    EXPECT_EQ(model::FormatNum(std::string(" 7 "), 2), "7.00");
    EXPECT_EQ(model::FormatNum(std::string("abc"), 2), "");
    EXPECT_EQ(model::FormatNum(std::string("12 m"), 2), "");
    EXPECT_EQ(model::FormatNum(std::string(""), 1), "0.0");
}

TEST(StaText, writesKilometresPlusThreeDigitMetres)
{
    // 1234.5678 splits into 1 km and 234.5678 m, which rounds to 235, giving "1+235". 999.9996
    // rounds to 1000 m, which carries into the kilometres as "1+000" rather than "0+1000". A
    // negative station puts its minus before the kilometres.
    EXPECT_EQ(model::StaText(1234.5678), "1+235");
    EXPECT_EQ(model::StaText(0), "0+000");
    EXPECT_EQ(model::StaText(12345.6), "12+346");
    EXPECT_EQ(model::StaText(-250), "-0+250");
    EXPECT_EQ(model::StaText(999.9996), "1+000");
    EXPECT_EQ(model::StaText(1000), "1+000");
    EXPECT_EQ(model::StaText(25), "0+025");
}

// Red sits in the low byte, so AciColor(1) = 255 is pure red.
int packed(int r, int g, int b) { return r + 256 * g + 65536 * b; }

TEST(AciColor, followsTheColourIndexTable)
{
    // Indexes 0, 258 and -3 all give 0, while 7 and 255 to 257 all give white.
    EXPECT_EQ(model::AciColor(0), 0);
    EXPECT_EQ(model::AciColor(258), 0);
    EXPECT_EQ(model::AciColor(-3), 0);
    EXPECT_EQ(model::AciColor(1), 255);
    for (int white : {7, 255, 256, 257})
        EXPECT_EQ(model::AciColor(white), packed(255, 255, 255)) << white;
    EXPECT_EQ(model::AciColor(8), packed(128, 128, 128));
    EXPECT_EQ(model::AciColor(11), packed(255, 127, 127));
    EXPECT_EQ(model::AciColor(18), packed(77, 0, 0));
    EXPECT_EQ(model::AciColor(20), packed(255, 63, 0));
    EXPECT_EQ(model::AciColor(21), packed(255, 159, 127));
    EXPECT_EQ(model::AciColor(23), packed(204, 127, 102));
    EXPECT_EQ(model::AciColor(30), packed(255, 127, 0));
    EXPECT_EQ(model::AciColor(140), packed(0, 191, 255));
    EXPECT_EQ(model::AciColor(250), packed(51, 51, 51));
    EXPECT_EQ(model::AciColor(254), packed(214, 214, 214));
}

TEST(AciColor, agreesWithTheStandardIndexColoursOnTheFullHues)
{
    // Fully saturated, full-brightness entries of the standard index table:
    // hue every 15 degrees from red (10) to the last hue (240).
    EXPECT_EQ(model::AciColor(40), packed(255, 191, 0));
    EXPECT_EQ(model::AciColor(50), packed(255, 255, 0));
    EXPECT_EQ(model::AciColor(90), packed(0, 255, 0));
    EXPECT_EQ(model::AciColor(130), packed(0, 255, 255));
    EXPECT_EQ(model::AciColor(170), packed(0, 0, 255));
    EXPECT_EQ(model::AciColor(210), packed(255, 0, 255));
    EXPECT_EQ(model::AciColor(240), packed(255, 0, 63));
}

TEST(LineAng, givesSlopeAndDirectionWithPiAs314159)
{
    struct Case {
        double x2, y2, slope, deg;
    };
    // A zero-length line gives 90 degrees and slope 0, as does a vertical one. The diagonals read
    // 45.00004 rather than 45 because of the 3.14159 pi, and the 1e-5 tolerance keeps that offset
    // pinned.
    const Case cases[] = {
        {0, -5, 0, 270},        {0, 5, 0, 90},          {-5, 0, 0, 180},
        {5, -5, -1, -45.00004}, {-5, -5, 1, 225.00004}, {0, 0, 0, 90},
    };
    for (const auto& c : cases) {
        const auto a = model::LineAng(0, 0, c.x2, c.y2);
        EXPECT_DOUBLE_EQ(a.slope, c.slope);
        EXPECT_NEAR(a.deg, c.deg, 1e-5) << c.x2 << "," << c.y2;
    }
    // The radians are exact multiples of 3.14159: 1.570795 is half of it and 4.712385 one and a
    // half times it.
    EXPECT_DOUBLE_EQ(model::LineAng(0, 0, -5, 0).rad, 3.14159);
    EXPECT_DOUBLE_EQ(model::LineAng(0, 0, 0, 5).rad, 1.570795);
    EXPECT_DOUBLE_EQ(model::LineAng(0, 0, 0, -5).rad, 4.712385);
}

TEST(Dist, measuresInPlanOnly)
{
    // The 100 in z is ignored, so 3 by 4 gives 5. The second pair checks that a 0.1 step at
    // coordinates in the millions matches the plain double difference.
    EXPECT_DOUBLE_EQ(model::dist({0, 0, 0}, {3, 4, 100}), 5.0);
    EXPECT_DOUBLE_EQ(model::dist({3500000.25, 500000.5, 0}, {3500000.35, 500000.5, 0}),
                     3500000.35 - 3500000.25);
}

TEST(LeadingNumber, readsTheNumberAtTheStartIgnoringBlanks)
{
    struct Case {
        const char* text;
        double value;
    };
    // Blanks, including tabs, are skipped inside the number, so "1 200" gives 1200 and "- 4" gives
    // -4. D works as an exponent ("1D2" = 100), and a bare "12e" keeps 12. &H reads hex and &O
    // octal up to the first digit that does not fit ("&O19" = 1, "&o9" = 0). A letter before the
    // digits gives 0.
    const Case cases[] = {
        {"12 m", 12},   {"1 200", 1200}, {"abc", 0},       {"", 0},      {"  -3.5x", -3.5},
        {"0.5", 0.5},   {"1e3", 1000},   {"2E-2kg", 0.02}, {"12e", 12},  {".25", 0.25},
        {"+7", 7},      {"- 4", -4},     {"3.", 3},        {"1D2", 100}, {"Pack=5", 0},
        {"&H1F", 31},   {"&hff x", 255}, {"&O17", 15},     {"&o9", 0},   {"&", 0},
        {"&X1", 0},     {"&O19", 1},     {"& H 10", 16},   {"&Hx", 0},   {"       ", 0},
        {"\t E 12", 0}, {" \t.5", 0.5},  {" -", 0},        {"N.013", 0}, {" 0.013 ", 0.013},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(model::leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(DrawnNumber, readsTheWholeTextOrSaysWhatWasNotRead)
{
    using R = model::DrawnRead;
    struct Case {
        const char* text;
        R read;
        double value;
        const char* rest;
        bool commaBeforeThree;
    };
    // A comma is read as the decimal point. "1,250" still reads 1.25 but sets commaBeforeThree,
    // since three digits follow the comma. Words after a blank give WithWords with the rest; words
    // glued on, a letter O, a second point, "1e999" or a bare "12e" give NoNumber, though
    // leadingNumber reads "12e" as 12.
    const Case cases[] = {
        {" 102.35 ", R::Whole, 102.35, "", false},
        {"61,53", R::Whole, 61.53, "", false},
        {"-3.5", R::Whole, -3.5, "", false},
        {"+7", R::Whole, 7, "", false},
        {".25", R::Whole, 0.25, "", false},
        {"3.", R::Whole, 3, "", false},
        {"1E3", R::Whole, 1000, "", false},
        {"1,250", R::Whole, 1.25, "", true},
        {"102.35 m", R::WithWords, 102.35, "m", false},
        {"150 p/ha", R::WithWords, 150, "p/ha", false},
        {"1200 m2", R::WithWords, 1200, "m2", false},
        {"61 -53", R::NoNumber, 0, "", false},
        {"150p/ha", R::NoNumber, 0, "", false},
        {"22O", R::NoNumber, 0, "", false},
        {"12e", R::NoNumber, 0, "", false},
        {"6O.71", R::NoNumber, 0, "", false},
        {"61 53", R::NoNumber, 0, "", false},
        {"1,234.5", R::NoNumber, 0, "", false},
        {"61..5", R::NoNumber, 0, "", false},
        {"GL 102.35", R::NoNumber, 0, "", false},
        {"= 120", R::NoNumber, 0, "", false},
        {"", R::NoNumber, 0, "", false},
        {" - ", R::NoNumber, 0, "", false},
        {"1e999", R::NoNumber, 0, "", false},
    };
    for (const auto& c : cases) {
        const model::DrawnNumber n = model::drawnNumber(c.text);
        EXPECT_EQ(n.read, c.read) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(n.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(n.rest, c.rest) << '"' << c.text << '"';
        EXPECT_EQ(n.commaBeforeThree, c.commaBeforeThree) << '"' << c.text << '"';
    }
}

// A text on the manhole-name layer beside a name that reads as a ground
// level is named as a level text, not taken for the manhole's name.
TEST(DrawnNumber, aNumberWithDecimalsReadsAsALevelAndANameDoesNot)
{
    // Only a whole number with decimals counts as a level, so "12", "3.", "1E3" and the
    // comma-before-three "1,250" stay names.
    for (const char* level : {"60.71", " 60,7 ", "-3.5", "91.68"})
        EXPECT_TRUE(model::readsAsLevel(level)) << level;
    for (const char* name : {"12", "MH12", "T7", "60.71 m", "1,250", "6O.71", "1E3", "3.", ""})
        EXPECT_FALSE(model::readsAsLevel(name)) << name;
}

TEST(NumText, writesUpTo15SignificantDigitsWithAPoint)
{
    // At 15 significant digits, 0.1 + 0.2 prints "0.3", while float 0.2 widened to double keeps
    // its error digits. Exponents take a capital E, a sign and at least two digits.
    EXPECT_EQ(model::numText(0.5), "0.5");
    EXPECT_EQ(model::numText(12), "12");
    EXPECT_EQ(model::numText(-3.25), "-3.25");
    EXPECT_EQ(model::numText(0), "0");
    EXPECT_EQ(model::numText(0.1 + 0.2), "0.3");
    EXPECT_EQ(model::numText(1e20), "1E+20");
    EXPECT_EQ(model::numText(1.5e-5), "1.5E-05");
    EXPECT_EQ(model::numText(3500123.456), "3500123.456");
    EXPECT_EQ(model::numText(static_cast<double>(0.2F)), "0.200000002980232");
}

// A ratio or slope beside the limit it passes, as a message shows it: to two
// decimals (a box once showed "Gr-Slope= 1.26616153919739"), more where two
// would read as the limit itself.
TEST(NumTextBeyond, writesTwoDecimalsOrAsManyMoreAsShowTheValueBeyondItsLimit)
{
    const struct {
        double value;
        double limit;
        const char* text;
    } cases[] = {
        {1.26616153919739, 0.5, "1.27"}, {0.6, 0.5, "0.6"},    {0.5031, 0.5, "0.503"},
        {0.50004, 0.5, "0.5"},           {-0.2, -0.1, "-0.2"}, {-0.1004, -0.1, "-0.1004"},
        {1.30847235852143, 1, "1.31"},   {1.0042, 1, "1.004"}, {-2.3333, -0.5, "-2.33"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model::numTextBeyond(c.value, c.limit), c.text) << c.value << " " << c.limit;
}

TEST(PrintNum, putsABlankOrAMinusBeforeTheNumberAndDropsTheLeadingZero)
{
    // A non-negative number gets a blank in the sign place, and a leading zero before the point is
    // dropped, so 0.5 gives " .5", while 0 stays " 0".
    EXPECT_EQ(model::printNum(0.5), " .5");
    EXPECT_EQ(model::printNum(12), " 12");
    EXPECT_EQ(model::printNum(-1.5), "-1.5");
    EXPECT_EQ(model::printNum(-0.25), "-.25");
    EXPECT_EQ(model::printNum(0), " 0");
}

// A value that is no finite number (a slope from a level text "1e308") was
// written "-inf.nan" or "inf.0nan" by FormatNum, ran into the next column
// of the listing and read "inf" in the depth report. Every form now writes
// the mark; a large value that is a number stays one.
TEST(NumberForms, writeTheMarkForAValueThatIsNoFiniteNumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    const float infF = std::numeric_limits<float>::infinity();
    // printNum and printSingle keep their sign blank before the mark. 1e300 is written in full:
    // the point falls at index 301, so only the first four digits and the decimals are compared.
    // -1.7e308 gives 1 + 309 + 5 = 315 characters.
    const std::pair<std::string, std::string> cases[] = {
        {model::FormatNum(inf, 2), "#NUM!"},
        {model::FormatNum(-inf, 4), "#NUM!"},
        {model::FormatNum(nan, 0), "#NUM!"},
        {model::numText(-inf), "#NUM!"},
        {model::singleText(infF), "#NUM!"},
        {model::printNum(nan), " #NUM!"},
        {model::printSingle(-infF), " #NUM!"},
        {model::StaText(inf), "#NUM!"},
        {model::FormatNum(1e300, 2).substr(0, 4) + model::FormatNum(1e300, 2).substr(301),
         "1000.00"},
        {std::to_string(model::FormatNum(-1.7e308, 4).size()), "315"}, // "-", 309 digits, ".0000"
    };
    for (const auto& [got, want] : cases)
        EXPECT_EQ(got, want);
}

TEST(Rounding, convertsToIntegersHalfToEven)
{
    // Halves go to the even integer, and 1e12 is held at 2147483647, the largest 32-bit int. 0.125
    // is an exact half, so roundTo gives the even 0.12.
    EXPECT_EQ(model::toInt(2.5), 2);
    EXPECT_EQ(model::toInt(3.5), 4);
    EXPECT_EQ(model::toInt(-2.5), -2);
    EXPECT_EQ(model::toInt(1e12), 2147483647);
    EXPECT_DOUBLE_EQ(model::roundTo(12.345, 2), 12.34); // 12.345 is stored below the half
    EXPECT_DOUBLE_EQ(model::roundTo(0.125, 2), 0.12);
}

} // namespace
