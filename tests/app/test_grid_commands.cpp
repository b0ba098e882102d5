// "SEWER", "Diameter" and "Output" clicked as the panel does on a drawing
// opened in the host after "Start" and "Get Data": the tables in the grid
// window, what each hides or disables, the export file beside the drawing
// (read by Python's csv module), the depth-length report, and the window's
// closing on a table that is not stored back.
#include "app/grid_commands.h"
#include "tables/grid_fixture.h"
#include "tables/grid_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testsupport::GridDrawing;

// The codes of the columns the grid window's table shows.
std::vector<std::int32_t> shownCodes(const tables::FLEX1& c)
{
    // Column 0 holds the row numbers (cell (2, 0) reads "1"), so the codes start at column 1, and
    // table[j] is the column shown in grid column j. The output table's 72 grid columns give 71
    // codes.
    std::vector<std::int32_t> codes;
    for (std::int32_t j = 1; j < c.MSFlexGrid1.Cols(); ++j)
        codes.push_back(c.table[static_cast<std::size_t>(j)].Code);
    return codes;
}

// Splits a tab-joined row into its fields. getline yields no field after a final tab, so one empty
// field is added then: "a\tb\t" gives "a", "b", "" rather than two fields, and an empty row gives
// none.
std::vector<std::string> fields(const std::string& row)
{
    std::vector<std::string> out;
    std::istringstream in(row);
    for (std::string f; std::getline(in, f, '\t');)
        out.push_back(f);
    // This is how a CSV record ending in a comma keeps its 72nd, empty field.
    if (!row.empty() && row.back() == '\t')
        out.emplace_back();
    return out;
}

TEST(GridCommands, sewerShowsTheInputTableOfEveryLineWithTheColumnsOfThePopulationOptions)
{
    GridDrawing p;
    p.startAndGetData();
    p.click("Command14");
    EXPECT_EQ(p.windows.shown, std::vector<std::string>{"Form3"});
    EXPECT_TRUE(p.dialogs.messages.empty());
    const tables::FLEX1& c = p.form().FLEX11;
    const tables::GridModel& g = c.MSFlexGrid1;
    EXPECT_EQ(c.mode, tables::TableMode::Sewer);
    // Two title rows sit above one row for each of the drawing's five lines.
    ASSERT_EQ(g.Rows(), 5 + 2);
    EXPECT_EQ(shownCodes(c),
              (std::vector<std::int32_t>{1, 2, 37, 38, 40, 54, 3, 5, 7, 9, 31, 32, 58, 41, 59}));
    // Titles are padded to 25 characters: "Manhole" (7) plus 18 spaces, and " From" (5) plus 20.
    EXPECT_EQ(g.text(0, 1), "Manhole" + std::string(18, ' '));
    EXPECT_EQ(g.text(1, 1), " From" + std::string(20, ' '));
    EXPECT_EQ(g.text(0, 8), tables::fieldText("Den sity1")) << "density input of group 1";
    EXPECT_EQ(g.text(2, 0), "1");
    EXPECT_EQ(g.text(2, 1), "MH1");
    // The comma in this name is what the export must quote later.
    EXPECT_EQ(g.text(5, 2), "MH,5");
    EXPECT_EQ(g.text(6, 3), "100.20");
    // Row 6 is the fifth line, because the rows count from below the two titles.
    EXPECT_EQ(g.rowKey(6), 5);
    EXPECT_EQ(g.colWidth(1), 1200);
    EXPECT_EQ(g.RowHeightMin, c.txtEdit.height);
    EXPECT_EQ(p.st.tables.Links[4].Mark, 4.0F);
    for (const char* gone :
         {"Command12", "Command6", "Command9", "Command11", "Command13", "Command15"})
        EXPECT_FALSE(c.visible(gone)) << gone;
    EXPECT_TRUE(c.visible("Command3")) << "T1";
    EXPECT_EQ(p.panel.PBar(), 0);
    EXPECT_EQ(c.UndoStack.size(), 2U) << "the table's first snapshot";
    EXPECT_EQ(c.UndoLimit, 10);

    // Option 3 for both population groups drops codes 5 and 9, taking the columns from 15 to 13 on
    // the next click.
    p.st.settings.Pop1Option = 3;
    p.st.settings.Pop2Option = 3;
    p.click("Command14");
    EXPECT_EQ(shownCodes(p.form().FLEX11),
              (std::vector<std::int32_t>{1, 2, 37, 38, 40, 54, 3, 7, 31, 32, 58, 41, 59}));
    EXPECT_EQ(p.windows.shown.size(), 2U) << "the same window, shown again";
}

