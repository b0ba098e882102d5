// Spatial index of the drawing's entities: each entity's id with its box.
// Window queries answer the ids whose boxes touch a box, in ascending id
// order (ids are given in creation order, so this is the selection order).
//
// It is a few packed R-trees (sort-tile-recursive, 16 entries a node), each
// over a run of the entries in the order they came, the runs halving in size
// from the oldest to the newest, plus a list of at most 256 entries added or
// changed since, which every query scans. When that list is full it is built
// into a tree together with the newest runs no larger than it (as a binary
// counter carries), so each entry is built into a tree about log2(n / 256)
// times and a query visits at most as many trees. The entries of a run are
// themselves the leaves of its tree, put in tree order when it is built, so
// a box is kept once; an id table finds an entry by its id. Removing only
// marks an entry; once dead entries pass a quarter of all, everything is
// built into one tree again. An entity costs about 60 bytes. A build of
// 100,000 entries takes a few milliseconds and a query around one line a
// few microseconds.
#pragma once

#include "platform/cad/geometry/id_table.h"
#include "platform/cad/geometry/shapes.h"

#include <cstdint>
#include <vector>

namespace cad::geom {

class SpatialIndex {
public:
    using Id = std::uint32_t;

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
        std::uint32_t first = 0; // first child in the level below (or entry)
        std::uint32_t count = 0;
    };

    // A packed R-tree over the entries [from, to): those with a box first, in
    // tree order, then those without one.
    struct Run {
        std::size_t from = 0;
        std::size_t to = 0;
        std::vector<std::vector<Node>> levels; // levels[0] over entries; back() is the root level
    };

    void rebuildIfStale() const;
    void rebuild() const;
    void buildRun(Run& run) const;
    void search(const Run& run, std::size_t level, const Node& node, const Box& window,
                std::vector<Id>& out) const;
    void forgetBox(const Box& box) const;

    // The trees are a cache over m_entries, built by the const queries, which
    // reorder and compact the entries they build.
    mutable std::vector<Entry> m_entries;
    mutable IdTable m_slot;            // live id -> its entry
    mutable std::vector<Run> m_runs;   // oldest first; together over [0, m_indexed)
    mutable std::size_t m_indexed = 0; // entries [0, m_indexed) are in the trees
    mutable std::size_t m_dead = 0;    // dead entries
    mutable Box m_bounds;              // of the live entries while m_boundsKnown
    mutable bool m_boundsKnown = true;
};

} // namespace cad::geom
