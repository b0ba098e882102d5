// "Get Excel": the line, diameter and project tables read from the sheets
// "sewer", "diameter" and "project" of a workbook file into new tables, and
// taken into the program only when all three were read whole.
#pragma once

#include "model/progress.h"
#include "model/report.h"
#include "model/settings.h"
#include "model/tables.h"

#include <filesystem>

namespace exchange {

// What a complete read gives: the lines (rows 0..stopRow), the diameter
// table and the settings.
struct ExcelTables {
    std::vector<model::SewerLine> Lines{1};
    std::int32_t nL = 0;
    std::int32_t stopRow = 0; // the row of "sewer" that ended the table
    std::array<model::DiaRow, model::kMaxDia + 1> DiaTab{};
    std::int32_t nDia = 0;
    model::Settings settings;
};

enum class GetEnd {
    Read,     // all three sheets were read
    TryAgain, // no workbook, a sheet missing, or more than 20 diameters: logged
    Failed,   // a cell or file that cannot be read: shown in a box
};

struct ExcelRead {
    GetEnd end = GetEnd::Failed;
    ExcelTables tables;
};

// Reads `file`, logging "Get Excel", "Get sewer", the number of lines with
// " Line", "Get Diameter", "Get Project" and "Get Excel..." as it goes, the
// bar following each sheet. The diameter rows' other fields and the
// settings the sheets do not hold start from `t` and `settings`. On TryAgain
// the cause is logged (the sheet missing, with the sheets the workbook has;
// the diameters beyond the table; the file that cannot be read), then
// " Open Excel file and Try again "; on Failed the cause is shown
// (a file that is no workbook, damaged or encrypted, naming it; a cell that
// must hold a number and does not, naming the cell). Neither changes the
// program: the caller takes a Read with takeExcel.
[[nodiscard]] ExcelRead GetExcel(const std::filesystem::path& file, const model::Tables& t,
                                 const model::Settings& settings, model::Sink& out,
                                 model::Progress& progress);

// Takes a complete read into the program: Lines with rows 0..stopRow, Calc
// the same, Links rows 0..stopRow + 10, all blank but the lines read; nL,
// the diameter table and nDia; the settings with CostK1 to CostK3 1 and
// DiaSelect 3 when it was 0; nOuter 0 and Ent emptied (the lines have no
// drawing entities); ExcelNet -1. Path, the sheets and the drawing stay.
void takeExcel(model::Tables& t, model::Settings& settings, model::RunState& run,
               ExcelTables&& read);

} // namespace exchange
