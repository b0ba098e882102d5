/*
 * Keeps snapshots of the grid's text for undo. MakeUndoBuffer writes rows 1 and down and columns 1
 * and across as tab-ended cells and CR-ended rows. It compares the result with the top entry and
 * pushes it along with each row's key. undoRestore pastes the entry below the top back through
 * setClip, puts the row keys back, and pops the top. Because undoRestore needs two entries, the
 * bottom entry is never popped.
 */
#include "tables/undo_stack.h"

#include <algorithm>

namespace tables {

namespace {

constexpr const char* kLastAction = "Last Action";
// The Undo caption is enabled only when the stack holds more than two entries.
constexpr std::size_t kFirstUndoable = 2; // the top index from which undo is possible

// The grid's text in the snapshot form; `expected` (the size of the last
// snapshot) sizes its storage at once.
std::string gridText(const GridModel& g, std::size_t expected)
{
    std::string text;
    // For example, a last snapshot of 8000 characters reserves 9000, so a similar grid rarely
    // reallocates.
    text.reserve(expected + expected / 8);
    // The fixed row 0 and column 0 are left out, which matches the range undoRestore pastes, from
    // (1, 1) to the far corner.
    for (std::int32_t r = 1; r < g.Rows(); ++r) {
        for (std::int32_t c = 1; c < g.Cols(); ++c) {
            text.append(g.text(r, c));
            text.push_back('\t');
        }
        text.push_back('\r');
    }
    return text;
}

std::vector<std::int32_t> rowKeys(const GridModel& g)
{
    std::vector<std::int32_t> keys;
    keys.reserve(static_cast<std::size_t>(g.Rows()));
    for (std::int32_t r = 0; r < g.Rows(); ++r)
        keys.push_back(g.rowKey(r));
    return keys;
}

} // namespace

void MakeUndoBuffer(FLEX1& c, std::string_view name)
{
    if (c.UndoStack.empty())
        resetUndoStack(c);
    const GridModel& g = c.MSFlexGrid1;
    const UndoEntry& top = c.UndoStack.back();
    std::string text = gridText(g, top.GridText.size());
    // Row keys are not compared, so a change only in row keys pushes nothing.
    if (top.GridText == text && top.RowCount == g.Rows() && top.ColCount == g.Cols())
        return;
    // An UndoLimit of 0 or 1 still keeps 2 entries. The oldest is dropped before the push, so the
    // size never exceeds the limit.
    const auto limit = static_cast<std::size_t>(std::max(c.UndoLimit, 2));
    if (c.UndoStack.size() >= limit)
        c.UndoStack.erase(c.UndoStack.begin());
    c.UndoStack.push_back({std::move(text), g.Rows(), g.Cols(),
                           name.empty() ? kLastAction : std::string(name), rowKeys(g)});
}

void undoRestore(FLEX1& c, EditContext& e)
{
    if (c.UndoStack.size() < 2)
        return;
    GridModel& g = c.MSFlexGrid1;
    c.txtEdit.visible = false;
    // The current cell is remembered before the resize, which can move it.
    const std::int32_t row = g.Row();
    const std::int32_t col = g.Col();
    const UndoEntry& below = c.UndoStack[c.UndoStack.size() - 2];
    // The resize comes first so the far corner set below covers the snapshot's whole size.
    g.resize(below.RowCount, below.ColCount);
    // A grid with only its fixed row or column gets no text pasted.
    if (g.Rows() > 1 && g.Cols() > 1) {
        // The editor was hidden above, so the commit at (1, 1) reaches only the tables before the
        // paste overwrites the grid.
        g.setCurrent(1, 1);
        commitEdit(c, e);
        g.setFarCorner(g.Rows() - 1, g.Cols() - 1);
        g.setClip(below.GridText);
    }
    // Keys are set for the rows that both the grid and the snapshot have; other rows keep what
    // they had.
    for (std::int32_t r = 0; r < g.Rows() && r < static_cast<std::int32_t>(below.RowKeys.size());
         ++r)
        g.setRowKey(r, below.RowKeys[static_cast<std::size_t>(r)]);
    c.UndoStack.pop_back();
    // If the old cell lies outside the restored grid, the current cell stays where the restore
    // left it.
    if (row < g.Rows() && col < g.Cols())
        g.setCurrent(row, col);
    placeEditor(c);
}

UndoCaption undoCaption(const FLEX1& c)
{
    // The stack needs more than two entries before the top entry's action is offered.
    if (c.UndoStack.size() > kFirstUndoable)
        return {true, "Undo: " + c.UndoStack.back().ActionName};
    return {false, "Undo: Not possible"};
}

} // namespace tables
