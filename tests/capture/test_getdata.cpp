/*
 * Tests Get Data's reading of the sewer lines in capture.dxf into the model tables. With all
 * packages read, every line on the sewer layer goes into Lines with its SEWER, PACKAGE, asbilt and
 * MAA data, its end points and its entity. With one package chosen, the other lines go to
 * OuterLines and the lines are linked into paths. Further cases cover the slope rule, the stage
 * buttons, match errors, short or text-holding groups, a missing layer, Esc, a lost connection or
 * document, the saved drawing and a ring in a package. addSewerLine appends extra lines for these
 * cases.
 */
#include "app/get_data.h"
#include "capture_fixture.h"
#include "model/rows.h"
#include "model/state.h"
#include "platform/cad/document.h"

#include <gtest/gtest.h>

namespace {

using capturetest::CaptureTest;

// A sewer line added at the end of the drawing with the "MAA" number `own`.
cad::Entity addSewerLine(testsupport::DrawingState& d, int own, const cad::Point& s,
                         const cad::Point& e)
{
    // The line is appended after the fixture's lines, so it is read last. With own at 0 it gets no
    // extended data at all.
    cad::Entity line = d.st.cad.MdlSpace.AddLine(s, e);
    line.setLayer(capturetest::kSewerLayer);
    if (own > 0)
        line.SetXData({cad::xText(1001, "MAA"), cad::xReal(1040, own), cad::xReal(1040, 0),
                       cad::xReal(1040, 0), cad::xReal(1040, 0), cad::xReal(1040, 0),
                       cad::xReal(1040, 0), cad::xReal(1040, 0), cad::xText(1000, "")});
    return line;
}

TEST_F(CaptureTest, allPackagesReadEverySewerLineWithItsDataEndPointsAndEntity)
{
    getData();
    const model::Tables& t = d.st.tables;
    EXPECT_TRUE(d.dialogs.messages.empty());
    ASSERT_EQ(t.nL, 5);
    EXPECT_EQ(t.nOuter, 0);
    // In every case here Lines holds nL+11 rows, Links nL+21 and OuterLines nOuter+1. Five lines
    // give 16 and 26, two give 13 and 23, and none give 11 and 21.
    EXPECT_EQ(t.Lines.size(), 16U);
    EXPECT_EQ(t.Calc.size(), 16U);
    EXPECT_EQ(t.Links.size(), 26U);
    EXPECT_EQ(t.OuterLines.size(), 1U);
    ASSERT_EQ(t.Ent.size(), 6U);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(model::row(t.Ent, k), sewerLine(k)) << k;

    const model::SewerLine& a = t.Lines[1];
    // Text fields are fixed width and padded with spaces: From and To hold 20 characters, Latral
    // 40, Status 7, Spare10 10 and the asbilt texts 8.
    EXPECT_EQ(a.From.str(), "MANHOLE-NUMBER-ONE-L");
    EXPECT_EQ(a.To.str(), "MH2                 ");
    EXPECT_EQ(a.Latral.str(), "L01" + std::string(37, ' '));
    EXPECT_FLOAT_EQ(a.Qadd, 1.5F);
    EXPECT_FLOAT_EQ(a.Area1, 2);
    EXPECT_FLOAT_EQ(a.Area2, 0.5F);
    EXPECT_FLOAT_EQ(a.Pop1, 100);
    EXPECT_FLOAT_EQ(a.Pop2, 50);
    EXPECT_FLOAT_EQ(a.Dia, 300);
    EXPECT_FLOAT_EQ(a.Slope, 0.005F);
    EXPECT_FLOAT_EQ(a.CoverMin, 1.2F);
    EXPECT_EQ(a.DiaSel, 3) << "12 is out of range";
    EXPECT_FLOAT_EQ(a.InvUp, 99);
    EXPECT_EQ(a.Status.str(), "E      ") << "upper-cased";
    EXPECT_FLOAT_EQ(a.Length, 50);
    EXPECT_FLOAT_EQ(a.GrUp, 101.3F);
    EXPECT_FLOAT_EQ(a.GrDown, 100.8F);
    EXPECT_FLOAT_EQ(a.InvDown, 98.75F);
    EXPECT_EQ(a.Package, 2);
    EXPECT_EQ(a.Spare10.str(), "SHEET-A   ");
    EXPECT_EQ(a.X2, 30);
    EXPECT_EQ(a.Y2, 40);
    EXPECT_EQ(a.AbFrom.str(), "A1      ");
    EXPECT_EQ(a.AbLatral.str(), "LAT-A   ");
    EXPECT_EQ(a.AbMaterial.str(), "PVC-U-LO");
    EXPECT_FLOAT_EQ(a.AbLength, 50);
    EXPECT_FLOAT_EQ(a.AbDia, 250);
    EXPECT_FLOAT_EQ(a.AbGrUp, 101.3F);
    EXPECT_FLOAT_EQ(a.AbInvUp, 99.1F);
    EXPECT_FLOAT_EQ(a.AbInvDown, 98.9F);

    // Lengths are rounded to two decimals, and DiaSel values outside the list fall back to 3.
    EXPECT_FLOAT_EQ(t.Lines[2].Length, 12.34F) << "12.3449 rounds down";
    EXPECT_FLOAT_EQ(t.Lines[3].Length, 12.35F) << "12.3451 rounds up";
    EXPECT_EQ(t.Lines[2].DiaSel, 2) << "2.5 rounds to even";
    EXPECT_EQ(t.Lines[3].DiaSel, 10);
    EXPECT_EQ(t.Lines[4].DiaSel, 3) << "11 is out of range";
    EXPECT_EQ(t.Lines[2].Package, 2) << "\" 2 \" is package 2 when all are read";
    EXPECT_EQ(t.Lines[3].Package, 0) << "North-2 is no number";
    EXPECT_EQ(t.Lines[4].Package, 1);
    EXPECT_TRUE(t.Lines[2].AbFrom.str().empty()) << "no asbilt group";
    EXPECT_EQ(t.Lines[4].Status.str(), "       ");
    EXPECT_EQ(t.P0.x, 500) << "the settings text";
    EXPECT_EQ(t.P0.y, 40) << "the highest line end";

    EXPECT_EQ(t.nPath, 0) << "not linked when all packages are read";
    EXPECT_EQ(t.Links[1].Down, 0);
    EXPECT_EQ(log(), (std::vector<std::string>{
                         "Get data", "Active Document =capture.dxf", "Get diameter data",
                         "Get Criteria ",
                         R"(IN-OUT value P2 "12 p" at 100.00,0.00 is read as 12: "p" is not read)",
                         "Get sewer data 5 Line", "Get data..."}))
        << "the value of the block at the start of a line named, the number taken";
    EXPECT_EQ(d.panel.StatusPane(), "Get Sewer data");
    EXPECT_TRUE(markers().empty());
}

TEST(GetData, theSlopeRuleKeepsSteepSlopesMarkedEOrOfAWaterNetworkInThePackageOnly)
{
    // Lines 2 and 3 have the slope 0.7; line 2 the status "D", line 3 "e".
    struct Case {
        double sysType;
        float packageLine2; // all packages read
        float outerLine2;   // package 2 read: line 2 is an outer line
    };
    for (const Case& c : {Case{0, 0, 0}, Case{3, 0.7F, 0}}) {
        capturetest::Capture all;
        all.d.st.settings.SysType = c.sysType;
        all.getData();
        EXPECT_FLOAT_EQ(all.d.st.tables.Lines[2].Slope, c.packageLine2) << c.sysType;
        EXPECT_FLOAT_EQ(all.d.st.tables.Lines[3].Slope, 0.7F) << c.sysType;
        EXPECT_EQ(all.d.st.tables.Lines[3].Status.trimmed(), "E");

        capturetest::Capture one;
        one.d.st.settings.SysType = c.sysType;
        one.choosePackage("2");
        one.getData();
        EXPECT_FLOAT_EQ(one.d.st.tables.OuterLines[1].Slope, c.outerLine2) << c.sysType;
        EXPECT_FLOAT_EQ(one.d.st.tables.OuterLines[2].Slope, 0.7F) << c.sysType;
    }
}

TEST_F(CaptureTest, oneChosenPackageReadsItsLinesAndPutsTheOthersInOuterLines)
{
    // P0 is zeroed first, so 500 and 40 prove the reading set it again.
    d.st.tables.P0 = {0, 0, 0};
    choosePackage("2");
    getData();
    const model::Tables& t = d.st.tables;
    ASSERT_EQ(t.nL, 2);
    ASSERT_EQ(t.nOuter, 3);
    EXPECT_EQ(t.Lines.size(), 13U);
    EXPECT_EQ(t.Links.size(), 23U);
    EXPECT_EQ(t.OuterLines.size(), 4U);
    EXPECT_EQ(t.Ent[1], sewerLine(1));
    EXPECT_EQ(t.Ent[2], sewerLine(5));
    EXPECT_EQ(t.Ent[3], sewerLine(2)) << "\" 2 \" is not the entry 2";
    EXPECT_EQ(t.Ent[4], sewerLine(3));
    EXPECT_EQ(t.Ent[5], sewerLine(4));
    EXPECT_FLOAT_EQ(t.Lines[2].Dia, 300);

    const model::SewerLine& o = t.OuterLines[3];
    EXPECT_EQ(o.From.trimmed(), "MH9");
    EXPECT_FLOAT_EQ(o.Length, 30);
    EXPECT_FLOAT_EQ(o.GrUp, 100.5F);
    EXPECT_FLOAT_EQ(o.InvDown, 98.8F - 0.3F);
    EXPECT_EQ(o.X1, 70);
    EXPECT_EQ(o.DiaSel, 0) << "outer lines take no DiaSel";
    EXPECT_EQ(o.Package, 0);
    EXPECT_TRUE(t.OuterLines[1].Spare10.str().empty());
    EXPECT_EQ(t.P0.x, 500);
    EXPECT_EQ(t.P0.y, 40);

    // Links are built only when one package is read, tying package lines to outer lines and
    // numbering two paths.
    EXPECT_EQ(t.Links[1].OutDown, 1) << "linked: line 1 flows into outer line 1";
    EXPECT_EQ(t.Links[2].OutUp, 3) << "outer line 3 flows into line 2";
    EXPECT_EQ(t.nPath, 2) << "paths built";
    EXPECT_EQ(t.Links[2].PathNo, 2);

    // After a single package, Solve and Text Window stay disabled, while the other four buttons
    // are enabled.
    EXPECT_FALSE(d.panel.enabled("Command12")) << "Solve";
    EXPECT_FALSE(d.panel.enabled("Command29")) << "Text Window";
    EXPECT_TRUE(d.panel.enabled("Command14")) << "SEWER";
    EXPECT_TRUE(d.panel.enabled("Command24")) << "Latral";
    EXPECT_TRUE(d.panel.enabled("Command22")) << "Qsolve";
    EXPECT_TRUE(d.panel.enabled("Command49")) << "Set Excel";
    EXPECT_TRUE(logged("Get data..."));
}

TEST_F(CaptureTest, theStagesFollowThePackageFilterAndAllInAnyCaseReadsEveryPackage)
{
    // Command29 is disabled first, so its enabled state afterwards is the reading's doing. Entry
    // 1, "all" in lower case, still counts as All.
    d.panel.setEnabled("Command29", false);
    d.panel.setEntries("Combo2", {"All", "all"});
    d.panel.choose("Combo2", 1);
    EXPECT_FALSE(d.panel.enabled("Command12"));
    getData();
    EXPECT_EQ(d.st.tables.nL, 5);
    // Reading all packages sets guide step 10, shows frame 9 and enables all six stage buttons.
    EXPECT_EQ(d.st.run.GuideStep, 10);
    EXPECT_TRUE(d.panel.frameVisible(9));
    for (const char* button :
         {"Command12", "Command29", "Command14", "Command24", "Command22", "Command49"})
        EXPECT_TRUE(d.panel.enabled(button)) << button;
}

TEST_F(CaptureTest, aPackageNamedWithALargeNumberGivesThatNumber)
{
    // The package number is 32-bit: a name of 100000 once overflowed.
    setItem(sewerLine(3), "PACKAGE", 1, cad::xText(1000, "100000"));
    choosePackage("100000");
    getData();
    ASSERT_EQ(d.st.tables.nL, 1);
    EXPECT_EQ(d.st.tables.Lines[1].Package, 100000);
    EXPECT_EQ(d.st.tables.Ent[1], sewerLine(3));
}

TEST_F(CaptureTest, aLineNumberedOutOfOrderEndsTheReadingWithMatchError)
{
    setItem(sewerLine(2), "MAA", 1, cad::xReal(1040, 3));
    d.panel.setEnabled("Command12", false);
    getData();
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{"Match error"});
    EXPECT_TRUE(logged("sewer line 2 (MH2 - MH3) on the sewer layer: its MAA number is 3; "
                       "run Match again"));
    EXPECT_EQ(d.st.tables.nL, 1);
    EXPECT_FALSE(logged("Get data..."));
    EXPECT_FALSE(d.panel.enabled("Command12")) << "no stage after a reading that stopped";
    EXPECT_TRUE(d.panel.enabled("Command49")) << "Set Excel follows the return";
}

