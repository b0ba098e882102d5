// The tables of the grid control: the sewer input table (mnusewer), the
// diameter table (mnudia) and the main output table (mnuout, which then
// writes the table export file and the depth-length report). Each clears
// the grid, hides or disables what its table does not offer, lists its
// columns in the control's catalogue, numbers its rows (each row keeping the
// number of the line or diameter row it shows), fills the two title lines
// and every cell through CellText, and empties the undo stack.
#pragma once

#include "model/progress.h"
#include "model/report.h"
#include "tables/cell_text.h"
#include "tables/flex_control.h"

#include <cstdint>
#include <vector>

namespace cad {
class Document;
}

namespace tables {

// What the builders read and report to.
struct GridBuild {
    CellSource cells;
    model::Sink& out;
    model::Progress& progress;
};

// How a builder shows its progress: not at all, by the whole percent of the
// columns done (truncated) or by the nearest whole percent.
enum class TableBar { None, Truncated, Nearest };

// What differs between the tables.
struct TableKind {
    TableMode mode;
    std::int32_t editRow; // the recorded cell
    std::int32_t editCol;
    bool mark; // rows are lines: their Links Mark set to their number
    TableBar bar;
    bool editBox; // the editor box takes the recorded cell's text
};

// The steps every builder runs, for `rows` data rows and the codes `codes`:
// the grid cleared and sized, the codes listed in the catalogue, the rows
// numbered (each row keeping its number as its key), the title lines and
// every cell filled through CellText with the columns 1200 twips wide, the
// minimum row height the editor box's, the undo stack emptied (limit 10).
void buildTable(FLEX1& c, GridBuild& b, const TableKind& kind, std::int32_t rows,
                const std::vector<std::int32_t>& codes);

// The sewer input table's codes: 1, 2, 37, 38, 40, 54, 3, 5, 7, 9, 31, 32,
// 58, 41, 59; 5 left out when Pop1Option is 3, 9 when Pop2Option is 3.
[[nodiscard]] std::vector<std::int32_t> sewerColumns(const model::Settings& s);
// The diameter table's codes by system type: 0 all ten (60 .. 67, 101,
// 102), 1 without 61, 2 without 61 and 63, any other type none.
[[nodiscard]] std::vector<std::int32_t> diameterColumns(double sysType);
// The main output table's 71 codes: 1 .. 59, 103 .. 110, 68 .. 71.
[[nodiscard]] std::vector<std::int32_t> outputColumns();

// The sewer input table of lines 1..nL (TableMode 1): Mark of each line's Links entry set to its number; the bar
// shows the columns' progress and ends at 0; recorded cell (0, 0).
void mnusewer(FLEX1& c, GridBuild& b);

// A line table of lines 1..nL with the columns `codes` (TableMode 1), as
// the sewer input table builds it; code 0 gives an empty column.
void lineTable(FLEX1& c, GridBuild& b, const std::vector<std::int32_t>& codes);

// The diameter table of rows 1..nDia (TableMode 2): the editor box hidden; recorded cell (2, 2), whose text the editor
// box takes (empty when the table has no such cell); current row 0.
void mnudia(FLEX1& c, GridBuild& b);

enum class OutputEnd {
    Written,      // table, export file and depth-length report done
    ExportFailed, // the export file could not be written: logged and shown; no report
    ReportFailed, // the depth-length report could not be written (shown)
};

// Logs "Output", then builds the main output table of lines 1..nL
// (TableMode 3): the Edit menu's "Copy" and "Cut" disabled; Mark set as in
// the sewer input table; recorded cell (1, 1), whose text the editor box
// takes; "Cost Error" reported once when a cost was out of range. Then the
// export file beside the drawing `doc` (exportTable) and the depth-length
// report (DepthReport); the bar ends at 0. Throws cad::Error when the
// drawing is gone.
[[nodiscard]] OutputEnd mnuout(FLEX1& c, GridBuild& b, const cad::Document* doc);

} // namespace tables
