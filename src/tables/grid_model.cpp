/*
 * Stores the grid's cell texts in one shared buffer. Each Cell holds a 32-bit offset and a size
 * into m_text. Every write appends new text, and the replaced bytes are counted in m_garbage until
 * store packs the buffer. Row keys and column widths run alongside the cells, and the current cell
 * and selection corner are clamped back inside after size changes. clip and setClip convert a
 * selection to and from TAB/CR text.
 */
#include "tables/grid_model.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tables {

namespace {

constexpr char kCellSep = '\t';
constexpr char kRowSep = '\r';

[[noreturn]] void outside() { throw std::out_of_range("Subscript out of range"); }

} // namespace

void GridModel::resize(std::int32_t rows, std::int32_t cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    // A change in column count alters every cell's index, so the cells are rebuilt row by row. A
    // change in row count alone can truncate or extend in place.
    if (cols != m_cols) {
        std::vector<Cell> cells(static_cast<std::size_t>(rows) * cols);
        const std::int32_t keepRows = std::min(rows, m_rows);
        const std::int32_t keepCols = std::min(cols, m_cols);
        for (std::int32_t r = 0; r < keepRows; ++r)
            for (std::int32_t c = 0; c < keepCols; ++c)
                cells[static_cast<std::size_t>(r) * cols + c] = m_cells[at(r, c)];
        // Garbage gains every old size and loses the sizes still referenced, so it grows by
        // exactly the text of the dropped cells.
        for (const Cell& dropped : m_cells)
            m_garbage += dropped.size;
        for (const Cell& kept : cells)
            m_garbage -= kept.size;
        m_cells = std::move(cells);
        m_widths.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
        m_cols = cols;
    } else {
        for (std::size_t i = static_cast<std::size_t>(rows) * cols; i < m_cells.size(); ++i)
            m_garbage += m_cells[i].size;
        m_cells.resize(static_cast<std::size_t>(rows) * cols);
    }
    m_keys.resize(static_cast<std::size_t>(rows), 0);
    m_rows = rows;
    keepCurrentInside();
}

void GridModel::keepCurrentInside()
{
    const auto inside = [](std::int32_t v, std::int32_t n) {
        return std::clamp(v, 0, std::max(n - 1, 0));
    };
    m_row = inside(m_row, m_rows);
    m_rowSel = inside(m_rowSel, m_rows);
    m_col = inside(m_col, m_cols);
    m_colSel = inside(m_colSel, m_cols);
}

std::size_t GridModel::at(std::int32_t r, std::int32_t c) const
{
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(m_cols)
           + static_cast<std::size_t>(c);
}

void GridModel::check(std::int32_t r, std::int32_t c) const
{
    if (r < 0 || r >= m_rows || c < 0 || c >= m_cols)
        outside();
}

std::string GridModel::text(std::int32_t r, std::int32_t c) const
{
    check(r, c);
    return std::string(view(m_cells[at(r, c)]));
}

void GridModel::setText(std::int32_t r, std::int32_t c, std::string text)
{
    check(r, c);
    store(at(r, c), text);
}

void GridModel::store(std::size_t i, std::string_view text)
{
    Cell& cell = m_cells[i];
    m_garbage += cell.size;
    // The cell is cleared before any pack, so pack does not copy the text being replaced.
    cell = {};
    if (text.empty())
        return;
    constexpr std::size_t kMaxText = std::numeric_limits<std::uint32_t>::max();
    // Throws only when even a full pack could not make room, that is, when the live bytes
    // (m_text.size() - m_garbage) plus the new text would pass the 32-bit limit.
    if (text.size() > kMaxText - m_text.size() + m_garbage)
        throw std::length_error("The table's texts are too large");
    // Packs when appending would push offsets past 32 bits, or when garbage exceeds 1 MiB and also
    // half the buffer. For example, 3 MiB of text with 2 MiB garbage packs, but 3 MiB with exactly
    // 1 MiB does not.
    if (m_text.size() + text.size() > kMaxText
        || (m_garbage > (std::size_t{1} << 20) && m_garbage > m_text.size() / 2))
        pack();
    cell = {static_cast<std::uint32_t>(m_text.size()), static_cast<std::uint32_t>(text.size())};
    m_text.append(text);
}

void GridModel::pack()
{
    std::string packed;
    packed.reserve(m_text.size() - m_garbage);
    // Cells are copied in index order; an empty cell gets the current end offset with size 0.
    for (Cell& cell : m_cells) {
        const std::string_view t = view(cell);
        cell.offset = static_cast<std::uint32_t>(packed.size());
        packed.append(t);
    }
    m_text = std::move(packed);
    m_garbage = 0;
}

