/*
 * Turns sheet rows into ImportedRow values through the column map, then copies them into lines.
 * rowAt reads only the fields that are ticked and whose column is a real cell. takeRow writes
 * every field ticked in the map it is given, so a ticked field whose column is no cell is still
 * written, as blank or 0.
 */
#include "exchange/import_rows.h"

#include "exchange/cell_values.h"
#include "model/fixed_text.h"
#include "model/numtext.h"

namespace exchange {

namespace {

// The last column a sheet has (XFD).
constexpr std::int32_t kLastColumn = 16384;
// A row whose column-7 cell is the text "END" ends the read even when its From cell is filled,
// because this test runs first.
constexpr std::int32_t kEndColumn = 7;
constexpr const char* kEndMark = "END";

// The cell column of a field row, 0 when its number names no cell.
std::int32_t cellColumn(const ImportField& f)
{
    // A box "12" gives 12 and an empty box gives 0. A box "20000" also gives 0, because no sheet
    // column has that number.
    const std::int32_t c = model::toInt(columnOf(f));
    return c >= 1 && c <= kLastColumn ? c : 0;
}

ImportedRow rowAt(const sheet::Sheet& s, std::int32_t r, const ColumnMap& map)
{
    ImportedRow row;
    for (int k = 0; k < kImportFields; ++k) {
        const ImportField& f = map[static_cast<std::size_t>(k)];
        const std::int32_t c = cellColumn(f);
        if (!f.ticked || c == 0)
            continue;
        const sheet::Cell cell = s.cell(r, c);
        if (k == kFrom || k == kTo) {
            (k == kFrom ? row.from : row.to) = model::trimBlanks(textOf(cell));
            continue;
        }
        const CellPlace at{s.name().c_str(), r, c};
        // cellNumber names the sheet, row and column when it fails. The value goes to numbers[k -
        // kGrUp], so Dia (row 7) lands in numbers[5] and X1 (row 13) lands in numbers[11].
        const double value = cellNumber(cell, at);
        // Plan coordinates are kept in double precision, the other fields in single.
        row.numbers[static_cast<std::size_t>(k - kGrUp)] =
            k >= kX1 ? value : static_cast<double>(singleOf(value, cell, at));
    }
    return row;
}

} // namespace

std::vector<ImportedRow> readImportRows(const sheet::Sheet& s, const ColumnMap& map,
                                        double startRow, model::Progress& progress)
{
    std::vector<ImportedRow> rows;
    const std::int32_t last = s.usedRange().rows;
    const std::int32_t fromColumn = cellColumn(map[kFrom]);
    if (fromColumn == 0)
        return rows;
    const auto fromEmpty = [&](std::int32_t r) { return isEmpty(s.cell(r, fromColumn)); };
    progress.begin();
    for (std::int32_t r = model::toInt(startRow - 1) + 1; r <= last; ++r) {
        progress.show(r, last);
        const sheet::Cell end = s.cell(r, kEndColumn);
        if (end.kind == sheet::CellKind::Text && end.text == kEndMark)
            break;
        // A single empty From row is skipped, and two in a row end the read. With From filled only
        // in rows 3 and 5, row 4 is skipped and the empty rows 6 and 7 stop the read.
        if (fromEmpty(r)) {
            if (fromEmpty(r + 1))
                break;
            continue;
        }
        rows.push_back(rowAt(s, r, map));
    }
    progress.clear();
    return rows;
}

void takeRow(model::SewerLine& line, const ImportedRow& row, const ColumnMap& map)
{
    const auto ticked = [&map](int k) { return map[static_cast<std::size_t>(k)].ticked; };
    if (ticked(kFrom))
        line.From = row.from;
    if (ticked(kTo))
        line.To = row.to;
    // Indexed by k - kGrUp, like ImportedRow::numbers. The four trailing nulls stand for X1 to Y2,
    // which the loop sends to coordinates instead, so they are never dereferenced.
    const std::array<float*, kImportFields - kGrUp> singles = {
        &line.GrUp, &line.GrDown, &line.Length, &line.InvUp, &line.InvDown,
        &line.Dia,  &line.Slope,  &line.Area1,  &line.Pop1,  &line.Area2,
        &line.Pop2, nullptr,      nullptr,      nullptr,     nullptr,
    };
    const std::array<double*, 4> coordinates = {&line.X1, &line.Y1, &line.X2, &line.Y2};
    for (int k = kGrUp; k < kImportFields; ++k) {
        if (!ticked(k))
            continue;
        if (k >= kX1)
            *coordinates[static_cast<std::size_t>(k - kX1)] = row.number(k);
        else
            *singles[static_cast<std::size_t>(k - kGrUp)] = static_cast<float>(row.number(k));
    }
}

} // namespace exchange
