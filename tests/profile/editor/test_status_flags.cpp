// The flag letters of a pipe's status field as the profile window's buttons
// toggle them, fields shown between brackets with their blanks.
#include "profile/editor/status_flags.h"

#include <gtest/gtest.h>

namespace {

using profile::editor::StatusField;

TEST(StatusFlags, eachLetterIsBlankedInPlaceOrPutInFrontByItsRule)
{
    struct Case {
        const char* before;
        char letter;
        const char* after;
    };
    for (const Case& c : {
             Case{"  E    ", 'S', "SE     "}, // S drops the leading blanks
             Case{"  E    ", 'D', "D  E   "}, // D keeps them
             Case{"D      ", 'S', "SD     "},
             Case{"SD     ", 'S', " D     "}, // the blank stays in front
             Case{"ED     ", 'P', "P      "}, // P clears every other letter
             Case{"P      ", 'P', "       "},
             Case{"EDSLPF9", 'L', "EDS PF9"},
             Case{"ESDPF99", 'L', "LESDPF9"}, // a full field loses its last character
             Case{"s      ", 'S', "       "}, // lower case counts as flagged
             Case{"N.013  ", 'E', "EN.013 "},
         }) {
        StatusField f(c.before);
        (void)profile::editor::toggleFlag(f, c.letter);
        EXPECT_EQ(f.str(), c.after) << "[" << c.before << "] " << c.letter;
    }
}

TEST(StatusFlags, aNeverWrittenFieldTakesTheLetterAlone)
{
    StatusField f;
    EXPECT_FALSE(profile::editor::toggleFlag(f, 'D'));
    EXPECT_EQ(f.str(), "D      ");
    EXPECT_TRUE(profile::editor::toggleFlag(f, 'D'));
    EXPECT_EQ(f.str(), "       ");
}

} // namespace
