#include "platform/cad/geometry/spatial_index.h"

#include "platform/cad/geometry/box.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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
template <typename It> void strSort(It first, It last)
{
    using T = typename std::iterator_traits<It>::value_type;
    const auto byX = [](const T& a, const T& b) { return centerX(a.box) < centerX(b.box); };
    const auto byY = [](const T& a, const T& b) { return centerY(a.box) < centerY(b.box); };
    std::sort(first, last, byX);
    const auto size = static_cast<std::size_t>(last - first);
    const std::size_t nodes = (size + kNodeSize - 1) / kNodeSize;
    const auto slices = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(nodes))));
    const std::size_t perSlice = slices * kNodeSize;
    for (std::size_t at = 0; at < size; at += perSlice)
        std::sort(first + static_cast<std::ptrdiff_t>(at),
                  first + static_cast<std::ptrdiff_t>(std::min(size, at + perSlice)), byY);
}

// Nodes over the items [first, last) of a level, kNodeSize each; a node's
// first child is counted from `base`.
template <typename NodeT, typename It>
std::vector<NodeT> groupInto(It first, It last, std::size_t base)
{
    std::vector<NodeT> nodes;
    const auto size = static_cast<std::size_t>(last - first);
    for (std::size_t at = 0; at < size; at += kNodeSize) {
        NodeT node;
        node.first = static_cast<std::uint32_t>(base + at);
        node.count = static_cast<std::uint32_t>(std::min(kNodeSize, size - at));
        for (std::size_t k = at; k < at + node.count; ++k)
            include(node.box, first[static_cast<std::ptrdiff_t>(k)].box);
        nodes.push_back(node);
    }
    return nodes;
}

} // namespace

void SpatialIndex::forgetBox(const Box& box) const
{
    // The bounds hold unless the box reached one of their sides.
    if (m_boundsKnown && !isEmpty(box)
        && (box.minX <= m_bounds.minX || box.minY <= m_bounds.minY || box.maxX >= m_bounds.maxX
            || box.maxY >= m_bounds.maxY))
        m_boundsKnown = false;
}

void SpatialIndex::insert(Id id, const Box& box)
{
    const std::uint32_t at = m_slot.find(id);
    if (at != IdTable::kNone) {
        Entry& entry = m_entries[at];
        if (at >= m_indexed) {
            forgetBox(entry.box);
            entry.box = box;
            if (m_boundsKnown)
                include(m_bounds, box);
            return;
        }
        // A change that keeps the box (a layer, data, a line turned end for
        // end) leaves the trees as they are.
        if (sameBox(entry.box, box))
            return;
        entry.alive = false;
        ++m_dead;
        forgetBox(entry.box);
    }
    // A command that erases its earlier output and makes it anew leaves a
    // dead entry for each entity it replaced: they go before the entries
    // would move to twice the room.
    if (m_entries.size() == m_entries.capacity() && m_dead > m_entries.size() / 4)
        rebuild();
    m_slot.set(id, static_cast<std::uint32_t>(m_entries.size()));
    m_entries.push_back({box, id, true});
    if (m_boundsKnown)
        include(m_bounds, box);
}

void SpatialIndex::remove(Id id)
{
    const std::uint32_t at = m_slot.find(id);
    if (at == IdTable::kNone)
        return;
    m_entries[at].alive = false;
    ++m_dead;
    forgetBox(m_entries[at].box);
    m_slot.erase(id);
}

void SpatialIndex::clear()
{
    std::vector<Entry>().swap(m_entries);
    m_slot.clear();
    m_runs.clear();
    m_indexed = 0;
    m_dead = 0;
    m_bounds = Box{};
    m_boundsKnown = true;
}

bool SpatialIndex::contains(Id id) const { return m_slot.find(id) != IdTable::kNone; }

std::size_t SpatialIndex::size() const { return m_slot.size(); }

Box SpatialIndex::boxOf(Id id) const
{
    const std::uint32_t at = m_slot.find(id);
    return at == IdTable::kNone ? Box{} : m_entries[at].box;
}

void SpatialIndex::rebuildIfStale() const
{
    if (m_dead > 0 && m_dead > m_entries.size() / 4) {
        rebuild();
        return;
    }
    if (m_entries.size() - m_indexed <= kPendingBase)
        return;
    // The list joins the newest runs that are no larger than it.
    Run run;
    run.from = m_indexed;
    run.to = m_entries.size();
    while (!m_runs.empty() && m_runs.back().to - m_runs.back().from <= run.to - run.from) {
        run.from = m_runs.back().from;
        m_runs.pop_back();
    }
    buildRun(run);
    m_runs.push_back(std::move(run));
}

void SpatialIndex::rebuild() const
{
    m_runs.clear();
    Run run;
    buildRun(run);
    m_runs.push_back(std::move(run));
}

void SpatialIndex::buildRun(Run& run) const
{
    // The run takes every entry from its start: the dead ones go, those with
    // a box are put in tree order ahead of those without, and the id table
    // follows them to their new places.
    const auto first = m_entries.begin() + static_cast<std::ptrdiff_t>(run.from);
    const auto live =
        std::remove_if(first, m_entries.end(), [](const Entry& e) { return !e.alive; });
    m_dead -= static_cast<std::size_t>(m_entries.end() - live);
    m_entries.erase(live, m_entries.end());
    const auto boxed =
        std::partition(first, m_entries.end(), [](const Entry& e) { return !isEmpty(e.box); });
    strSort(first, boxed);
    run.to = m_entries.size();
    m_indexed = run.to;
    for (std::size_t k = run.from; k < run.to; ++k)
        m_slot.set(m_entries[k].id, static_cast<std::uint32_t>(k));
    run.levels.clear();
    if (boxed == first)
        return;
    run.levels.push_back(groupInto<Node>(first, boxed, run.from));
    while (run.levels.back().size() > 1) {
        std::vector<Node>& below = run.levels.back();
        strSort(below.begin(), below.end());
        run.levels.push_back(groupInto<Node>(below.begin(), below.end(), 0));
    }
}

void SpatialIndex::search(const Run& run, std::size_t level, const Node& node, const Box& window,
                          std::vector<Id>& out) const
{
    if (level == 0) {
        for (std::uint32_t k = node.first; k < node.first + node.count; ++k) {
            const Entry& entry = m_entries[k];
            if (overlaps(entry.box, window) && entry.alive)
                out.push_back(entry.id);
        }
        return;
    }
    const auto& below = run.levels[level - 1];
    for (std::uint32_t k = node.first; k < node.first + node.count; ++k)
        if (overlaps(below[k].box, window))
            search(run, level - 1, below[k], window, out);
}

std::vector<SpatialIndex::Id> SpatialIndex::query(const Box& window) const
{
    rebuildIfStale();
    std::vector<Id> out;
    if (isEmpty(window))
        return out;
    for (const Run& run : m_runs)
        if (!run.levels.empty())
            for (const Node& root : run.levels.back())
                if (overlaps(root.box, window))
                    search(run, run.levels.size() - 1, root, window, out);
    for (std::size_t k = m_indexed; k < m_entries.size(); ++k)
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
    std::sort(out.begin(), out.end());
    return out;
}

Box SpatialIndex::bounds() const
{
    if (!m_boundsKnown) {
        m_bounds = Box{};
        for (const Entry& e : m_entries)
            if (e.alive)
                include(m_bounds, e.box);
        m_boundsKnown = true;
    }
    return m_bounds;
}

} // namespace cad::geom