TEST_F(CaptureTest, aLineWithoutExtendedDataHasNoNumberAndEndsTheReadingWithMatchError)
{
    addSewerLine(d, 0, {200, 0, 0}, {230, 0, 0});
    getData();
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{"Match error"});
    EXPECT_EQ(log().back(), "sewer line 6 on the sewer layer: it has no MAA data; run Match again");
    EXPECT_EQ(d.st.tables.nL, 5);
    EXPECT_TRUE(logged("Get sewer data 6 Line"));
    EXPECT_FALSE(logged("Get data..."));
}

TEST_F(CaptureTest, aPackageLineWithoutSewerDataIsMarkedAndKeptWithBlankFields)
{
    // The appended line has MAA number 6 but no SEWER group. It is kept with blank text, a length
    // of 0 and X1 from its start point, and it produces one marker entry.
    addSewerLine(d, 6, {200, 0, 90}, {230, 0, 89});
    getData();
    const model::Tables& t = d.st.tables;
    ASSERT_EQ(t.nL, 6);
    EXPECT_EQ(markers(), std::vector<int>{1});
    EXPECT_TRUE(logged("New Sewer Line"));
    EXPECT_TRUE(t.Lines[6].From.str().empty());
    EXPECT_FLOAT_EQ(t.Lines[6].Length, 0) << "set only with the SEWER group";
    EXPECT_EQ(t.Lines[6].X1, 200);
    EXPECT_EQ(t.P0.x, 500);
    EXPECT_TRUE(logged("Get data..."));
}

