#include "platform/cad/geometry/id_table.h"

#include <bit>

namespace cad::geom {

namespace {

constexpr std::size_t kFirstSize = 16;

} // namespace

std::size_t IdTable::home(std::uint32_t id) const
{
    // Fibonacci hashing: record ids come in runs of consecutive numbers,
    // which the multiplication spreads over the whole table.
    return static_cast<std::uint32_t>(id * 2654435769u) >> m_shift;
}

std::uint32_t IdTable::find(std::uint32_t id) const
{
    if (m_count == 0)
        return kNone;
    const std::size_t mask = m_pairs.size() - 1;
    for (std::size_t at = home(id);; at = (at + 1) & mask) {
        const Pair& p = m_pairs[at];
        if (p.position == kNone || p.id == id)
            return p.position;
    }
}

void IdTable::set(std::uint32_t id, std::uint32_t position)
{
    if ((m_count + 1) * 8 > m_pairs.size() * 7)
        grow();
    const std::size_t mask = m_pairs.size() - 1;
    for (std::size_t at = home(id);; at = (at + 1) & mask) {
        Pair& p = m_pairs[at];
        if (p.position == kNone) {
            p = {id, position};
            ++m_count;
            return;
        }
        if (p.id == id) {
            p.position = position;
            return;
        }
    }
}

void IdTable::erase(std::uint32_t id)
{
    if (m_count == 0)
        return;
    const std::size_t mask = m_pairs.size() - 1;
    std::size_t gap = home(id);
    for (;; gap = (gap + 1) & mask) {
        if (m_pairs[gap].position == kNone)
            return;
        if (m_pairs[gap].id == id)
            break;
    }
    // Each following pair of the cluster whose home is not between the gap
    // and itself moves into the gap, so that every pair stays reachable from
    // its home without passing a free pair.
    for (std::size_t at = (gap + 1) & mask; m_pairs[at].position != kNone; at = (at + 1) & mask) {
        const std::size_t h = home(m_pairs[at].id);
        const bool between = gap <= at ? (gap < h && h <= at) : (gap < h || h <= at);
        if (!between) {
            m_pairs[gap] = m_pairs[at];
            gap = at;
        }
    }
    m_pairs[gap] = Pair{};
    --m_count;
}

void IdTable::clear()
{
    m_pairs.clear();
    m_pairs.shrink_to_fit();
    m_count = 0;
    m_shift = 32;
}

void IdTable::grow()
{
    std::vector<Pair> old;
    old.swap(m_pairs);
    m_pairs.assign(old.empty() ? kFirstSize : old.size() * 2, Pair{});
    m_shift = 32 - static_cast<unsigned>(std::countr_zero(m_pairs.size()));
    m_count = 0;
    for (const Pair& p : old)
        if (p.position != kNone)
            set(p.id, p.position);
}

} // namespace cad::geom
