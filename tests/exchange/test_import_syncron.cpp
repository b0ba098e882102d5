// "Import  Syncron" and its window on the sample drawing: a sheet written
// with python3-openpyxl imported as a new network and designed by "Solve";
// the lines read by "Get Data" synchronised by manhole name and by start
// point, checked in the saved drawing with python3-ezdxf; "save col#" and
// the window's map on the next opening; the panel after the button.
#include "app/import_commands.h"
#include "exchange/import_form.h"
#include "exchange/workbook_fixture.h"
#include "model/rows.h"
#include "support/ezdxf_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using testsupport::SampleWorkbook;
using testsupport::xlsx;

// Sample workbook fixture for the import window. Its config file lies in the test's scratch
// folder, where "save col#" then writes import.col, and sheetFile is the workbook each test builds
// and picks in the dialog.
struct Import : SampleWorkbook {
    std::filesystem::path dir = book.parent_path(); // the test's scratch folder
    std::filesystem::path sheetFile = dir / "import.xlsx";

    Import() { st.run.CfgFile = (dir / "kuldo.cfg").string(); }

    // A workbook of one sheet holding `cells` (cell, kind, value ...).
    void make(const std::vector<std::string>& cells)
    {
        // The sheet is named "Import", the name the cell errors below quote.
        std::vector<std::string> args{"Import"};
        args.insert(args.end(), cells.begin(), cells.end());
        xlsx("make", sheetFile, args);
    }
    // "OK" in the window with `mode`, the workbook chosen in the dialog.
    void ok(exchange::SyncMode mode)
    {
        app::form7(st).mode = mode;
        // The queued path answers the file dialog that OK opens; with nothing queued the dialog
        // counts as cancelled, as the second half of the empty-sheet test shows.
        dialogs.files.push_back(sheetFile.string());
        app::Form7_Command20(st);
    }
    // True while a Form7 is found under kForm7; a successful OK unloads it.
    bool windowLoaded() const { return st.forms.find<exchange::Form7>(exchange::kForm7); }
    const model::SewerLine& line(std::int32_t i) const { return model::row(st.tables.Lines, i); }
};

// Row r of an imported sheet: names, levels, length, inverts, diameter,
// slope in columns A to I.
std::vector<std::string> row(int r, const std::string& from, const std::string& to,
                             const std::array<double, 7>& v)
{
    const std::string n = std::to_string(r);
    std::vector<std::string> cells{"A" + n, "s", from, "B" + n, "s", to};
    const char* columns = "CDEFGHI";
    for (std::size_t k = 0; k < v.size(); ++k) {
        std::ostringstream text;
        // Written with the stream's default six significant digits, which every value used here
        // fits; 0.0067, for example, stays "0.0067".
        text << v[k];
        cells.insert(cells.end(), {std::string(1, columns[k]) + n, "n", text.str()});
    }
    return cells;
}

TEST(ImportSyncron, importsASheetAsANewNetworkThatSolveDesigns)
{
    Import p;
    p.click("Command46");
    ASSERT_TRUE(p.windowLoaded());
    std::vector<std::string> cells;
    // Three lines where MH1 and MH4 both drain into MH2, which drains on to MH3.
    for (const auto& r : {row(3, "MH1", "MH2", {100, 99.5, 50, 98, 97.7, 200, 0.006}),
                          row(4, "MH2", "MH3", {99.5, 99, 60, 97.6, 97.2, 300, 0.0067}),
                          row(5, "MH4", "MH2", {100.2, 99.5, 40, 98.3, 97.9, 250, 0.01})})
        cells.insert(cells.end(), r.begin(), r.end());
    p.make(cells);
    p.ok(exchange::SyncMode::Import);
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    EXPECT_FALSE(p.windowLoaded()) << "the window closes";
    const model::Tables& t = p.st.tables;
    ASSERT_EQ(t.nL, 3);
    EXPECT_EQ(t.Ent.size(), 1U) << "imported lines have no entity";
    // Minimum cover is ground up less invert down less the diameter in metres: 100 - 97.7 - 0.2,
    // about 2.1.
    EXPECT_EQ(p.line(1).CoverMin, 100.0F - 97.7F - 200.0F / 1000);
    EXPECT_EQ(p.line(2).Latral.trimmed(), "01");
    EXPECT_EQ(p.line(3).Latral.trimmed(), "01") << "250 mm continues the path";
    EXPECT_EQ(p.line(1).Latral.trimmed(), "0101");
    EXPECT_EQ(p.line(1).Color, 2);
    EXPECT_EQ(model::row(t.Links, 1).Down, 2);
    EXPECT_EQ(model::row(t.Links, 3).Down, 2);
    EXPECT_EQ(t.nPath, 2);
    EXPECT_GE(t.nSheet, 1);
    EXPECT_EQ(p.logFrom("Import Xls"),
              (std::vector<std::string>{"Import Xls", "Import & Syncronize..."}));

    p.click("Command12"); // Solve
    EXPECT_TRUE(p.logged("Solve...")) << p.panel.LogBox();
    EXPECT_EQ(p.st.run.Solved, 2);
}

