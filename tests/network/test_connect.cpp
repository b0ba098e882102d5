/*
 * Tests network::connect, which links the sewer lines of a Net fixture to one another either by
 * matching end coordinates or, in Names mode, by manhole names. Each test builds lines with add or
 * addOuter, may set the mode or the keyboard read at which Esc comes, and calls connect. It then
 * checks the Outcome, the link table and what was reported: log lines, boxes, markers, "where"
 * texts and statuses. smallTree and kSmallTree give one network and its expected links, shared by
 * both modes.
 */
#include "network/connect.h"
#include "network_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using network::Outcome;
using networktest::Net;
using networktest::padded;

// One expected row of the link table: the downstream line, the main upstream line and the two
// other lines ending at the same point, with 0 for no link.
struct LinkRow {
    std::int32_t down;
    std::int32_t up;
    std::int32_t join2;
    std::int32_t join3;
};

// Row k is compared with line k+1 because lines are numbered from 1, and each failure names the
// mode and the line. Lines beyond rows.size() are not checked.
void expectLinks(Net& n, const std::vector<LinkRow>& rows, const std::string& mode)
{
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto i = static_cast<std::int32_t>(k + 1);
        EXPECT_EQ(n.link(i).Down, rows[k].down) << mode << " line " << i;
        EXPECT_EQ(n.link(i).Up, rows[k].up) << mode << " line " << i;
        EXPECT_EQ(n.link(i).Join2, rows[k].join2) << mode << " line " << i;
        EXPECT_EQ(n.link(i).Join3, rows[k].join3) << mode << " line " << i;
    }
}

// Line 1 MH1-MH2 and line 3 MH4-MH2 into line 2 MH2-MH3; line 4 MH5-MH3
// ends where line 2 ends; line 5 MH6-MH3 too (three lines at MH3).
void smallTree(Net& n)
{
    n.add(0, 0, 50, 0, "MH1", "MH2");
    n.add(50, 0, 100, 0, "MH2", "MH3");
    n.add(50, 40, 50, 0, "MH4", "MH2");
    n.add(100, 40, 100, 0, "MH5", "MH3");
    n.add(140, 0, 100, 0, "MH6", "MH3");
}

const std::vector<LinkRow> kSmallTree{
    {2, 0, 3, 0}, {0, 1, 4, 5}, {2, 0, 1, 0}, {0, 0, 2, 5}, {0, 0, 2, 4},
};

TEST(connect, linksASmallTreeByCoordinatesAndTheSameTreeByNames)
{
    Net byPoints;
    smallTree(byPoints);
    EXPECT_EQ(network::connect(byPoints.net), Outcome::Completed);
    expectLinks(byPoints, kSmallTree, "coordinates");
    // In points mode the To name stays as given and is compared in the padded form the line table
    // holds.
    EXPECT_EQ(byPoints.line(1).To.str(), padded("MH2"));
    EXPECT_TRUE(byPoints.markers().empty());
    EXPECT_TRUE(byPoints.log().empty());

    Net byNames;
    smallTree(byNames);
    byNames.net.mode = network::Mode::Names;
    for (std::int32_t i = 1; i <= 5; ++i) { // names alone must carry the tree
        // With every end at 0,0, a coordinate match would tie all five lines together, so the
        // expected rows can come only from the names.
        byNames.line(i).X1 = byNames.line(i).Y1 = byNames.line(i).X2 = byNames.line(i).Y2 = 0;
    }
    EXPECT_EQ(network::connect(byNames.net), Outcome::Completed);
    expectLinks(byNames, kSmallTree, "names");

    // Linking again gives the same links and names.
    EXPECT_EQ(network::connect(byPoints.net), Outcome::Completed);
    // Running connect again on a linked net must give the same rows, so links from the first run
    // may not show up as extra entries.
    expectLinks(byPoints, kSmallTree, "coordinates again");
    EXPECT_EQ(network::connect(byNames.net), Outcome::Completed);
    expectLinks(byNames, kSmallTree, "names again");
}

