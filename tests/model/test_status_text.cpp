#include "model/status_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The letter's place by its plain definition: the first character that is
// the letter in either case.
std::size_t firstPlace(const std::string& status, char letter)
{
    for (std::size_t i = 0; i < status.size(); ++i)
        if (status[i] == letter || status[i] == letter - 'A' + 'a')
            return i + 1;
    return 0;
}

TEST(FindLetter, findsEveryLetterInEitherCaseAndNoOtherCharacter)
{
    // Every character at every place of a line's seven-character status and
    // of shorter and longer texts: the characters one bit away from a letter
    // (its other case, the control characters, the bytes above 127) never
    // count as it.
    for (const std::size_t width : {1U, 7U, 9U})
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            for (int c = 0; c < 256; ++c)
                for (std::size_t at = 0; at < width; ++at) {
                    std::string status(width, ' ');
                    status[at] = static_cast<char>(c);
                    ASSERT_EQ(model::findLetter(status, letter), firstPlace(status, letter))
                        << letter << " in byte " << c << " at " << at << " of " << width;
                }
}

TEST(FindLetter, givesTheFirstOfSeveralPlacesWhateverStandsBefore)
{
    std::mt19937 random(65);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::string letters = "EeSsDdFfNn";
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    for (int k = 0; k < 200000; ++k) {
        std::string status(7, ' ');
        for (char& ch : status)
            ch = static_cast<char>(byte(random) < 96 ? letters[pick(random)] : byte(random));
        for (const char letter : {'E', 'S', 'D', 'F', 'N'})
            ASSERT_EQ(model::findLetter(status, letter), firstPlace(status, letter))
                << letter << " in \"" << status << '"';
    }
    EXPECT_EQ(model::findLetter("", 'E'), 0U);
    EXPECT_TRUE(model::hasLetter("ES    D", 'D'));
    EXPECT_EQ(model::findLetter("  e  E ", 'E'), 3U);
}

} // namespace
