// The grid's undo stack: a snapshot of the grid's text (row 1 down, column 1
// across) pushed after each action of the Edit menu, at most UndoLimit of
// them with the oldest dropped, an unchanged grid adding none; undo puts the
// snapshot below the top back. The Undo entry's caption and state follow
// the stack. Snapshots hold the grid's text only, never the tables.
#pragma once

#include "tables/cell_edit.h"
#include "tables/flex_control.h"

#include <string>
#include <string_view>

namespace tables {

// MakeUndoBuffer: a snapshot named `name` ("Last Action" when empty) pushed
// unless the grid equals the top entry; a control without a stack gets one
// first.
void MakeUndoBuffer(FLEX1& c, std::string_view name = {});

// undoRestore: the entry below the top put back into the grid and the top
// removed; the current cell kept where it still fits, the recorded cell
// committed on the way (the editor hidden, so only the tables see it), then
// the editor placed on the current cell. An empty stack changes nothing.
void undoRestore(FLEX1& c, EditContext& e);

struct UndoCaption {
    bool enabled = false;
    std::string caption; // "Undo: Cut", "Undo: Not possible"
};
// setUndoCaption: enabled from the second snapshot on, captioned with the
// top entry's action.
[[nodiscard]] UndoCaption undoCaption(const FLEX1& c);

} // namespace tables
