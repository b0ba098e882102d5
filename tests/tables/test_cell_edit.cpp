// Editing in place on the sewer input table of the grid fixture drawing:
// typed text reaches the line and its saved "SEWER" data, clicking through
// stores nothing, Enter fills the selection, the editor's keys, and the
// ground level carried to the lines sharing a manhole.
#include "tables/cell_edit.h"
#include "tables/grid_fixture.h"

#include <gtest/gtest.h>

namespace {

using tables::EditKey;

// Fixture: the drawing read by Start and Get Data, with the table opened by clicking "Command14".
// One EditContext over the state's tables, config and run flags is passed to every editing call,
// so edits made through the grid land in the same state the tests read.
struct Editing : testsupport::GridDrawing {
    tables::EditContext e{st.tables, st.cfg, st.run};

    Editing()
    {
        startAndGetData();
        click("Command14");
    }
    tables::FLEX1& c() { return form().FLEX11; }
    tables::GridModel& g() { return c().MSFlexGrid1; }
    // Looks a column up by its code, so the tests do not depend on where the table places each
    // column.
    std::int32_t colOf(std::int32_t code) { return testsupport::columnOf(c(), code); }
    // Moves the current cell through moveCell. As these tests show, this commits the text pending
    // in the editor and places the editor on the new cell.
    void clickCell(std::int32_t r, std::int32_t col) { tables::moveCell(c(), e, r, col); }
    // caret is the text position handed to editorKey, and ctrl says whether Ctrl is held. The
    // tests read the returned bool per key; for Minus, true means the key is refused.
    bool key(EditKey k, std::int32_t caret = 0, bool ctrl = false)
    {
        return tables::editorKey(c(), e, k, caret, ctrl);
    }
    // Sets the editor text directly, without key events. Nothing is stored until a move or a key
    // commits it.
    void type(const std::string& text) { c().txtEdit.text = text; }
    // Saves the drawing into the fixture's dir and reads back its per-line values, so assertions
    // see what a file written now would hold.
    std::map<std::string, std::string> saved(const std::string& name)
    {
        st.cad.doc->SaveAs(dir / name);
        return testsupport::lineValues(dir / name);
    }
};

TEST(CellEdit, aTypedDiameterReachesTheLineAndItsSavedData)
{
    Editing p;
    const std::int32_t dia = p.colOf(31);
    p.clickCell(2, dia);
    EXPECT_TRUE(p.c().txtEdit.visible);
    p.type("250");
    // Caret 3 is past the last of the three typed characters. Right therefore leaves the text,
    // commits 250 and moves one column right.
    EXPECT_FALSE(p.key(EditKey::Right, 3));
    EXPECT_EQ(p.g().Col(), dia + 1);
    EXPECT_EQ(p.st.tables.Lines[1].Dia, 250.0F);
    EXPECT_EQ(p.g().text(2, dia), "250");
    EXPECT_EQ(p.saved("typed.dxf").at("1 SEWER 9"), "250");
}

TEST(CellEdit, clickingThroughARowWithoutTypingStoresNothing)
{
    Editing p;
    const auto before = p.saved("before.dxf");
    const auto lines = p.st.tables.Lines;
    for (std::int32_t col = 1; col < p.g().Cols(); ++col)
        p.clickCell(3, col);
    // The last move off row 3 is what commits the final visited cell.
    p.clickCell(4, 1);
    EXPECT_EQ(p.saved("after.dxf"), before);
    EXPECT_EQ(p.st.tables.Lines[2].Slope, lines[2].Slope);
    EXPECT_EQ(p.st.tables.Lines[2].InvUp, lines[2].InvUp);
}

TEST(CellEdit, titleRowsAndTheNumberColumnAreNeverEdited)
{
    Editing p;
    for (const auto& [r, col] : std::vector<std::pair<int, int>>{{1, 3}, {0, 2}, {3, 0}}) {
        // setCurrent moves the grid without moveCell, so placeEditor is tested alone. Rows 0 and 1
        // and column 0 must leave the editor hidden and EditRow at 0.
        p.g().setCurrent(r, col);
        tables::placeEditor(p.c());
        EXPECT_FALSE(p.c().txtEdit.visible) << r << "," << col;
        EXPECT_EQ(p.c().EditRow, 0);
    }
    p.c().EditRow = 1; // the output table's recorded cell
    p.c().EditCol = 1;
    p.type("X");
    tables::commitEdit(p.c(), p.e);
    EXPECT_EQ(p.st.tables.Lines[0].From.trimmed(), "");
}

TEST(CellEdit, enterFillsAndStoresTheSelectionOrMovesRightInOneCell)
{
    Editing p;
    const std::int32_t dia = p.colOf(31);
    p.clickCell(2, dia);
    // Enter on this selection writes the typed text into every selected cell and stores each one.
    // The current cell stays at row 2 in the Dia column.
    p.g().setFarCorner(4, dia + 1); // Dia and Slope of lines 1..3
    p.type("0.5");
    EXPECT_TRUE(p.key(EditKey::Enter));
    EXPECT_EQ(p.g().Row(), 2);
    EXPECT_EQ(p.g().Col(), dia);
    for (std::int32_t line = 1; line <= 3; ++line) {
        EXPECT_EQ(p.st.tables.Lines[line].Dia, 0.5F) << line;
        EXPECT_EQ(p.st.tables.Lines[line].Slope, 0.5F) << line;
        EXPECT_EQ(p.g().text(line + 1, dia + 1), "0.5");
    }
    // With a single cell selected, Enter stores the text and moves one column right. At the last
    // column it stays put.
    p.clickCell(3, dia);
    p.type("350");
    EXPECT_TRUE(p.key(EditKey::Enter));
    EXPECT_EQ(p.g().Col(), dia + 1);
    EXPECT_EQ(p.st.tables.Lines[2].Dia, 350.0F);
    const std::int32_t last = p.g().Cols() - 1;
    p.clickCell(3, last);
    p.type("E");
    EXPECT_TRUE(p.key(EditKey::Enter));
    EXPECT_EQ(p.g().Col(), last);
}

TEST(CellEdit, editorKeys)
{
    Editing p;
    const std::int32_t dia = p.colOf(31);
    p.clickCell(3, dia);
    const std::string clicked = p.c().txtEdit.text;
    p.type("12");
    // Esc restores the text the cell showed when clicked. A second Esc leaves that text as it is.
    EXPECT_FALSE(p.key(EditKey::Esc));
    EXPECT_EQ(p.c().txtEdit.text, clicked);
    EXPECT_FALSE(p.key(EditKey::Esc));
    EXPECT_EQ(p.c().txtEdit.text, clicked);

    // In a numeric column a minus is taken only on empty text. The From column, code 1, takes it
    // anywhere.
    p.type("");
    EXPECT_FALSE(p.key(EditKey::Minus)) << "a minus starts a number";
    p.type("12");
    EXPECT_TRUE(p.key(EditKey::Minus)) << "refused inside a number";
    p.clickCell(3, p.colOf(1));
    EXPECT_FALSE(p.key(EditKey::Minus)) << "manhole names take any minus";

    // A key with its starting cell, caret and Ctrl state, then the current cell expected
    // afterwards.
    struct Case {
        EditKey key;
        std::int32_t row, col, caret;
        bool ctrl;
        std::int32_t toRow, toCol;
    };
    const std::int32_t last = p.g().Cols() - 1;
    const std::int32_t bottom = p.g().Rows() - 1;
    // Left moves only at caret 0 or with Ctrl, and never left of column 1. Right moves only past
    // the text's end or with Ctrl, and not beyond the last column. Up stops at row 2, the first
    // line, and Down stops at the bottom row.
    for (const Case& k : std::vector<Case>{
             {EditKey::Left, 3, 4, 1, false, 3, 4},
             {EditKey::Left, 3, 4, 0, false, 3, 3},
             {EditKey::Left, 3, 4, 1, true, 3, 3},
             {EditKey::Left, 3, 1, 0, false, 3, 1},
             {EditKey::Right, 3, 4, 0, false, 3, 4},
             {EditKey::Right, 3, 4, 99, false, 3, 5},
             {EditKey::Right, 3, 4, 0, true, 3, 5},
             {EditKey::Right, 3, last, 99, false, 3, last},
             {EditKey::Up, 2, 4, 0, false, 2, 4},
             {EditKey::Up, 3, 4, 0, false, 2, 4},
             {EditKey::Down, bottom, 4, 0, false, bottom, 4},
             {EditKey::Down, 3, 4, 0, false, 4, 4},
         }) {
        p.clickCell(k.row, k.col);
        p.c().txtEdit.text = "ab";
        p.c().EditOrigText = "ab"; // nothing typed
        // The returned bool is ignored; only the move is checked.
        static_cast<void>(p.key(k.key, k.caret, k.ctrl));
        EXPECT_EQ(p.g().Row(), k.toRow) << static_cast<int>(k.key) << " " << k.row << "," << k.col;
        EXPECT_EQ(p.g().Col(), k.toCol) << static_cast<int>(k.key) << " " << k.row << "," << k.col;
    }
}

// Codes 37 and 38 are the upstream and downstream ground levels of a line. The typed "12.50" is
// shown back as "12.5" in the other lines' cells.
TEST(CellEdit, aGroundLevelReachesTheCellsOfTheLinesSharingItsManhole)
{
    Editing p;
    const std::int32_t up = p.colOf(37);
    const std::int32_t down = p.colOf(38);
    ASSERT_EQ(down, up + 1);
    const std::string line4 = p.g().text(5, down);
    // Line 3 starts at MH3, where lines 1 and 2 end.
    p.clickCell(4, up);
    p.type("12.50");
    // Moving to row 6 commits the typed level and spreads it to the lines sharing the manhole.
    p.clickCell(6, 1);
    EXPECT_EQ(p.g().text(2, down), "12.5");
    EXPECT_EQ(p.g().text(3, down), "12.5");
    EXPECT_EQ(p.g().text(5, down), line4) << "line 4 does not end at MH3";
    EXPECT_EQ(p.st.tables.Lines[3].GrUp, 12.5F);

    // Line 3 ends at MH4, where line 4 starts.
    p.clickCell(4, down);
    p.type("11");
    p.clickCell(6, 1);
    EXPECT_EQ(p.g().text(5, up), "11");
    EXPECT_EQ(p.g().text(4, down), "11");

    p.st.run.ExcelNet = -1;
    const std::string line2 = p.g().text(3, down);
    p.clickCell(4, up);
    p.type("9");
    p.clickCell(6, 1);
    EXPECT_EQ(p.g().text(3, down), line2) << "a network from a workbook";
}

} // namespace
