// The grid of the grid window as plain data: text cells of Rows x Cols, rows
// 0 and 1 holding the two title lines and column 0 the row numbers (both
// fixed: they neither scroll nor take part in a click's selection), the
// current cell and the far corner of the selection with its clip text, row
// insertion and removal, column widths in twips and the minimum row height.
// Each data row remembers the line, diameter row or path it was built from
// (its key), so that a row the user adds (key 0) is told apart. The table
// builders, stores and editors work on it; the window shows it through an
// adapter (gui/grid_view_model.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

inline constexpr std::int32_t kFixedRows = 2;         // the two title lines
inline constexpr std::int32_t kFixedCols = 1;         // the row numbers
inline constexpr std::int32_t kDefaultColWidth = 960; // twips, until a builder sets one

class GridModel {
public:
    std::int32_t Rows() const { return m_rows; }
    std::int32_t Cols() const { return m_cols; }
    // New counts; the cells, widths and keys inside both old and new counts
    // stay, new cells are empty, new rows have key 0. Negative counts count
    // as 0.
    void resize(std::int32_t rows, std::int32_t cols);
    void setRows(std::int32_t rows) { resize(rows, m_cols); }
    void setCols(std::int32_t cols) { resize(m_rows, cols); }

    // Cell (r, c); outside the grid: std::out_of_range ("Subscript out of
    // range").
    std::string text(std::int32_t r, std::int32_t c) const;
    void setText(std::int32_t r, std::int32_t c, std::string text);
    // Every cell emptied and the counts set (a table built anew): widths
    // kept as resize keeps them, every row's key 0. Reuses the storage of
    // the cells, so that a large table is not moved cell by cell.
    void reset(std::int32_t rows, std::int32_t cols);

    // The key of row r: the number of the line, diameter row or path it was
    // built from; 0 for title rows and rows inserted since.
    std::int32_t rowKey(std::int32_t r) const;
    void setRowKey(std::int32_t r, std::int32_t key);

    // A new empty row at position r (0 .. Rows), key 0; rows from r move
    // down. Out of range: std::out_of_range.
    void insertRow(std::int32_t r);
    // Row r removed; rows below move up.
    void removeRow(std::int32_t r);

    // Column width in twips.
    std::int32_t colWidth(std::int32_t c) const;
    void setColWidth(std::int32_t c, std::int32_t twips);
    std::int32_t RowHeightMin = 0; // twips; 0: the widget's own height

    // The current cell; setting it also collapses the selection onto it.
    std::int32_t Row() const { return m_row; }
    std::int32_t Col() const { return m_col; }
    void setCurrent(std::int32_t r, std::int32_t c);
    // The far corner of the selection (the current cell is the other one).
    std::int32_t RowSel() const { return m_rowSel; }
    std::int32_t ColSel() const { return m_colSel; }
    void setFarCorner(std::int32_t r, std::int32_t c);

    // The selected range as text: its cells row by row, a TAB between the
    // cells of a row, a CR between rows.
    std::string clip() const;
    // Lays `text` (in the clip form) over the selected range from its top
    // left cell: a TAB moves to the next cell, a CR to the first cell of the
    // next row; text beyond the range is ignored and cells beyond the text
    // keep theirs (an empty text, or a CR at the end, touches no further cell).
    void setClip(std::string_view text);

private:
    std::size_t at(std::int32_t r, std::int32_t c) const;
    void check(std::int32_t r, std::int32_t c) const;
    // The current cell and the far corner moved inside the counts.
    void keepCurrentInside();
    struct Range {
        std::int32_t top, left, bottom, right;
    };
    Range selection() const;

    // A cell's text: its place in m_text (an empty cell has size 0).
    struct Cell {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    std::string_view view(const Cell& cell) const
    {
        return {m_text.data() + cell.offset, cell.size};
    }
    // Cell i takes `text`: appended to m_text, the old text left behind as
    // garbage until the texts are packed again.
    void store(std::size_t i, std::string_view text);
    // m_text rebuilt from the live cells only.
    void pack();

    std::int32_t m_rows = 0;
    std::int32_t m_cols = 0;
    // The texts of a large table as plain strings would cost 32 bytes a cell
    // before any text: the cells keep 8 bytes each and all texts lie in one
    // string, row by row as they were set.
    std::vector<Cell> m_cells; // row by row
    std::string m_text;
    std::size_t m_garbage = 0; // bytes of m_text no cell uses
    std::vector<std::int32_t> m_keys;
    std::vector<std::int32_t> m_widths;
    std::int32_t m_row = 0;
    std::int32_t m_col = 0;
    std::int32_t m_rowSel = 0;
    std::int32_t m_colSel = 0;
};

} // namespace tables
