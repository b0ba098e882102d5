// The text of one table cell: a column code and a row (a line, a diameter
// row, a drawing item or a path) give what grids, views and the listing show.
// Stored fields take their column's decimals; derived columns (peak factors,
// flows, capacity, filling, depth bands, costs ...) are computed afresh
// through the design engine, some storing what they compute (see CellText).
#pragma once

#include "model/cfg_file.h"
#include "model/settings.h"
#include "model/tables.h"
#include "tables/catalogue.h"

#include <cstdint>

namespace model {
struct State;
}

namespace tables {

// What the cells of one table read and write.
struct CellSource {
    model::Tables& t;
    const model::Settings& settings;
    const model::RunState& run; // Solved, MonoSheet
    const model::CfgData& cfg;  // the drawing items of codes 79..87
    // A pipe or manhole cost above the limit was met (codes 103, 104): the
    // table reports "Cost Error" once (design::reportCostError).
    bool costError = false;
};

// The cells of the program state's tables.
[[nodiscard]] CellSource cellsOf(model::State& st);

// The text of column `code` (its magnitude is taken) for `row` into
// table[code].Text, and for the codes that serve a pair (12 and 13, 14 and
// 16, 23 and 25, 34 and 35, 56 and 57) into the other entry of the pair too.
// Both entries are emptied first: a cell without a value (a condition of its
// column not met, a row outside its table, an untitled code) is empty. No
// other entry changes.
//
// Writes into the tables: code 32 rounds the line's Slope to 4 decimals;
// codes 19, 22 and 29 store the velocity they compute into Calc Vmax1, Vavg2
// and Vd; every velocity computed for a line flagged "F" without "E"
// rewrites its Slope and Vd (design::linepar).
void CellText(CellSource& src, std::int32_t code, std::int32_t row, Catalogue& table);

} // namespace tables