TEST_F(CaptureTest, anOuterLineWithoutSewerDataIsMarkedAndTheReadingGoesOn)
{
    // The outer line's missing group once ended the reading in the error trap.
    addSewerLine(d, 6, {200, 0, 90}, {230, 0, 89});
    choosePackage("2");
    getData();
    const model::Tables& t = d.st.tables;
    EXPECT_TRUE(d.dialogs.messages.empty());
    ASSERT_EQ(t.nOuter, 4);
    EXPECT_EQ(t.Ent[6], sewerLine(6));
    EXPECT_EQ(t.OuterLines[4].X1, 200);
    EXPECT_TRUE(t.OuterLines[4].From.str().empty());
    EXPECT_EQ(markers(), std::vector<int>{1});
    EXPECT_TRUE(logged("New Sewer Line"));
    EXPECT_TRUE(logged("Get data..."));
}

TEST_F(CaptureTest, groupsLackingItemsAreMarkedLoggedAndNotRead)
{
    // Short groups were once read past their end (the reading ended in the
    // error trap with the tables half filled).
    cutGroup(sewerLine(2), "SEWER", 14);
    cutGroup(sewerLine(1), "asbilt", 14);
    cutGroup(sewerLine(3), "MAA", 7);
    setItem(sewerLine(4), "SEWER", 9, cad::xText(1000, "big"));
    getData();
    const model::Tables& t = d.st.tables;
    EXPECT_TRUE(d.dialogs.messages.empty());
    ASSERT_EQ(t.nL, 5);
    EXPECT_TRUE(t.Lines[1].AbFrom.str().empty());
    EXPECT_FLOAT_EQ(t.Lines[1].Dia, 300) << "the complete SEWER group is read";
    EXPECT_TRUE(t.Lines[2].From.str().empty());
    EXPECT_FLOAT_EQ(t.Lines[2].Length, 0);
    EXPECT_EQ(t.Lines[2].X2, 42.3449);
    EXPECT_TRUE(t.Lines[3].Spare10.str() == std::string(10, ' '));
    EXPECT_FLOAT_EQ(t.Lines[3].Dia, 250);
    EXPECT_FLOAT_EQ(t.Lines[4].Dia, 0);
    EXPECT_EQ(markers(), (std::vector<int>{1, 1, 1, 1}));
    for (const char* line : {"Incomplete asbilt data in sewer line 1: the line data is not read",
                             "Incomplete SEWER data in sewer line 2: the line data is not read",
                             "Incomplete MAA data in sewer line 3: the line data is not read",
                             "SEWER data of sewer line 4: item 9 holds \"big\" where a number "
                             "belongs: the line data is not read"})
        EXPECT_TRUE(logged(line)) << line;
    EXPECT_TRUE(logged("Get data..."));
}

