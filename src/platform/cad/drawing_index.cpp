#include "platform/cad/drawing_index.h"

#include "platform/cad/geometry/box.h"
#include "platform/cad/record_access.h"

#include <algorithm>

namespace cad {

namespace {

constexpr std::uint8_t kMarked = 1;
constexpr std::uint8_t kListed = 2;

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
    if (m_spaceFlags.size() != m_db.blocks.size()) {
        m_spaceFlags.assign(m_db.blocks.size(), 0);
        for (std::uint32_t b = 0; b < m_db.blocks.size(); ++b)
            m_spaceFlags[b] = b == m_db.modelBlock || b == m_db.paperBlock || spaceName(m_db, b);
    }
    return block < m_spaceFlags.size() && m_spaceFlags[block] != 0;
}

void DrawingIndex::entityChanged(RecId id, Change)
{
    if (!m_built || id == 0 || id >= m_db.recs.size())
        return;
    // An attribute or vertex changes its owner (one level: they own nothing).
    if (m_db.recs[id].parent != 0)
        id = m_db.recs[id].parent;
    if (!isSpace(m_db.recs[id].block)) {
        m_blocksChanged = true;
        return;
    }
    if (m_state.size() < m_db.recs.size())
        m_state.resize(m_db.recs.size(), 0);
    if ((m_state[id] & kMarked) == 0) {
        m_state[id] |= kMarked;
        m_marked.push_back(id);
    }
}

void DrawingIndex::reindex(RecId id)
{
    const Rec& r = m_db.recs[id];
    if (m_pieces.size() < m_db.recs.size())
        m_pieces.resize(m_db.recs.size());
    if (m_state.size() < m_db.recs.size())
        m_state.resize(m_db.recs.size(), 0);
    if (m_layerIn.size() < m_db.recs.size())
        m_layerIn.resize(m_db.recs.size(), 0);
    // A layer change takes the entity out of its old layer's index.
    if (m_layerIn[id] != r.layer || r.erased) {
        const auto old = m_spaces.find(key(r.block, m_layerIn[id]));
        if (old != m_spaces.end())
            old->second.remove(id);
    }
    if (r.erased) {
        m_pieces[id].clear();
        m_pieces[id].shrink_to_fit();
        return;
    }
    m_layerIn[id] = r.layer;
    m_pieces[id] = m_geometry.pieces(id);
    m_spaces[key(r.block, r.layer)].insert(id, extentsOf(m_pieces[id]));
    if ((r.kind == dxf::Kind::Insert || r.kind == dxf::Kind::Dimension)
        && (m_state[id] & kListed) == 0) {
        m_state[id] |= kListed;
        m_inserts.push_back(id);
    }
}

void DrawingIndex::refresh()
{
    if (!m_built) {
        m_built = true;
        m_pieces.resize(m_db.recs.size());
        m_state.assign(m_db.recs.size(), 0);
        for (std::uint32_t b = 0; b < m_db.blocks.size(); ++b)
            if (isSpace(b))
                for (RecId id : m_db.blocks[b].entities)
                    reindex(id);
        return;
    }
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

template <typename Wanted>
std::vector<RecId> DrawingIndex::collect(const geom::Box& window, Wanted wanted)
{
    refresh();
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
    return collect(window, [this](std::uint32_t space, std::uint32_t) { return isSpace(space); });
}

std::vector<RecId> DrawingIndex::queryLayer(std::uint32_t layer, const geom::Box& window)
{
    return collect(window, [this, layer](std::uint32_t space, std::uint32_t l) {
        return l == layer && isSpace(space);
    });
}

std::vector<RecId> DrawingIndex::query(std::uint32_t space, const geom::Box& window)
{
    return collect(window, [space](std::uint32_t s, std::uint32_t) { return s == space; });
}

geom::Box DrawingIndex::bounds(std::uint32_t space)
{
    refresh();
    geom::Box box;
    for (auto& [k, index] : m_spaces)
        if (spaceOf(k) == space)
            geom::include(box, index.bounds());
    return box;
}

const std::vector<Piece>& DrawingIndex::pieces(RecId id)
{
    static const std::vector<Piece> kNone;
    refresh();
    return id < m_pieces.size() ? m_pieces[id] : kNone;
}

} // namespace cad
