#include "network/point_grid.h"

#include <algorithm>

namespace network {

namespace {

// Cell width, and the cells' offset that puts whole and half coordinates
// (the usual ones of drawn manholes) in the middle of a cell: the tolerance
// square of such a point (0.2 wide) lies in one cell, of any point in at most
// four.
constexpr double kCell = 1.0;
constexpr double kOffset = 0.5;
// Half the tolerance square: the tolerance and a margin for the
// single-precision test.
constexpr double kReach = 0.1 + 1e-6;
// Beyond this a cell number would not fit; such points are kept aside.
constexpr double kFar = 1e15;

bool indexable(double v) { return std::isfinite(v) && std::abs(v) <= kFar; }

std::int64_t cellOf(double v)
{
    return static_cast<std::int64_t>(std::floor((std::clamp(v, -kFar, kFar) + kOffset) / kCell));
}

// Both cell numbers mixed through every bit (splitmix64 finaliser): the
// cells of a drawing lie on regular spacings that weaker mixes pile up.
std::uint64_t mix(std::int64_t cx, std::int64_t cy)
{
    std::uint64_t h =
        static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(cy);
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
    return h ^ (h >> 31);
}

struct Entry {
    std::int64_t cx;
    std::int64_t cy;
    std::int32_t id;
};

} // namespace

bool PointGrid::build(std::int32_t count,
                      const std::function<std::pair<double, double>(std::int32_t)>& pointOf,
                      const std::function<bool()>& stopped)
{
    m_slots.clear();
    m_ids.clear();
    m_stray.clear();
    // Asked once per this many points of each pass.
    constexpr std::size_t kAskEvery = 4096;
    const auto stops = [&stopped](std::size_t k) {
        return k % kAskEvery == 0 && stopped && stopped();
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(std::max(count, 0)) * 2);
    for (std::int32_t id = 1; id <= count; ++id) {
        if (stops(static_cast<std::size_t>(id)))
            return stoppedEmpty();
        const auto [x, y] = pointOf(id);
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        if (!indexable(x) || !indexable(y)) {
            m_stray.push_back(id);
            continue;
        }
        const std::int64_t x0 = cellOf(x - kReach);
        const std::int64_t x1 = cellOf(x + kReach);
        const std::int64_t y0 = cellOf(y - kReach);
        const std::int64_t y1 = cellOf(y + kReach);
        for (std::int64_t cx = x0; cx <= x1; ++cx)
            for (std::int64_t cy = y0; cy <= y1; ++cy)
                entries.push_back({cx, cy, id});
    }

    // Cells counted in the table, then each cell's range of ids laid out
    // and filled: no sorting.
    std::size_t size = 16;
    while (size < entries.size() * 2)
        size *= 2;
    m_slots.assign(size, Slot{});
    std::vector<std::uint32_t> slotOf(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (stops(k + 1))
            return stoppedEmpty();
        const std::size_t s = slotFor(entries[k].cx, entries[k].cy);
        ++m_slots[s].end;
        slotOf[k] = static_cast<std::uint32_t>(s);
    }
    std::uint32_t next = 0;
    for (Slot& slot : m_slots) {
        const std::uint32_t count = slot.end;
        slot.begin = next;
        slot.end = next;
        next += count;
    }
    m_ids.resize(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k)
        m_ids[m_slots[slotOf[k]].end++] = entries[k].id;
    return true;
}

bool PointGrid::stoppedEmpty()
{
    m_slots.clear();
    m_ids.clear();
    m_stray.clear();
    return false;
}

std::size_t PointGrid::slotFor(std::int64_t cx, std::int64_t cy)
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t s = mix(cx, cy) & mask;; s = (s + 1) & mask) {
        Slot& slot = m_slots[s];
        if (slot.end == 0) {
            slot.cx = cx;
            slot.cy = cy;
            return s;
        }
        if (slot.cx == cx && slot.cy == cy)
            return s;
    }
}

const PointGrid::Slot* PointGrid::find(std::int64_t cx, std::int64_t cy) const
{
    if (m_slots.empty())
        return nullptr;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t s = mix(cx, cy) & mask;; s = (s + 1) & mask) {
        const Slot& slot = m_slots[s];
        if (slot.begin == slot.end)
            return nullptr;
        if (slot.cx == cx && slot.cy == cy)
            return &slot;
    }
}

void PointGrid::near(double x, double y, std::vector<std::int32_t>& ids) const
{
    ids.insert(ids.end(), m_stray.begin(), m_stray.end());
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    if (const Slot* slot = find(cellOf(x), cellOf(y)))
        ids.insert(ids.end(), m_ids.begin() + slot->begin, m_ids.begin() + slot->end);
}

} // namespace network
