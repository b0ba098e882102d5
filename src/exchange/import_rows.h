// The rows of a sheet as the import window reads them: from the start row to
// the used range's last row, ended by "END" in column 7 or by two empty From
// cells in a row, a single empty From row skipped; of each row read, the
// ticked fields converted (names trimmed, numbers by their leading number),
// and how a row's fields go into a line.
#pragma once

#include "exchange/column_map.h"
#include "model/progress.h"
#include "model/tables.h"
#include "platform/sheet/sheet.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace exchange {

// One row read: the two names and the fifteen numbers in field-row order
// (numbers[k - kGrUp]); a field not ticked, or whose column is no cell
// (below 1, beyond the last column), stays blank or 0.
struct ImportedRow {
    std::string from;
    std::string to;
    std::array<double, kImportFields - kGrUp> numbers{};
    double number(int field) const { return numbers[static_cast<std::size_t>(field - kGrUp)]; }
};

// Reads the rows from `startRow` (rounded, halves to even) on; the bar
// follows the rows. A From column that is no cell reads nothing. A number
// cell that is not finite, or a value beyond single precision in a field
// other than the plan coordinates, throws CellFailure naming the cell.
[[nodiscard]] std::vector<ImportedRow> readImportRows(const sheet::Sheet& s, const ColumnMap& map,
                                                      double startRow, model::Progress& progress);

// Copies the ticked fields of `row` into `line`: names cut or padded to
// their 20 characters, numbers at the field's precision (coordinates in
// double).
void takeRow(model::SewerLine& line, const ImportedRow& row, const ColumnMap& map);

} // namespace exchange
