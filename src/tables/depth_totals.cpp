/*
 * Fills the depth-length accumulators of the diameter rows from the sewer lines. depthTotals
 * clears the rows, then sorts each line by its status letters and its diameter row. Lines of new
 * pipe go to addBands, which splits the design::depthband result into per-band length sums and
 * length x depth sums.
 */
#include "tables/depth_totals.h"

#include "design/depth_bands.h"
#include "model/rows.h"
#include "model/status_text.h"

#include <algorithm>

namespace tables {

namespace {

// Adds the bands of a new line of `row`.
void addBands(model::DiaRow& row, const design::DepthBands& b)
{
    const double base = row.BaseDepth;
    const double shallow = b.shallow;
    double deep = b.deep;
    // Walks from the deepest band upward; each piece runs from the previous lower limit (at first
    // Dmax) to this band's lower limit base + m. With base 1, shallow 1.5, Dmax 3.2 and pipe in
    // bands 3, 2 and 1, the means are 3.1, 2.5 and 1.75.
    for (int m = 6; m >= 0; --m) {
        const auto j = static_cast<std::size_t>(m + 1);
        if (!(b.band[j] > 0.0))
            continue;
        const double lower = base + m;
        const double mean = shallow <= lower ? (deep + lower) / 2.0 : (deep + shallow) / 2.0;
        row.LenDp[model::kDepthSum + j] += static_cast<float>(b.band[j] * mean);
        deep = lower;
    }
    if (b.band[0] > 0.0)
        row.LenDp[model::kDepthSum] += static_cast<float>(b.band[0] * (deep + shallow) / 2.0);
    for (std::size_t j = 0; j < b.band.size(); ++j)
        row.LenDp[j] += static_cast<float>(b.band[j]);
}

} // namespace

std::int32_t depthTotals(model::Tables& t)
{
    const std::int32_t rows = model::diaRowsInUse(t);
    for (std::int32_t r = 1; r <= rows; ++r)
        model::row(t.DiaTab, r).LenDp.fill(0.0F);
    std::int32_t highest = std::min(rows, 1);
    const std::int32_t n = model::linesInUse(t);
    for (std::int32_t i = 1; i <= n; ++i) {
        model::SewerLine& ln = model::row(t.Lines, i);
        // Stored back upper cased before the letter tests read it.
        ln.Status = model::upperStatus(ln.Status.str());
        const std::string& status = ln.Status.str();
        const bool existing = model::hasLetter(status, 'E');
        const bool left = model::hasLetter(status, 'F');
        // A line without a diameter has no pipe; its inverts, never set,
        // would put the smallest pipe at the depth of the ground level.
        if (!(ln.Dia > 0.0F))
            continue;
        const std::int32_t k = model::finddia(t, ln.Dia);
        if (k == 0)
            continue;
        model::DiaRow& row = model::row(t.DiaTab, k);
        if (!left)
            highest = std::max(highest, k);
        // A line flagged both "E" and "F" still adds to the existing length but not to the total.
        if (!existing && !left)
            addBands(row, design::depthband(t, i));
        else if (existing)
            row.LenDp[model::kLenExist] += ln.Length;
        if (!left)
            row.LenDp[model::kLenTotal] += ln.Length;
    }
    return highest;
}

} // namespace tables
