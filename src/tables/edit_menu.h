// The actions of the grid's Edit menu: Copy, Cut, Delete and Paste on the
// selection through a text clipboard (cells split by TAB, rows by CR; a
// paste also takes LF or CR LF between rows), InsertRow (inside the
// diameter or lateral table it is stored back at once) and RemoveRow. Each
// changing action takes its snapshot; none stores into the tables by itself.
#pragma once

#include "tables/cell_edit.h"
#include "tables/flex_control.h"
#include "tables/store_back.h"

#include <string>

namespace tables {

// The system's text clipboard; a stand-in in tests.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    [[nodiscard]] virtual std::string text() const = 0;
    // The clipboard cleared and given `text` as plain text.
    virtual void setText(const std::string& text) = 0;
};

void editCopy(const FLEX1& c, Clipboard& clip);
// Copy, then the selection emptied; snapshot "Cut".
void editCut(FLEX1& c, Clipboard& clip);
// The selection emptied; snapshot "Delete".
void editDelete(FLEX1& c);
// The clipboard's text laid over the selection; snapshot "Paste". An empty
// clipboard changes nothing.
void editPaste(FLEX1& c, const Clipboard& clip);

enum class RowEdit {
    Nothing,  // a title row is current, or no data row to remove
    Appended, // an empty row added at the end, no snapshot
    Done,     // snapshot taken (an inserted row stored back as frm7upDATE does)
    Refused,  // the diameter table already holds 20 rows (said in a box)
};
// InsertRow: an empty row at the current row (at the end on the last row),
// the rows numbered anew in column 0.
[[nodiscard]] RowEdit editInsertRow(FLEX1& c, StoreBack& back);
// RemoveRow: the current data row removed, the recorded cell kept inside.
[[nodiscard]] RowEdit editRemoveRow(FLEX1& c);

} // namespace tables
