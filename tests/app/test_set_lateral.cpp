// "Set-lateral" and "By Len": lateral names in the drawn lines, the
// "Latblock" inserts of the outlet laterals, the lines redrawn in lateral
// order with their name texts; the saved drawing read back by python3-ezdxf.
#include "naming_fixture.h"

#include "platform/cad/document.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace namingtest;

// The lateral name each fixture line shows, by its start point.
std::map<std::string, std::string> names(const View& v)
{
    std::map<std::string, std::string> out;
    for (const std::string& start : kFixtureLines)
        out[start] = v.at(start, "name");
    return out;
}

using Names = std::map<std::string, std::string>;

Names namesOf(const std::string& a, const std::string& b, const std::string& c,
              const std::string& d, const std::string& f, const std::string& e)
{
    return {{A1, a}, {A2, a}, {A3, a}, {B1, b}, {B2, b}, {C1, c},
            {C2, c}, {D1, d}, {F1, f}, {E1, e}, {E2, e}};
}

TEST(SetLateral, namesTheLateralsLevelByLevelAndRedrawsTheLinesInLateralOrder)
{
    Naming n;
    n.match();
    n.setLateral(0);
    const View v = n.view();
    EXPECT_EQ(names(v), namesOf("01", "0101", "0102", "010101", "010201", "02"));
    // Recoloured by level; the sewer layer and every group kept.
    const std::map<std::string, std::string> colours{{A1, "1"}, {A2, "1"}, {A3, "1"}, {B1, "2"},
                                                     {B2, "2"}, {C1, "2"}, {C2, "2"}, {D1, "3"},
                                                     {F1, "3"}, {E1, "1"}, {E2, "1"}};
    for (const auto& [start, colour] : colours) {
        EXPECT_EQ(View::word(v.lineAt(start), 2), colour) << start;
        EXPECT_EQ(View::word(v.lineAt(start), 1), kSewerLayer) << start;
    }
    EXPECT_EQ(v.at(A1, "apps"), "ASBILT,MAA,PACKAGE,SEWER");
    EXPECT_EQ(v.of("line").size(), 12U); // eleven sewer lines and the line on layer 0

    // Drawn again row by row, greatest name first, each lateral from its
    // head down; "Match" numbered them in that order. Items 7 and 8 hold
    // the level and the hierarchical name.
    const std::vector<std::string> drawn{E2, E1, F1, C2, C1, D1, B2, B1, A3, A2, A1};
    std::vector<std::string> sewer;
    for (const std::string& line : v.of("line"))
        if (View::word(line, 1) == kSewerLayer)
            sewer.push_back(View::word(line, 3));
    EXPECT_EQ(sewer, drawn);
    EXPECT_EQ(v.at(A1, "maa"), "11,0,10,8,0,0,1,01,1");
    EXPECT_EQ(v.at(F1, "maa"), "3,5,0,0,0,0,3,010201,9");

    const auto log = n.log();
    const std::vector<std::string> sorted{"02", "010201", "0102", "010101", "0101", "01"};
    const auto first = std::find(log.begin(), log.end(), "02");
    ASSERT_NE(first, log.end());
    EXPECT_EQ(std::vector<std::string>(first, first + 6), sorted);
    EXPECT_EQ(log.back(), "Set Lateral ...");

    // The outlet laterals get their blocks at the middle of their last line.
    EXPECT_EQ(v.of("insert"),
              (std::vector<std::string>{"insert Endblock 0 0,0 0 MHNAME=100",
                                        "insert Latblock Latral 5,0 180 LATRALNAME=01",
                                        "insert Latblock Latral 105,0 180 LATRALNAME=02"}));
    EXPECT_TRUE(n.d.doc().Blocks().exists("Latblock"));
    // The old name text is replaced by one text per line beside its middle.
    const auto texts = v.of("text");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "text Latral old 50,50 0 1"), 0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "text latral 01 5,-4.2 0 1"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "text latral 0101 14.2,5 90 1"), texts.end());
    EXPECT_EQ(texts.size(), 12U); // the eleven names and the old manhole text
    EXPECT_EQ(testsupport::ezdxf("audit", n.d.save()), "errors 0\n");
}