void GridModel::reset(std::int32_t rows, std::int32_t cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    m_cells.assign(static_cast<std::size_t>(rows) * cols, Cell{});
    m_text.clear();
    m_garbage = 0;
    // Existing column widths are kept; only new columns get the default.
    m_widths.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
    m_keys.assign(static_cast<std::size_t>(rows), 0);
    m_rows = rows;
    m_cols = cols;
    keepCurrentInside();
}

std::int32_t GridModel::rowKey(std::int32_t r) const
{
    check(r, 0);
    return m_keys[static_cast<std::size_t>(r)];
}

void GridModel::setRowKey(std::int32_t r, std::int32_t key)
{
    check(r, 0);
    m_keys[static_cast<std::size_t>(r)] = key;
}

void GridModel::insertRow(std::int32_t r)
{
    if (r < 0 || r > m_rows)
        outside();
    // Inserting at r == Rows() appends; the current cell and the selection are not moved.
    m_cells.insert(m_cells.begin() + static_cast<std::ptrdiff_t>(at(r, 0)),
                   static_cast<std::size_t>(m_cols), Cell{});
    m_keys.insert(m_keys.begin() + r, 0);
    ++m_rows;
}

void GridModel::removeRow(std::int32_t r)
{
    check(r, 0);
    const auto first = m_cells.begin() + static_cast<std::ptrdiff_t>(at(r, 0));
    for (auto cell = first; cell != first + m_cols; ++cell)
        m_garbage += cell->size;
    m_cells.erase(first, first + m_cols);
    m_keys.erase(m_keys.begin() + r);
    --m_rows;
    // Only the row indices are clamped; removing a row leaves the columns alone.
    m_row = std::min(m_row, std::max(m_rows - 1, 0));
    m_rowSel = std::min(m_rowSel, std::max(m_rows - 1, 0));
}

std::int32_t GridModel::colWidth(std::int32_t c) const
{
    check(0, c);
    return m_widths[static_cast<std::size_t>(c)];
}

void GridModel::setColWidth(std::int32_t c, std::int32_t twips)
{
    if (c < 0 || c >= m_cols)
        outside();
    m_widths[static_cast<std::size_t>(c)] = twips;
}

void GridModel::setCurrent(std::int32_t r, std::int32_t c)
{
    check(r, c);
    m_row = m_rowSel = r;
    m_col = m_colSel = c;
}

void GridModel::setFarCorner(std::int32_t r, std::int32_t c)
{
    check(r, c);
    m_rowSel = r;
    m_colSel = c;
}

GridModel::Range GridModel::selection() const
{
    // Normalizes the two corners, since the far corner can lie above or to the left of the current
    // cell.
    return {std::min(m_row, m_rowSel), std::min(m_col, m_colSel), std::max(m_row, m_rowSel),
            std::max(m_col, m_colSel)};
}

std::string GridModel::clip() const
{
    if (m_rows == 0 || m_cols == 0)
        return {};
    const Range s = selection();
    std::string out;
    // Cells are joined by TAB and rows by CR, with no trailing separator, so a 2 x 2 block gives
    // "a\tb\rc\td".
    for (std::int32_t r = s.top; r <= s.bottom; ++r) {
        if (r > s.top)
            out += kRowSep;
        for (std::int32_t c = s.left; c <= s.right; ++c) {
            if (c > s.left)
                out += kCellSep;
            out += view(m_cells[at(r, c)]);
        }
    }
    return out;
}

void GridModel::setClip(std::string_view text)
{
    if (m_rows == 0 || m_cols == 0)
        return;
    const Range s = selection();
    std::int32_t r = s.top;
    std::int32_t c = s.left;
    std::string cell;
    const auto put = [&] {
        // Text beyond the selection's right or bottom edge is dropped; cells of the selection that
        // the text does not reach keep their text.
        if (r <= s.bottom && c <= s.right)
            store(at(r, c), cell);
        cell.clear();
    };
    for (const char ch : text) {
        if (ch == kCellSep) {
            put();
            ++c;
        } else if (ch == kRowSep) {
            put();
            ++r;
            c = s.left;
        } else {
            cell += ch;
        }
    }
    // A trailing CR has already stored its last cell, so no extra put is needed. "a\tb\rc" pasted
    // into a 2 x 2 selection sets three cells and leaves the bottom-right cell unchanged.
    if (!text.empty() && text.back() != kRowSep)
        put();
}

} // namespace tables
