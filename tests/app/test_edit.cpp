// "Edit" as the user runs it: a drawing made in another CAD program
// (tests/fixtures/edit.dxf, written by make_edit_dxf.py) opened, "Start",
// then the "Edit" button; the saved drawing checked by an independent reader
// (tests/capture/check_edit.py, python3-ezdxf). Also a drawing fresh from
// the pen (tests/fixtures/edit_raw.dxf), Esc at each loop of the command and
// a drawing that is gone.
#include "program_fixture.h"

#include "platform/cad/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace {

using testsupport::Program;

constexpr double kX0 = 500000; // the fixture's origin
constexpr double kY0 = 4000000;

struct EditFixture : ::testing::Test {
    Program p;
    cad::Document* doc = nullptr;

    void SetUp() override
    {
        doc = &p.host.Documents().Open(testsupport::fixture("edit.dxf"));
        p.click("Command10"); // Start
        ASSERT_EQ(p.panel.LayCombo(), "SEWER");
    }

    // The sewer line of colour `c` (its number in the fixture); none once erased.
    cad::Entity line(int c)
    {
        for (const cad::Entity& e : doc->ModelSpace().entities())
            if (e.EntityType() == "LINE" && e.Color() == c)
                return e;
        return {};
    }
    // The start and end of every fixture line left, by colour.
    std::map<int, std::pair<cad::Point, cad::Point>> ends()
    {
        std::map<int, std::pair<cad::Point, cad::Point>> out;
        for (int c = 1; c <= 10; ++c)
            if (const cad::Entity l = line(c); !l.isNull())
                out[c] = {l.StartPoint(), l.EndPoint()};
        return out;
    }
};

