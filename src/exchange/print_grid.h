// A grid table as shown on screen printed into a new workbook: one sheet
// with the project header (title, designer, date, load factor, the minimum
// cover, velocity and filling, the grid window's header labels 8 to 11 and
// 18 to 21) above the grid's cells from row 5, every cell a text.
#pragma once

#include "model/report.h"
#include "model/settings.h"
#include "tables/grid_window_data.h"
#include "tables/grid_model.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace exchange {

using HeaderLabels = std::array<std::string, tables::kHeaderLabels>;

// Writes the new workbook `file` (replacing a file there): its one sheet,
// named `sheetName` when that is not empty, holds the header cells and,
// for grid rows 0..rows-1 and columns 1..cols-1, the cell's text and one
// blank at (row + 5, column). Logs the file written; a failure (a file
// that cannot be written, a sheet name not allowed) is shown in a box with
// its cause and ends with false, nothing written.
[[nodiscard]] bool printGrid(const tables::GridModel& grid, std::int32_t rows, std::int32_t cols,
                             const std::string& sheetName, const HeaderLabels& labels,
                             const model::Settings& settings, const std::filesystem::path& file,
                             model::Sink& out);

} // namespace exchange
