/*
 * Builds the grid window's three tables into the control's data. Each menu entry takes its column
 * codes from sewerColumns, diameterColumns or outputColumns and passes them with a TableKind to
 * buildTable, which sizes the grid, fills every cell through CellText and empties the undo stack.
 * mnuout then writes the export file and the depth-length report, and stops at the first failure.
 */
#include "tables/grid_tables.h"

#include "design/cost.h"
#include "model/fixed_text.h"
#include "model/no_number.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "platform/cad/errors.h"
#include "tables/depth_report.h"
#include "tables/messages.h"
#include "tables/report_file.h"
#include "tables/table_export.h"

#include <string>

namespace tables {

namespace {

constexpr std::int32_t kDataColWidth = 1200; // twips
constexpr std::int32_t kUndoLimit = 10;
constexpr std::int32_t kDensityCurve = 3; // population input by the density curve

// Sewer input: recorded cell (0, 0), no editBox, so EditOrigText takes whatever the editor box
// already held.
constexpr TableKind kSewerTable{TableMode::Sewer, 0, 0, true, TableBar::Truncated, false};
// The diameter table has bar None, so its build neither shows nor clears the bar.
constexpr TableKind kDiameterTable{TableMode::Diameter, 2, 2, false, TableBar::None, true};
constexpr TableKind kOutputTable{TableMode::Output, 1, 1, true, TableBar::Truncated, true};

} // namespace

void buildTable(FLEX1& c, GridBuild& b, const TableKind& kind, std::int32_t rows,
                const std::vector<std::int32_t>& codes)
{
    GridModel& g = c.MSFlexGrid1;
    model::Tables& t = b.cells.t;
    c.EditRow = kind.editRow;
    c.EditCol = kind.editCol;
    c.mode = kind.mode;

    const auto n = static_cast<std::int32_t>(codes.size());
    // Data row r goes to grid row r + 1, below the two title rows, and code j goes to grid column
    // j, after the row numbers; 5 lines and 15 codes give a 7 x 16 grid.
    g.reset(rows + kFixedRows, n + kFixedCols); // the grid cleared and sized
    for (std::int32_t j = 1; j <= n; ++j)
        c.table[static_cast<std::size_t>(j)].Code = codes[static_cast<std::size_t>(j - 1)];
    for (std::int32_t r = 1; r <= rows; ++r) {
        g.setText(r + 1, 0, std::to_string(r));
        g.setRowKey(r + 1, r);
        if (kind.mark)
            model::row(t.Links, r).Mark = static_cast<float>(r);
    }
    if (kind.bar == TableBar::Truncated)
        b.progress.show(0, n);
    for (std::int32_t j = 1; j <= n; ++j) {
        // The sign of a code is dropped here: a negative code takes the titles and text of the
        // entry its magnitude names.
        const std::int32_t k = std::abs(codes[static_cast<std::size_t>(j - 1)]);
        const ColDef& title = c.table[static_cast<std::size_t>(k)];
        g.setText(0, j, title.Title1);
        g.setText(1, j, title.Title2);
        g.setColWidth(j, kDataColWidth);
    }
    for (std::int32_t j = 1; j <= n; ++j) {
        // Truncated passes j of n and leaves the percent to the bar; Nearest passes a percent
        // already rounded, so column 1 of 3 gives 33.3, shown as 33.
        if (kind.bar == TableBar::Truncated)
            b.progress.show(j, n);
        else if (kind.bar == TableBar::Nearest)
            b.progress.show(model::toInt(100.0 * j / n), 100);
        const std::int32_t k = std::abs(codes[static_cast<std::size_t>(j - 1)]);
        // Taken once and read after each CellText call, so each cell gets entry k's Text, blanks
        // trimmed, as it stands after that row's call.
        const std::string& text = c.table[static_cast<std::size_t>(k)].Text;
        for (std::int32_t r = 1; r <= rows; ++r) {
            CellText(b.cells, k, r, c.table);
            g.setText(r + 1, j, model::trimBlanks(text));
        }
    }
    if (kind.bar != TableBar::None)
        b.progress.clear();
    // A recorded cell outside the grid, such as (2, 2) in a diameter table with no rows or
    // columns, gives an empty box instead of out_of_range.
    if (kind.editBox)
        c.txtEdit.text = c.EditRow < g.Rows() && c.EditCol < g.Cols() ? g.text(c.EditRow, c.EditCol)
                                                                      : std::string();
    c.EditOrigText = c.txtEdit.text;
    g.RowHeightMin = c.txtEdit.height;
    c.UndoLimit = kUndoLimit;
    resetUndoStack(c);
}

std::vector<std::int32_t> sewerColumns(const model::Settings& s)
{
    std::vector<std::int32_t> codes{1, 2, 37, 38, 40, 54, 3};
    // Option 3 drops the matching population column: with both options 3 there are 13 codes,
    // otherwise up to 15.
    if (s.Pop1Option != kDensityCurve)
        codes.push_back(5);
    codes.push_back(7);
    if (s.Pop2Option != kDensityCurve)
        codes.push_back(9);
    codes.insert(codes.end(), {31, 32, 58, 41, 59});
    return codes;
}

std::vector<std::int32_t> diameterColumns(double sysType)
{
    // The comparisons are exact, so only 0, 1 and 2 give columns; any other value gives a grid of
    // row numbers only.
    if (sysType == 0.0)
        return {60, 61, 62, 63, 64, 65, 66, 67, 101, 102};
    if (sysType == 1.0)
        return {60, 62, 63, 64, 65, 66, 67, 101, 102};
    if (sysType == 2.0)
        return {60, 62, 64, 65, 66, 67, 101, 102};
    return {};
}

std::vector<std::int32_t> outputColumns()
{
    std::vector<std::int32_t> codes;
    for (std::int32_t k = 1; k <= 59; ++k)
        codes.push_back(k);
    for (std::int32_t k = 103; k <= 110; ++k)
        codes.push_back(k);
    for (std::int32_t k = 68; k <= 71; ++k)
        codes.push_back(k);
    return codes;
}

void mnusewer(FLEX1& c, GridBuild& b)
{
    lineTable(c, b, sewerColumns(b.cells.settings));
    model::logNoNumbers(b.cells.t, b.out);
}

void lineTable(FLEX1& c, GridBuild& b, const std::vector<std::int32_t>& codes)
{
    // Entry 0 is cleared first, so a column of code 0 starts from empty text.
    c.table[0].Text.clear();
    buildTable(c, b, kSewerTable, model::linesInUse(b.cells.t), codes);
}

void mnudia(FLEX1& c, GridBuild& b)
{
    c.txtEdit.visible = false;
    buildTable(c, b, kDiameterTable, model::diaRowsInUse(b.cells.t),
               diameterColumns(b.cells.settings.SysType));
    // Row 0 is a title row. The column is clamped to the last one: column 12 in a 9-column grid
    // becomes 8. setCurrent also collapses the selection.
    c.MSFlexGrid1.setCurrent(0, std::min(c.MSFlexGrid1.Col(), c.MSFlexGrid1.Cols() - 1));
}

OutputEnd mnuout(FLEX1& c, GridBuild& b, const cad::Document* doc)
{
    b.out.log(kOutputLog);
    c.disabled.insert({"mnueditcopy", "mnueditcut"});
    // Reset before the build, so only this build's cost errors lead to the one report below.
    b.cells.costError = false;
    buildTable(c, b, kOutputTable, model::linesInUse(b.cells.t), outputColumns());
    if (b.cells.costError)
        design::reportCostError(b.out);
    model::logNoNumbers(b.cells.t, b.out);

    const ReportPlace place = reportPlace(cad::use(doc), "csv");
    if (!place.renamed.empty())
        b.out.log(place.renamed);
    if (const std::string error = exportTable(c.MSFlexGrid1, place.file, b.progress);
        !error.empty()) {
        // On a failed export the bar is cleared, the error is logged and shown in a box, and the
        // depth report is skipped.
        b.progress.clear();
        b.out.log(error);
        b.out.box(error);
        return OutputEnd::ExportFailed;
    }
    const DepthEnd report = DepthReport(b.cells.t, b.cells.run, doc, b.out);
    b.progress.clear();
    // Only DepthEnd::Failed maps to ReportFailed; any other end counts as written.
    return report == DepthEnd::Failed ? OutputEnd::ReportFailed : OutputEnd::Written;
}

} // namespace tables
