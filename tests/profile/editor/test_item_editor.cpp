// The drawing-item editor ("Config"): row heights and the data table's row
// positions, the order of the rows, line-style colours, the view colours,
// and settings files loaded and saved, each as the settings file keeps it.
#include "editor_fixture.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

namespace {

using testsupport::EditorSample;

// The items 1..16 shown in the data table: name -> row position.
std::map<std::string, std::string> tableRows(const model::State& st)
{
    // Only items 1 to 16 whose Shown is -1 enter the map, keyed by trimmed name; if two shown
    // items trim to the same name, the later item's row position is the one kept.
    std::map<std::string, std::string> rows;
    for (std::size_t i = 1; i <= 16; ++i)
        if (st.cfg.Cfg[i].Shown == -1)
            rows[st.cfg.Cfg[i].Name.trimmed()] = st.cfg.Cfg[i].RowY.trimmed();
    return rows;
}

// The item index of a "Table Items" entry.
std::size_t itemOf(const model::State& st, const std::string& entry)
{
    for (std::size_t i = 1; i <= 16; ++i)
        if (st.cfg.Cfg[i].Name.str() == entry)
            return i;
    // Returns 0 when no item from 1 to 16 has a name equal to the entry exactly as List4 holds it,
    // untrimmed.
    return 0;
}

TEST(ProfileItemEditor, aRowHeightMovesTheRowsBelowAndIsWritten)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    // Fills List4 with the table items; the test needs at least three so it can watch a row below
    // the first.
    ed.Command14_Click();
    ASSERT_GE(ed.c.List4.items.size(), 3U);
    ed.List4_Click(0);
    const std::size_t first = itemOf(s.st, ed.c.List4.items[0]);
    const std::size_t third = itemOf(s.st, ed.c.List4.items[2]);
    const double before = model::leadingNumber(s.st.cfg.Cfg[third].RowY.str());
    // The first row grows by 5, so the third row below it must move down by exactly 5; for
    // example, a leading RowY number of 40 becomes 45.
    ed.c.Text1[4] = profile::editor::shortText(s.st.cfg.Cfg[first].RowH + 5);
    const std::int32_t redraws = ed.redraws;
    ed.Text1_Enter(4);
    EXPECT_DOUBLE_EQ(model::leadingNumber(s.st.cfg.Cfg[third].RowY.str()), before + 5);
    // Settings records are numbered from 1 while Cfg starts at item 0, so item i lives in record i
    // + 1; both the moved position and the new height must reach the file.
    EXPECT_EQ(s.record(static_cast<int>(third) + 1).RowY.trimmed(),
              s.st.cfg.Cfg[third].RowY.trimmed());
    EXPECT_EQ(s.record(static_cast<int>(first) + 1).RowH, s.st.cfg.Cfg[first].RowH);
    // One Enter causes exactly one redraw.
    EXPECT_EQ(ed.redraws, redraws + 1);
}

TEST(ProfileItemEditor, upRedrawsTheNewOrderAtOnceDownAtTheNextRecompute)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    ed.Command14_Click();
    const std::string a = model::trimBlanks(ed.c.List4.items[0]);
    const std::string b = model::trimBlanks(ed.c.List4.items[1]);
    const auto rows = tableRows(s.st);

    ed.List4_Click(0);
    // Down swaps the first two List4 entries and keeps the selection on the moved entry, now at
    // index 1, but leaves every RowY as it was.
    ed.Command49_Click(); // Down
    EXPECT_EQ(model::trimBlanks(ed.c.List4.items[0]), b);
    EXPECT_EQ(model::trimBlanks(ed.c.List4.items[1]), a);
    EXPECT_EQ(ed.c.List4.ListIndex, 1);
    EXPECT_EQ(tableRows(s.st), rows); // the drawn table keeps its order
    // Any recompute, here Enter on box 0, lays the rows out in the new list order.
    ed.Text1_Enter(0);                // the next recompute lays it out anew
    EXPECT_NE(tableRows(s.st), rows);
}

TEST(ProfileItemEditor, upLaysTheRowsOutAnewAtOnce)
{
    EditorSample u;
    u.open();
    u.ed->Command14_Click();
    const std::string a = model::trimBlanks(u.ed->c.List4.items[0]);
    const std::string b = model::trimBlanks(u.ed->c.List4.items[1]);
    const auto rows = tableRows(u.st);
    u.ed->List4_Click(1);
    u.ed->Command53_Click(); // Up
    EXPECT_EQ(model::trimBlanks(u.ed->c.List4.items[0]), b);
    EXPECT_EQ(model::trimBlanks(u.ed->c.List4.items[1]), a);
    EXPECT_NE(tableRows(u.st), rows);
    // Up also leaves the window at profile type 2.
    EXPECT_EQ(u.ed->ps.ProfType, 2.0);
    const std::size_t moved = itemOf(u.st, u.ed->c.List4.items[0]);
    // The entry now first in the list is b; the record of its item, index plus one, must carry b's
    // name, so the new order reached the settings file.
    EXPECT_EQ(u.record(static_cast<int>(moved) + 1).Name.trimmed(), b);
}

