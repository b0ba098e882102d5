// The checks of "Edit" on small drawn networks: texts on the sewer layer,
// short lines, copies and crossings, the line data new and old lines get,
// and a drawing without lines.
#include "capture/messages.h"
#include "edit_fixture.h"
#include "platform/cad/document.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using capture::EditEnd;
using capturetest::Edit;

// Three lines are added next to the outlet line. The one of length 2 is erased. The one of 2.5 is
// kept but marked at its start with "Error : Length <4". The one of length 4 is neither erased nor
// marked.
TEST(EditChecks, linesOfTwoOrLessAreErasedAndLinesShorterThanFourMarkedAtTheirStart)
{
    Edit e;
    e.outlet({0, 0, 0}, "OUT");
    e.line({10, 0, 0}, {0, 0, 0});
    const cad::Entity two = e.line({100, 100, 0}, {102, 100, 0});
    const cad::Entity short1 = e.line({200, 100, 0}, {202.5, 100, 0});
    const cad::Entity four = e.line({300, 100, 0}, {304, 100, 0});
    EXPECT_EQ(e.edit(), EditEnd::Done);
    EXPECT_TRUE(two.erased());
    EXPECT_FALSE(short1.erased());
    EXPECT_FALSE(four.erased());
    EXPECT_EQ(e.markers(capture::kMarkShortLine), (std::vector<cad::Point>{{200, 100, 0}}));
    EXPECT_EQ(e.d.st.tables.Ent.size(), 4U) << "three lines left, row 0 blank";
    EXPECT_EQ(e.out.markers().at(0).text, "Error : Length <4");
    const std::vector<std::string> logs = e.out.logs();
    EXPECT_NE(
        std::find(
            logs.begin(), logs.end(),
            "sewer line 2 (* 99 - 0) at 100.00,100.00 is 2.00 long: Edit erased it (a "
            "line of 2 or less is taken for a slip of the pen): draw it longer if it is a pipe"),
        logs.end())
        << "a line erased is named at its place";
    // The found list keeps a single summary entry with the count and the place.
    ASSERT_EQ(e.found.size(), 1U) << "and kept for the closing check of a design";
    EXPECT_EQ(e.found.front().text, "1 sewer line of 2 or less erased (at 100.00,100.00)");
}

// a and b are identical and c runs the other way. Only a stays on SEWER. Both copies go to layer
// "temp", and each end of the line gets a not-connected marker. Copies are never counted as
// crossings.
TEST(EditChecks, ofThreeIdenticalLinesOneStaysAndTheOthersGoToTempMarkedAsNotConnected)
{
    Edit e;
    e.outlet({0, 0, 0}, "OUT");
    const cad::Entity a = e.line({50, 0, 0}, {0, 0, 0});
    const cad::Entity b = e.line({50, 0, 0}, {0, 0, 0});
    const cad::Entity c = e.line({0, 0, 0}, {50, 0, 0}); // the same line drawn the other way
    EXPECT_EQ(e.edit(), EditEnd::Done);
    EXPECT_EQ(a.Layer(), "SEWER");
    EXPECT_EQ(b.Layer(), "temp");
    EXPECT_EQ(c.Layer(), "temp");
    EXPECT_EQ(e.markers(capture::kMarkNotConnected),
              (std::vector<cad::Point>{{0, 0, 0}, {50, 0, 0}}));
    EXPECT_TRUE(e.markers(capture::kMarkCrossing).empty());
}