TEST(connect, takesTheLowestNumberedUpstreamLineByCoordinatesAndTheSmallestLateralByNames)
{
    struct Case {
        bool byNames;
        const char* latral2;
        const char* latral3;
        std::int32_t up;
    };
    const std::array<Case, 4> cases{{
        {false, "B", "A", 2},
        {true, "B", "A", 3},
        {true, "A", "B", 2},
        {true, "A", "A", 2},
    }};
    for (const Case& c : cases) {
        Net n;
        n.add(0, 0, 50, 0, "MH2", "MH3", "T");
        n.add(0, 40, 0, 0, "MH1", "MH2", c.latral2);
        n.add(-40, 0, 0, 0, "MH4", "MH2", c.latral3);
        n.net.mode = c.byNames ? network::Mode::Names : network::Mode::Points;
        EXPECT_EQ(network::connect(n.net), Outcome::Completed);
        EXPECT_EQ(n.link(1).Up, c.up) << c.byNames << c.latral2 << c.latral3;
        EXPECT_EQ(n.link(2).Down, 1);
        EXPECT_EQ(n.link(3).Down, 1);
    }
}

TEST(connect, joinsEndsCloserThanOneTenthInXAndInY)
{
    struct Case {
        double dx;
        double dy;
        bool meet;
    };
    const std::array<Case, 5> cases{{
        {0.09, 0.09, true},
        {0.11, 0.0, false},
        {0.0, 0.11, false},
        {0.1, 0.0, false}, // exactly 0.1 apart does not meet
        {-0.099, 0.05, true},
    }};
    for (const Case& c : cases) {
        Net n;
        n.add(500000, 3500000, 500050, 3500000, "A", "B");
        n.add(500050 + c.dx, 3500000 + c.dy, 500100, 3500000, "B", "C");
        EXPECT_EQ(network::connect(n.net), Outcome::Completed);
        EXPECT_EQ(n.link(1).Down, c.meet ? 2 : 0) << c.dx << " " << c.dy;
        EXPECT_EQ(n.link(2).Up, c.meet ? 1 : 0) << c.dx << " " << c.dy;
    }
}

TEST(connect, logsLinesNoLongerThanFourAndGoesOn)
{
    Net n;
    n.add(0, 0, 4, 0, "A", "B");
    n.add(4, 0, 8.01, 0, "B", "C");
    // An isolated line shorter than 0.1 meets itself: its own Up and Down.
    n.add(900, 900, 900.05, 900.05, "X", "Y");
    EXPECT_EQ(network::connect(n.net), Outcome::Completed);
    EXPECT_EQ(n.log(),
              (std::vector<std::string>{"  Error :Lenght in line 1<4   Press any key ...",
                                        "  Error :Lenght in line 3<4   Press any key ..."}));
    EXPECT_EQ(n.link(1).Down, 2);
    EXPECT_EQ(n.link(3).Up, 3);
    EXPECT_EQ(n.link(3).Down, 3);
}

TEST(connect, marksTwoLinesLeavingOnePointAndTwoLinesWithOneUpstreamName)
{
    Net n;
    n.add(0, 0, 50, 0, "MH1", "MH2");
    n.add(0, 0, 0, 50, "MH7", "MH8");
    n.add(200, 0, 250, 0, "MH1", "MH9");
    EXPECT_EQ(network::connect(n.net), Outcome::Completed);

    const std::string from = padded("MH1");
    // Line 1 meets line 3 (name) before line 2 (start point): the higher
    // numbers are compared first.
    EXPECT_EQ(n.log(), (std::vector<std::string>{
                           "Error: Line1& Line3From" + from,
                           "Sewer in Loop  (Error #42)",
                           "Sewer in Loop  (Error #42)",
                           "Error: Line3& Line1From" + from,
                       }));
    const auto m = n.markers();
    ASSERT_EQ(m.size(), 6U);
    const std::array<std::int32_t, 6> codes{47, 47, 42, 42, 47, 47};
    const std::array<double, 6> xs{0, 200, 0, 0, 200, 0};
    for (std::size_t k = 0; k < m.size(); ++k) {
        EXPECT_EQ(m[k].code, codes[k]) << k;
        EXPECT_EQ(m[k].at.x, xs[k]) << k;
        EXPECT_EQ(m[k].at.z, 100) << k; // the start point of the drawn line
    }
}

