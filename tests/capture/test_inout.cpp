#include "capture/line_data.h"
#include "capture_fixture.h"
#include "model/state.h"
#include "platform/cad/document.h"

#include <gtest/gtest.h>

namespace {

using capturetest::Capture;
using capturetest::CaptureTest;

double item(const cad::Entity& e, std::size_t k) { return e.GetXData("SEWER").value()[k].number(); }

// The attribute of the block at (100, 0) with tag `tag`.
cad::Entity attribute(Capture& c, const std::string& tag)
{
    for (const cad::Entity& a : c.entityOn("0", 1, "INSERT").GetAttributes())
        if (capture::upperText(a.TagString()) == tag)
            return a;
    ADD_FAILURE() << tag;
    return {};
}

TEST_F(CaptureTest, theBlockValuesGoIntoTheSewerDataOfTheLineStartingAtTheBlock)
{
    const cad::Entity ending = sewerLine(4); // ends at the block
    const cad::Entity starting = sewerLine(5);
    getData();

    EXPECT_DOUBLE_EQ(item(starting, 9), 300);
    EXPECT_EQ(starting.GetXData("SEWER").value()[15].text(), "SD") << "was E";
    EXPECT_DOUBLE_EQ(item(starting, 10), 0.004);
    EXPECT_DOUBLE_EQ(item(starting, 4), 2);
    EXPECT_DOUBLE_EQ(item(starting, 5), 0) << "an empty text is 0";
    EXPECT_DOUBLE_EQ(item(starting, 6), 250) << "500 persons on 2 ha";
    EXPECT_DOUBLE_EQ(item(starting, 7), 12) << "\"12 p\" and no area 2";
    EXPECT_DOUBLE_EQ(item(ending, 9), 200) << "a line ending at the block is not its line";
    EXPECT_DOUBLE_EQ(item(ending, 6), 0);

    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(entityOn(capturetest::kSewerLayer, k, "INSERT").Layer(), "SEWER-1") << k;
    EXPECT_EQ(d.doc().SelectionSets().Item("temp").Count(), 5) << "the lines read last";

    const model::SewerLine& line = d.st.tables.Lines[5];
    EXPECT_FLOAT_EQ(line.Dia, 300);
    EXPECT_EQ(line.Status.trimmed(), "SD");
    EXPECT_FLOAT_EQ(line.Pop1, 250);
    EXPECT_FLOAT_EQ(line.InvDown, 98.38F);
}

TEST_F(CaptureTest, theInvertOfTheBlockBecomesTheCoverThatPutsTheHeadInvertThere)
{
    // The cover was once the depth plus the diameter, which put the head
    // invert (ground - cover - diameter) two diameters below INV.
    getData();
    const cad::Entity line = sewerLine(5);
    EXPECT_NEAR(item(line, 11), 1.2, 1e-12);
    const double headInvert = line.StartPoint().z - item(line, 11) - item(line, 9) / 1000;
    EXPECT_NEAR(headInvert, 98.5, 1e-12);
}

TEST(GetDataInOut, populationsBecomeDensitiesWhereTheOptionIsOneAndTheAreaAboveZero)
{
    struct Case {
        double pop1Option;
        const char* area1;
        const char* p1Tag; // "P1", or another tag the reading ignores
        double pop1;       // item 6 afterwards; the line holds 100 before
    };
    for (const Case& c :
         {Case{1, "2", "P1", 250}, Case{1, "0", "P1", 500}, Case{2, "2", "P1", 500},
          Case{1, "2", "X1", 50}, Case{1, "2 ha", "P1", 250}, Case{1, "ha", "P1", 500}}) {
        Capture cap;
        Capture::setItem(cap.entityOn("KULDO", 2, "TEXT"), "Population", 6,
                         cad::xReal(1040, c.pop1Option));
        attribute(cap, "AREA1").setTextString(c.area1);
        attribute(cap, "P1").setTagString(c.p1Tag);
        cap.getData();
        EXPECT_DOUBLE_EQ(item(cap.sewerLine(5), 6), c.pop1)
            << c.pop1Option << " " << c.area1 << " " << c.p1Tag;
    }
}

TEST(GetDataInOut, theLineStartMustLieWithinATenthOfTheBlockInXAndY)
{
    struct Case {
        double offset; // the line starts this far before the block in x and in y
        bool matched;
    };
    for (const Case& c : {Case{0.05, true}, Case{0.1, false}}) {
        Capture cap;
        cad::Entity line = cap.sewerLine(5);
        line.setStartPoint({100 - c.offset, -c.offset, 100});
        line.setEndPoint({130 - c.offset, 30 - c.offset, 99.5});
        cap.getData();
        EXPECT_EQ(item(line, 9) == 300, c.matched) << c.offset;
    }
}

TEST_F(CaptureTest, aBlockOnALineWithoutCompleteSewerDataIsMarkedAndTheReadingGoesOn)
{
    // Such a line once ended "Get Data" in the error trap.
    cutGroup(sewerLine(5), "SEWER", 14);
    getData();
    EXPECT_TRUE(d.dialogs.messages.empty());
    EXPECT_TRUE(logged("IN-OUT block not applied: its sewer line has no complete SEWER data"));
    EXPECT_EQ(sewerLine(5).GetXData("SEWER")->size(), 15U) << "the group is left as it was";
    EXPECT_EQ(markers(), (std::vector<int>{1, 1})) << "the block, then the line reading";
    EXPECT_TRUE(logged("Get data..."));
}

} // namespace