std::vector<std::string> linesOf(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

TEST_F(EditFixture, editTurnsAndJoinsTheDrawnLinesTowardsTheOutletAndMarksWhatItCannotResolve)
{
    const auto scratch = testsupport::scratchDir();
    const auto beforePath = scratch / "edit.dxf"; // the drawing keeps its name
    doc->SaveAs(beforePath);
    for (const char* b : {"Command12", "Command13", "Command14", "Command17"})
        p.panel.setEnabled(b, true);
    p.click("Command1");

    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(p.st.run.GuideStep, 2);
    for (const char* b : {"Command12", "Command13", "Command14", "Command17"})
        EXPECT_FALSE(p.panel.enabled(b)) << b;
    EXPECT_EQ(p.panel.focused(), "Command10");

    const auto log = p.panel.logLines();
    const auto from = std::find(log.begin(), log.end(), "EDIT");
    ASSERT_NE(from, log.end());
    EXPECT_EQ(std::vector<std::string>(from, log.end()),
              (std::vector<std::string>{
                  "EDIT",
                  "Active Document =edit.dxf",
                  "Check Xdata",
                  "Error : Length <4",
                  "sewer line 6 (MH7 - ) at 500150.00,4000003.00",
                  R"(sewer line 7 (MH8 - ) at 500200.00,4000200.00 is 1.50 long: Edit erased it )"
                  R"((a line of 2 or less is taken for a slip of the pen): draw it longer if it )"
                  R"(is a pipe)",
                  "9 Line",
                  "Check Sewer Intersection ",
                  "intersection error (error #3)",
                  "sewer line 4 (MH6 - ) and sewer line 9 cross at 500130.00,4000000.00: lines "
                  "join only at their ends: put a manhole there and split both lines, or move one",
                  "intersection error (error #3)",
                  "sewer line 9 and sewer line 4 (MH6 - ) cross at 500130.00,4000000.00: lines "
                  "join only at their ends: put a manhole there and split both lines, or move one",
                  "Set Xdata ",
                  "Endblock count = 1",
                  "Endblock X= 500000 Y=4000000",
                  "Net Define",
                  "Net Connection Error #1",
                  "line 6 is a copy of line 2 (moved to layer temp): erase it",
                  "Net Connection Error #1",
                  "line 7 reaches no outlet: it lies apart from the network (nothing within 1 "
                  "m): join it, or put an Endblock at its outlet",
                  "EDIT..."}))
        << "every marker's message names its line and what to do";
    EXPECT_EQ(p.panel.StatusPane(), "");
    EXPECT_EQ(p.panel.PBar(), 0);

    // Numbered in the order of "ss4": the sewer layer, then "EDIT" (line 5
    // went there for want of data).
    const int numberOfColour[] = {0, 1, 2, 9, 3, 8, 4, 5, 0, 6, 7};
    for (int c : {1, 2, 3, 4, 5, 6, 7, 9, 10}) {
        const auto maa = line(c).GetXData("MAA");
        ASSERT_TRUE(maa.has_value()) << c;
        EXPECT_EQ(maa->at(1).number(), numberOfColour[c] == 6 ? 98 : numberOfColour[c]) << c;
    }
    EXPECT_EQ(line(3).GetXData("SEWER")->at(1).text(), "* 9");
    EXPECT_EQ(line(5).GetXData("SEWER")->at(1).text(), "* 8");
    EXPECT_EQ(line(4).GetXData("SEWER")->at(1).text(), "MH4") << "kept; only MAA is new";

    const auto afterPath = scratch / "after.dxf";
    doc->SaveAs(afterPath);
    EXPECT_EQ(testsupport::ezdxf("audit", afterPath), "errors 0\n");
    std::vector<std::string> expected{
        "erased LINE SEWER 8", "erased TEXT SEWER MH9", "layer 9 temp",
        "marker 1 100 0",      "marker 1 350 300",      "marker 3 130 0",
        "marker 3 130 0",      "marker 40 150 3",       "numbers distinct",
        "to 1 OUT-1",          "walk 1 outlet",         "walk 10 open",
        "walk 2 outlet",       "walk 3 outlet",         "walk 4 outlet",
        "walk 5 outlet",       "walk 6 outlet",         "walk 7 outlet",
    };
    EXPECT_EQ(
        linesOf(testsupport::pythonScript("tests/capture/check_edit.py",
                                          {beforePath.string(), afterPath.string(), "SEWER"})),
        expected);
}

// A drawing of new lines only: "Edit" sends every line without data to
// "EDIT" before the crossing check, and the check once looked for crossings
// and copies on the sewer layer alone, so the first click reported a clean
// network and only a second click found the crossing.
TEST(EditRaw, theFirstEditOnNewLinesFindsTheirCrossingAndCopyAsTheSecondDoes)
{
    Program p;
    cad::Document& doc = p.host.Documents().Open(testsupport::fixture("edit_raw.dxf"));
    p.click("Command10"); // Start
    const auto scratch = testsupport::scratchDir();
    const auto beforePath = scratch / "edit_raw.dxf";
    doc.SaveAs(beforePath);
    // The copy on "temp" is marked as reached by no outlet on the first
    // click, when it is still among the lines numbered; the crossing is
    // marked from each of its lines on both clicks.
    const std::vector<std::vector<std::string>> expected{
        {"layer 6 temp", "marker 1 100 0", "marker 3 50 30", "marker 3 50 30", "numbers distinct",
         "to 1 OUT-1", "walk 1 outlet", "walk 2 outlet", "walk 3 outlet", "walk 4 outlet",
         "walk 5 outlet"},
        {"layer 6 temp", "marker 3 50 30", "marker 3 50 30", "numbers distinct", "to 1 OUT-1",
         "walk 1 outlet", "walk 2 outlet", "walk 3 outlet", "walk 4 outlet", "walk 5 outlet"},
    };
    for (std::size_t click = 0; click < expected.size(); ++click) {
        p.click("Command1");
        const auto afterPath = scratch / ("after" + std::to_string(click + 1) + ".dxf");
        doc.SaveAs(afterPath);
        EXPECT_EQ(
            linesOf(testsupport::pythonScript("tests/capture/check_edit.py",
                                              {beforePath.string(), afterPath.string(), "SEWER"})),
            expected[click])
            << "click " << click + 1;
    }
    EXPECT_TRUE(p.dialogs.messages.empty());
}

TEST_F(EditFixture, escStopsEditInEachLoopAndTheDrawingHoldsOnlyWholeSteps)
{
    struct Case {
        int escAtRead; // the keyboard is read once per line, then once per walk step
        const char* stoppedIn;
        bool numbered; // the line-data stage ran
        bool outletTurned;
    };
    const Case cases[] = {
        {1, "the crossing check", false, false},
        {10, "the line-data stage", false, false},
        {19, "the walk", true, true},
    };
    for (const Case& c : cases) {
        Program q;
        cad::Document& d = q.host.Documents().Open(testsupport::fixture("edit.dxf"));
        q.click("Command10");
        const auto drawn = [&] {
            doc = &d;
            return ends();
        }();
        testsupport::ScriptedKeyboard keyboard;
        keyboard.escAtRead = c.escAtRead;
        q.st.keyboard = &keyboard;
        q.st.progressInterval = {};
        q.click("Command1");

        const auto log = q.panel.logLines();
        EXPECT_EQ(log.back(), "Cancel") << c.stoppedIn;
        EXPECT_EQ(std::count(log.begin(), log.end(), "EDIT..."), 0) << c.stoppedIn;
        EXPECT_EQ(std::count(log.begin(), log.end(), "Net Connection Error #1"), 0);
        EXPECT_EQ(q.panel.StatusPane(), "Ready") << c.stoppedIn;
        EXPECT_EQ(q.panel.PBar(), 0);
        EXPECT_EQ(q.panel.focused(), "Command10");
        EXPECT_EQ(line(3).Layer(), c.numbered ? "SEWER" : "EDIT") << c.stoppedIn;
        EXPECT_EQ(line(1).EndPoint().x, c.outletTurned ? kX0 : kX0 + 50) << c.stoppedIn;
        // Every line as drawn, or turned as a whole: never one end moved alone.
        for (const auto& [colour, now] : ends()) {
            const auto& [s, e] = now;
            const auto& [s0, e0] = drawn.at(colour);
            const bool asDrawn = s == s0 && e == e0;
            const bool turned = s.x == e0.x && s.y == e0.y && e.x == s0.x && e.y == s0.y;
            EXPECT_TRUE(asDrawn || turned) << c.stoppedIn << " line " << colour;
        }
        doc = nullptr;
    }
}

TEST_F(EditFixture, aDrawingThatIsGoneEndsEditWithItsErrorAndTheButtonsStayDisabled)
{
    p.host.Documents().Close(*doc);
    p.click("Command1");
    EXPECT_EQ(p.dialogs.messages.size(), 2U);
    EXPECT_EQ(p.dialogs.messages.back(), "Match Error");
    const auto log = p.panel.logLines();
    const auto from = std::find(log.begin(), log.end(), "EDIT");
    ASSERT_NE(from, log.end());
    EXPECT_EQ(*(from + 1), "Document not active");
    EXPECT_EQ(*(from + 2), p.dialogs.messages.front());
    EXPECT_EQ(log.back(), "Match Error");
    EXPECT_FALSE(p.panel.enabled("Command12"));
    EXPECT_EQ(p.panel.focused(), "Command10");
}

} // namespace