TEST_F(CaptureTest, noLineOnTheSewerLayerGivesEmptyTablesAndTheStage)
{
    // Combo4 names the sewer layer. "SEWER-2" has no lines, so the tables come back empty and the
    // stage still applies.
    d.panel.setText("Combo4", "SEWER-2");
    getData();
    const model::Tables& t = d.st.tables;
    EXPECT_EQ(t.nL, 0);
    EXPECT_EQ(t.Lines.size(), 11U);
    EXPECT_EQ(t.Links.size(), 21U);
    EXPECT_EQ(t.OuterLines.size(), 1U);
    EXPECT_TRUE(logged("Get sewer data 0 Line"));
    EXPECT_TRUE(logged("Get data..."));
    EXPECT_TRUE(d.panel.enabled("Command12"));
}

TEST_F(CaptureTest, withoutASewerLayerTheBlocksCannotMoveAndTheReadingEnds)
{
    // With no layer name, "Invalid layer name" stops the reading, and the INSERT on layer "0"
    // stays there. After both INSERTs on "0" are erased the reading gets through with no lines.
    d.panel.setText("Combo4", "");
    getData();
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{"Invalid layer name"});
    EXPECT_FALSE(logged("Get sewer data 0 Line"));
    EXPECT_FALSE(logged("Get data..."));
    EXPECT_EQ(entityOn("0", 1, "INSERT").Layer(), "0");

    entityOn("0", 1, "INSERT").Erase();
    entityOn("0", 1, "INSERT").Erase();
    getData();
    EXPECT_TRUE(logged("Get sewer data 0 Line")) << "no IN-OUT block: no line is read";
    EXPECT_EQ(d.st.tables.nL, 0);
}