// Regression: lines of a drawing whose manholes have no names all share the
// blank start name. Reported pair by pair, 200 such lines gave 39,800 log
// lines and twice as many markers (10,000 lines would never finish).
TEST(connect, reportsEachLineOnceWhenManyLinesShareTheStartName)
{
    Net n;
    constexpr int kLines = 200;
    // The lines stand 100 apart, so no ends meet by coordinates and only the shared blank From
    // name ties them.
    for (int k = 0; k < kLines; ++k)
        n.add(100.0 * k, 0, 100.0 * k, 50, "", "");
    EXPECT_EQ(network::connect(n.net), Outcome::Completed);
    const auto m = n.markers();
    ASSERT_EQ(m.size(), 2U * kLines) << "one message and two markers per line";
    EXPECT_EQ(m[0].at.x, 0);         // line 1 ...
    EXPECT_EQ(m[1].at.x, 19900);     // ... with line 200
    EXPECT_EQ(m.back().at.x, 19800); // line 200 with line 199
    EXPECT_EQ(n.log().back(), "Error: Line200& Line199From" + padded(""));
}

TEST(connect, acceptsThreeLinesAtOneManholeAndStopsAtTheFourth)
{
    Net n;
    n.add(-50, 0, 0, 0, "A", "MH0");
    n.add(0, 50, 0, 0, "B", "MH0");
    n.add(50, 0, 0, 0, "C", "MH0");
    n.add(0, -50, 0, 0, "D", "MH0");
    // Four lines into one point exceed the maximum of three, so connect stops with Outcome::Error
    // instead of logging and going on.
    EXPECT_EQ(network::connect(n.net), Outcome::Error);
    EXPECT_EQ(n.boxes(), std::vector<std::string>{"Error#44,Many Bransh To " + padded("MH0")
                                                  + "(Maximum = 3)"});
    const auto m = n.markers();
    ASSERT_EQ(m.size(), 1U);
    EXPECT_EQ(m[0].code, 44);
    EXPECT_EQ(m[0].at.x, 0); // the end of line 3
    EXPECT_EQ(m[0].line, 3);
    EXPECT_EQ(n.log(), std::vector<std::string>{"Many Bransh (Error#44) "});
    EXPECT_EQ(n.out.statuses(), std::vector<std::string>{"Error"});
    // The box first, then the marker, then the status.
    const auto& items = n.out.items();
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].kind, model::Report::Kind::Box);
    EXPECT_EQ(items[1].kind, model::Report::Kind::Marker);
    EXPECT_EQ(items[2].kind, model::Report::Kind::Status);

    Net three;
    three.add(-50, 0, 0, 0, "A", "MH0");
    three.add(0, 50, 0, 0, "B", "MH0");
    three.add(50, 0, 0, 0, "C", "MH0");
    EXPECT_EQ(network::connect(three.net), Outcome::Completed);
    // No line starts at (0,0), so none has a Down or an Up. Each of the three lines lists the
    // other two as Join2 and Join3 in ascending order.
    expectLinks(three, {{0, 0, 2, 3}, {0, 0, 1, 3}, {0, 0, 1, 2}}, "three");
}