TEST(ProfileItemEditor, upAndDownKeepToTheTableItems)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    ed.Command14_Click();
    const std::vector<std::string> before = ed.c.List4.items;
    // Item 17 is outside the 16 table items; its name must come through the moves unchanged.
    const auto styles = s.st.cfg.Cfg[17].Name.str();
    ed.List4_Click(0);
    ed.Command53_Click(); // Up at the first row
    // Down on the last row and Up on the first must leave List4 exactly as it was.
    ed.List4_Click(static_cast<int>(before.size()) - 1);
    ed.Command49_Click(); // Down at the last row
    EXPECT_EQ(ed.c.List4.items, before);
    ed.List4_Click(static_cast<int>(before.size()) - 2);
    ed.Command49_Click();
    EXPECT_EQ(ed.c.List4.items.size(), before.size()); // no line style joins the table
    EXPECT_EQ(s.st.cfg.Cfg[17].Name.str(), styles);
    // With ListIndex at -1 nothing is chosen, so Up must neither add nor remove entries.
    ed.c.List4.ListIndex = -1;
    ed.Command53_Click(); // nothing chosen
    EXPECT_EQ(ed.c.List4.items.size(), before.size());
}

TEST(ProfileItemEditor, enterStoresNothingBeforeAChoiceAndOnlyTheColourOfALineStyle)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    ed.Command14_Click();
    const model::CfgData before = s.st.cfg;
    const std::int32_t redraws = ed.redraws;
    // No row is chosen yet, so the height 77 must neither redraw nor reach record 2, which holds
    // item 1.
    ed.c.Text1[4] = "77";
    ed.Text1_Enter(4);
    EXPECT_EQ(ed.redraws, redraws);
    EXPECT_EQ(s.record(2).RowH, before.Cfg[1].RowH);

    ed.List2_Click(0);
    // Choosing in List2 sets CfgSel to an item from 17 up and leaves box 3 empty.
    const std::size_t style = static_cast<std::size_t>(ed.m.CfgSel);
    ASSERT_GE(style, 17U);
    EXPECT_EQ(ed.c.Text1[3], "");
    ed.c.Text1[2] = "6";
    // For a line style only the colour is stored; its Style and TextH strings stay as they were.
    ed.Text1_Enter(2);
    EXPECT_EQ(s.st.cfg.Cfg[style].Color, 6);
    EXPECT_EQ(s.st.cfg.Cfg[style].Style.str(), before.Cfg[style].Style.str());
    EXPECT_EQ(s.st.cfg.Cfg[style].TextH.str(), before.Cfg[style].TextH.str());

    // A colour that is no number is refused and the box shows the stored one.
    ed.List4_Click(0);
    const std::size_t row = static_cast<std::size_t>(ed.m.CfgSel);
    // "abc" has no number, so the stored colour stays, the box is reset to show it, and a message
    // is raised.
    ed.c.Text1[2] = "abc";
    ed.Text1_Enter(2);
    EXPECT_EQ(s.st.cfg.Cfg[row].Color, before.Cfg[row].Color);
    EXPECT_EQ(ed.c.Text1[2], profile::editor::shortText(before.Cfg[row].Color));
    EXPECT_FALSE(s.dialogs.messages.empty());
}

TEST(ProfileItemEditor, saveTurnsColourZeroIntoThreeAndWritesTheItemsAndViewsOnly)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    const std::string old = s.st.run.CfgFile;
    // Items 0 and 4 get colour 0; saving must store them as 3 both in memory and in records 1 and
    // 5.
    s.st.cfg.Cfg[0].Color = 0;
    s.st.cfg.Cfg[4].Color = 0;
    const auto saved = s.folder() / "saved.cfg";
    s.dialogs.files = {saved.string()};
    ed.Command33_Click();
    ASSERT_EQ(s.st.run.CfgFile, saved.string());
    EXPECT_EQ(s.st.cfg.Cfg[0].Color, 3);
    EXPECT_EQ(s.record(1).Color, 3);
    EXPECT_EQ(s.record(5).Color, 3);
    EXPECT_EQ(s.record(26).DivLen, s.st.cfg.Cfg[25].DivLen);
    const std::string written = testsupport::readFile(saved);
    // The file holds 60 records of 128 bytes each, 7680 bytes; the file_size check below expects
    // the same total through kRecordSize.
    ASSERT_EQ(written.size(), 60U * 128);
    // Records 27, 28 and 39 are sampled from the unwritten range 27 to 39; each must still be 128
    // zero bytes.
    for (const int n : {27, 28, 39}) { // records 27 to 39 are not written
        const std::string rec = written.substr(static_cast<std::size_t>(n - 1) * 128, 128);
        EXPECT_EQ(rec, std::string(128, '\0')) << n;
    }
    std::array<model::ColView, model::kColViews> views{};
    ASSERT_TRUE(model::readColViews(saved.string(), views).ok());
    EXPECT_EQ(views[1].T1, s.st.cfg.ColViews[1].T1);
    EXPECT_EQ(std::filesystem::file_size(saved), 60 * model::kRecordSize);
    // The save dialog request reads kind, title, filter and starting file, joined by '|', and
    // starts from the file in use before the save.
    EXPECT_EQ(s.dialogs.fileQuestions.back(), "save Save As|Kul File (*.cfg)|" + old);

    // Later edits go into the saved file.
    ed.c.Text8 = "123";
    // Record 28 was zero at save time; a Text8 edit now lands there, which shows CfgFile points at
    // the saved file.
    ed.Text8_Click();
    EXPECT_EQ(s.record(28).HPos, "123");

    // No to " Overwrite ?" leaves the file and the file in use.
    const std::string bytes = testsupport::readFile(saved);
    s.st.cfg.Cfg[3].Color = 9;
    s.dialogs.files = {old};
    // No to overwriting the old file must keep CfgFile on the saved file and its bytes unchanged,
    // even though item 3's colour was set to 9.
    s.dialogs.answers = {false};
    ed.Command33_Click();
    EXPECT_EQ(s.dialogs.questions.back(), " Overwrite ?");
    EXPECT_EQ(s.st.run.CfgFile, saved.string());
    EXPECT_EQ(testsupport::readFile(saved), bytes);
}

