/*
 * Tests the reading of the diameter table from circles on layer KULDO that carry a "Diameter"
 * group, both inside Get Data and through the quiet Diameter command. diameterGroup builds such a
 * group and addCircle places extra circles with it. The cases check that rows are sorted by
 * diameter with cost factors corrected, that reading stops at twenty circles, and when the table
 * is emptied or left untouched. They also cover a text item that ends the reading with a type
 * mismatch, and Esc. Rows start at index 1, and row 0 keeps diameter 0.
 */
#include "cad/command_sink.h"
#include "capture/diameters.h"
#include "capture_fixture.h"
#include "model/numtext.h"
#include "model/state.h"
#include "platform/cad/document.h"

#include <gtest/gtest.h>

namespace {

using capturetest::CaptureTest;

// The group's name is item 0, the diameter item 1, and nine reals follow as items 2 to 10. A
// non-null item3 turns item 3 into a text item, code 1000.
cad::XData diameterGroup(double dia, const char* item3 = nullptr)
{
    cad::XData g{cad::xText(1001, "Diameter"), cad::xReal(1040, dia)};
    for (double v : {0.002, 3.0, 0.7, 0.013, 0.0, 0.0, 0.0, 2.0, 1.0})
        g.push_back(cad::xReal(1040, v));
    if (item3 != nullptr)
        g[3] = cad::xText(1000, item3);
    return g;
}

void addCircle(cad::Block space, double dia)
{
    // The radius is dia/20, and every added circle shares the centre (500,20,0).
    cad::Entity c = space.AddCircle({500, 20, 0}, dia / 20);
    c.setLayer("KULDO");
    c.SetXData(diameterGroup(dia));
}

TEST_F(CaptureTest, theDiameterCirclesGiveTheSortedTableWithCorrectedCostFactors)
{
    // The preset length lands on the row of the circle read first. The case expects it later on
    // row 3, the 600 row, so sorting moves whole rows, lengths included.
    d.st.tables.DiaTab[1].LenDp[4] = 12.5F;
    getData();
    const model::Tables& t = d.st.tables;
    ASSERT_EQ(t.nDia, 3) << "circles without the group or off layer KULDO are not rows";
    EXPECT_FLOAT_EQ(t.DiaTab[0].Dia, 0);
    const model::DiaRow& r200 = t.DiaTab[1];
    EXPECT_FLOAT_EQ(r200.Dia, 200);
    EXPECT_FLOAT_EQ(r200.Mins, 0.004F);
    EXPECT_FLOAT_EQ(r200.Pipeprice, 1);
    EXPECT_FLOAT_EQ(r200.PipeCons, 2);
    EXPECT_FLOAT_EQ(r200.MhCons, 3);
    EXPECT_FLOAT_EQ(r200.BaseDepth, 1.5F);
    EXPECT_FLOAT_EQ(r200.CostFactor, 1) << "7 becomes 1";
    const model::DiaRow& r400 = t.DiaTab[2];
    EXPECT_FLOAT_EQ(r400.Dia, 400);
    EXPECT_FLOAT_EQ(r400.Maxvel, 2.5F);
    EXPECT_FLOAT_EQ(r400.HdMax, 0.75F);
    EXPECT_FLOAT_EQ(r400.n, 0.014F);
    EXPECT_FLOAT_EQ(r400.CostFactor, 5);
    EXPECT_FLOAT_EQ(t.DiaTab[3].Dia, 600);
    EXPECT_FLOAT_EQ(t.DiaTab[3].CostFactor, 1) << "0.5 becomes 1";
    EXPECT_FLOAT_EQ(t.DiaTab[3].LenDp[4], 12.5F) << "the row read first moved with its lengths";
}

TEST_F(CaptureTest, onlyTheFirstTwentyDiameterCirclesAreRead)
{
    // Diameters 1990 down to 1780 are added. Sorted after the fixture's 200, 400 and 600, the 17
    // read (1990 down to 1830, 2000-10*17) fill rows 4 to 20. That puts 1830 at row 4 and 1990 at
    // row 20.
    for (int k = 1; k <= 22; ++k)
        addCircle(d.st.cad.MdlSpace, 2000 - 10 * k);
    getData();
    const model::Tables& t = d.st.tables;
    ASSERT_EQ(t.nDia, 20);
    EXPECT_FLOAT_EQ(t.DiaTab[1].Dia, 200);
    EXPECT_FLOAT_EQ(t.DiaTab[4].Dia, 1830) << "the 17th circle added is the last read";
    EXPECT_FLOAT_EQ(t.DiaTab[20].Dia, 1990);
}

TEST_F(CaptureTest, circlesWithoutDiameterGroupsEmptyTheTableAndNoCircleKeepsIt)
{
    // entityOn index 1 moves on after each erase. Three erases leave a single KULDO circle, one
    // without the group. The preset nDia of 4 then shows whether the table is emptied (0) or kept.
    for (int k = 1; k <= 3; ++k)
        entityOn("KULDO", 1, "CIRCLE").Erase();
    d.st.tables.nDia = 4;
    getData();
    EXPECT_EQ(d.st.tables.nDia, 0) << "a circle without the group is left";

    entityOn("KULDO", 1, "CIRCLE").Erase();
    d.st.tables.nDia = 4;
    getData();
    EXPECT_EQ(d.st.tables.nDia, 4);
    EXPECT_TRUE(logged("Get data..."));
}

TEST(GetDataDiameters, aDiameterItemHoldingTextEndsTheReadingBeforeTheLines)
{
    struct Case {
        const char* text; // item 3, nullptr: the group ends after item 9
        const char* shown;
    };
    // In the first case item 3 holds the text "fast". In the second the group is cut after item 9,
    // and the missing value is shown as "".
    for (const Case& c : {Case{"fast", "holds \"fast\""}, Case{nullptr, "holds \"\""}}) {
        capturetest::Capture cap;
        cad::Entity circle = cap.entityOn("KULDO", 2, "CIRCLE");
        if (c.text != nullptr)
            capturetest::Capture::setItem(circle, "Diameter", 3, cad::xText(1000, c.text));
        else
            capturetest::Capture::cutGroup(circle, "Diameter", 9);
        cap.d.st.tables.nDia = 4;
        cap.getData();
        ASSERT_EQ(cap.d.dialogs.messages.size(), 1U);
        const std::string& m = cap.d.dialogs.messages[0];
        // The message must start with "Type mismatch: item " and name the circle's handle and the
        // value shown.
        EXPECT_EQ(m.rfind("Type mismatch: item ", 0), 0U) << m;
        EXPECT_NE(m.find(circle.Handle()), std::string::npos) << m;
        EXPECT_NE(m.find(c.shown), std::string::npos) << m;
        const cad::Point centre = circle.Center();
        EXPECT_EQ(cap.log().back(), "circle " + circle.Handle() + " at "
                                        + model::FormatNum(centre.x, 2) + ","
                                        + model::FormatNum(centre.y, 2))
            << "where to find it";
        // Nothing after the diameters runs: the row count keeps its preset, the lines, criteria
        // and stage are untouched, and completion is not logged.
        EXPECT_EQ(cap.d.st.tables.nDia, 4);
        EXPECT_EQ(cap.d.st.tables.Lines.size(), 1U) << "the lines are not touched";
        EXPECT_FALSE(cap.logged("Get Criteria "));
        EXPECT_FALSE(cap.logged("Get data..."));
        EXPECT_FALSE(cap.d.panel.enabled("Command12")) << "no stage";
    }
}

TEST_F(CaptureTest, escAmongTheCirclesKeepsTheRowCountAndEndsWithReady)
{
    d.st.tables.nDia = 7;
    // Esc is seen on the second poll, after one circle is read. Row 1 holds that circle's 600,
    // while nDia keeps the preset 7.
    d.keyboard.escAtRead = 2;
    getData();
    EXPECT_EQ(d.st.tables.nDia, 7);
    EXPECT_FLOAT_EQ(d.st.tables.DiaTab[1].Dia, 600) << "the row read stays";
    EXPECT_EQ(d.panel.StatusPane(), "Ready");
    EXPECT_EQ(log().back(), "Get diameter data");
}

// The quiet reading as the "Diameter" command runs it.
void diameterCommand(testsupport::DrawingState& d)
{
    // The sink, the progress and the reader are built from the same state, then handed to
    // mnugetdia the way the Diameter command does.
    cad::CommandSink out(d.st);
    model::Progress progress = model::progressOf(d.st);
    capture::Reader r = capture::readerOf(d.st, out, progress);
    capture::mnugetdia(r);
}

TEST_F(CaptureTest, theDiameterCommandReadsQuietlyAndReplacesTheTempSet)
{
    // A "temp" selection set exists beforehand, and the command must still run. escAtRead=1 would
    // cancel on the first poll, so reads of 0 and a full table show that the command never polls.
    d.doc().SelectionSets().Add("temp");
    d.keyboard.escAtRead = 1;
    diameterCommand(d);
    EXPECT_EQ(d.st.tables.nDia, 3);
    EXPECT_FLOAT_EQ(d.st.tables.DiaTab[3].Dia, 600);
    EXPECT_EQ(d.keyboard.reads, 0) << "no Esc polling";
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(d.dialogs.messages.empty());

    // After the document is closed, the second run reports exactly one message.
    d.host.Documents().Close(d.doc());
    diameterCommand(d);
    EXPECT_EQ(d.dialogs.messages.size(), 1U);
}

} // namespace