// The linking's faults named no place: a drawing of 10,000 lines with one
// point where two lines start logged "Sewer in Loop  (Error #42)" ten times
// and the user could not find the point. Each fault now names its lines by
// number and manhole names, and the point to zoom to, right after its text.
TEST(connect, everyFaultNamesItsLinesAndItsPoint)
{
    struct Case {
        const char* what;
        network::Mode mode;
        std::vector<std::array<double, 4>> lines; // x1, y1, x2, y2
        std::vector<std::pair<const char*, const char*>> names;
        std::vector<std::string> wheres;
    };
    // In points mode a place is printed as x,y with two decimals. Pair faults appear twice, once
    // from each line's side. In Names mode all coordinates are zero, so the texts name lines and
    // manholes but no point.
    const std::vector<Case> cases{
        {"a short line",
         network::Mode::Points,
         {{10, 20, 13, 20}},
         {{"A", "B"}},
         {"sewer line 1 (A - B) at 10.00,20.00"}},
        {"two lines from one point",
         network::Mode::Points,
         {{10, 20, 60, 20}, {10, 20, 10, 70}},
         {{"MH1", "MH2"}, {"MH7", "MH8"}},
         {"sewer line 1 (MH1 - MH2) and sewer line 2 (MH7 - MH8) start at 10.00,20.00: two lines "
          "leave one manhole",
          "sewer line 1 (MH1 - MH2) and sewer line 2 (MH7 - MH8) start at 10.00,20.00: two lines "
          "leave one manhole"}},
        {"one upstream name twice",
         network::Mode::Points,
         {{10, 20, 60, 20}, {200, 0, 250, 0}},
         {{"MH1", "MH2"}, {"MH1", "MH9"}},
         {"sewer line 1 (MH1 - MH2) at 10.00,20.00 and sewer line 2 (MH1 - MH9) at 200.00,0.00",
          "sewer line 2 (MH1 - MH9) at 200.00,0.00 and sewer line 1 (MH1 - MH2) at 10.00,20.00"}},
        {"a fourth line into a manhole",
         network::Mode::Points,
         {{-50, 0, 0, 0}, {0, 50, 0, 0}, {50, 0, 0, 0}, {0, -50, 0, 0}},
         {{"A", "MH0"}, {"B", "MH0"}, {"C", "MH0"}, {"D", "MH0"}},
         {"sewer line 1 (A - MH0), sewer line 2 (B - MH0), sewer line 3 (C - MH0) and sewer "
          "line 4 (D - MH0) end at 0.00,0.00"}},
        {"names: one upstream name twice, equal names",
         network::Mode::Names,
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
         {{"MH1", "MH2"}, {"MH1", "MH3"}, {"MH5", "MH5"}},
         {"sewer line 1 (MH1 - MH2) and sewer line 2 (MH1 - MH3)", "sewer line 3 (MH5 - MH5)"}},
        {"names: a fourth line into a manhole",
         network::Mode::Names,
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
         {{"A", "MH0"}, {"B", "MH0"}, {"C", "MH0"}, {"D", "MH0"}},
         {"sewer line 1 (A - MH0), sewer line 2 (B - MH0), sewer line 3 (C - MH0) and sewer "
          "line 4 (D - MH0)"}},
    };
    for (const Case& c : cases) {
        Net n;
        n.net.mode = c.mode;
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            const auto& p = c.lines[k];
            n.add(p[0], p[1], p[2], p[3], c.names[k].first, c.names[k].second);
        }
        (void)network::connect(n.net);
        EXPECT_EQ(n.wheres(), c.wheres) << c.what;
    }
}

TEST(connect, linksOuterLinesAtTheStartAndTheEndOfALine)
{
    Net n;
    n.add(0, 0, 50, 0, "MH1", "MH2");
    n.add(-50, 0, 0, 0, "MH0", "MH1");
    n.addOuter(0, 50, 0, 0, "X1", "");
    n.addOuter(0, -50, 0, 0, "X2", "");
    n.addOuter(50, 0, 90, 0, "X3", "X4");
    EXPECT_EQ(network::connect(n.net), Outcome::Completed);
    EXPECT_EQ(n.link(1).Up, 2);
    EXPECT_EQ(n.link(1).OutUp, 0); // an inner line enters: the outer ones go further
    EXPECT_EQ(n.link(1).OutUp2, 1);
    EXPECT_EQ(n.link(1).OutUp3, 2);
    EXPECT_EQ(n.link(2).OutUp, 0);
    EXPECT_EQ(n.link(1).OutDown, 3);
    EXPECT_EQ(n.line(1).To.trimmed(), "X3");
    EXPECT_EQ(n.t.OuterLines[1].To.trimmed(), "MH1");

    // Relinking by names clears the outer links that were made by coordinates.
    n.net.mode = network::Mode::Names;
    EXPECT_EQ(network::connect(n.net), Outcome::Completed);
    EXPECT_EQ(n.link(1).OutUp2, 0);
    EXPECT_EQ(n.link(1).OutDown, 0);
}

TEST(connect, escDuringTheLinkingCancelsWithTheLinksMadeSoFar)
{
    Net n;
    n.add(0, 0, 50, 0, "A", "B");
    n.add(50, 0, 100, 0, "B", "C");
    n.add(100, 0, 150, 0, "C", "D");
    n.d.keyboard.escAtRead = 2;
    EXPECT_EQ(network::connect(n.net), Outcome::Cancelled);
    EXPECT_EQ(n.out.statuses(), std::vector<std::string>{"Ready"});
    EXPECT_EQ(n.link(1).Down, 2);
    EXPECT_EQ(n.link(2).Down, 0);
    EXPECT_TRUE(n.log().empty());
    // Cancelling records only the "Ready" status: no box, marker or log line.
    EXPECT_EQ(n.out.items().size(), 1U);

    // Name mode shows its progress but does not stop.
    Net names;
    names.net.mode = network::Mode::Names;
    names.add(0, 0, 0, 0, "A", "B");
    names.add(0, 0, 0, 0, "B", "C");
    names.add(0, 0, 0, 0, "C", "D");
    names.d.keyboard.escAtRead = 1;
    EXPECT_EQ(network::connect(names.net), Outcome::Completed);
    EXPECT_EQ(names.link(2).Down, 3);
    // No key is read at all in Names mode, so escAtRead never takes effect.
    EXPECT_EQ(names.d.keyboard.reads, 0);
}