namespace {

// IN-OUT blocks inserted mirrored (extrusion 0,0,-1, at (-x, y) of their
// own plane, as CAD programs write a mirrored drawing) stood where their own
// coordinates put them, at no line's start: their values reached no line.
// The drawing with its texts and blocks written mirrored
// (capture_texts_mirrored.dxf) gives the lines the data its plain twin
// gives, with the same log, and saves what its twin saves, as an
// independent reader reads it.
TEST(GetDataInOut, blocksInsertedMirroredGiveTheLinesTheDataOfTheirPlainTwins)
{
    Capture plain;
    plain.getData();
    const std::vector<std::string> plainSaved = testsupport::sortedDump(plain.d.save());
    Capture mirrored("capture_texts_mirrored.dxf");
    ASSERT_EQ(mirrored.entityOn("0", 1, "INSERT").Normal(), (cad::Point{0, 0, -1}));
    mirrored.getData();
    EXPECT_DOUBLE_EQ(item(mirrored.sewerLine(5), 9), 300);
    EXPECT_EQ(mirrored.d.panel.logOfRun(), plain.d.panel.logOfRun());
    EXPECT_EQ(testsupport::sortedDump(mirrored.d.save()), plainSaved);
}

// An IN-OUT block inserted in a tilted plane was read where its projection
// falls. It is named where the plan shows it, with its reason, counted for
// the closing check of a design, and left as it is: the line starting
// there keeps its data.
TEST(GetDataInOut, aBlockOutOfPlanIsNamedAtItsPlaceAndNotRead)
{
    Capture c("capture_tilted_block.dxf");
    const double dia = item(c.sewerLine(5), 9);
    c.getData();
    EXPECT_DOUBLE_EQ(item(c.sewerLine(5), 9), dia);
    const std::string unread = "1 IN-OUT insert is not read as line data: inserted in another "
                               "plane than the drawing's; insert them in plan (at 100.00,0.00)";
    EXPECT_TRUE(c.logged(unread));
    std::vector<std::string> counted;
    for (const model::DrawingMistake& m : c.d.st.run.mistakes.in(&c.d.doc()))
        counted.push_back(m.command + " " + std::to_string(m.count) + " " + m.text);
    EXPECT_EQ(counted.front(), "Get Data 1 1 IN-OUT insert not read as line data (at 100.00,0.00)");
    EXPECT_EQ(c.entityOn("0", 1, "INSERT").Name(), "IN-OUT") << "left on its layer";
}

} // namespace