TEST(GridCommands, sewerAndOutputShowTheProjectHeaderAboveTheGrid)
{
    // Each button gets a fresh drawing, so each run shows the window once and its labels come from
    // that button's click alone.
    for (const char* button : {"Command14", "Command17"}) {
        GridDrawing p;
        cad::Document& doc = p.startAndGetData();
        p.st.settings.LPCD1 = 150;
        p.st.settings.Connect2 = 90;
        p.st.settings.Pop2Option = 4;
        p.st.run.LastDate = "2026-12-12";
        p.click(button);
        ASSERT_EQ(p.windows.shown, std::vector<std::string>{"Form3"}) << button;
        const auto& labels = p.form().Label1;
        // The labels pair setting names with values: LPCD1 at 0 and Connect2 as "%2" at 11, with
        // the drawing's name at 20 and the date at 21.
        EXPECT_EQ(labels[0], "LPCD1=150") << button;
        EXPECT_EQ(labels[11], "%2=90") << button;
        EXPECT_EQ(labels[13], "TotalP") << button;
        EXPECT_EQ(labels[20], doc.Name()) << button;
        EXPECT_EQ(labels[21], "Date=2026-12-12") << button;
    }
}

TEST(GridCommands, diameterShowsTheColumnsOfTheSystemTypeAndEmptiesTheSecondHeaderLabel)
{
    GridDrawing p;
    p.startAndGetData();
    struct Case {
        double sysType;
        std::size_t columns;
        const char* editorText; // the recorded cell (2, 2)
    };
    // The column count follows the system type: 0 gives 10, 1 gives 9, 2 gives 8 and 3 none. The
    // editor then holds cell (2, 2)'s text, which is empty when there are no columns.
    const Case cases[] = {{0, 10, "0.0040"}, {1, 9, "3.0"}, {2, 8, "3.0"}, {3, 0, ""}};
    for (const Case& k : cases) {
        p.st.settings.SysType = k.sysType;
        p.st.tables.nDia = 0; // read again from the drawing's circles
        p.click("Command15");
        tables::Form3& f = p.form();
        const tables::FLEX1& c = f.FLEX11;
        EXPECT_EQ(c.mode, tables::TableMode::Diameter);
        // Two title rows and the drawing's three diameters.
        EXPECT_EQ(c.MSFlexGrid1.Rows(), 3 + 2);
        EXPECT_EQ(shownCodes(c), tables::diameterColumns(k.sysType));
        EXPECT_EQ(shownCodes(c).size(), k.columns);
        EXPECT_EQ(c.txtEdit.text, k.editorText);
        EXPECT_FALSE(c.txtEdit.visible);
        EXPECT_EQ(c.MSFlexGrid1.Row(), 0);
        EXPECT_EQ(f.Label1[1], "");
        // The label is refilled after each check, so the next click must empty it again rather
        // than find it already empty.
        f.Label1[1] = "LPCD2=120";
    }
    const tables::FLEX1& c = p.form().FLEX11;
    // The last row is numbered 3, since numbering starts at 1 below the titles.
    EXPECT_EQ(c.MSFlexGrid1.text(4, 0), "3");
    for (const char* gone :
         {"Command3", "Command12", "Command6", "Command9", "Command11", "Command13", "Command15"})
        EXPECT_FALSE(c.visible(gone)) << gone;
    EXPECT_TRUE(p.dialogs.messages.empty());
}

