// Spatial index of the drawing's entities: each entity's id with its box.
// Window queries answer the ids whose boxes touch a box, in ascending id
// order (ids are given in creation order, so this is the selection order).
//
// It is a packed R-tree (sort-tile-recursive, 16 entries a node) over the
// entries as they were at its last build, plus a short list of entries added
// or changed since, which every query scans. Removing only marks an entry.
// The tree is rebuilt on the first query after the list outgrows 256 entries
// plus an eighth of the tree, or dead entries pass a quarter of it; a build
// of 100,000 entries takes a few milliseconds and a query around one line a
// few microseconds.
#pragma once

#include "platform/cad/geometry/shapes.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace cad::geom {

class SpatialIndex {
public:
    using Id = std::uint64_t;

    // Adds the entity, or gives it the new box when it is in already (its own
    // box again leaves it where it is). An empty box keeps the entity listed
    // (ids()) but no window finds it.
    void insert(Id id, const Box& box);
    // Removes the entity; an id not in the index is ignored.
    void remove(Id id);
    void clear();

    bool contains(Id id) const;
    std::size_t size() const;
    // The entity's box; an empty box for an id not in the index.
    Box boxOf(Id id) const;

    // Ids whose boxes share a point with the closed window, ascending.
    std::vector<Id> query(const Box& window) const;
    // Every id, ascending.
    std::vector<Id> ids() const;
    // Box of all entities (empty when none has a box).
    Box bounds() const;

private:
    struct Entry {
        Box box;
        Id id = 0;
        bool alive = true;
    };
    struct Node {
        Box box;
        std::uint32_t first = 0; // first child in the level below (or leaf item)
        std::uint32_t count = 0;
    };
    struct LeafItem {
        Box box;
        std::uint32_t entry = 0;
    };

    void rebuildIfStale() const;
    void rebuild() const;
    void search(std::size_t level, const Node& node, const Box& window, std::vector<Id>& out) const;

    // The tree is a cache over m_entries, rebuilt by the const queries.
    mutable std::vector<Entry> m_entries;
    mutable std::unordered_map<Id, std::uint32_t> m_slot;
    mutable std::vector<LeafItem> m_leaves;
    mutable std::vector<std::vector<Node>>
        m_levels;                    // m_levels[0] over leaves; back() is the root level
    mutable std::size_t m_built = 0; // entries [0, m_built) are in the tree
    mutable std::size_t m_dead = 0;  // dead entries among them
};

} // namespace cad::geom