TEST(SetLateral, aSecondRunKeepsTheOutletNamesAndPlacesNoFurtherBlocks)
{
    Naming n;
    n.match();
    n.setLateral(0);
    const Names first = names(n.view());
    n.setLateral(0);
    const View v = n.view();
    EXPECT_EQ(names(v), first);
    EXPECT_EQ(v.of("insert").size(), 3U);
    EXPECT_TRUE(n.d.dialogs.messages.empty());
}

// A new outlet drawn after a first run used to be numbered 01 again, as
// the counter starts afresh while the named outlets keep their blocks: it
// now takes the next name no block holds.
TEST(SetLateral, aNewOutletTakesANameNoOutletHolds)
{
    Naming n;
    n.match();
    n.setLateral(0);
    n.addLine(210, 0, 200, 0, "G1");
    n.match();
    n.setLateral(0);
    const View v = n.view();
    EXPECT_EQ(v.at("210,0", "name"), "03");
    EXPECT_EQ(v.at(A1, "name"), "01");
    EXPECT_EQ(v.at(E1, "name"), "02");
}

TEST(SetLateral, everyNameFormatGivesItsNames)
{
    struct Case {
        int option;
        Names names;
    };
    const std::vector<Case> cases{
        {0, namesOf("01", "0101", "0102", "010101", "010201", "02")},
        {1, namesOf("-01", "-01-01", "-01-02", "-01-01-01", "-01-02-01", "-02")},
        {2, namesOf("01-1", "01-2", "01-4", "01-3", "01-5", "02-1")},
        {3, namesOf("L1", "L2", "L4", "L3", "L5", "L6")},
        // The base lateral counts 1, the laterals after it 2, 3 ...: every
        // renamed lateral keeps a name of its own.
        {4, namesOf("01", "01-2", "01-4", "01-3", "01-5", "02")},
        {5, namesOf("01", "0101", "0102", "0101-2", "0102-2", "02")},
        {6, namesOf("01", "0101", "0102", "0101-2", "0102-2", "02")},
        {7, namesOf("01", "0101", "0102", "010101", "010201", "02")},
    };
    for (const Case& c : cases) {
        Naming n;
        n.match();
        n.setLateral(c.option);
        const View v = n.view();
        EXPECT_EQ(names(v), c.names) << "option " << c.option;
        // "MAA" item 8 keeps the hierarchical name.
        EXPECT_NE(v.at(D1, "maa").find(c.option == 1 ? "-01-01-01" : "010101"), std::string::npos)
            << "option " << c.option;
    }
}

TEST(SetLateral, unchangeColorNamesWithoutRecolouringByLevel)
{
    Naming n;
    n.match();
    n.setLateral(7);
    const View v = n.view();
    // The lines with a main upstream line keep the 21 of the scan, a
    // single-line lateral entering as first further upstream line the 6 of
    // the cutting; no line takes its level.
    EXPECT_EQ(View::word(v.lineAt(A2), 2), "21");
    EXPECT_EQ(View::word(v.lineAt(D1), 2), "6");
}

TEST(SetLateral, theLateralsFollowTheLineColours)
{
    Naming n;
    n.match();
    for (cad::Entity e : n.d.st.cad.MdlSpace.entities()) {
        if (e.EntityType() != "LINE")
            continue;
        if (e.StartPoint().y == 40) // B2
            e.setColor(1);
        else if (e.StartPoint().x == 30) // A3
            e.setColor(3);
    }
    n.setLateral(0);
    const View v = n.view();
    for (const char* line : {B2, B1, A1})
        EXPECT_EQ(v.at(line, "name"), "01") << line;
    for (const char* line : {A3, A2})
        EXPECT_EQ(v.at(line, "name"), "0101") << line;
    EXPECT_EQ(v.at(C2, "name"), "010101");
}

