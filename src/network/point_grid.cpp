#include "network/point_grid.h"

#include <algorithm>

namespace network {

namespace {

// Cell width: wider than the meeting tolerance with room for rounding, so two
// points that meet lie in the same or in neighbouring cells.
constexpr double kCell = 0.25;
// Reach of a query: the tolerance and a margin for the single-precision test.
constexpr double kReach = 0.1 + 1e-6;
// Beyond this a cell number would not fit; such points are kept aside.
constexpr double kFar = 1e15;

bool indexable(double v) { return std::isfinite(v) && std::abs(v) <= kFar; }

// The cell of a finite value, values beyond the grid taken at its border.
std::int64_t cellOf(double v)
{
    return static_cast<std::int64_t>(std::floor(std::clamp(v, -kFar, kFar) / kCell));
}

} // namespace

void PointGrid::build(std::int32_t count,
                      const std::function<std::pair<double, double>(std::int32_t)>& pointOf)
{
    m_cells.clear();
    m_ids.clear();
    m_stray.clear();
    struct Entry {
        Cell cell;
        std::int32_t id;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (std::int32_t id = 1; id <= count; ++id) {
        const auto [x, y] = pointOf(id);
        // Points that are not finite meet nothing and are left out.
        if (indexable(x) && indexable(y))
            entries.push_back({Cell{cellOf(x), cellOf(y)}, id});
        else if (std::isfinite(x) && std::isfinite(y))
            m_stray.push_back(id);
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.cell.cx != b.cell.cx ? a.cell.cx < b.cell.cx
               : a.cell.cy != b.cell.cy ? a.cell.cy < b.cell.cy
                                        : a.id < b.id;
    });
    m_ids.reserve(entries.size());
    m_cells.reserve(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (k == 0 || !(entries[k].cell == entries[k - 1].cell))
            m_cells[entries[k].cell] = Range{static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(k)};
        m_cells[entries[k].cell].end = static_cast<std::uint32_t>(k + 1);
        m_ids.push_back(entries[k].id);
    }
}

void PointGrid::near(double x, double y, std::vector<std::int32_t>& ids) const
{
    ids.insert(ids.end(), m_stray.begin(), m_stray.end());
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const std::int64_t x0 = cellOf(x - kReach);
    const std::int64_t x1 = cellOf(x + kReach);
    const std::int64_t y0 = cellOf(y - kReach);
    const std::int64_t y1 = cellOf(y + kReach);
    for (std::int64_t cx = x0; cx <= x1; ++cx) {
        for (std::int64_t cy = y0; cy <= y1; ++cy) {
            const auto it = m_cells.find(Cell{cx, cy});
            if (it == m_cells.end())
                continue;
            ids.insert(ids.end(), m_ids.begin() + it->second.begin, m_ids.begin() + it->second.end);
        }
    }
}

} // namespace network
