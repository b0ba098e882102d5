// "Match": the network address of every drawn sewer line from the end
// points, written into its "MAA" group, read back by python3-ezdxf.
#include "naming_fixture.h"

#include "platform/cad/document.h"
#include "platform/cad/errors.h"

#include <gtest/gtest.h>

namespace {

using namingtest::Naming;
using namingtest::View;

// Collects the colour of each entity on layer ERROR, in model-space order; in the cases below the
// list stays empty unless Match draws a marker.
std::vector<int> markerColours(Naming& n)
{
    std::vector<int> colours;
    for (const cad::Entity& e : n.d.st.cad.MdlSpace.entities())
        if (e.Layer() == "ERROR")
            colours.push_back(e.Color());
    return colours;
}

TEST(Match, writesTheAddressOfEveryLineAndASecondRunChangesNothing)
{
    Naming n;
    n.match();
    // The view is taken after the first run; the second run further down is compared by dump, not
    // by view.
    const View v = n.view();
    // own, downstream, main upstream, three further upstream lines; items
    // 7 to 9 as read.
    const std::vector<std::pair<const char*, const char*>> expected{
        {namingtest::A1, "1,0,2,4,0,0,0,-,0"},   {namingtest::A2, "2,1,3,6,0,0,0,-,0"},
        {namingtest::A3, "3,2,0,0,0,0,0,-,0"},   {namingtest::B1, "4,1,5,8,0,0,0,-,0"},
        {namingtest::B2, "5,4,0,0,0,0,0,-,0"},   {namingtest::C1, "6,2,7,9,0,0,0,-,0"},
        {namingtest::C2, "7,6,0,0,0,0,0,-,0"},   {namingtest::D1, "8,4,0,0,0,0,0,-,0"},
        {namingtest::F1, "9,6,0,0,0,0,0,-,0"},   {namingtest::E1, "10,0,11,0,0,0,0,-,0"},
        {namingtest::E2, "11,10,0,0,0,0,0,-,0"},
    };
    // For A2, "2,1,3,6,..." reads as its own number 2, downstream A1 (1), main upstream A3 (3) and
    // one further upstream line C1 (6); the lines with nothing upstream end in zeros.
    for (const auto& [start, maa] : expected)
        EXPECT_EQ(v.at(start, "maa"), maa) << start;
    // The table holds one more entry than the eleven lines checked above.
    EXPECT_EQ(n.d.st.tables.Ent.size(), 12U);
    EXPECT_EQ(n.log(),
              (std::vector<std::string>{"Match ", "Active Document =naming.dxf", "Get Data",
                                        "Match SewerNet Address", "Match..."}));
    EXPECT_EQ(n.d.panel.StatusPane(), "Match SewerNet Address");
    // After Match these four commands stay disabled and the focus goes back to Command10.
    for (const char* off : {"Command12", "Command13", "Command14", "Command17"})
        EXPECT_FALSE(n.d.panel.enabled(off)) << off;
    EXPECT_EQ(n.d.panel.focused(), "Command10");

    // The saved drawing must pass an ezdxf audit with no errors, so the written groups stay valid
    // DXF.
    EXPECT_EQ(testsupport::ezdxf("audit", n.d.save()), "errors 0\n");
    const std::string first = n.dump();
    // A second run over addresses already written must leave the drawing byte for byte as the
    // first run left it.
    n.match();
    EXPECT_EQ(n.dump(), first);
}

TEST(Match, linksEndsThatMeetAndNamesTheMainUpstreamLine)
{
    struct Line {
        double x1, y1, x2, y2;
        std::string name;
        std::string layer = namingtest::kSewerLayer;
    };
    struct Case {
        const char* what;
        std::vector<Line> lines; // line 1 is the one looked at
        std::string maa;         // its items 1 to 6
        std::vector<int> markers;
    };
    // The first three cases set the meeting test: two ends meet only when they differ by less than
    // 0.1 in both x and y, so 0.0999 links while 0.1 in a single axis does not.
    const std::vector<Case> cases{
        {"0.0999 in both meets",
         {{-10, 0, 0, 0, ""}, {0.0999, 0.0999, 20, 0, ""}},
         "1,2,0,0,0,0",
         {}},
        {"exactly 0.1 in x does not meet",
         {{-10, 0, 0, 0, ""}, {0.1, 0, 20, 0, ""}},
         "1,0,0,0,0,0",
         {}},
        {"exactly 0.1 in y does not meet",
         {{-10, 0, 0, 0, ""}, {0, 0.1, 20, 0, ""}},
         "1,0,0,0,0,0",
         {}},
        {"of two lines leaving the end, the later one is downstream",
         {{0, 0, 10, 0, ""}, {10, 0, 20, 0, ""}, {10, 0, 10, 10, ""}},
         "1,3,0,0,0,0",
         {}},
        {"the entering line of the same name is the main one",
         {{10, 0, 20, 0, "L1"}, {0, 0, 10, 0, "X"}, {5, 5, 10, 0, "L1"}, {10, 5, 10, 0, "Y"}},
         "1,0,3,2,4,0",
         {}},
        {"four entering lines of other names: the fourth is marked and taken last",
         {{10, 0, 20, 0, "L1"},
          {0, 0, 10, 0, ""},
          {0, 5, 10, 0, ""},
          {0, 10, 10, 0, ""},
          {5, 10, 10, 0, ""}},
         "1,0,0,2,3,5",
         {44}},
        {"lines on EDIT take part, lines on other layers do not",
         {{10, 0, 20, 0, ""}, {0, 0, 10, 0, "", "EDIT"}, {20, 0, 30, 0, "", "0"}},
         "1,0,2,0,0,0",
         {}},
        {"a line drawn against the flow is linked as drawn",
         {{10, 0, 20, 0, ""}, {10, 0, 0, 0, ""}},
         "1,0,0,0,0,0",
         {}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty drawing, so only the lines of that case can link.
        Naming n{Naming::Empty{}};
        std::vector<cad::Entity> drawn;
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            const Line& l = c.lines[k];
            // The handles are L0, L1 and so on, in drawing order; drawn[0] is the line the case
            // looks at.
            drawn.push_back(
                n.addLine(l.x1, l.y1, l.x2, l.y2, "L" + std::to_string(k), l.name, l.layer));
        }
        n.match();
        const auto maa = drawn[0].GetXData("MAA");
        ASSERT_TRUE(maa.has_value()) << c.what;
        std::string items;
        // Item 0 is the group's name item, so items 1 to 6 are joined with commas and compared
        // with the expected string.
        for (std::size_t k = 1; k <= 6; ++k)
            items += (k > 1 ? "," : "") + (*maa)[k].text();
        EXPECT_EQ(items, c.maa) << c.what;
        EXPECT_EQ(markerColours(n), c.markers) << c.what;
        // Item 8 must equal the name the first line was drawn with.
        EXPECT_EQ((*maa)[8].text(), c.lines[0].name) << c.what;
    }
}

TEST(Match, aLineWithoutAnAddressStopsTheRunBeforeAnythingIsWritten)
{
    Naming n;
    // The MAA group holds only its 1001 name item and none of the address items, and this is what
    // stops the run.
    n.addLine(200, 0, 210, 0, "X").SetXData({cad::xText(1001, "MAA")});
    const std::string before = n.dump();
    n.match();
    EXPECT_EQ(n.d.dialogs.messages, std::vector<std::string>{"Edit Error"});
    EXPECT_EQ(n.d.panel.StatusPane(), "Get data");
    // Nothing is written, including to lines checked before the bad one.
    EXPECT_EQ(n.dump(), before);
}

TEST(Match, escWhileTheLinesAreReadCancelsWithoutWriting)
{
    Naming n;
    // Esc comes while the lines are being read, so the run must log Cancel, put the status back to
    // Ready and the progress bar to 0.
    n.d.keyboard.escAtRead = 2;
    const std::string before = n.dump();
    n.match();
    EXPECT_EQ(n.log().back(), "Cancel");
    EXPECT_EQ(n.d.panel.StatusPane(), "Ready");
    EXPECT_EQ(n.d.panel.PBar(), 0);
    EXPECT_EQ(n.dump(), before);
}

// A failure while the addresses are written used to end the command
// without a word, some lines renumbered: it is logged and shown.
TEST(Match, aDrawingFailureWhileWritingIsLoggedAndShown)
{
    Naming n{Naming::Empty{}};
    cad::Entity first = n.addLine(0, 0, 10, 0, "A");
    cad::Entity second = n.addLine(10, 0, 20, 0, "B");
    auto maa = second.GetXData("MAA");
    (*maa)[4] = cad::XItem{1010, cad::Point{1, 2, 3}}; // a point where a number belongs
    second.SetXData(*maa);
    n.match();
    ASSERT_EQ(n.d.dialogs.messages.size(), 1U);
    // The message shown is the same text as the last log line.
    EXPECT_EQ(n.log().back(), n.d.dialogs.messages[0]);
    // first ends where second starts, so its downstream item becomes 2, and this write lands
    // before the bad item in second stops the run.
    EXPECT_EQ((*first.GetXData("MAA"))[2].number(), 2); // written before the failure
}

TEST(Match, withoutAConnectedDrawingTheFailureIsShown)
{
    Naming n{Naming::Empty{}};
    // With no document the failure text is both shown in a box and logged.
    n.d.st.cad.doc = nullptr;
    n.match();
    EXPECT_EQ(n.d.dialogs.messages, std::vector<std::string>{cad::kObjectNotSetText});
    EXPECT_EQ(n.log().back(), cad::kObjectNotSetText);
}

} // namespace
