/*
 * Checks that a Recorder keeps its reports in the order made, each with its line, and filters them
 * by kind. Also checks that playInto moves every report into another Recorder and leaves the
 * source empty.
 */
#include "model/report.h"

#include <gtest/gtest.h>

namespace {

TEST(Recorder, keepsReportsInOrderAndSortsThemByKindOnRequest)
{
    model::Recorder r;
    r.log("a");
    r.box("b", 3);
    r.marker({1, 2, 3}, 49, "c", 4);
    r.status("Error");
    r.log("d");

    ASSERT_EQ(r.items().size(), 5U);
    EXPECT_EQ(r.items()[1].line, 3);
    EXPECT_EQ(r.logs(), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(r.boxes(), std::vector<std::string>{"b"});
    ASSERT_EQ(r.markers().size(), 1U);
    EXPECT_EQ(r.markers()[0].number, 49);
    EXPECT_EQ(r.markers()[0].at.y, 2);
    EXPECT_EQ(r.lastStatus(), "Error");

    model::Recorder copy;
    r.playInto(copy);
    EXPECT_TRUE(r.items().empty());
    EXPECT_EQ(copy.items().size(), 5U);
    EXPECT_EQ(copy.items()[4].text, "d");
}

} // namespace
