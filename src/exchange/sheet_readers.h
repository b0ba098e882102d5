// The three sheets of the workbook read into tables and settings, in the
// layout of layout.h: where each table ends, each line and diameter row by
// its columns' conversions, the project settings cell by cell. Cells that
// must hold numbers and do not (a text read directly, NaN, infinity, a value
// beyond its field) throw CellFailure (cell_values.h); a sheet whose part
// cannot be read throws sheet::Error.
#pragma once

#include "model/progress.h"
#include "model/settings.h"
#include "model/tables.h"

#include <cstdint>

namespace sheet {
class Sheet;
}

namespace exchange {

// The first row from row 3 that ends the "sewer" table: its column 1 holds
// the text "END" (capitals only) or its columns 1 to 4 are all empty.
[[nodiscard]] std::int32_t sewerStopRow(const sheet::Sheet& s);
// Whether row r ends the "diameter" table: "END" in column 1, or columns 1
// to 7 all empty (column 8 alone does not keep a row).
[[nodiscard]] bool diameterStops(const sheet::Sheet& s, std::int32_t r);

// Line `r - 2` from row r of "sewer": names, status and lateral at their
// widths, the numbers by their leading number, the colour as a whole number
// and the plan coordinates directly.
[[nodiscard]] model::SewerLine readLine(const sheet::Sheet& s, std::int32_t r);
// The eight fields of a diameter row from row r of "diameter" into `d` (its
// other fields stay): the diameter directly, the others by leading number.
void readDiameter(const sheet::Sheet& s, std::int32_t r, model::DiaRow& d);
// The settings of "project" into `settings`, rows 2 to 36 in order: texts
// as texts, numbers as the cells hold them, the options as whole numbers
// and each option's curve right after it when the option is 3 (else the
// values it has in columns 3 and 4); every other setting stays.
void readProject(const sheet::Sheet& s, model::Settings& settings);

} // namespace exchange
