/*
 * Tests that network::makepath, run on a Net fixture after network::connect has linked its lines,
 * splits the lines into path rows and sets each line's path number and chainage. Each test adds
 * lines by coordinates, manhole names and an optional lateral name, then reads nPath, the rows
 * through n.path(row, column), and each line's PathNo, Up and Chainage. Column 1 of a row holds
 * its first, most upstream line and column 2 its last. A ring ends in Outcome::Error with one box
 * and one marker of code 42.
 */
#include "network/connect.h"
#include "network/makepath.h"
#include "network_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using networktest::Net;

using network::Outcome;

// On failure, ASSERT_EQ leaves only this helper, so the calling test goes on and runs makepath on
// a net that was not linked.
void link(Net& n) { ASSERT_EQ(network::connect(n.net), Outcome::Completed); }

TEST(makepath, oneChainIsOnePathWithItsChainageFromTheOutlet)
{
    Net n;
    n.add(0, 0, 10, 0, "A", "B");
    n.add(10, 0, 30, 0, "B", "C");
    n.add(30, 0, 60, 0, "C", "D");
    link(n);
    EXPECT_EQ(network::makepath(n.net), Outcome::Completed);
    EXPECT_EQ(n.t.nPath, 1);
    EXPECT_EQ(n.t.Path.size(), 4U); // the paths and two spare rows
    EXPECT_EQ(n.path(1, 1), 1);
    EXPECT_EQ(n.path(1, 2), 3);
    const std::vector<float> chainage{60, 50, 30};
    for (std::int32_t i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(n.calc(i).Chainage, chainage[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_EQ(n.link(i).PathNo, 1) << i;
    }
}

TEST(makepath, aBranchOfAnotherNameIsAPathOfItsOwn)
{
    struct Case {
        const char* latral1;
        const char* latral3;
        std::int32_t upOf2;
        std::vector<std::int32_t> pathNo;
        std::vector<std::int32_t> last; // Path(p, 2)
    };
    const std::vector<Case> cases{
        {"A", "B", 1, {1, 1, 2}, {2, 3}},
        // The line below the junction follows the entering line of its name.
        {"B", "A", 3, {1, 2, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        Net n;
        n.add(0, 0, 50, 0, "MH1", "MH2", c.latral1);
        n.add(50, 0, 100, 0, "MH2", "MH3", "A");
        n.add(50, 40, 50, 0, "MH4", "MH2", c.latral3);
        link(n);
        EXPECT_EQ(network::makepath(n.net), Outcome::Completed);
        EXPECT_EQ(n.t.nPath, 2) << c.latral1;
        EXPECT_EQ(n.link(2).Up, c.upOf2) << c.latral1;
        for (std::int32_t i = 1; i <= 3; ++i)
            EXPECT_EQ(n.link(i).PathNo, c.pathNo[static_cast<std::size_t>(i - 1)])
                << c.latral1 << i;
        EXPECT_EQ(n.path(1, 2), c.last[0]) << c.latral1;
        EXPECT_EQ(n.path(2, 2), c.last[1]) << c.latral1;
        EXPECT_FLOAT_EQ(n.calc(c.upOf2).Chainage, n.line(c.upOf2).Length + 50) << c.latral1;
    }
}

TEST(makepath, theLineBelowAnFLineStartsAPathInEitherCase)
{
    for (const char* flag : {"F", "f"}) {
        Net n;
        n.add(0, 0, 10, 0, "A", "B");
        n.add(10, 0, 20, 0, "B", "C");
        n.add(20, 0, 30, 0, "C", "D");
        n.line(1).Status = flag;
        link(n);
        EXPECT_EQ(network::makepath(n.net), Outcome::Completed);
        // Both flags come back as an upper-case F padded to seven characters.
        EXPECT_EQ(n.line(1).Status.str(), "F      ");
        EXPECT_EQ(n.t.nPath, 2) << flag; // more heads than the first count: every one has a row
        EXPECT_EQ(n.path(2, 1), 2) << flag;
        EXPECT_EQ(n.path(2, 2), 3) << flag;
        EXPECT_EQ(n.link(1).PathNo, 1) << flag;
        EXPECT_EQ(n.link(2).PathNo, 2) << flag; // on both paths: the higher number
        EXPECT_EQ(n.link(3).PathNo, 2) << flag;
        EXPECT_FLOAT_EQ(n.calc(1).Chainage, 30) << flag;
    }
}

TEST(makepath, aPackageChangeCountsARowThatStaysEmpty)
{
    Net n;
    n.add(0, 0, 10, 0, "A", "B");
    n.add(10, 0, 20, 0, "B", "C");
    n.line(1).Package = 1;
    n.line(2).Package = 2;
    link(n);
    EXPECT_EQ(network::makepath(n.net), Outcome::Completed);
    EXPECT_EQ(n.t.nPath, 2);
    EXPECT_EQ(n.path(1, 2), 2);
    EXPECT_EQ(n.path(2, 1), 0);
}

TEST(makepath, theHigherHeadOfOneNameTakesTheJunctionOver)
{
    Net n;
    n.add(0, 40, 50, 0, "MH1", "MH3");
    n.add(0, -40, 50, 0, "MH2", "MH3");
    n.add(50, 0, 100, 0, "MH3", "MH4");
    link(n);
    EXPECT_EQ(network::makepath(n.net), Outcome::Completed);
    EXPECT_EQ(n.link(3).Up, 2);
    EXPECT_EQ(n.calc(1).Chainage, 0);
    EXPECT_FLOAT_EQ(n.calc(2).Chainage, n.line(2).Length + 50);
    EXPECT_EQ(n.link(1).PathNo, 1);
    EXPECT_EQ(n.link(2).PathNo, 2);
    EXPECT_EQ(n.link(3).PathNo, 2);
}

TEST(makepath, aWalkInARingStopsAndIsReported)
{
    Net n;
    n.add(-10, 0, 0, 0, "H", "A");
    n.add(0, 0, 10, 0, "A", "B");
    n.add(10, 0, 5, 10, "B", "C");
    n.add(5, 10, 0, 0, "C", "A");
    link(n);
    n.link(2).Up = 4; // the ring has no head of its own
    EXPECT_EQ(network::makepath(n.net), Outcome::Error);
    ASSERT_EQ(n.boxes().size(), 1U);
    EXPECT_EQ(n.boxes()[0].rfind("Error: Check line", 0), 0U);
    EXPECT_EQ(n.log().back(), n.boxes()[0]);
    ASSERT_EQ(n.markers().size(), 1U);
    EXPECT_EQ(n.markers()[0].code, 42);
    // The box first, then the marker that logs the same text, both about the line.
    const auto& items = n.out.items();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].kind, model::Report::Kind::Box);
    EXPECT_EQ(items[1].kind, model::Report::Kind::Marker);
    EXPECT_EQ(items[1].line, items[0].line);
    EXPECT_EQ(n.boxes()[0], "Error: Check line" + std::to_string(items[0].line) + " is in a loop");
}

// Lines on a ring that no head leads into were once left out of every path
// without a word.
TEST(makepath, aRingThatNoWalkReachesIsReportedAsALoop)
{
    Net n;
    n.add(-10, 0, 0, 0, "H", "A", "L1");
    n.add(0, 0, 10, 0, "A", "B", "L2");
    n.add(10, 0, 0, 0, "B", "A", "L2");
    link(n);
    EXPECT_EQ(network::makepath(n.net), Outcome::Error);
    ASSERT_EQ(n.boxes().size(), 1U);
    EXPECT_EQ(n.boxes()[0], "Error: Check line2 is in a loop");
    EXPECT_EQ(n.wheres(), std::vector<std::string>{"sewer line 2 (A - B) at 0.00,0.00"});
    ASSERT_EQ(n.markers().size(), 1U);
    EXPECT_EQ(n.markers()[0].code, 42);
}

} // namespace