TEST(ImportSyncron, aSheetWithoutRowsChangesNothingAndKeepsTheWindow)
{
    Import p;
    const std::int32_t before = p.st.tables.nL;
    p.click("Command46");
    // A sheet with only an empty cell yields no rows: the network stays, the window stays open and
    // a message is shown.
    p.make({"A3", "e", ""});
    p.ok(exchange::SyncMode::Import);
    EXPECT_EQ(p.st.tables.nL, before);
    EXPECT_TRUE(p.windowLoaded());
    EXPECT_FALSE(p.dialogs.messages.empty());

    p.dialogs.messages.clear();
    app::form7(p.st).mode = exchange::SyncMode::Import;
    // No path is queued this time, so the dialog returns nothing and only the not-open message
    // appears.
    app::Form7_Command20(p.st); // the dialog cancelled
    EXPECT_EQ(p.dialogs.messages, (std::vector<std::string>{"Active Excel Sheet not open"}));
}

// A number field holding NaN, infinity or a number beyond single precision
// went into the lines as 0 or infinity (and infinity on to "Solve"); the
// cell is named and the network stays as it was.
TEST(ImportSyncron, aNumberThatIsNoneOrBeyondItsFieldIsNamedAndChangesNothing)
{
    struct Case {
        const char* raw;
        std::string said;
    };
    // 1e39 lies beyond the largest single-precision value, about 3.4e38, so it fails although it
    // is a finite double.
    const Case cases[] = {
        {"NaN", "cell C4 of the sheet \"Import\" holds \"nan\", which is no number"},
        {"INF", "cell C4 of the sheet \"Import\" holds \"inf\", which is no number"},
        {"1e39", "cell C4 of the sheet \"Import\" holds 1E+39, beyond the numbers of the field"},
    };
    for (const Case& c : cases) {
        Import p;
        const std::int32_t before = p.st.tables.nL;
        const model::SewerLine first = p.line(1);
        p.click("Command46");
        std::vector<std::string> cells =
            row(3, "MH1", "MH2", {100, 99.5, 50, 98, 97.7, 200, 0.006});
        const std::vector<std::string> second =
            row(4, "MH2", "MH3", {99.5, 99, 60, 97.6, 97.2, 300, 0.0067});
        cells.insert(cells.end(), second.begin(), second.end());
        p.make(cells);
        // Overwrites C4, the ground level of the second row, with raw numeric text; the script is
        // expected to print nothing.
        EXPECT_EQ(
            testsupport::pythonScript("tests/platform/sheet/make_workbooks.py",
                                      {"raw-number", p.sheetFile.string(), "Import", "C4", c.raw}),
            "");
        p.ok(exchange::SyncMode::Import);
        // The box was shown twice: the failed reading was tried once more
        // and failed again on the same cell.
        ASSERT_EQ(p.dialogs.messages.size(), 1U) << c.raw;
        EXPECT_NE(p.dialogs.messages[0].find(c.said), std::string::npos) << p.dialogs.messages[0];
        EXPECT_TRUE(p.windowLoaded()) << c.raw;
        EXPECT_EQ(p.st.tables.nL, before) << c.raw;
        EXPECT_EQ(p.line(1).From.str(), first.From.str()) << c.raw;
    }
}

// A fourth line entering one manhole was shown twice per "OK": once by the
// linking of the lateral naming, once more by the linking after it.
TEST(ImportSyncron, aFourthLineIntoOneManholeIsShownOnce)
{
    Import p;
    p.click("Command46");
    std::vector<std::string> cells;
    int r = 3;
    // MH1 to MH4 all flow into MH5, four inflows to one manhole, and MH5 flows on to MH6; the
    // warning must come once for the whole OK.
    for (const char* from : {"MH1", "MH2", "MH3", "MH4"}) {
        const auto cellsOf = row(r++, from, "MH5", {100, 99.5, 50, 98, 97.7, 200, 0.006});
        cells.insert(cells.end(), cellsOf.begin(), cellsOf.end());
    }
    const auto out = row(r, "MH5", "MH6", {99.5, 99, 60, 97.6, 97.2, 300, 0.0067});
    cells.insert(cells.end(), out.begin(), out.end());
    p.make(cells);
    p.ok(exchange::SyncMode::Import);
    ASSERT_EQ(p.dialogs.messages.size(), 1U) << testing::PrintToString(p.dialogs.messages);
    EXPECT_NE(p.dialogs.messages[0].find("Many Bransh To MH5"), std::string::npos)
        << p.dialogs.messages[0];
}