TEST(ProfileItemEditor, loadRefusesAFileThatIsNoSettingsFileAndRefillsTheLists)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    const std::string old = s.st.run.CfgFile;
    // A text file, and a settings file whose record 5 holds a row height
    // that is no number (it was loaded, and the profile window then stopped
    // on "Invalid property value", naming neither the file nor the record).
    const auto junk = s.folder() / "notes.cfg";
    // "not settings" is 12 bytes, which is why the refusal reports the file ending at byte 12.
    std::ofstream(junk) << "not settings";
    const auto nan = s.folder() / "nan.cfg";
    std::filesystem::copy_file(old, nan);
    // Record 5 holds item 4, whose RowH is made NaN.
    EditorSample::edit(nan.string(), 5, [](model::CfgItem& it) { it.RowH = std::nanf(""); });
    const std::pair<std::filesystem::path, std::string> refused[] = {
        {junk, "records 1 to 60: cut short: the file ends at byte 12"},
        {nan, "record 5: RowH is not a finite number"},
    };
    for (const auto& [file, why] : refused) {
        s.dialogs.files = {file.string()};
        ed.Command32_Click();
        EXPECT_EQ(s.st.run.CfgFile, old);
        EXPECT_EQ(s.dialogs.messages.back(),
                  "Not a KULDO settings file: " + file.string() + " (" + why + ")");
    }
    // Neither refused file may change item 4's row height, which stays at the sample's 1.
    EXPECT_FLOAT_EQ(s.st.cfg.Cfg[4].RowH, 1);

    const auto other = s.folder() / "other.cfg";
    std::filesystem::copy_file(old, other);
    // Record 1 holds item 0; its colour 5 must become the canvas and picture1 background through
    // AciColor.
    EditorSample::edit(other.string(), 1, [](model::CfgItem& it) { it.Color = 5; });
    // Record 4 holds item 3; with Shown set to -1, its new name must appear among the List4 items
    // after the load.
    EditorSample::edit(other.string(), 4, [](model::CfgItem& it) {
        it.Name = "Renamed row";
        it.Shown = -1;
    });
    s.dialogs.files = {other.string()};
    ed.Command32_Click();
    EXPECT_EQ(s.st.run.CfgFile, other.string());
    EXPECT_EQ(ed.c.canvasBack, model::AciColor(5));
    EXPECT_EQ(ed.c.picture1Back, model::AciColor(5));
    EXPECT_NE(
        std::find(ed.c.List4.items.begin(), ed.c.List4.items.end(), s.st.cfg.Cfg[3].Name.str()),
        ed.c.List4.items.end());
    // The open dialog request starts from the file that was in use before the load.
    EXPECT_EQ(s.dialogs.fileQuestions.back(), "open Open|KULDO File (*.cfg)|" + old);
}

TEST(ProfileItemEditor, applyAndCloseStoreTheViewColoursAndTheRows)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    ed.Command14_Click();
    // The colour box starts at "8".
    EXPECT_EQ(ed.c.Text1[1], "8");
    // A style of "2x" is stored by its leading digit as "2"; picture3Box then shows ACI colour 2,
    // and colour 1 goes to record 1 and the canvas.
    ed.c.Text1[0] = "2x";
    ed.c.Text1[1] = "1";
    ed.Command30_Click();
    EXPECT_EQ(s.record(1).Color, 1);
    EXPECT_EQ(s.st.cfg.Cfg[0].Style.trimmed(), "2");
    EXPECT_EQ(ed.c.canvasBack, model::AciColor(1));
    EXPECT_EQ(ed.c.picture3Box, model::AciColor(2));
    // Closing hides Frame1 and writes item 7, record 8, with colour 3 in place of 0, as saving
    // does.
    s.st.cfg.Cfg[7].Color = 0;
    ed.Command31_Click();
    EXPECT_FALSE(ed.c.Frame1);
    EXPECT_EQ(s.record(8).Color, 3);
}

} // namespace
