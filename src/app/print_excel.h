// The grid window's "Set EXCEL": the table on screen printed into a new
// workbook chosen in a save dialog, under the project header
// (exchange/print_grid.h). The program's open workbook stays as it was.
#pragma once

#include "tables/grid_model.h"

#include <cstdint>
#include <string>

namespace model {
struct State;
}

namespace app {

// Asks where to save the new workbook (nothing is written when the dialog
// is cancelled) and prints rows 0..rows-1 and columns 1..cols-1 of `grid`
// with the header labels of the loaded grid window (single blanks when
// none is loaded); the sheet is named `sheetName` when that is not empty.
void PrintExcel(model::State& st, const tables::GridModel& grid, std::int32_t rows,
                std::int32_t cols, const std::string& sheetName);

} // namespace app
