// The Edit menu and the undo stack on the grid fixture drawing: snapshots
// and the Undo caption, the stack's limit, Copy and Paste through a stand-in
// clipboard, InsertRow in the diameter table stored into the drawing, and
// RemoveRow keeping the edits below on their own lines.
#include "app/grid_commands.h"
#include "tables/edit_menu.h"
#include "tables/grid_fixture.h"
#include "tables/undo_stack.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The clipboard keeps its text in memory, so the tests can read what Cut and Copy place there and
// set what Paste takes.
struct TextClipboard : tables::Clipboard {
    std::string held;
    std::string text() const override { return held; }
    void setText(const std::string& text) override { held = text; }
};

struct Menu : testsupport::GridDrawing {
    // e is built from the st of the base fixture, which is built before this member.
    tables::EditContext e{st.tables, st.cfg, st.run};
    TextClipboard clip;
    cad::Document* doc = nullptr;

    // doc is the started drawing, and back() hands it on, so it must be set before any test calls
    // back().
    Menu() { doc = &startAndGetData(); }
    tables::FLEX1& c() { return form().FLEX11; }
    tables::GridModel& g() { return c().MSFlexGrid1; }
    std::string caption() { return tables::undoCaption(c()).caption; }
    bool undoable() { return tables::undoCaption(c()).enabled; }
    // This bundles what editInsertRow needs to store the diameter table into the drawing and to
    // report a refusal to sink.
    tables::StoreBack back() { return {st.tables, st.cfg, doc, sink}; }
    model::Recorder sink;
    void cut(std::int32_t r, std::int32_t col)
    {
        g().setCurrent(r, col);
        tables::editCut(c(), clip);
    }
};

TEST(EditMenu, theSewerTablesFirstSnapshotMakesItsFirstCutUndoable)
{
    Menu p;
    p.click("Command14");
    ASSERT_EQ(p.c().UndoStack.size(), 2U) << "SEWER takes the first snapshot";
    EXPECT_EQ(p.c().UndoStack[1].ActionName, "Last Action");
    const std::string text = p.g().text(3, 2);
    p.cut(3, 2);
    EXPECT_EQ(p.g().text(3, 2), "");
    EXPECT_EQ(p.clip.held, text);
    EXPECT_EQ(p.caption(), "Undo: Cut");
    EXPECT_TRUE(p.undoable());
    // One Undo uses the cut's snapshot and leaves nothing more to undo.
    tables::undoRestore(p.c(), p.e);
    EXPECT_EQ(p.g().text(3, 2), text);
    EXPECT_EQ(p.caption(), "Undo: Not possible");
    EXPECT_FALSE(p.undoable());
    EXPECT_EQ(p.st.tables.Lines[2].To.trimmed(), text) << "the cut never reached the line";
}

TEST(EditMenu, elevenCutsAllowEightUndos)
{
    Menu p;
    p.click("Command14");
    // The cuts reach eleven different cells: rows 2 to 6 of columns 1 and 2, then cell (2, 3).
    for (int i = 0; i < 11; ++i)
        p.cut(2 + i % 5, 1 + i / 5);
    // After eleven cuts the stack holds ten entries.
    EXPECT_EQ(p.c().UndoStack.size(), 10U);
    int undos = 0;
    // The loop stops at 20 so the test ends even if undoable were to stay true.
    while (p.undoable() && undos < 20) {
        tables::undoRestore(p.c(), p.e);
        ++undos;
    }
    EXPECT_EQ(undos, 8);
}

TEST(EditMenu, inTheDiameterTableTheFirstDeleteIsTheOldestState)
{
    Menu p;
    p.click("Command15");
    p.g().setCurrent(2, 1);
    tables::editDelete(p.c());
    // The first delete's snapshot is the oldest state, so it cannot be undone.
    EXPECT_EQ(p.caption(), "Undo: Not possible");
    tables::editDelete(p.c());
    EXPECT_EQ(p.c().UndoStack.size(), 2U) << "empty cells add no snapshot";
    p.g().setCurrent(3, 1);
    tables::editDelete(p.c());
    EXPECT_EQ(p.caption(), "Undo: Delete");
    tables::undoRestore(p.c(), p.e);
    EXPECT_EQ(p.g().text(2, 1), "");
    // Undo brings back only the cell of the last delete.
    EXPECT_EQ(p.g().text(3, 1), "300");
}