TEST(GridCommands, outputShowsSeventyOneColumnsAndWritesTheExportFileAndTheDepthReport)
{
    GridDrawing p;
    p.startAndGetData();
    p.click("Command17");
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    EXPECT_TRUE(p.logged("Output"));
    EXPECT_EQ(p.panel.PBar(), 0);
    const tables::FLEX1& c = p.form().FLEX11;
    EXPECT_EQ(c.mode, tables::TableMode::Output);
    EXPECT_EQ(shownCodes(c), tables::outputColumns());
    // 72 is the row-number column plus the 71 output codes.
    EXPECT_EQ(c.MSFlexGrid1.Cols(), 72);
    EXPECT_EQ(c.txtEdit.text, c.MSFlexGrid1.text(1, 1)) << "the second title line of column 1";
    EXPECT_FALSE(c.enabled("mnueditcopy"));
    EXPECT_FALSE(c.enabled("mnueditcut"));
    EXPECT_TRUE(c.enabled("mnueditpaste"));

    // This is the export as Python's csv module reads it: a first line on the line endings, then
    // two title rows and five line rows, with each row's fields joined by tabs.
    const std::vector<std::string> csv = testsupport::gridView("csv", p.dir / "net1.csv");
    ASSERT_EQ(csv.size(), 1U + 2 + 5);
    EXPECT_EQ(csv[0], "crlf yes");
    for (std::size_t r = 1; r < csv.size(); ++r) {
        const std::vector<std::string> row = fields(csv[r]);
        ASSERT_EQ(row.size(), 72U) << "71 fields and the empty one after the last comma";
        EXPECT_EQ(row.back(), "");
    }
    EXPECT_EQ(fields(csv[1])[0], "Manhole" + std::string(18, ' '));
    EXPECT_EQ(fields(csv[6])[1], "MH,5") << "a name with a comma stays one field";
    EXPECT_EQ(fields(csv[7])[0], "MH,5");
    EXPECT_EQ(fields(csv[3])[30], "300") << "line 1's diameter";
    const std::string raw = testsupport::readFile(p.dir / "net1.csv");
    // In the raw file the name with a comma is quoted and records are joined by CRLF, while names
    // without commas go bare.
    EXPECT_NE(raw.find("\r\nMH4,\"MH,5\","), std::string::npos);
    EXPECT_NE(raw.find("\r\nMH1,MH3,"), std::string::npos) << "other lines as they stand";
    EXPECT_TRUE(fs::exists(p.dir / "net1.out"));

    // The menu entries stay disabled for the control's life.
    p.click("Command14");
    EXPECT_FALSE(p.form().FLEX11.enabled("mnueditcopy"));
}

// Lines 3 and 4 of design_unreached.dxf, which the design does not reach,
// keep diameter 0 and inverts 0: the report counted them as 200 mm pipe at
// the depth of their ground level (a network on ground at 194 m showed 78 m
// of pipe 194 m deep). A line without a diameter has no pipe and is left out.
TEST(GridCommands, theDepthReportLeavesOutLinesWithoutADiameter)
{
    GridDrawing p("net1.dxf", "design_unreached.dxf");
    p.startAndGetData();
    p.click("Command12");
    ASSERT_EQ(model::row(p.st.tables.Lines, 3).Dia, 0.0F);
    p.click("Command17");
    const auto log = p.panel.logLines();
    const auto report = std::find(log.begin(), log.end(), "Length of Pipe in Depth :");
    ASSERT_NE(report, log.end());
    // The heading and its four report lines must all be present before the slice below reads them.
    ASSERT_GE(log.end() - report, 5);
    // Only the two designed lines count: 44 m plus 76 m make the 120 m total.
    EXPECT_EQ(
        std::vector<std::string>(report + 1, report + 5),
        (std::vector<std::string>{"Dia =  200           Base Depth(m)=  1.5", "L=44 Depth=1.45",
                                  "L=76 Depth=1.61", "Total Len 200=  120 m"}));
    const std::string file = testsupport::readFile(p.dir / "net1.out");
    EXPECT_NE(file.find(" 200 "), std::string::npos);
    EXPECT_EQ(file.find(" 80 "), std::string::npos) << "no 80 m of undesigned lines";
}

