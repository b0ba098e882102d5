/*
 * Fills the sewer, diameter and project sheets from the tables and settings, following the
 * layout's column and row tables. writeTitles puts a catalogue entry's two titles into rows 1 and
 * 2, and lineCell turns one line field into a cell. The writers place data rows from kFirstRow and
 * report each row to the progress bar. Cells are only set, never cleared, so a cell not written
 * keeps whatever it held.
 */
#include "exchange/sheet_writers.h"

#include "exchange/layout.h"
#include "model/rows.h"
#include "platform/sheet/sheet.h"

namespace exchange {

namespace {

using sheet::Cell;

void writeTitles(sheet::Sheet& s, std::int32_t column, std::int32_t code,
                 const tables::Catalogue& titles)
{
    // The code indexes the catalogue directly, so it must lie within the catalogue.
    const tables::ColDef& c = titles[static_cast<std::size_t>(code)];
    s.set(1, column, Cell::of(c.Title1));
    s.set(2, column, Cell::of(c.Title2));
}

// A fixed-width field never assigned holds no text; the sheet shows it at
// its width, blanks only, as the field reads, so that its row does not end
// the table for a reader.
template <std::size_t N> std::string fieldText(const model::FixedText<N>& f)
{
    // An unset FixedText<8>, for example, becomes eight blanks.
    return f.str().empty() ? std::string(N, ' ') : f.str();
}

Cell lineCell(const model::SewerLine& line, const SewerColumn& col)
{
    switch (col.field) {
    case SewerColumn::Field::From: return Cell::of(fieldText(line.From));
    case SewerColumn::Field::To: return Cell::of(fieldText(line.To));
    case SewerColumn::Field::Status: return Cell::of(fieldText(line.Status));
    case SewerColumn::Field::Latral: return Cell::of(fieldText(line.Latral));
    case SewerColumn::Field::Single: return Cell::ofSingle(line.*col.single);
    case SewerColumn::Field::Color: return Cell::of(static_cast<double>(line.Color));
    case SewerColumn::Field::Coordinate: return Cell::of(line.*col.coordinate);
    }
    return {};
}

} // namespace

void writeSewer(sheet::Sheet& s, const model::Tables& t, const tables::Catalogue& titles,
                model::Progress& progress)
{
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(kSewerColumns.size()); ++k) {
        const SewerColumn& col = kSewerColumns[static_cast<std::size_t>(k)];
        // A column with code 0 has no catalogue entry: it gets the colour title in row 1 and
        // nothing in row 2.
        if (col.code == 0)
            s.set(1, k + 1, Cell::of(kColorTitle));
        else
            writeTitles(s, k + 1, col.code, titles);
    }
    const std::int32_t nL = std::min(t.nL, static_cast<std::int32_t>(t.Lines.size()) - 1);
    for (std::int32_t i = 1; i <= nL; ++i) {
        const model::SewerLine& line = model::row(t.Lines, i);
        for (std::size_t k = 0; k < kSewerColumns.size(); ++k)
            s.set(kFirstRow + i - 1, static_cast<std::int32_t>(k) + 1,
                  lineCell(line, kSewerColumns[k]));
        progress.show(i, nL);
    }
}

void writeDiameter(sheet::Sheet& s, const model::Tables& t, const tables::Catalogue& titles,
                   model::Progress& progress)
{
    for (std::size_t k = 0; k < kDiameterColumns.size(); ++k)
        writeTitles(s, static_cast<std::int32_t>(k) + 1, kDiameterColumns[k].code, titles);
    const std::int32_t nDia = model::diaRowsInUse(t);
    for (std::int32_t j = 1; j <= nDia; ++j) {
        const model::DiaRow& d = model::row(t.DiaTab, j);
        for (std::size_t k = 0; k < kDiameterColumns.size(); ++k)
            s.set(kFirstRow + j - 1, static_cast<std::int32_t>(k) + 1,
                  Cell::ofSingle(d.*kDiameterColumns[k].field));
        progress.show(j, nDia);
    }
}

void writeProject(sheet::Sheet& s, const model::Settings& settings)
{
    for (const ProjectRow& r : kProjectRows) {
        // An empty label leaves column 1 untouched.
        if (*r.label != '\0')
            s.set(r.row, 1, Cell::of(r.label));
        // A number is always written, 0 included; an empty text is skipped, so its cell keeps what
        // it held.
        if (r.number)
            s.set(r.row, 2, Cell::of(settings.*r.number));
        else if (!(settings.*r.text).empty())
            s.set(r.row, 2, Cell::of(settings.*r.text));
    }
    for (const OptionRow& r : kOptionRows) {
        s.set(r.row, 1, Cell::of(r.label));
        const std::int32_t option = settings.*r.option;
        // The option goes out as a double. The same curve test the reader uses then picks which
        // cells from column 3 on are filled, so reading the sheet back finds the cells it expects.
        s.set(r.row, 2, Cell::of(static_cast<double>(option)));
        if (option == kCurveOption) {
            for (std::size_t k = 0; k < r.curve.size(); ++k)
                s.set(r.row, 3 + static_cast<std::int32_t>(k), Cell::of(settings.*r.curve[k]));
        } else {
            for (std::size_t k = 0; k < r.other.size(); ++k)
                if (r.other[k])
                    s.set(r.row, 3 + static_cast<std::int32_t>(k), Cell::of(settings.*r.other[k]));
        }
    }
}

} // namespace exchange
