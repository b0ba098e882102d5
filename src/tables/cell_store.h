// The write path from a table cell back into the data: the text of one
// column (its catalogue entry's Text) converted as the column requires and
// stored into the tables (Lines, Calc, DiaTab, the drawing items, a path's
// first or last line) and, for the columns the drawing keeps, into the
// line's "SEWER" or "asbilt" extended data or the end points of its entity
// and its neighbours'. The counterpart of CellText; it stores one cell and
// nothing else, and tells its caller where it stopped.
#pragma once

#include "model/cfg_file.h"
#include "model/tables.h"
#include "tables/catalogue.h"

#include <cstdint>
#include <string>

namespace tables {

// How a store ended. Whatever was stored before the step that stopped it
// stays stored.
enum class StoreEnd {
    Stored,        // every step done
    NoColumn,      // the code stores nothing (untitled, computed, negative ...)
    RowOutside,    // the row is outside its table: nothing changed
    Refused,       // a strict column refused the text: nothing changed
    NoEntity,      // the line has no drawing entity
    NoGroup,       // the entity carries no data of the application
    TooFewItems,   // the group ends before the item
    LinkOutside,   // a "maa" link names no line of the tables
    DrawingFailed, // the drawing refused a change (description)
};

struct StoreResult {
    StoreEnd end = StoreEnd::Stored;
    std::int32_t line = 0; // the line whose entity stopped it
    std::string app;       // "SEWER", "asbilt", "maa"
    std::int32_t item = 0; // the item looked for
    std::string description;
    [[nodiscard]] bool stopped() const
    {
        return end != StoreEnd::Stored && end != StoreEnd::NoColumn;
    }
};

// Stores table[code].Text (taken as its 25-character field) for `row`: a
// line (codes 1..59, 68..71, 100, 106, 111..122), a diameter row 0..20
// (60..67, 101, 102), a drawing item 0..27 (79..87) or a path (89..91).
// Value forms: texts whole (a fixed field keeps what fits, an extended-data
// item all 25 characters); leading numbers (blanks anywhere dropped, "."
// as decimal point, "&H"/"&O" integers, 0 when none); strict numbers (the
// whole text a number, else Refused) for codes 111 (then rounded half to
// even and within -32768..32767) and 114..120. The table field comes first,
// then the drawing item, except for code 122 (item first). Codes 37 and 38
// write the ground level into the line's start (end) point and into the
// end (start) points of the lines its "maa" items 3..5 (item 2) name.
[[nodiscard]] StoreResult CellStore(model::Tables& t, model::CfgData& cfg, std::int32_t code,
                                    std::int32_t row, const Catalogue& table);

// The log line of a store that stopped: "Line 4, column 31: not stored in
// the drawing: the line's entity carries no "SEWER" data".
[[nodiscard]] std::string storeStopText(std::int32_t code, std::int32_t row, const StoreResult& r);

} // namespace tables
