/*
 * Copies the grid window's cells back into the tables when it closes. frm7upDATE decides which
 * grid rows count: for diameters, nDia is set from the grid and the rows beyond it are dropped. It
 * maps each grid row to a table row through tableRow. storeRow then stores every coded cell of
 * that row through CellStore, counting failures and keeping the text of the first. Diameters are
 * pushed to the drawing's carriers only after every cell is stored.
 */
#include "tables/store_back.h"

#include "platform/cad/errors.h"
#include "tables/cell_edit.h"
#include "tables/cell_store.h"
#include "tables/dia_carriers.h"
#include "tables/messages.h"

#include <algorithm>

namespace tables {

namespace {

// Grid row r stored as table row `row`; the first cell not stored in full
// is kept in `first` and counted.
void storeRow(FLEX1& c, StoreBack& s, std::int32_t r, std::int32_t row, std::int32_t& failures,
              std::string& first)
{
    const GridModel& g = c.MSFlexGrid1;
    for (std::int32_t col = kFixedCols; col < g.Cols(); ++col) {
        // The column's Code names the table column. Fixed columns and codes outside 1 to kColumns
        // - 1 store nothing.
        const std::int32_t k = c.table[static_cast<std::size_t>(col)].Code;
        if (k <= 0 || k >= kColumns)
            continue;
        // CellStore is given c.table, so entry k must hold this cell's text before the call.
        c.table[static_cast<std::size_t>(k)].Text = fieldText(g.text(r, col));
        const StoreResult result = CellStore(s.t, s.cfg, k, row, c.table);
        // The post-increment makes this true only for the first failure. Later failures are
        // counted but keep `first` unchanged.
        if (result.stopped() && failures++ == 0)
            first = storeStopText(k, row, result);
    }
}

} // namespace

StoreBackEnd frm7upDATE(FLEX1& c, StoreBack& s)
{
    const GridModel& g = c.MSFlexGrid1;
    const bool diameters = c.mode == TableMode::Diameter;
    if (!diameters && c.mode != TableMode::Lateral)
        return StoreBackEnd::Nothing;
    std::int32_t last = g.Rows() - 1;
    if (diameters) {
        const std::int32_t rows = g.Rows() - kFixedRows;
        // Fewer grid rows than kFixedRows gives a negative count, which clamps to 0; the loop
        // below then runs no row.
        s.t.nDia = std::clamp(rows, 0, model::kMaxDia);
        if (rows > model::kMaxDia) {
            const std::string text = diameterRowsDroppedText(rows);
            s.out.log(text);
            s.out.box(text);
        }
        // Rows past nDia are left out of the loop, so a grid over the limit stores only its first
        // kMaxDia data rows.
        last = s.t.nDia + kFixedRows - 1;
    }
    std::int32_t failures = 0;
    std::string first;
    for (std::int32_t r = kFixedRows; r <= last; ++r) {
        // Grid rows whose table row is 0 or less are skipped.
        const std::int32_t row = tableRow(c, r);
        if (row > 0)
            storeRow(c, s, r, row, failures, first);
    }
    if (failures > 0)
        s.out.log(cellsNotStoredText(failures, first));
    // Carriers are written from s.t after the loop, so they get the values just stored. Cells that
    // failed keep their earlier table values.
    if (diameters && mnusetdia(s.t, cad::use(s.doc), s.out) == CarriersEnd::Failed)
        return StoreBackEnd::CarriersFailed;
    return StoreBackEnd::Stored;
}

} // namespace tables
