#include "platform/cad/geometry/spatial_index.h"

#include "platform/cad/geometry/box.h"

#include <algorithm>
#include <cmath>

namespace cad::geom {

namespace {

constexpr std::size_t kNodeSize = 16;
constexpr std::size_t kPendingBase = 256;

bool sameBox(const Box& a, const Box& b)
{
    return a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY;
}

double centerX(const Box& b) { return b.minX / 2.0 + b.maxX / 2.0; }
double centerY(const Box& b) { return b.minY / 2.0 + b.maxY / 2.0; }

// Sort-tile-recursive order: vertical slices by x centre, each slice by y
// centre, so that runs of kNodeSize items lie close together.
template <typename T> void strSort(std::vector<T>& items)
{
    const auto byX = [](const T& a, const T& b) { return centerX(a.box) < centerX(b.box); };
    const auto byY = [](const T& a, const T& b) { return centerY(a.box) < centerY(b.box); };
    std::sort(items.begin(), items.end(), byX);
    const std::size_t nodes = (items.size() + kNodeSize - 1) / kNodeSize;
    const auto slices = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(nodes))));
    const std::size_t perSlice = slices * kNodeSize;
    for (std::size_t at = 0; at < items.size(); at += perSlice) {
        const auto end =
            items.begin() + static_cast<std::ptrdiff_t>(std::min(items.size(), at + perSlice));
        std::sort(items.begin() + static_cast<std::ptrdiff_t>(at), end, byY);
    }
}

template <typename T, typename NodeT> std::vector<NodeT> groupInto(const std::vector<T>& items)
{
    std::vector<NodeT> nodes;
    for (std::size_t at = 0; at < items.size(); at += kNodeSize) {
        NodeT node;
        node.first = static_cast<std::uint32_t>(at);
        node.count = static_cast<std::uint32_t>(std::min(kNodeSize, items.size() - at));
        for (std::size_t k = at; k < at + node.count; ++k)
            include(node.box, items[k].box);
        nodes.push_back(node);
    }
    return nodes;
}

} // namespace

void SpatialIndex::insert(Id id, const Box& box)
{
    const auto it = m_slot.find(id);
    if (it != m_slot.end()) {
        Entry& entry = m_entries[it->second];
        if (it->second >= m_built) {
            entry.box = box;
            return;
        }
        // A change that keeps the box (a layer, data, a line turned end for
        // end) leaves the tree as it is.
        if (sameBox(entry.box, box))
            return;
        entry.alive = false;
        ++m_dead;
    }
    m_slot[id] = static_cast<std::uint32_t>(m_entries.size());
    m_entries.push_back({box, id, true});
}

void SpatialIndex::remove(Id id)
{
    const auto it = m_slot.find(id);
    if (it == m_slot.end())
        return;
    m_entries[it->second].alive = false;
    if (it->second < m_built)
        ++m_dead;
    m_slot.erase(it);
}

void SpatialIndex::clear()
{
    m_entries.clear();
    m_slot.clear();
    m_leaves.clear();
    m_levels.clear();
    m_built = 0;
    m_dead = 0;
}

bool SpatialIndex::contains(Id id) const { return m_slot.count(id) > 0; }

std::size_t SpatialIndex::size() const { return m_slot.size(); }

Box SpatialIndex::boxOf(Id id) const
{
    const auto it = m_slot.find(id);
    return it == m_slot.end() ? Box{} : m_entries[it->second].box;
}

void SpatialIndex::rebuildIfStale() const
{
    const std::size_t pending = m_entries.size() - m_built;
    if (pending > kPendingBase + m_built / 8 || (m_dead > 0 && m_dead > m_built / 4))
        rebuild();
}

void SpatialIndex::rebuild() const
{
    std::erase_if(m_entries, [](const Entry& e) { return !e.alive; });
    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry& a, const Entry& b) { return a.id < b.id; });
    m_slot.clear();
    m_slot.reserve(m_entries.size());
    m_leaves.clear();
    for (std::size_t k = 0; k < m_entries.size(); ++k) {
        m_slot[m_entries[k].id] = static_cast<std::uint32_t>(k);
        if (!isEmpty(m_entries[k].box))
            m_leaves.push_back({m_entries[k].box, static_cast<std::uint32_t>(k)});
    }
    m_built = m_entries.size();
    m_dead = 0;
    m_levels.clear();
    if (m_leaves.empty())
        return;
    strSort(m_leaves);
    m_levels.push_back(groupInto<LeafItem, Node>(m_leaves));
    while (m_levels.back().size() > 1) {
        strSort(m_levels.back());
        m_levels.push_back(groupInto<Node, Node>(m_levels.back()));
    }
}

void SpatialIndex::search(std::size_t level, const Node& node, const Box& window,
                          std::vector<Id>& out) const
{
    if (level == 0) {
        for (std::uint32_t k = node.first; k < node.first + node.count; ++k) {
            const LeafItem& item = m_leaves[k];
            if (overlaps(item.box, window) && m_entries[item.entry].alive)
                out.push_back(m_entries[item.entry].id);
        }
        return;
    }
    const auto& below = m_levels[level - 1];
    for (std::uint32_t k = node.first; k < node.first + node.count; ++k)
        if (overlaps(below[k].box, window))
            search(level - 1, below[k], window, out);
}

std::vector<SpatialIndex::Id> SpatialIndex::query(const Box& window) const
{
    rebuildIfStale();
    std::vector<Id> out;
    if (isEmpty(window))
        return out;
    if (!m_levels.empty())
        for (const Node& root : m_levels.back())
            if (overlaps(root.box, window))
                search(m_levels.size() - 1, root, window, out);
    for (std::size_t k = m_built; k < m_entries.size(); ++k)
        if (m_entries[k].alive && overlaps(m_entries[k].box, window))
            out.push_back(m_entries[k].id);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<SpatialIndex::Id> SpatialIndex::ids() const
{
    std::vector<Id> out;
    out.reserve(m_slot.size());
    for (const Entry& e : m_entries)
        if (e.alive)
            out.push_back(e.id);
    if (!std::is_sorted(out.begin(), out.end()))
        std::sort(out.begin(), out.end());
    return out;
}

Box SpatialIndex::bounds() const
{
    Box box;
    for (const Entry& e : m_entries)
        if (e.alive)
            include(box, e.box);
    return box;
}

} // namespace cad::geom
