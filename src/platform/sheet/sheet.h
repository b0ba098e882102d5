// One sheet of a workbook: its name and its cells by row and column (both
// from 1), stored sparsely row by row. The cells of a sheet read from a file
// are parsed when first asked for; a sheet that is cleared or written is
// written anew when the workbook is saved, every other sheet is copied as it
// was in the file.
#pragma once

#include "platform/sheet/cell.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

// The rows and columns in use: the last row and the last column holding a
// cell; 0, 0 for a sheet without cells.
struct UsedRange {
    std::int32_t rows = 0;
    std::int32_t columns = 0;
};

class Sheet {
public:
    explicit Sheet(std::string name);

    const std::string& name() const { return m_name; }

    // The cell at (row, column); an empty cell where none is stored. Throws
    // sheet::Error when the sheet's cells cannot be read from the file.
    [[nodiscard]] Cell cell(std::int32_t row, std::int32_t column) const;
    // Stores a cell (an empty one removes it). Rows and columns from 1.
    void set(std::int32_t row, std::int32_t column, const Cell& value);
    // Removes every cell, its contents and its formats: the sheet is written
    // anew, without the column widths, merged cells, comments or other
    // formats of the file.
    void clear();
    [[nodiscard]] UsedRange usedRange() const;

    // Every stored cell in row order, columns in order within a row.
    void
    forEach(const std::function<void(std::int32_t row, std::int32_t column, const Cell&)>& f) const;

    // Whether the sheet was cleared or written since it was read.
    bool changed() const { return m_changed; }
    // The parse of the sheet's cells, run once at the first read (set by the
    // workbook for a sheet of a file).
    void setLoader(std::function<void(Sheet&)> load) { m_load = std::move(load); }

private:
    // 8 bytes: a sheet of 100,000 rows holds millions. A number held at
    // single precision is kept in the slot; any other in m_numbers.
    struct Slot {
        std::uint16_t column = 0; // up to kMaxColumn
        CellKind kind = CellKind::Empty;
        bool single : 1 = false;
        bool inFloat : 1 = false; // the number is `value`'s float, else m_numbers[value]
        // A text: its index in m_textAt; a number: as inFloat says.
        std::uint32_t value = 0;
    };
    static_assert(sizeof(Slot) == 8);
    struct Row {
        std::int32_t row = 0;
        std::vector<Slot> slots; // by column
    };

    void load() const;
    Slot& slot(std::int32_t row, std::int32_t column);
    std::uint32_t addText(std::string_view text);
    // The slot's number; sets it.
    double numberOf(const Slot& s) const;
    void setNumber(Slot& s, double number);
    std::string_view textOf(std::uint32_t text) const;

    std::string m_name;
    mutable std::function<void(Sheet&)> m_load;
    std::vector<Row> m_rows; // by row
    // The texts of the cells, one after the other in blocks (a text longer
    // than a block has one of its own): a sheet of 100,000 rows holds
    // hundreds of thousands of names, most of them too long for a string's
    // own room.
    struct TextAt {
        std::uint32_t block = 0;
        std::uint32_t at = 0;
        std::uint32_t size = 0;
    };
    static constexpr std::size_t kTextBlock = 65536;
    std::vector<TextAt> m_textAt;
    std::vector<double> m_numbers;
    std::vector<std::unique_ptr<char[]>> m_textBlocks;
    std::size_t m_textRoom = 0; // of the last block
    std::size_t m_textUsed = 0; // of it
    bool m_changed = false;
};

} // namespace sheet
