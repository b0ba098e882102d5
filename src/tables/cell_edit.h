// Editing in place: the editor box laid over the clicked cell, the commit of
// its text into the recorded cell (through CellStore into the tables and the
// drawing, with the shared ground level carried into the neighbours' cells)
// whenever the current cell changes, and the editor's keys (Enter fills and
// stores the selection, Esc restores, "-" only starts a number, the arrows
// move). Only text the user changed is stored; title rows and the number
// column are never edited.
#pragma once

#include "model/cfg_file.h"
#include "model/settings.h"
#include "model/tables.h"
#include "tables/flex_control.h"

#include <cstdint>

namespace tables {

// What an edit stores into.
struct EditContext {
    model::Tables& t;
    model::CfgData& cfg;
    const model::RunState& run; // ExcelNet
};

// The table row a grid row stands for: in the diameter table its place
// (grid row - 1), elsewhere the line or path the row was built from (0 for
// a title row or a row inserted since: nothing is stored for it).
[[nodiscard]] std::int32_t tableRow(const FLEX1& c, std::int32_t r);

// `text` stored through CellStore as the column code of grid column `col`
// for the table row of grid row `r` (nothing for a row without one); a
// store that stops keeps what it stored. The grid is not changed.
void storeCell(FLEX1& c, EditContext& e, std::int32_t r, std::int32_t col, const std::string& text);

// MSFlexGrid1_Click: the editor placed on the current cell, which becomes
// the recorded cell, with the cell's text trimmed (the cell too) and
// visible. On a title row or the number column nothing changes.
void placeEditor(FLEX1& c);

// MSFlexGrid1_EnterCell: when the editor text differs from the text the
// recorded cell had when it was placed, it is stored through CellStore;
// after an edit of the upstream (downstream) ground level, with ExcelNet 0,
// the level is written into the cells of the lines sharing the manhole, in
// the neighbouring column of downstream (upstream) level only. A visible
// editor writes its text into the recorded cell.
void commitEdit(FLEX1& c, EditContext& e);

// The current cell moved to (r, col) as a click moves it: the recorded cell
// committed first, then the editor placed on the new cell. A cell outside
// the grid changes nothing.
void moveCell(FLEX1& c, EditContext& e, std::int32_t r, std::int32_t col);

enum class EditKey { Enter, Esc, Minus, Left, Right, Up, Down };

// A key in the editor, with the caret position in its text and whether Ctrl
// is held. Returns true when the key is used up (the text box must not see
// it): Enter, and "-" refused in a non-empty editor outside the manhole-name
// columns.
[[nodiscard]] bool editorKey(FLEX1& c, EditContext& e, EditKey key, std::int32_t caret, bool ctrl);

} // namespace tables