TEST_F(CaptureTest, escBetweenLinesEndsTheReadingWithReady)
{
    // Esc is read before each of the 4 circles on KULDO and the 2 texts
    // there, then once per line: it goes down before line 3.
    d.keyboard.escAtRead = 4 + 2 + 2 + 1;
    getData();
    EXPECT_EQ(d.st.tables.nL, 2);
    EXPECT_EQ(d.panel.StatusPane(), "Ready");
    EXPECT_EQ(d.panel.PBar(), 0);
    EXPECT_EQ(d.panel.PLabel(), "");
    EXPECT_FALSE(logged("Get data..."));
    EXPECT_FALSE(logged("Cancel"));
    EXPECT_EQ(d.keyboard.starts, 1);
}

TEST_F(CaptureTest, withoutAConnectionNothingIsReadAndTheErrorIsShown)
{
    // With no connection there is one message, nDia keeps its preset 7, and the diameter step is
    // never reached.
    d.st.cad.acad = nullptr;
    d.st.tables.nDia = 7;
    getData();
    ASSERT_EQ(d.dialogs.messages.size(), 1U);
    EXPECT_EQ(d.st.tables.nDia, 7);
    EXPECT_FALSE(logged("Get diameter data"));
    EXPECT_TRUE(d.panel.enabled("Command49")) << "Set Excel follows the return";
}

