// Rows of the 1-based tables by number. Row 0 of every table is the blank row
// that a link value 0 ("none") reads. A number outside a table is a fault of
// the program, not of the user's data: row() throws std::logic_error for it.
// Link values read from the tables go through lineOrNone first, so that a
// stale or damaged link reads as "none" and cannot send a walk outside them.
#pragma once

#include "model/tables.h"

#include <cstddef>
#include <cstdint>

namespace model {

// Throws the std::logic_error of a row outside a table (kept out of line so
// that row() stays small enough to inline in the engines' loops).
[[noreturn]] void rowOutside(std::int32_t i, std::size_t rows);

// Row i of a table (Lines, OuterLines, Links, Calc, Path, Sheets, DiaTab ...).
template <typename Table> auto& row(Table& table, std::int32_t i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= table.size()) [[unlikely]]
        rowOutside(i, table.size());
    return table[static_cast<std::size_t>(i)];
}

// Whether i names a line 1..nL that Lines, Links and Calc all hold.
inline bool isLine(const Tables& t, std::int32_t i)
{
    const auto n = static_cast<std::size_t>(i);
    return i > 0 && i <= t.nL && n < t.Lines.size() && n < t.Links.size() && n < t.Calc.size();
}

// A link value as a line number: the value when it names a line, else 0.
inline std::int32_t lineOrNone(const Tables& t, std::int32_t link)
{
    return isLine(t, link) ? link : 0;
}

// nL limited to the rows of Lines; Links and Calc grown to rows 0..nL at least
// (new rows empty). The number of lines a walk over the network may visit.
std::int32_t linesInUse(Tables& t);

// The number of diameter-table rows in use, limited to the table's size.
std::int32_t diaRowsInUse(const Tables& t);

// First row 1..nDia, in table order, whose diameter is not below diaMm (mm);
// 0 ("none": the sentinel row) when no row qualifies or nDia is below 1. The
// table is not assumed sorted.
std::int32_t finddia(const Tables& t, double diaMm);

} // namespace model