// The SEWER and asbilt items of every line of the saved drawing by handle.
std::map<std::string, std::vector<std::string>> savedItems(Import& p)
{
    // Saves the drawing and lets sewer_items.py list it: each output line is an entity handle
    // followed by its groups, tab separated, each group written as "NAME:item|item|...".
    const auto path = p.dir / "synced.dxf";
    p.doc.SaveAs(path);
    std::istringstream in(
        testsupport::pythonScript("tests/exchange/sewer_items.py", {path.string()}));
    std::map<std::string, std::vector<std::string>> items;
    for (std::string l; std::getline(in, l);) {
        std::istringstream fields(l);
        std::string handle;
        std::getline(fields, handle, '\t');
        for (std::string f; std::getline(fields, f, '\t');)
            items[handle].push_back(f);
    }
    return items;
}

// The items of one group ("SEWER:a|b|..."), an empty last one included.
std::vector<std::string> split(const std::string& s)
{
    std::vector<std::string> v;
    // Starts after the colon; with no colon, find returns npos and npos + 1 wraps to 0, so the
    // whole string is split. "SEWER:a||" gives a, empty, empty.
    std::size_t from = s.find(':') + 1;
    for (std::size_t bar; (bar = s.find('|', from)) != std::string::npos; from = bar + 1)
        v.push_back(s.substr(from, bar - from));
    v.push_back(s.substr(from));
    return v;
}

TEST(ImportSyncron, manholeFromTakesTheFirstMatchingRowIntoTheLinesAndTheDrawing)
{
    Import p;
    const std::string from1 = p.line(1).From.trimmed();
    const std::string handle1 = p.st.tables.Ent[1].Handle();
    const std::string handle2 = p.st.tables.Ent[2].Handle();
    cad::Entity e2 = p.st.tables.Ent[2];
    cad::XData asbilt{{1001, std::string("asbilt")}};
    for (int k = 1; k <= 15; ++k)
        asbilt.push_back({1040, 0.0});
    e2.SetXData(asbilt);
    const std::string from2 = p.line(2).From.trimmed();
    const std::string from3 = p.line(3).From.trimmed();
    const std::string handle3 = p.st.tables.Ent[3].Handle();
    cad::Entity e3 = p.st.tables.Ent[3];
    cad::Point moved = e3.StartPoint();
    moved.x += 5;
    e3.setStartPoint(moved); // its ends no longer match the line
    const auto before = savedItems(p);

    model::row(p.st.tables.Lines, 2).AbGrUp = 101.5F;
    p.click("Command46");
    exchange::Form7& f = app::form7(p.st);
    f.map[exchange::kFrom].ticked = false; // the mode ticks it again
    // Of the fields from To on, only Dia and Area1 stay ticked, so every other item of the SEWER
    // group must keep its value.
    for (int k = exchange::kTo; k < exchange::kImportFields; ++k)
        f.map[static_cast<std::size_t>(k)].ticked = k == exchange::kDia || k == exchange::kArea1;
    // Two rows name from1: the first (450, area 7.5) is taken and the 999 is ignored.
    p.make({"A3", "s", from1, "H3", "n", "450", "J3", "n", "7.5", //
            "A4", "s", from1, "H4", "n", "999",                   //
            "A5", "s", from2, "H5", "n", "375",                   //
            "A6", "s", from3, "H6", "n", "150"});
    p.ok(exchange::SyncMode::From);
    ASSERT_FALSE(p.windowLoaded()) << testing::PrintToString(p.dialogs.messages);
    EXPECT_EQ(p.line(1).Dia, 450.0F) << "the first matching row";
    EXPECT_EQ(p.line(1).Area1, 7.5F);
    EXPECT_EQ(p.line(2).Dia, 375.0F);
    EXPECT_EQ(p.line(3).Dia, 150.0F);

    const auto after = savedItems(p);
    ASSERT_EQ(after.at(handle1).size(), 1U) << "no asbilt group is added";
    const auto sewer1 = split(after.at(handle1)[0]);
    const auto sewer1Before = split(before.at(handle1)[0]);
    ASSERT_EQ(sewer1.size(), sewer1Before.size());
    EXPECT_EQ(sewer1[0].substr(0, from1.size()), from1);
    // SEWER item 8 holds the diameter, written with one decimal.
    EXPECT_EQ(sewer1[8], "450.0");
    EXPECT_EQ(sewer1[6], sewer1Before[6]) << "items not synchronised stay";
    EXPECT_EQ(after.at(handle3), before.at(handle3)) << "an entity moved off its line is left";
    ASSERT_EQ(after.at(handle2).size(), 2U);
    const auto asbilt2 = split(after.at(handle2)[1]);
    ASSERT_EQ(asbilt2.size(), 15U);
    EXPECT_EQ(asbilt2[10], "101.5");
    EXPECT_EQ(asbilt2[9], "0.0") << "other asbilt items stay";
    EXPECT_EQ(p.logFrom("Import Xls").back(), "Import & Syncronize...");
}