TEST(ByLen, theLateralsFollowTheLongestUpstreamRun)
{
    Naming n;
    n.match();
    n.d.panel.setEnabled("Command13", true);
    n.d.panel.setFocus("Command16");
    n.byLen(0);
    const View v = n.view();
    const Names expected{{B2, "01"},     {B1, "01"},   {A1, "01"},   {C2, "0101"},
                         {C1, "0101"},   {A2, "0101"}, {D1, "0102"}, {A3, "010101"},
                         {F1, "010102"}, {E1, "02"},   {E2, "02"}};
    EXPECT_EQ(names(v), expected);
    EXPECT_NE(std::find(n.log().begin(), n.log().end(), "Set Latral By Length"), n.log().end());
    // "By Len" leaves the buttons and the focus as they were.
    EXPECT_TRUE(n.d.panel.enabled("Command13"));
    EXPECT_EQ(n.d.panel.focused(), "Command16");
}

TEST(SetLateral, upToDownNumbersTheBranchesFromTheHeadDown)
{
    Naming n;
    n.match();
    n.d.st.run.UpDown = -1;
    n.setLateral(0);
    const View v = n.view();
    EXPECT_EQ(v.at(C1, "name"), "0101");
    EXPECT_EQ(v.at(B1, "name"), "0102");
}

TEST(SetLateral, tenOutletsAreNumbered01To09Then10)
{
    for (const int option : {0, 1}) {
        Naming n{Naming::Empty{}};
        for (int k = 0; k < 10; ++k)
            n.addLine(20 * k + 10, 0, 20 * k, 0, "O" + std::to_string(k));
        n.match();
        n.setLateral(option);
        const View v = n.view();
        for (int k = 0; k < 10; ++k) {
            const std::string number = (k < 9 ? "0" : "") + std::to_string(k + 1);
            EXPECT_EQ(v.at(std::to_string(20 * k + 10) + ",0", "name"),
                      (option == 1 ? "-" : "") + number)
                << k;
        }
    }
}

TEST(SetLateral, aStaleAddressStopsTheNamingWithMatchError)
{
    Naming n;
    const std::string before = n.dump();
    n.setLateral(0);
    EXPECT_EQ(n.d.dialogs.messages, std::vector<std::string>{"Match error"});
    EXPECT_EQ(n.log().back(), "Match error");
    EXPECT_EQ(n.dump(), before);
}

TEST(SetLateral, aLineWithoutLineDataStopsTheNamingWithEditError)
{
    Naming n;
    n.match();
    n.d.st.cad.MdlSpace.AddLine({300, 0, 0}, {310, 0, 0}).setLayer(kSewerLayer);
    n.setLateral(0);
    EXPECT_EQ(n.d.dialogs.messages, std::vector<std::string>{"Edit Error"});
}

TEST(SetLateral, escKeepsTheColoursGivenSoFar)
{
    Naming n;
    n.match();
    n.d.keyboard.reads = 0;
    n.d.keyboard.escAtRead = 2; // at the second line of the scan
    n.setLateral(0);
    EXPECT_EQ(n.log().back(), "Cancel");
    const View v = n.view();
    EXPECT_EQ(View::word(v.lineAt(A1), 2), "21"); // it has a main upstream line
    EXPECT_EQ(View::word(v.lineAt(A2), 2), "256");
    EXPECT_EQ(v.at(A1, "name"), "-");
}

// The walks along the address used to assume a tree: a ring of lines now
// stops the walk that meets it, and the naming, with a report.
TEST(SetLateral, aRingOfLinesIsReportedAsALoop)
{
    Naming n{Naming::Empty{}};
    n.addLine(0, 0, 10, 0, "R1");
    n.addLine(10, 0, 0, 0, "R2");
    n.addLine(-10, 0, 0, 0, "H");
    n.match();
    n.setLateral(0);
    ASSERT_EQ(n.d.dialogs.messages.size(), 1U);
    EXPECT_EQ(n.d.dialogs.messages[0].rfind("Error: Check line", 0), 0U);
    EXPECT_EQ(n.view().of("insert").size(), 0U);
}

} // namespace
