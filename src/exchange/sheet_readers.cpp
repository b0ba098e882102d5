/*
 * Reads the sewer, diameter and project sheets cell by cell into line rows, diameter rows and
 * settings, following the column and row tables of the layout. endsTable decides where a table
 * stops. The per-field conversions from cell_values turn each cell into text or a number, and
 * throw at the first cell that cannot be turned.
 */
#include "exchange/sheet_readers.h"

#include "exchange/cell_values.h"
#include "exchange/layout.h"
#include "platform/sheet/sheet.h"

namespace exchange {

namespace {

constexpr const char* kEnd = "END";

// Column 1 is tested for the exact text first. Only then are columns 1 to emptyColumns checked,
// reusing the cell already fetched for column 1. Any non-empty cell among them keeps the row in
// the table.
bool endsTable(const sheet::Sheet& s, std::int32_t r, std::int32_t emptyColumns)
{
    const sheet::Cell first = s.cell(r, 1);
    if (first.kind == sheet::CellKind::Text && first.text == kEnd)
        return true;
    for (std::int32_t c = 1; c <= emptyColumns; ++c)
        if (!isEmpty(c == 1 ? first : s.cell(r, c)))
            return false;
    return true;
}

void readOption(const sheet::Sheet& s, const OptionRow& o, model::Settings& settings)
{
    // The option is stored whatever its value; it only decides which cells from column 3 on are
    // read.
    const std::int32_t option = directWhole16(s.cell(o.row, 2), {kProjectSheet, o.row, 2});
    settings.*o.option = option;
    if (option == kCurveOption) {
        for (std::size_t k = 0; k < o.curve.size(); ++k) {
            const std::int32_t c = 3 + static_cast<std::int32_t>(k);
            settings.*o.curve[k] = cellNumber(s.cell(o.row, c), {kProjectSheet, o.row, c});
        }
        return;
    }
    // Null slots in other are skipped, so their columns stay unread and those settings keep their
    // values.
    for (std::size_t k = 0; k < o.other.size(); ++k)
        if (o.other[k]) {
            const std::int32_t c = 3 + static_cast<std::int32_t>(k);
            settings.*o.other[k] = cellNumber(s.cell(o.row, c), {kProjectSheet, o.row, c});
        }
}

} // namespace

std::int32_t sewerStopRow(const sheet::Sheet& s)
{
    // The scan returns the first row that ends the table. A sheet whose first data row is already
    // empty thus yields kFirstRow itself, meaning no lines.
    std::int32_t r = kFirstRow;
    while (!endsTable(s, r, 4))
        ++r;
    return r;
}

bool diameterStops(const sheet::Sheet& s, std::int32_t r) { return endsTable(s, r, 7); }

model::SewerLine readLine(const sheet::Sheet& s, std::int32_t r)
{
    model::SewerLine line;
    for (std::size_t k = 0; k < kSewerColumns.size(); ++k) {
        const SewerColumn& col = kSewerColumns[k];
        const auto c = static_cast<std::int32_t>(k) + 1;
        const sheet::Cell cell = s.cell(r, c);
        switch (col.field) {
        case SewerColumn::Field::From: line.From = textOf(cell); break;
        case SewerColumn::Field::To: line.To = textOf(cell); break;
        case SewerColumn::Field::Status: line.Status = textOf(cell); break;
        case SewerColumn::Field::Latral: line.Latral = textOf(cell); break;
        case SewerColumn::Field::Single:
            line.*col.single = leadingSingle(cell, {kSewerSheet, r, c});
            break;
        case SewerColumn::Field::Color:
            line.Color = directWhole16(cell, {kSewerSheet, r, c});
            break;
        case SewerColumn::Field::Coordinate:
            line.*col.coordinate = directNumber(cell, {kSewerSheet, r, c});
            break;
        }
    }
    return line;
}

void readDiameter(const sheet::Sheet& s, std::int32_t r, model::DiaRow& d)
{
    for (std::size_t k = 0; k < kDiameterColumns.size(); ++k) {
        const auto c = static_cast<std::int32_t>(k) + 1;
        const sheet::Cell cell = s.cell(r, c);
        // Column 1 must hold a number directly; the other columns accept a leading number in their
        // cell.
        d.*kDiameterColumns[k].field = k == 0 ? directSingle(cell, {kDiameterSheet, r, c})
                                              : leadingSingle(cell, {kDiameterSheet, r, c});
    }
}

void readProject(const sheet::Sheet& s, model::Settings& settings)
{
    // Rows are walked top to bottom, and each row looks up its entries in both tables. The first
    // bad cell thrown is therefore the highest one, and the settings read before it are already
    // changed.
    for (std::int32_t r = 2; r <= kLastProjectRow; ++r) {
        for (const ProjectRow& p : kProjectRows)
            if (p.row == r) {
                const sheet::Cell cell = s.cell(r, 2);
                if (p.number)
                    settings.*p.number = cellNumber(cell, {kProjectSheet, r, 2});
                else
                    settings.*p.text = textOf(cell);
            }
        for (const OptionRow& o : kOptionRows)
            if (o.row == r)
                readOption(s, o, settings);
    }
}

} // namespace exchange