TEST(EditChecks, linesMeetingAwayFromTheirEndsAreMarkedWhereTheyCrossFromEachSide)
{
    struct Case {
        const char* what;
        cad::Point from;
        cad::Point to;
        std::size_t crossings;
    };
    // Line A runs from (100, 0) to the outlet at (0, 0).
    const Case cases[] = {
        {"running 0.05 past A's start joins it", {150, 50, 0}, {99.95, -0.05, 0}, 0},
        {"running 0.15 past it crosses it", {150, 50, 0}, {99.85, -0.15, 0}, 2},
        {"a T-junction on A's middle", {50, 50, 0}, {50, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        Edit e;
        e.outlet({0, 0, 0}, "OUT");
        e.line({100, 0, 0}, {0, 0, 0});
        e.line(c.from, c.to);
        EXPECT_EQ(e.edit(), EditEnd::Done) << c.what;
        const auto at = e.markers(capture::kMarkCrossing);
        ASSERT_EQ(at.size(), c.crossings) << c.what;
        for (const cad::Point& p : at) {
            // An end beyond x=99 means the case near A's start at 100. Otherwise it is the
            // T-junction at 50.
            EXPECT_NEAR(p.x, c.to.x > 99 ? 100 : 50, 1e-9) << c.what;
            EXPECT_NEAR(p.y, 0, 1e-9) << c.what;
        }
    }
}

TEST(EditChecks, everyLineGetsItsNumberAndNewLinesTheirDataOnTheSewerLayer)
{
    // There is no outlet, so Edit ends with NoOutletLine, yet numbering and line data are still
    // done first.
    Edit e;
    const cad::Entity s1 = e.line({0, 0, 0}, {10, 0, 0});
    cad::Entity s2 = e.line({0, 10, 0}, {10, 10, 0});
    // newAddress builds an MAA group. Items 8 and 9 are replaced to show that renumbering keeps
    // the other items.
    auto maa = capture::newAddress(99);
    maa[8] = cad::xText(1000, "RUN-A");
    maa[9] = cad::xReal(1040, 12);
    s2.SetXData(maa);
    cad::Entity s3 = e.bare({0, 20, 0}, {10, 20, 0}, "SEWER");
    s3.SetXData(capture::newSewerData(42));
    const cad::Entity s4 = e.bare({0, 30, 0}, {10, 30, 0}, "SEWER");
    cad::Entity s5 = e.line({0, 40, 0}, {10, 40, 0});
    // An MAA group holding only its name gets just the number appended, giving two items.
    s5.SetXData({cad::xText(1001, "MAA")}); // a group with its name only
    const cad::Entity s6 = e.line({0, 50, 0}, {10, 50, 0});
    const cad::Entity e1 = e.bare({0, 60, 0}, {10, 60, 0}, "edit");
    EXPECT_EQ(e.edit(), EditEnd::NoOutletLine);

    // The sewer layer first, then "EDIT" (where s4 went for want of data).
    const std::vector<cad::Entity> order{{}, s1, s2, s3, s5, s6, s4, e1};
    EXPECT_EQ(e.d.st.tables.Ent, order);
    for (std::int32_t k = 1; k <= 7; ++k) {
        const cad::Entity& line = order[static_cast<std::size_t>(k)];
        EXPECT_EQ(line.Layer(), "SEWER") << k;
        EXPECT_EQ(line.GetXData("MAA")->at(1).number(), k) << k;
    }
    EXPECT_EQ(s2.GetXData("MAA")->at(8).text(), "RUN-A") << "other items kept";
    EXPECT_EQ(s2.GetXData("MAA")->at(9).number(), 12);
    // A line without "MAA" once took the number of the line before it.
    EXPECT_EQ(s3.GetXData("MAA")->size(), 11U);
    EXPECT_EQ(s3.GetXData("SEWER")->at(1).text(), "* 42") << "its line data stays";
    EXPECT_EQ(s5.GetXData("MAA")->size(), 2U);

    // s4 is numbered 6 and e1 is 7. Each gets a fresh 16-item SEWER group: item 1 is "* " plus the
    // number, items 2, 8 and 15 are texts "0", and item 14 is a real. Each also gets an 11-item
    // MAA group.
    for (const auto& [line, k] : {std::pair{s4, 6}, std::pair{e1, 7}}) {
        const auto sewer = line.GetXData("SEWER");
        ASSERT_TRUE(sewer.has_value());
        ASSERT_EQ(sewer->size(), 16U);
        EXPECT_EQ((*sewer)[1].text(), "* " + std::to_string(k));
        for (std::size_t item : {2U, 8U, 15U}) {
            EXPECT_EQ((*sewer)[item].code, 1000);
            EXPECT_EQ((*sewer)[item].text(), "0");
        }
        EXPECT_EQ((*sewer)[14].code, 1040);
        EXPECT_EQ(line.GetXData("MAA")->size(), 11U);
    }
    // The second log entry counts the seven lines found.
    EXPECT_EQ(e.out.logs()[1], "7 Line");
}

// The text on layer "sewer", in lower case, is still taken as on the sewer layer and erased. The
// same text on the default layer stays. The second run must raise no box, and the TEMP set and
// layer must exist again.
TEST(EditChecks, textsOnTheSewerLayerAreErasedAndASecondRunMakesItsSetsAnew)
{
    Edit e;
    e.outlet({0, 0, 0}, "OUT");
    e.line({50, 0, 0}, {0, 0, 0});
    cad::Entity name = e.ms.AddText("MH1", {50, 2, 0}, 1);
    name.setLayer("sewer");
    const cad::Entity other = e.ms.AddText("MH1", {50, 2, 0}, 1);
    EXPECT_EQ(e.edit(), EditEnd::Done);
    EXPECT_TRUE(name.erased());
    EXPECT_FALSE(other.erased());
    EXPECT_EQ(e.out.statuses()[0], "Edit");
    EXPECT_EQ(e.out.statuses()[1], "Erase Text");
    EXPECT_EQ(e.edit(), EditEnd::Done);
    EXPECT_TRUE(e.out.boxes().empty());
    EXPECT_TRUE(e.d.doc().SelectionSets().exists("TEMP"));
    EXPECT_TRUE(e.d.doc().Layers().exists("TEMP"));
}

// With two outlets and no lines, the boxes come in this order. Each outlet gets an outlet marker
// and none gets a not-connected marker. The command ends before "EDIT..." is logged.
TEST(EditChecks, withoutLinesNothingIsSelectedEveryOutletIsMarkedAndTheCommandEnds)
{
    Edit e;
    e.outlet({0, 0, 0}, "A");
    e.outlet({80, 0, 0}, "B");
    EXPECT_EQ(e.edit(), EditEnd::NoOutletLine);
    EXPECT_EQ(e.out.boxes(),
              (std::vector<std::string>{"Nothing Selected", "Endpoint/sewer line Not found"}));
    EXPECT_EQ(e.markers(capture::kMarkOutlet), (std::vector<cad::Point>{{0, 0, 0}, {80, 0, 0}}));
    EXPECT_TRUE(e.markers(capture::kMarkNotConnected).empty());
    EXPECT_TRUE(e.logged("0 Line"));
    EXPECT_TRUE(e.logged("Nothing Selected"));
    EXPECT_FALSE(e.logged("EDIT..."));
}

} // namespace