// A drawing named without an extension wrote files named "csv" and "out".
TEST(GridCommands, theExportFileOfADrawingWithoutAnExtensionKeepsItsWholeName)
{
    // The drawing is named "plan" with no extension, so its files must take the whole name with
    // ".csv" and ".out" added.
    GridDrawing p("plan");
    p.startAndGetData();
    p.click("Command17");
    EXPECT_TRUE(fs::exists(p.dir / "plan.csv"));
    EXPECT_TRUE(fs::exists(p.dir / "plan.out"));
    EXPECT_FALSE(fs::exists(p.dir / "csv"));
}

TEST(GridCommands, aFailedExportIsLoggedAndShownAndTheTableStays)
{
    // Before, a failure ended the table's command silently with the bar
    // where it was.
    GridDrawing p;
    p.startAndGetData();
    fs::create_directory(p.dir / "net1.csv"); // a folder where the file belongs
    p.click("Command17");
    ASSERT_EQ(p.dialogs.messages.size(), 1U);
    // rfind from position 0 matches only at the start, so the message must begin with the path
    // that failed.
    EXPECT_EQ(p.dialogs.messages[0].rfind("Cannot write " + (p.dir / "net1.csv").string(), 0), 0U)
        << p.dialogs.messages[0];
    EXPECT_TRUE(p.logged(p.dialogs.messages[0]));
    EXPECT_EQ(p.panel.PBar(), 0);
    // The table stays open with its two titles and five lines.
    EXPECT_EQ(p.form().FLEX11.MSFlexGrid1.Rows(), 7);
    EXPECT_EQ(p.windows.shown, std::vector<std::string>{"Form3"});
    EXPECT_FALSE(fs::exists(p.dir / "net1.out")) << "the report follows the export only";
}

TEST(GridCommands, closingTheWindowOnTheInputOrOutputTableStoresNothing)
{
    GridDrawing p;
    cad::Document& doc = p.startAndGetData();
    // Each table is changed in the grid, by one cell and one inserted row, before its window is
    // closed. The lines and the saved drawing must come out exactly as before.
    for (const char* command : {"Command14", "Command17"}) {
        p.click(command);
        const fs::path before = p.dir / "before.dxf";
        doc.SaveAs(before);
        tables::GridModel& g = p.form().FLEX11.MSFlexGrid1;
        g.setText(2, 1, "EDITED");
        g.insertRow(3);
        const float dia = p.st.tables.Lines[1].Dia;
        // Form3_Unload returns non-null while a window is loaded and null once none is, as the
        // last check shows.
        EXPECT_NE(app::Form3_Unload(p.st), nullptr);
        EXPECT_EQ(p.st.forms.find<tables::Form3>(tables::kForm3), nullptr);
        EXPECT_EQ(p.st.tables.Lines[1].From.trimmed(), "MH1");
        EXPECT_EQ(p.st.tables.Lines[1].Dia, dia);
        const fs::path after = p.dir / "after.dxf";
        doc.SaveAs(after);
        // The two saves match byte for byte, so nothing from the edited grid reached the drawing.
        EXPECT_EQ(testsupport::readFile(after), testsupport::readFile(before)) << command;
    }
    EXPECT_EQ(app::Form3_Unload(p.st), nullptr) << "no window loaded";
}

} // namespace
