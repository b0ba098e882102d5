#include "platform/cad/drawing_index.h"

#include "platform/cad/geometry/box.h"
#include "platform/cad/record_access.h"

#include <algorithm>

namespace cad {

namespace {

constexpr std::uint8_t kMarked = 1;
constexpr std::uint8_t kListed = 2;
constexpr std::uint8_t kPiecesKept = 4;

constexpr std::uint8_t kSpace = 1;
constexpr std::uint8_t kIndexed = 2;   // an index of the space was made: its changes count
constexpr std::uint8_t kAllLayers = 4; // every layer of the space has its index

constexpr std::uint32_t kNotIndexed = 0xFFFFFFFFu;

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

void DrawingIndex::entityChanged(RecId id, Change)
{
    if (id == 0 || id >= m_db.recs.size())
        return;
    // An attribute or vertex changes its owner (one level: they own nothing).
    if (m_db.recs[id].parent != 0)
        id = m_db.recs[id].parent;
    const std::uint32_t block = m_db.recs[id].block;
    if (!isSpace(block)) {
        m_blocksChanged = true;
        return;
    }
    // A space no query has asked for is read whole when one does.
    if ((m_spaceFlags[block] & kIndexed) == 0)
        return;
    if (m_state.size() < m_db.recs.size())
        m_state.resize(m_db.recs.size(), 0);
    if ((m_state[id] & kMarked) == 0) {
        m_state[id] |= kMarked;
        m_marked.push_back(id);
    }
}

bool DrawingIndex::built(std::uint32_t space, std::uint32_t layer) const
{
    return (m_spaceFlags[space] & kAllLayers) != 0 || m_spaces.count(key(space, layer)) > 0;
}

void DrawingIndex::reindex(RecId id)
{
    const Rec& r = m_db.recs[id];
    if (m_pieces.size() < m_db.recs.size()) {
        m_pieces.resize(m_db.recs.size());
        m_state.resize(m_db.recs.size(), 0);
        m_layerIn.resize(m_db.recs.size(), kNotIndexed);
    }
    // A layer change takes the entity out of its old layer's index.
    const std::uint32_t was = m_layerIn[id];
    if (was != kNotIndexed && (was != r.layer || r.erased)) {
        m_spaces[key(r.block, was)].remove(id);
        m_layerIn[id] = kNotIndexed;
    }
    // The index holds the box; the pieces are kept from the first time they
    // are asked for (a selection's test, a paint), so that an index made for
    // the extents or for a few windows costs no more than its boxes.
    if ((m_state[id] & kPiecesKept) != 0) {
        std::vector<Piece>().swap(m_pieces[id]);
        m_state[id] &= static_cast<std::uint8_t>(~kPiecesKept);
    }
    if (r.erased || !built(r.block, r.layer))
        return;
    m_layerIn[id] = r.layer;
    m_spaces[key(r.block, r.layer)].insert(id, extentsOf(m_geometry.pieces(id)));
    if ((r.kind == dxf::Kind::Insert || r.kind == dxf::Kind::Dimension)
        && (m_state[id] & kListed) == 0) {
        m_state[id] |= kListed;
        m_inserts.push_back(id);
    }
}

void DrawingIndex::refresh()
{
    spaces();
    if (m_blocksChanged) {
        m_blocksChanged = false;
        m_geometry.forgetBlocks();
        for (RecId id : m_inserts)
            if ((m_state[id] & kMarked) == 0) {
                m_state[id] |= kMarked;
                m_marked.push_back(id);
            }
    }
    for (RecId id : m_marked) {
        m_state[id] &= static_cast<std::uint8_t>(~kMarked);
        reindex(id);
    }
    m_marked.clear();
}

void DrawingIndex::buildLayer(std::uint32_t space, std::uint32_t layer)
{
    if (built(space, layer))
        return;
    m_spaceFlags[space] |= kIndexed;
    m_spaces[key(space, layer)];
    for (RecId id : m_db.blocks[space].entities)
        if (m_db.recs[id].layer == layer)
            reindex(id);
}

void DrawingIndex::buildSpace(std::uint32_t space)
{
    if ((m_spaceFlags[space] & kAllLayers) != 0)
        return;
    m_spaceFlags[space] |= kIndexed | kAllLayers;
    for (RecId id : m_db.blocks[space].entities)
        if (id >= m_layerIn.size() || m_layerIn[id] == kNotIndexed)
            reindex(id);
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
    if (id < m_layerIn.size() && m_layerIn[id] != kNotIndexed) {
        if ((m_state[id] & kPiecesKept) == 0) {
            m_pieces[id] = m_geometry.pieces(id);
            m_state[id] |= kPiecesKept;
        }
        return m_pieces[id];
    }
    m_unindexed.clear();
    if (id != 0 && id < m_db.recs.size() && m_db.recs[id].parent == 0
        && isSpace(m_db.recs[id].block) && !m_db.recs[id].erased)
        m_unindexed = m_geometry.pieces(id);
    return m_unindexed;
}

} // namespace cad