TEST(EditMenu, copyAndPaste)
{
    Menu p;
    p.click("Command14");
    p.g().setCurrent(2, 1);
    p.g().setFarCorner(3, 3);
    // Copy joins a row's cells with tabs and the rows with a lone CR, with no separator after the
    // last row.
    tables::editCopy(p.c(), p.clip);
    const std::string row2 = p.g().text(2, 1) + "\t" + p.g().text(2, 2) + "\t" + p.g().text(2, 3);
    const std::string row3 = p.g().text(3, 1) + "\t" + p.g().text(3, 2) + "\t" + p.g().text(3, 3);
    EXPECT_EQ(p.clip.held, row2 + "\r" + row3);

    const std::string below = p.g().text(6, 1);
    // The same two rows are pasted into the single cell (5, 1) once with each of the three row
    // separators.
    for (const std::string& rows : {row2 + "\r" + row3, row2 + "\n" + row3, row2 + "\r\n" + row3}) {
        p.g().setCurrent(5, 1);
        p.clip.held = rows;
        tables::editPaste(p.c(), p.clip);
        EXPECT_EQ(p.g().text(5, 1), p.g().text(2, 1)) << "a single cell takes the first text";
        EXPECT_EQ(p.g().text(5, 2), "MH,5");
        EXPECT_EQ(p.g().text(6, 1), below);
    }
    // A selection of two rows and three columns now takes both rows of the last clip text, which
    // separates its rows with CR LF.
    p.g().setCurrent(5, 1);
    p.g().setFarCorner(6, 3);
    tables::editPaste(p.c(), p.clip);
    EXPECT_EQ(p.g().text(6, 3), p.g().text(3, 3)) << "LF and CR LF split rows";

    const std::size_t snapshots = p.c().UndoStack.size();
    // Pasting an empty clip adds no snapshot.
    p.clip.held.clear();
    tables::editPaste(p.c(), p.clip);
    EXPECT_EQ(p.c().UndoStack.size(), snapshots);
}

TEST(EditMenu, insertRowInTheDiameterTableIsStoredIntoTheDrawing)
{
    Menu p;
    p.click("Command15");
    ASSERT_EQ(p.st.tables.nDia, 3);
    tables::StoreBack back = p.back();
    // Row 0 is a title row, so an insert there changes nothing.
    p.g().setCurrent(0, 1);
    EXPECT_EQ(tables::editInsertRow(p.c(), back), tables::RowEdit::Nothing) << "a title row";
    p.g().setCurrent(3, 1);
    EXPECT_EQ(tables::editInsertRow(p.c(), back), tables::RowEdit::Done);
    EXPECT_EQ(p.c().UndoStack.back().ActionName, "Insert Row");
    EXPECT_EQ(p.st.tables.nDia, 4);
    // The 300 mm row was grid row 3, which is entry 2; it moves down to entry 3, below the new
    // empty row.
    EXPECT_EQ(p.st.tables.DiaTab[3].Dia, 300.0F);
    // Column 0 numbers the data rows again from 1 after the insert, and title row 1 stays blank.
    for (std::int32_t r = 2; r < p.g().Rows(); ++r)
        EXPECT_EQ(p.g().text(r, 0), std::to_string(r - 1));
    EXPECT_EQ(p.g().text(1, 0), "");
    p.doc->SaveAs(p.dir / "inserted.dxf");
    const auto kuldo = testsupport::gridView("kuldo", p.dir / "inserted.dxf");
    EXPECT_EQ(std::count_if(kuldo.begin(), kuldo.end(),
                            [](const std::string& l) { return l.rfind("circle", 0) == 0; }),
              3)
        << "the empty row writes no circle; the three diameters are rewritten";

    // An insert at the last row appends a row and takes no snapshot.
    p.g().setCurrent(p.g().Rows() - 1, 1);
    const std::size_t snapshots = p.c().UndoStack.size();
    EXPECT_EQ(tables::editInsertRow(p.c(), back), tables::RowEdit::Appended);
    EXPECT_EQ(p.c().UndoStack.size(), snapshots);
    // The grid grows to 20 data rows plus the two title rows.
    while (p.g().Rows() - 2 < 20)
        p.g().setRows(p.g().Rows() + 1);
    p.g().setCurrent(3, 1);
    EXPECT_EQ(tables::editInsertRow(p.c(), back), tables::RowEdit::Refused);
    EXPECT_EQ(p.sink.boxes().back(), "The diameter table holds 20 rows: no row can be inserted");
}

TEST(EditMenu, afterRemoveRowAnEditInTheRowBelowReachesItsOwnLine)
{
    Menu p;
    p.click("Command14");
    p.g().setCurrent(3, 1); // line 2
    EXPECT_EQ(tables::editRemoveRow(p.c()), tables::RowEdit::Done);
    std::int32_t dia = 1;
    // This finds the column whose code is 31; the check below shows that this column stores into
    // Dia.
    while (p.c().table[static_cast<std::size_t>(dia)].Code != 31)
        ++dia;
    tables::moveCell(p.c(), p.e, 3, dia); // now line 3
    p.c().txtEdit.text = "275";
    // Moving to another cell stores the typed text into the line of the row just left.
    tables::moveCell(p.c(), p.e, 4, 1);
    EXPECT_EQ(p.st.tables.Lines[3].Dia, 275.0F);
    EXPECT_NE(p.st.tables.Lines[2].Dia, 275.0F);

    // Data rows are removed until only the two title rows are left.
    while (p.g().Rows() > 2) {
        p.g().setCurrent(2, 1);
        static_cast<void>(tables::editRemoveRow(p.c()));
    }
    const std::size_t snapshots = p.c().UndoStack.size();
    EXPECT_EQ(tables::editRemoveRow(p.c()), tables::RowEdit::Nothing);
    EXPECT_EQ(p.c().UndoStack.size(), snapshots);
}

} // namespace
