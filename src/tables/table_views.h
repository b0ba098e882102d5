// The table views T1 to T5 and Custom: every line of the network with the
// columns configured for the view (ColViews, records 41 to 60 of the
// settings file), built like the sewer input table. An entry outside the
// view's accepted codes is skipped; a skipped position before the last
// accepted one shows an empty column.
#pragma once

#include "model/cfg_file.h"
#include "tables/grid_tables.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tables {

enum class View { T1, T2, T3, T4, T5, Custom };

// The view's codes, position by position up to the last accepted one (0 at
// a refused position): T1, T2, T3 and T5 accept magnitudes 1..71 and
// 107..119, Custom 1..58 and 107..119, T4 (a real) magnitudes above 0 and
// below 72 or above 106 and below 120, rounded half to even. Signs are kept.
[[nodiscard]] std::vector<std::int32_t>
viewColumns(const std::array<model::ColView, model::kColViews>& views, View view);

// The view built into the grid (TableMode 1): Mark of each line set to its
// number, the undo stack emptied, the recorded cell (0, 0).
void showView(FLEX1& c, GridBuild& b, View view);

} // namespace tables
