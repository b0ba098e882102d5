/*
 * Implements the grid's Edit menu on top of GridModel's clip and setClip text-block form. Each
 * changing action edits the grid, then calls MakeUndoBuffer so the snapshot holds the changed
 * grid. It then resets the editor box to the current cell through editorFollows. Inserting a row
 * inside the table also stores back through frm7upDATE.
 */
#include "tables/edit_menu.h"

#include "model/rows.h"
#include "platform/cad/errors.h"
#include "tables/messages.h"
#include "tables/undo_stack.h"

#include <string>

namespace tables {

namespace {

// The selection's cells emptied.
void emptySelection(GridModel& g)
{
    const std::int32_t rows = std::abs(g.RowSel() - g.Row()) + 1;
    const std::int32_t cols = std::abs(g.ColSel() - g.Col()) + 1;
    std::string blank;
    // Each row gets cols - 1 TABs and rows are joined by CR, so a 2 x 3 block is "\t\t\r\t\t".
    // setClip writes an empty text into every cell of it.
    for (std::int32_t r = 0; r < rows; ++r) {
        if (r > 0)
            blank += '\r';
        blank.append(static_cast<std::size_t>(cols - 1), '\t');
    }
    // A block of one cell is the empty text, which setClip leaves alone.
    if (rows == 1 && cols == 1)
        g.setText(g.Row(), g.Col(), {});
    else
        g.setClip(blank);
}

// The editor takes the current cell's text, as its unchanged text: the
// menu's changes stay in the grid and are not committed into the tables.
void editorFollows(FLEX1& c)
{
    const GridModel& g = c.MSFlexGrid1;
    c.txtEdit.text = g.Rows() > 0 && g.Cols() > 0 ? g.text(g.Row(), g.Col()) : std::string();
    c.EditOrigText = c.txtEdit.text;
}

// Rows from CR, LF or CR LF to CR.
std::string rowsByCr(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The CR of a CR LF pair is dropped and its LF turned into CR, so "a\r\nb\nc" becomes
        // "a\rb\rc".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i] == '\n' ? '\r' : text[i];
    }
    return out;
}

void numberRows(GridModel& g)
{
    for (std::int32_t r = kFixedRows; r < g.Rows(); ++r)
        g.setText(r, 0, std::to_string(r - 1));
}

} // namespace

void editCopy(const FLEX1& c, Clipboard& clip) { clip.setText(c.MSFlexGrid1.clip()); }

void editCut(FLEX1& c, Clipboard& clip)
{
    // Copy runs first, so the clipboard gets the text before the selection is emptied.
    editCopy(c, clip);
    emptySelection(c.MSFlexGrid1);
    MakeUndoBuffer(c, "Cut");
    editorFollows(c);
}

void editDelete(FLEX1& c)
{
    emptySelection(c.MSFlexGrid1);
    MakeUndoBuffer(c, "Delete");
    editorFollows(c);
}

void editPaste(FLEX1& c, const Clipboard& clip)
{
    if (const std::string text = clip.text(); !text.empty()) {
        c.MSFlexGrid1.setClip(rowsByCr(text));
        MakeUndoBuffer(c, "Paste");
    }
    editorFollows(c);
}

RowEdit editInsertRow(FLEX1& c, StoreBack& back)
{
    GridModel& g = c.MSFlexGrid1;
    const std::int32_t r = g.Row();
    if (r < kFixedRows)
        return RowEdit::Nothing;
    // Only the diameter table is limited; the check counts the data rows before the insert.
    if (c.mode == TableMode::Diameter && g.Rows() - kFixedRows >= model::kMaxDia) {
        back.out.box(kDiameterTableFull);
        return RowEdit::Refused;
    }
    RowEdit done = RowEdit::Appended;
    // On the last row, a row is appended without a snapshot or a store back.
    if (r + 1 == g.Rows()) {
        g.setRows(g.Rows() + 1);
    } else {
        g.insertRow(r);
        // The recorded cell moves down with its row when it is at or below the insert point.
        if (c.EditRow >= r)
            ++c.EditRow;
        MakeUndoBuffer(c, "Insert Row");
        try {
            // The store back's result is discarded and a cad::Error is only shown, so the insert
            // still counts as Done.
            static_cast<void>(frm7upDATE(c, back));
        } catch (const cad::Error& e) {
            back.out.box(e.description());
        }
        done = RowEdit::Done;
    }
    const auto last = static_cast<std::size_t>(g.Rows() - 1);
    // The Links entry at the new last row's index gets that index as its Mark, when Links is long
    // enough.
    if (last < back.t.Links.size())
        back.t.Links[last].Mark = static_cast<float>(last);
    numberRows(g);
    c.txtEdit.text.clear();
    c.EditOrigText.clear();
    return done;
}

RowEdit editRemoveRow(FLEX1& c)
{
    GridModel& g = c.MSFlexGrid1;
    RowEdit done = RowEdit::Nothing;
    if (g.Rows() > kFixedRows && g.Row() >= kFixedRows) {
        const std::int32_t r = g.Row();
        g.removeRow(r);
        // The recorded cell stays on its own line; its removed row records none.
        if (c.EditRow == r) {
            c.EditRow = 0;
            c.txtEdit.visible = false;
        } else if (c.EditRow > r) {
            --c.EditRow;
        }
        MakeUndoBuffer(c, "Remove Row");
        done = RowEdit::Done;
    }
    editorFollows(c);
    return done;
}

} // namespace tables