TEST_F(CaptureTest, aDrawingClosedSinceStartIsReportedAsActiveDocumentNotFound)
{
    // The drawing is closed after start, so the active document is reported missing with one
    // message, before the diameters are read.
    d.host.Documents().Close(d.doc());
    getData();
    EXPECT_TRUE(logged("Activedocument not found"));
    EXPECT_EQ(d.dialogs.messages.size(), 1U);
    EXPECT_FALSE(logged("Get diameter data"));
}

TEST_F(CaptureTest, theSavedDrawingDiffersOnlyByTheInOutBlocksAndTheirLine)
{
    getData();
    const auto saved = d.save();
    EXPECT_EQ(testsupport::ezdxf("audit", saved), "errors 0\n");
    const std::string diff =
        testsupport::ezdxf("compare", testsupport::fixture("capture.dxf"), saved);
    // The diameter-strategy list's choice handling stores the strategy into
    // the texts on layer KULDO; that is its own test's business.
    std::vector<std::string> removed, added;
    std::size_t pos = 0;
    // The compare output is split into lines, and the last line may have no newline. On npos the
    // substring takes the rest, and pos jumps to the end, which ends the loop.
    while (pos < diff.size()) {
        const std::size_t end = diff.find('\n', pos);
        const std::string line = diff.substr(pos, end - pos);
        pos = end == std::string::npos ? diff.size() : end + 1;
        // Changes to KULDO TEXT entities are skipped, as the comment above explains.
        if (line.find("\"type\": \"TEXT\"") != std::string::npos
            && line.find("\"layer\": \"KULDO\"") != std::string::npos)
            continue;
        if (line.rfind("- ", 0) == 0)
            removed.push_back(line);
        else if (line.rfind("+ ", 0) == 0)
            added.push_back(line);
    }
    // Three removals and three additions are expected: two INSERTs moved to layer SEWER-1, and one
    // line starting at (100,0,100) that carries "SD" and 1.2.
    ASSERT_EQ(removed.size(), 3U) << diff;
    ASSERT_EQ(added.size(), 3U) << diff;
    int inserts = 0;
    for (const std::string& a : added) {
        if (a.find("\"type\": \"INSERT\"") != std::string::npos) {
            ++inserts;
            EXPECT_NE(a.find("\"layer\": \"SEWER-1\""), std::string::npos) << a;
        } else {
            EXPECT_NE(a.find("[1000, \"SD\"]"), std::string::npos) << a;
            EXPECT_NE(a.find("[1040, 1.2]"), std::string::npos) << a;
            EXPECT_NE(a.find("\"start\": [100.0, 0.0, 100.0]"), std::string::npos) << a;
        }
    }
    EXPECT_EQ(inserts, 2);
}

} // namespace

namespace {

using capturetest::CaptureTest;

TEST_F(CaptureTest, aRingInTheChosenPackageIsReportedAndTheStageIsNotApplied)
{
    // Package 2 made of lines 1, 4 and 5: line 1 flows into line 4, which
    // runs (70,0) -> (100,0) while line 5 runs back (100,0) -> (70,0).
    setItem(sewerLine(4), "PACKAGE", 1, cad::xText(1000, "2"));
    sewerLine(1).setEndPoint({70, 0, 100.5});
    cad::Entity back = sewerLine(5);
    back.setStartPoint({100, 0, 100.0});
    back.setEndPoint({70, 0, 100.5});
    d.panel.setEnabled("Command12", false);
    choosePackage("2");
    getData();
    // The paths cannot be built, so the reading logs that it did not complete, shows a message and
    // leaves the stage unapplied.
    EXPECT_FALSE(logged("Get data...")) << testing::PrintToString(log());
    EXPECT_TRUE(logged("Get data not completed: the paths could not be built"))
        << testing::PrintToString(log());
    EXPECT_FALSE(d.dialogs.messages.empty());
    EXPECT_FALSE(d.panel.enabled("Command13")) << "no Get Data stage";
}

} // namespace
