/*
 * Fills the grid with the lateral table, one row per path of the Path table with columns for codes
 * 88 to 99, then titles the corner cell.
 */
#include "tables/lateral_table.h"

#include "network/path_table.h"

#include <algorithm>

namespace tables {

namespace {

constexpr TableKind kLateralTable{TableMode::Lateral, 1, 1, false, TableBar::None, true};
constexpr std::int32_t kFirstCode = 88;
constexpr std::int32_t kLastCode = 99;
constexpr const char* kNumberTitle = " No.";

} // namespace

void mnulatral(FLEX1& c, GridBuild& b)
{
    c.txtEdit.visible = false;
    std::vector<std::int32_t> codes;
    for (std::int32_t k = kFirstCode; k <= kLastCode; ++k)
        codes.push_back(k);
    buildTable(c, b, kLateralTable, network::pathRows(b.cells.t), codes);
    GridModel& g = c.MSFlexGrid1;
    g.setText(0, 0, kNumberTitle);
    // Keeps the current column within the grid's last column.
    g.setCurrent(0, std::min(g.Col(), g.Cols() - 1));
}

} // namespace tables
