/*
 * Holds the out-of-line throw of row() and the bounds that keep walks inside the tables: the line
 * and diameter counts are clamped to the rows present, and finddia scans the diameter table.
 */
#include "model/rows.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace model {

void rowOutside(std::int32_t i, std::size_t rows)
{
    throw std::logic_error("row " + std::to_string(i) + " of a table of " + std::to_string(rows)
                           + " rows");
}

std::int32_t linesInUse(Tables& t)
{
    const auto rows = static_cast<std::int32_t>(t.Lines.size()) - 1;
    // Example: Lines with 6 rows (0..5) and nL 9 gives 5; nL -2 gives 0; an empty Lines gives rows
    // -1, raised to 0.
    const std::int32_t nL = std::clamp(t.nL, 0, std::max(rows, 0));
    const auto need = static_cast<std::size_t>(nL) + 1;
    // Links and Calc only grow here, never shrink, so rows beyond nL keep their contents.
    if (t.Links.size() < need)
        t.Links.resize(need);
    if (t.Calc.size() < need)
        t.Calc.resize(need);
    return nL;
}

std::int32_t diaRowsInUse(const Tables& t) { return std::clamp(t.nDia, 0, kMaxDia); }

std::int32_t finddia(const Tables& t, double diaMm)
{
    const std::int32_t n = diaRowsInUse(t);
    // Row 0, the blank row, is skipped; the scan stops at the first fit, so the result depends on
    // row order.
    for (std::int32_t k = 1; k <= n; ++k)
        if (static_cast<double>(t.DiaTab[static_cast<std::size_t>(k)].Dia) >= diaMm)
            return k;
    return 0;
}

} // namespace model
