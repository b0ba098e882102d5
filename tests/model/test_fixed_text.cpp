// Texts cut to a number of characters: the fields of the line records, the
// line data and workbook cells written from them, and the byte fields of the
// settings file; a character is never cut in two.
#include "model/cfg_file.h"
#include "model/fixed_text.h"
#include "model/tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int k = 0; k < n; ++k)
        out += s;
    return out;
}

// "Ő" and "Ж" take two bytes, "€" three, U+1F6BD four.
TEST(FixedText, widthsCountCharactersAndNeverCutOneInTwo)
{
    struct Case {
        const char* what;
        std::string text;
        std::size_t chars;
        std::string first; // the first `chars` characters
    };
    const Case cases[] = {
        {"ASCII", "Manhole-12", 7, "Manhole"},
        {"a two-byte character across byte 20", std::string(17, 'M') + repeat("Ő", 4), 20,
         std::string(17, 'M') + repeat("Ő", 3)},
        {"25 bytes in 13 characters: whole", "M" + repeat("Ő", 12), 20, "M" + repeat("Ő", 12)},
        {"three-byte characters", repeat("€", 4), 3, repeat("€", 3)},
        {"four-byte characters", repeat("\U0001F6BD", 2), 1, "\U0001F6BD"},
        {"Cyrillic", "ЖЖЖЖЖ", 5, "ЖЖЖЖЖ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model::firstChars(c.text, c.chars), c.first) << c.what;
        const std::string fitted = model::fitChars(c.text, c.chars);
        EXPECT_EQ(model::charCount(fitted), c.chars) << c.what;
        EXPECT_EQ(fitted.substr(0, c.first.size()), c.first) << c.what;
    }
}

// Names over 20 (manholes) or 40 (laterals) bytes were cut by bytes, inside
// a character: the line data, plan texts and workbooks got half characters.
TEST(FixedText, theNameFieldsHoldTheirWidthInCharacters)
{
    const std::string lateral = std::string(37, 'L') + repeat("Ő", 4);
    const std::string manhole = std::string(17, 'M') + repeat("Ő", 4);
    ASSERT_EQ(lateral.size(), 45U);
    ASSERT_EQ(manhole.size(), 25U);
    model::SewerLine line;
    line.Latral = lateral;
    line.From = manhole;
    EXPECT_EQ(line.Latral.str(), lateral.substr(0, 43)) << "40 characters, 43 bytes";
    EXPECT_EQ(line.From.str(), manhole.substr(0, 23)) << "20 characters, 23 bytes";
    line.To = "Őr";
    EXPECT_EQ(line.To.str(), "Őr" + std::string(18, ' '));
    EXPECT_EQ(line.To.trimmed(), "Őr");
}

TEST(FixedText, aByteFieldTakesTheWholeCharactersThatFit)
{
    EXPECT_EQ(model::firstCharsInBytes("ŐŐŐ", 5), "ŐŐ");
    EXPECT_EQ(model::firstCharsInBytes("ŐŐŐ", 6), "ŐŐŐ");
    EXPECT_EQ(model::firstCharsInBytes("a€", 3), "a");
    EXPECT_EQ(model::firstCharsInBytes("abc", 10), "abc");

    // The settings file's item name: 18 bytes.
    model::CfgItem item;
    item.Name = "Ground level ŐŐŐŐ"; // 17 characters, 21 bytes
    const auto read = model::decodeCfgItem(model::encodeCfgItem(item));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Name.trimmed(), "Ground level ŐŐ");
}

} // namespace
