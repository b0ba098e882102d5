/*
 * Writes a grid table into a newly created workbook. printGrid makes the file and its one active
 * sheet, putHeader fills rows 1 to 4, the grid's texts follow from row 5, and one save ends it. A
 * sheet::Error at any step goes to a box and yields false.
 */
#include "exchange/print_grid.h"

#include "model/numtext.h"
#include "platform/sheet/errors.h"
#include "platform/sheet/workbook.h"

#include <algorithm>

namespace exchange {

namespace {

constexpr std::int32_t kFirstGridRow = 5;
constexpr const char* kDefaultSheet = "Sheet1";

void put(sheet::Sheet& s, std::int32_t row, std::int32_t column, std::string text)
{
    s.set(row, column, sheet::Cell::of(std::move(text)));
}

void putHeader(sheet::Sheet& s, const HeaderLabels& labels, const model::Settings& settings)
{
    for (std::int32_t k = 8; k <= 11; ++k) {
        // Labels 8 to 11 fill row 2 and labels 18 to 21 fill row 3, each one column right of its
        // index: label 8 lands in column 9.
        put(s, 2, k + 1, labels[static_cast<std::size_t>(k)]);
        put(s, 3, k + 1, labels[static_cast<std::size_t>(k + 10)]);
    }
    put(s, 1, 4, "Title=" + settings.Designer);
    put(s, 1, 7, "Title=" + settings.ProjDate);
    put(s, 1, 10, "Loadfactor=" + model::numText(settings.LoadFactor));
    put(s, 1, 1, "Title=" + settings.ProjTitle);
    put(s, 4, 1, "Mincover=" + model::numText(settings.MinCover));
    put(s, 4, 2, "MinVel=" + model::numText(settings.MinVel));
    put(s, 4, 3, "MinH/D=" + model::numText(settings.MinHD));
}

} // namespace

bool printGrid(const tables::GridModel& grid, std::int32_t rows, std::int32_t cols,
               const std::string& sheetName, const HeaderLabels& labels,
               const model::Settings& settings, const std::filesystem::path& file, model::Sink& out)
{
    try {
        sheet::Workbook wb = sheet::Workbook::create(file);
        sheet::Sheet& s = wb.add(sheetName.empty() ? kDefaultSheet : sheetName);
        wb.activate(s);
        putHeader(s, labels, settings);
        const std::int32_t lastRow = std::min(rows, grid.Rows());
        const std::int32_t lastCol = std::min(cols, grid.Cols());
        // Grid column 0 is skipped. Cell (r, c) goes to sheet row r + 5 in the same column, so (0,
        // 1) lands in row 5, column 1.
        for (std::int32_t r = 0; r < lastRow; ++r)
            for (std::int32_t c = 1; c < lastCol; ++c)
                put(s, r + kFirstGridRow, c, grid.text(r, c) + " ");
        wb.save();
    } catch (const sheet::Error& e) {
        out.box(e.what());
        return false;
    }
    // The file is logged only once the save has returned without throwing.
    out.log(file.string());
    return true;
}

} // namespace exchange
