// Print lines of the text reports: fields fitted by characters, print zones
// and numbers in print form at double and single precision.
#include "model/numtext.h"
#include "model/print_line.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintLine, fieldsCountCharactersNotBytes)
{
    EXPECT_EQ(model::fitChars("Depth (m)", 7), "Depth (");
    EXPECT_EQ(model::fitChars("Vsw ", 7), "Vsw    ");
    EXPECT_EQ(model::fitChars("", 3), "   ");
    // Cyrillic and Greek names keep their columns: two bytes a character.
    EXPECT_EQ(model::fitChars("Колектор", 4), "Коле");
    EXPECT_EQ(model::fitChars("Αγωγός", 8), "Αγωγός  ");
    EXPECT_EQ(model::charCount("Αγωγός"), 6U);
}

TEST(PrintLine, anAdvanceGoesToTheNextZoneAndAWholeZoneFromAZoneStart)
{
    model::PrintLine a;
    a.text("Output File: ").text("net1.prn").zone().text("     Page ").number(1);
    EXPECT_EQ(a.str(), "Output File: net1.prn" + std::string(7, ' ') + "     Page  1 ");

    model::PrintLine b;
    b.text(" Lpcd=").number(120).zone().text("Connect%=").number(100).zone().text("x");
    EXPECT_EQ(b.str(), " Lpcd= 120    Connect%= 100 " + std::string(14, ' ') + "x");

    model::PrintLine c;
    c.text("Ω").zone().single(0.5F).zone().number(-2.25);
    EXPECT_EQ(c.str(), "Ω" + std::string(13, ' ') + " .5 " + std::string(10, ' ') + "-2.25 ");
}

TEST(PrintLine, singlePrecisionNumbersTakeTheirShortestText)
{
    EXPECT_EQ(model::singleText(1.2F), "1.2");
    EXPECT_EQ(model::singleText(300.0F), "300");
    EXPECT_EQ(model::singleText(0.0046F), "0.0046");
    EXPECT_EQ(model::singleText(1e20F), "1E+20");
    EXPECT_EQ(model::printSingle(1.2F), " 1.2");
    EXPECT_EQ(model::printSingle(-0.25F), "-.25");
    EXPECT_EQ(model::printNum(1.2F), " 1.20000004768372") << "a single read as a double";
}

} // namespace
