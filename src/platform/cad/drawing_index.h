// Spatial index of a document's spaces (model space and every layout's paper
// space): the box of each top-level entity, and its pieces once a selection
// or a paint asked for them (the extents alone keep no pieces; an insert of a
// large block never keeps them), kept current
// through the document's change notices. Each layer of each space has an index of its
// own, made at the first query that asks for it: a selection filtered by
// layer meets no other layer's entities (error markers drawn from one far
// point to each fault have boxes that cover much of the drawing), and what no
// query asks for (a profile drawn into paper space) costs no index. A notice
// only marks the entity; the index reads it again at the next query, so a
// command that changes many entities pays once, and a notice given just
// before a record changes is harmless. A change inside a block definition
// refreshes, at the next query, the inserts of that block and of the blocks
// that hold it.
#pragma once

#include "platform/cad/database.h"
#include "platform/cad/entity_geometry.h"
#include "platform/cad/geometry/spatial_index.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace cad {

class DrawingIndex final : public EntityObserver {
public:
    // Registers with the database for its change notices until destroyed.
    DrawingIndex(Database& db, const RegionMap& regions);
    ~DrawingIndex() override;
    DrawingIndex(const DrawingIndex&) = delete;
    DrawingIndex& operator=(const DrawingIndex&) = delete;

    void entityChanged(RecId id, Change change) override;

    // Whether container `block` is a space (model space or a layout's paper space).
    bool isSpace(std::uint32_t block);
    // Entities of every space whose boxes share a point with the window, ascending.
    std::vector<RecId> query(const geom::Box& window);
    // The same on one layer (interned, Rec::layer) of every space.
    std::vector<RecId> queryLayer(std::uint32_t layer, const geom::Box& window);
    // The same within one space.
    std::vector<RecId> query(std::uint32_t space, const geom::Box& window);
    // Box of the entities of one space (empty when none has a box).
    geom::Box bounds(std::uint32_t space);
    // Pieces of an entity of a space as last read (empty for any other
    // record); valid until the next call.
    const std::vector<Piece>& pieces(RecId id);
    // Box of those pieces (EntityGeometry::box for an entity not indexed).
    geom::Box box(RecId id);
    // The box of entity `id` of a space, just made by a maker that knows
    // its extents as its pieces give them (an outline of many vertices):
    // taken in place of reading the entity when the index next reads it,
    // unless it changed since (a colour or extended data aside).
    void knownBox(RecId id, const geom::Box& box);

private:
    void refresh();
    void mark(RecId id);
    // Takes an entity out of the index of the layer it left, or of any when
    // erased; whether it is to be placed in an index now.
    bool unplace(RecId id);
    // Places an indexed entity with its box.
    void place(RecId id, const geom::Box& box);
    // Reads the entities again (the list keeps those placed).
    void reindex(std::vector<RecId>& ids);
    bool built(std::uint32_t space, std::uint32_t layer) const;
    // Makes the index of one layer of a space, or of all its layers.
    void buildLayer(std::uint32_t space, std::uint32_t layer);
    void buildSpace(std::uint32_t space);
    const std::vector<std::uint32_t>& spaces();
    // Entities in the window of the indexes whose space and layer are wanted, ascending.
    template <typename Wanted> std::vector<RecId> collect(const geom::Box& window, Wanted wanted);
    static std::uint64_t key(std::uint32_t space, std::uint32_t layer)
    {
        return (static_cast<std::uint64_t>(space) << 32) | layer;
    }
    static std::uint32_t spaceOf(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
    static std::uint32_t layerOf(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

    Database& m_db;
    EntityGeometry m_geometry;
    std::unordered_map<std::uint64_t, geom::SpatialIndex> m_spaces; // by key(space, layer)
    // What the index holds of an entity: the layer whose index holds it and
    // where its pieces are kept once asked for. Only indexed entities have
    // one, and only those whose pieces were asked for have a list.
    struct Indexed {
        static constexpr std::uint32_t kNotKept = 0xFFFFFFFFu;
        std::uint32_t layer = 0;
        std::uint32_t kept = kNotKept; // its pieces in m_kept, or none
    };
    void givePiecesBack(Indexed& entry);

    // By record up to the highest one indexed (a record past the end is not
    // indexed): its entry in m_slots, or none. Records drawn into a space no
    // query asks for, made after those indexed, cost nothing here. Kept in
    // chunks, as the records are: a command replacing its texts makes new
    // records, and a list growing by copying would hold the old and the new
    // room at once.
    ChunkStore<std::uint32_t> m_slotOf;
    std::vector<Indexed> m_slots;
    std::vector<std::uint32_t> m_freeSlots; // entries of entities no longer indexed
    std::vector<std::vector<Piece>> m_kept; // pieces of indexed entities, as read
    std::vector<std::uint32_t> m_freeKept;  // lists given back
    // Pieces of the last entity asked for whose pieces the index does not keep.
    std::vector<Piece> m_unindexed;
    // By record up to the highest one marked: bit 0 marked (to be read
    // again), bit 1 restyled (its pieces to go).
    ChunkStore<std::uint8_t> m_state;
    std::vector<RecId> m_marked;
    std::vector<RecId> m_restyled;
    std::unordered_map<RecId, geom::Box> m_known; // knownBox, until read or changed
    // Indexed inserts and dimensions by the block they draw (an entry may be
    // stale: the insert erased or drawing another block since), and the
    // block each was last listed under.
    std::unordered_map<std::uint32_t, std::vector<RecId>> m_insertsOf;
    std::unordered_map<RecId, std::uint32_t> m_drawnBlock;
    std::vector<std::uint8_t> m_blockChanged; // by block: listed in m_changedBlocks
    std::vector<std::uint32_t> m_changedBlocks;
    std::vector<std::uint8_t> m_spaceFlags; // by block: bit 0 a space, bit 1 an index made, bit 2 all layers
    std::vector<std::uint32_t> m_spaceList; // the spaces
};

} // namespace cad
