#include "platform/cad/drawing_index.h"

#include "platform/cad/geometry/box.h"
#include "platform/cad/record_access.h"

#include <algorithm>

namespace cad {

namespace {

constexpr std::uint8_t kMarked = 1;
constexpr std::uint8_t kRestyled = 2; // its pieces kept are to go; its box stands

constexpr std::uint8_t kSpace = 1;
constexpr std::uint8_t kIndexed = 2;   // an index of the space was made: its changes count
constexpr std::uint8_t kAllLayers = 4; // every layer of the space has its index

constexpr std::uint32_t kNotIndexed = 0xFFFFFFFFu;

// The pieces of an insert of a block larger than this are never kept: they
// are placed again each time they are asked for. A key plan of the whole
// network inserted on every sheet of a layout would otherwise hold a copy of
// the network per sheet once the layout is painted.
constexpr std::size_t kKeptBlockPieces = 256;

bool spaceName(const Database& db, std::uint32_t b)
{
    const BlockDef& def = db.blocks[b];
    if (def.erased || def.begin == 0)
        return false;
    const auto n = rec::raw(db, def.begin, 2);
    if (!n)
        return false;
    const std::string u = upper(*n);
    return u.rfind("*MODEL_SPACE", 0) == 0 || u.rfind("*PAPER_SPACE", 0) == 0;
}

// A free place in `items` (one given back, or a new one at the end).
template <typename T>
std::uint32_t takePlace(std::vector<T>& items, std::vector<std::uint32_t>& freePlaces)
{
    if (freePlaces.empty()) {
        items.emplace_back();
        return static_cast<std::uint32_t>(items.size() - 1);
    }
    const std::uint32_t place = freePlaces.back();
    freePlaces.pop_back();
    return place;
}

} // namespace

DrawingIndex::DrawingIndex(Database& db, const RegionMap& regions)
    : m_db(db), m_geometry(db, regions)
{
    m_db.observers.push_back(this);
}

DrawingIndex::~DrawingIndex()
{
    auto& o = m_db.observers;
    o.erase(std::remove(o.begin(), o.end(), this), o.end());
}

bool DrawingIndex::isSpace(std::uint32_t block)
{
    spaces();
    return block < m_spaceFlags.size() && (m_spaceFlags[block] & kSpace) != 0;
}

const std::vector<std::uint32_t>& DrawingIndex::spaces()
{
    if (m_spaceFlags.size() != m_db.blocks.size()) {
        m_spaceFlags.resize(m_db.blocks.size(), 0);
        m_spaceList.clear();
        for (std::uint32_t b = 0; b < m_db.blocks.size(); ++b) {
            const bool space = b == m_db.modelBlock || b == m_db.paperBlock || spaceName(m_db, b);
            m_spaceFlags[b] = static_cast<std::uint8_t>((m_spaceFlags[b] & ~kSpace)
                                                        | (space ? kSpace : 0));
            if (space)
                m_spaceList.push_back(b);
        }
    }
    return m_spaceList;
}

void DrawingIndex::entityChanged(RecId id, Change change)
{
    if (id == 0 || id >= m_db.recs.size())
        return;
    // An attribute or vertex changes its owner (one level: they own nothing).
    if (m_db.recs[id].parent() != 0)
        id = m_db.recs[id].parent();
    if (!m_known.empty() && change != Change::Added && change != Change::Restyled)
        m_known.erase(id);
    const std::uint32_t block = m_db.recs[id].block;
    if (!isSpace(block)) {
        if (m_blockChanged.size() <= block)
            m_blockChanged.resize(m_db.blocks.size(), 0);
        if (m_blockChanged[block] == 0) {
            m_blockChanged[block] = 1;
            m_changedBlocks.push_back(block);
        }
        return;
    }
    // A space no query has asked for is read whole when one does.
    if ((m_spaceFlags[block] & kIndexed) == 0)
        return;
    // A colour or extended data leaves an indexed entity's box as it was:
    // only the pieces kept, which show its colour, are read again when next
    // asked for. (They go at the next query, not now: pieces handed out stay
    // valid until then.)
    if (change == Change::Restyled && id < m_slotOf.size() && m_slotOf[id] != kNotIndexed) {
        m_state.reach(id, 0);
        if ((m_state[id] & (kMarked | kRestyled)) == 0) {
            m_state[id] |= kRestyled;
            m_restyled.push_back(id);
        }
        return;
    }
    mark(id);
}

void DrawingIndex::mark(RecId id)
{
    m_state.reach(id, 0);
    if ((m_state[id] & kMarked) == 0) {
        m_state[id] |= kMarked;
        m_marked.push_back(id);
    }
}

bool DrawingIndex::built(std::uint32_t space, std::uint32_t layer) const
{
    return (m_spaceFlags[space] & kAllLayers) != 0 || m_spaces.count(key(space, layer)) > 0;
}

bool DrawingIndex::unplace(RecId id)
{
    const Rec& r = m_db.recs[id];
    // A layer change takes the entity out of its old layer's index.
    const std::uint32_t slot = id < m_slotOf.size() ? m_slotOf[id] : kNotIndexed;
    if (slot != kNotIndexed && (m_slots[slot].layer != r.layer || r.erased)) {
        m_spaces[key(r.block, m_slots[slot].layer)].remove(id);
        givePiecesBack(m_slots[slot]);
        m_freeSlots.push_back(slot);
        m_slotOf[id] = kNotIndexed;
    }
    return !r.erased && built(r.block, r.layer);
}

void DrawingIndex::place(RecId id, const geom::Box& box)
{
    const Rec& r = m_db.recs[id];
    std::uint32_t slot = id < m_slotOf.size() ? m_slotOf[id] : kNotIndexed;
    if (slot == kNotIndexed) {
        slot = takePlace(m_slots, m_freeSlots);
        m_slotOf.reach(id, kNotIndexed);
        m_slotOf[id] = slot;
    }
    // The index holds the box; the pieces are kept from the first time they
    // are asked for (a selection's test, a paint), so that an index made for
    // the extents or for a few windows costs no more than its boxes.
    Indexed& entry = m_slots[slot];
    entry.layer = r.layer;
    givePiecesBack(entry);
    m_spaces[key(r.block, r.layer)].insert(id, box);
    // An insert is listed under the block it draws, to be read again when
    // that block changes.
    const std::int64_t drawn = m_geometry.blockOf(id);
    if (drawn >= 0) {
        const auto b = static_cast<std::uint32_t>(drawn);
        const auto [it, added] = m_drawnBlock.try_emplace(id, b);
        if (added || it->second != b) {
            it->second = b;
            m_insertsOf[b].push_back(id);
        }
    }
}

void DrawingIndex::reindex(std::vector<RecId>& ids)
{
    std::erase_if(ids, [this](RecId id) { return !unplace(id); });
    if (m_known.empty()) {
        const std::vector<geom::Box> boxes = m_geometry.boxes(ids);
        for (std::size_t k = 0; k < ids.size(); ++k)
            place(ids[k], boxes[k]);
        return;
    }
    std::vector<RecId> toRead;
    for (const RecId id : ids) {
        if (const auto known = m_known.find(id); known != m_known.end()) {
            place(id, known->second);
            m_known.erase(known);
        } else {
            toRead.push_back(id);
        }
    }
    const std::vector<geom::Box> boxes = m_geometry.boxes(toRead);
    for (std::size_t k = 0; k < toRead.size(); ++k)
        place(toRead[k], boxes[k]);
}

void DrawingIndex::givePiecesBack(Indexed& entry)
{
    if (entry.kept == Indexed::kNotKept)
        return;
    std::vector<Piece>().swap(m_kept[entry.kept]);
    m_freeKept.push_back(entry.kept);
    entry.kept = Indexed::kNotKept;
}

void DrawingIndex::refresh()
{
    spaces();
    if (!m_changedBlocks.empty()) {
        for (const std::uint32_t b : m_changedBlocks)
            m_blockChanged[b] = 0;
        for (const std::uint32_t b : m_geometry.forgetBlocks(m_changedBlocks)) {
            const auto it = m_insertsOf.find(b);
            if (it == m_insertsOf.end())
                continue;
            // Inserts erased or drawing another block since are dropped.
            std::vector<RecId>& inserts = it->second;
            std::erase_if(inserts, [&](RecId id) {
                const auto drawn = m_drawnBlock.find(id);
                return drawn == m_drawnBlock.end() || drawn->second != b || m_db.recs[id].erased;
            });
            for (const RecId id : inserts)
                mark(id);
        }
        m_changedBlocks.clear();
    }
    for (const RecId id : m_restyled) {
        m_state[id] &= static_cast<std::uint8_t>(~kRestyled);
        if (const std::uint32_t slot = m_slotOf[id]; slot != kNotIndexed)
            givePiecesBack(m_slots[slot]);
    }
    m_restyled.clear();
    for (const RecId id : m_marked)
        m_state[id] &= static_cast<std::uint8_t>(~kMarked);
    reindex(m_marked);
    m_marked.clear();
}

void DrawingIndex::buildLayer(std::uint32_t space, std::uint32_t layer)
{
    if (built(space, layer))
        return;
    m_spaceFlags[space] |= kIndexed;
    m_spaces[key(space, layer)];
    std::vector<RecId> ids;
    for (const RecId id : m_db.blocks[space].entities)
        if (m_db.recs[id].layer == layer)
            ids.push_back(id);
    reindex(ids);
}

void DrawingIndex::buildSpace(std::uint32_t space)
{
    if ((m_spaceFlags[space] & kAllLayers) != 0)
        return;
    m_spaceFlags[space] |= kIndexed | kAllLayers;
    std::vector<RecId> ids;
    for (const RecId id : m_db.blocks[space].entities)
        if (id >= m_slotOf.size() || m_slotOf[id] == kNotIndexed)
            ids.push_back(id);
    reindex(ids);
}

template <typename Wanted>
std::vector<RecId> DrawingIndex::collect(const geom::Box& window, Wanted wanted)
{
    std::vector<RecId> out;
    for (auto& [k, index] : m_spaces)
        if (wanted(spaceOf(k), layerOf(k)))
            for (const auto id : index.query(window))
                out.push_back(static_cast<RecId>(id));
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<RecId> DrawingIndex::query(const geom::Box& window)
{
    refresh();
    for (const std::uint32_t space : m_spaceList)
        buildSpace(space);
    return collect(window, [this](std::uint32_t space, std::uint32_t) { return isSpace(space); });
}

std::vector<RecId> DrawingIndex::queryLayer(std::uint32_t layer, const geom::Box& window)
{
    refresh();
    std::vector<RecId> out;
    if (layer >= m_db.layerNames.size())
        return out; // a layer no entity names
    for (const std::uint32_t space : m_spaceList) {
        buildLayer(space, layer);
        const auto it = m_spaces.find(key(space, layer));
        if (it != m_spaces.end())
            for (const auto id : it->second.query(window))
                out.push_back(static_cast<RecId>(id));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<RecId> DrawingIndex::query(std::uint32_t space, const geom::Box& window)
{
    refresh();
    if (!isSpace(space))
        return {};
    buildSpace(space);
    return collect(window, [space](std::uint32_t s, std::uint32_t) { return s == space; });
}

geom::Box DrawingIndex::bounds(std::uint32_t space)
{
    refresh();
    geom::Box box;
    if (!isSpace(space))
        return box;
    buildSpace(space);
    for (auto& [k, index] : m_spaces)
        if (spaceOf(k) == space)
            geom::include(box, index.bounds());
    return box;
}

const std::vector<Piece>& DrawingIndex::pieces(RecId id)
{
    refresh();
    if (id < m_slotOf.size() && m_slotOf[id] != kNotIndexed) {
        Indexed& entry = m_slots[m_slotOf[id]];
        if (entry.kept != Indexed::kNotKept)
            return m_kept[entry.kept];
        if (m_geometry.blockSize(id) > kKeptBlockPieces) {
            m_unindexed = m_geometry.pieces(id);
            return m_unindexed;
        }
        const std::uint32_t kept = takePlace(m_kept, m_freeKept);
        m_kept[kept] = m_geometry.pieces(id);
        entry.kept = kept;
        return m_kept[kept];
    }
    m_unindexed.clear();
    if (id != 0 && id < m_db.recs.size() && m_db.recs[id].parent() == 0
        && isSpace(m_db.recs[id].block) && !m_db.recs[id].erased)
        m_unindexed = m_geometry.pieces(id);
    return m_unindexed;
}

void DrawingIndex::knownBox(RecId id, const geom::Box& box)
{
    if (id != 0 && id < m_db.recs.size() && m_db.recs[id].parent() == 0
        && isSpace(m_db.recs[id].block))
        m_known[id] = box;
}

geom::Box DrawingIndex::box(RecId id)
{
    refresh();
    if (id < m_slotOf.size() && m_slotOf[id] != kNotIndexed) {
        const Indexed& entry = m_slots[m_slotOf[id]];
        return entry.kept != Indexed::kNotKept ? extentsOf(m_kept[entry.kept]) : m_geometry.box(id);
    }
    if (id != 0 && id < m_db.recs.size() && m_db.recs[id].parent() == 0
        && isSpace(m_db.recs[id].block) && !m_db.recs[id].erased)
        return m_geometry.box(id);
    return {};
}

} // namespace cad
