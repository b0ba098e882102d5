// "OK" of the import window: the rows of the active sheet either become a
// new network (named by setlatralbylen, linked by manhole names, its paths
// and sheets cut, ready for the design) or update the lines read from the
// drawing, each line taking the first row that matches it by manhole names
// or plan points, and the lines written back into their drawing entities.
#pragma once

#include "exchange/column_map.h"
#include "network/net.h"
#include "platform/sheet/sheet.h"

namespace exchange {

struct SyncRun {
    ColumnMap map; // the window's field rows, the mode's key fields ticked
    SyncMode mode = SyncMode::Import;
    double startRow = 3; // first sheet row read
};

enum class SyncEnd {
    Done,   // "Import & Syncronize..." logged and on the status panel
    NoRows, // an import read no row: said so, the network unchanged
    Failed, // a failure that stayed when its step was tried again ended the run
};

// Logs "Import Xls" and reads the rows (import_rows.h).
// Import: the rows become lines 1..count (Lines, Links and Calc re-sized to
// count + 10, Ent emptied: the lines have no entities), CoverMin = GrUp -
// InvDown - Dia / 1000, then setlatralbylen, connect, makepath and setsheet
// with `sheets`; a fault of these is reported by them (once: a network the
// naming could not link is not linked again) and the run goes on.
// Synchronise: each line takes the ticked fields of the first row whose
// From (and To) names equal its trimmed names, or whose X1, Y1 (and X2, Y2)
// lie within less than 1 of its own; a line without a matching row keeps
// its values. Then every line with its own entity whose end points lie
// within less than 1 of its coordinates gets "SEWER" items 1, 2, 3, 9 to 15
// and, where it has that group, "asbilt" items 11, 12 and 14; an entity
// without a full "SEWER" group is reported (log) and left. A failure of the
// sheet, of a cell that must hold a number (cell_values.h) or of the
// drawing is shown in a box and its step tried once more; a second failure
// ends the run with Failed, shown only when its text differs from the first.
[[nodiscard]] SyncEnd Syncronize(network::Net& net, const sheet::Sheet& s, const SyncRun& run,
                                 const network::SheetOptions& sheets);

} // namespace exchange