// The grid of the line ends is among the longest steps of a large check (a
// tenth of a second and more at 100,000 lines): Esc is read while it is
// built, every few thousand ends, and stops the linking before any link.
TEST(connect, escWhileTheGridOfTheLineEndsIsBuiltCancelsBeforeAnyLink)
{
    Net n;
    // Each line is 10 long and starts where the previous one ends, so every line would link to the
    // next. Esc at the single read during the grid build leaves every Down at 0.
    constexpr int kLines = 2100; // 4,200 ends: the grid reads the key once
    for (int k = 0; k < kLines; ++k)
        n.add(10.0 * k, 0, 10.0 * k + 10, 0, "M" + std::to_string(k), "M" + std::to_string(k + 1));
    n.d.keyboard.escAtRead = 1;
    EXPECT_EQ(network::connect(n.net), Outcome::Cancelled);
    EXPECT_EQ(n.d.keyboard.reads, 1);
    EXPECT_EQ(n.out.statuses(), std::vector<std::string>{"Ready"});
    for (std::int32_t i = 1; i <= kLines; ++i)
        ASSERT_EQ(n.link(i).Down, 0) << i;
}

TEST(connect, nameModeNamesOutletsAndReportsNameFaults)
{
    Net n;
    n.net.mode = network::Mode::Names;
    n.add(0, 0, 0, 0, "MH1", "MH2");
    n.add(0, 0, 0, 0, "MH2", "");
    n.add(0, 0, 0, 0, "MH3", "0");
    n.add(0, 0, 0, 0, "ABCDEFGHIJKLMNOPQRST", "MH9");
    n.add(0, 0, 0, 0, "ABCDEFGHIJKLMNOPQRST", "MH8");
    n.add(0, 0, 0, 0, "MH5", "MH5");
    n.line(2).GrUp = 97;
    n.line(1).GrUp = 98;
    EXPECT_EQ(network::connect(n.net), Outcome::Completed);

    // A blank or "0" To marks an outlet and is replaced by "0-" followed by the line number.
    EXPECT_EQ(n.line(2).To.trimmed(), "0-2");
    EXPECT_EQ(n.line(3).To.trimmed(), "0-3");
    EXPECT_EQ(n.link(1).Down, 2);
    EXPECT_EQ(n.link(2).Up, 1);
    EXPECT_EQ(n.line(1).GrDown, 97); // ground level of the manhole below
    // The repeated From name keeps its 20-character width: a leading * is added and the last
    // character dropped.
    EXPECT_EQ(n.line(4).From.str(), "*ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(n.link(6).Up, 6);
    EXPECT_EQ(n.link(6).Down, 6);
    const std::vector<std::string> told{
        "Error: Line4& Line5From" + std::string("ABCDEFGHIJKLMNOPQRST") + "!!",
        "Error: Line6  From = To  !!", // once, not once per line compared
    };
    EXPECT_EQ(n.boxes(), told);
    EXPECT_EQ(n.log(), told);
}

TEST(connect, nameModeStopsAtAFourthLineIntoOneManholeWithoutAnErrorStatus)
{
    Net n;
    n.net.mode = network::Mode::Names;
    for (const char* from : {"A", "B", "C", "D"})
        n.add(0, 0, 0, 0, from, "MH0");
    EXPECT_EQ(network::connect(n.net), Outcome::Error);
    const std::vector<std::string> told{"Many Bransh To " + padded("MH0") + "(Maximum = 3)"};
    EXPECT_EQ(n.boxes(), told);
    EXPECT_EQ(n.log(), told);
    // Unlike points mode, the box and log carry the text without the error number, and no status
    // is set.
    EXPECT_TRUE(n.out.statuses().empty());
}

} // namespace