TEST(ImportSyncron, startPointsMatchWithinLessThanOne)
{
    Import p;
    const model::SewerLine l1 = p.line(1);
    const model::SewerLine l2 = p.line(2);
    p.click("Command46");
    exchange::Form7& f = app::form7(p.st);
    for (int k = 0; k < exchange::kImportFields; ++k)
        f.map[static_cast<std::size_t>(k)].ticked = k == exchange::kDia;
    std::ostringstream x1, y1, x2, y2;
    // Seventeen significant digits write each double so that it reads back exactly, keeping the
    // offsets 0.99 and 1.0 precise.
    x1.precision(17);
    y1.precision(17);
    x2.precision(17);
    y2.precision(17);
    x1 << l1.X1 + 0.99;
    y1 << l1.Y1;
    x2 << l2.X1 + 1.0;
    y2 << l2.Y1;
    p.make({"A3", "s", "a", "H3", "n", "525", "S3", "n", x1.str(), "T3", "n", y1.str(), //
            "A4", "s", "b", "H4", "n", "600", "S4", "n", x2.str(), "T4", "n", y2.str()});
    p.ok(exchange::SyncMode::X1Y1);
    EXPECT_EQ(p.line(1).Dia, 525.0F);
    EXPECT_NE(p.line(2).Dia, 600.0F) << "a difference of exactly 1 does not match";
    EXPECT_EQ(p.line(1).X1, l1.X1 + 0.99) << "the key fields are taken";
}

TEST(ImportSyncron, saveColKeepsTheMapForTheNextOpening)
{
    Import p;
    p.click("Command46");
    exchange::Form7& f = app::form7(p.st);
    // Row 0 gets column 5 and row 1 is unticked. "save col#" writes them, so the first line reads
    // " 5" padded to fourteen characters, its line feed removed by getline and its carriage return
    // kept.
    f.map[0].column = std::to_string(5);
    f.map[1].ticked = false;
    app::Form7_Command16(p.st);
    EXPECT_EQ(p.dialogs.messages, (std::vector<std::string>{"Save col# to import.col ok..."}));
    std::ifstream in(p.dir / "import.col", std::ios::binary);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, " 5            \r");
    // Unloading the window and reopening it with Command43 loads the saved map from import.col.
    app::Form7_Unload(p.st);
    p.click("Command43");
    EXPECT_EQ(app::form7(p.st).map[0].column, "5");
    EXPECT_FALSE(app::form7(p.st).map[1].ticked);
}

TEST(ImportSyncron, theButtonSetsUpThePanelForItsMode)
{
    Import p;
    p.click("Command46");
    // Command46 moves the guide to step 18, shows frame 14 and enables the import controls.
    EXPECT_EQ(p.st.run.GuideStep, 18);
    EXPECT_TRUE(p.panel.frameVisible(14));
    EXPECT_TRUE(p.panel.enabled("Combo6"));
    EXPECT_EQ(p.st.run.ExcelNet, -1);
    for (const char* c : {"Command14", "Command45", "Command47", "Command13"})
        EXPECT_TRUE(p.panel.enabled(c)) << c;

    // In mode X1Y1 the button leaves Solve disabled, even when Solve was enabled before the click.
    app::form7(p.st).mode = exchange::SyncMode::X1Y1;
    p.panel.setEnabled("Command12", true);
    p.click("Command46");
    EXPECT_FALSE(p.panel.enabled("Command12")) << "Solve";
}

} // namespace
