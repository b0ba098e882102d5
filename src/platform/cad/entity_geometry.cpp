#include "platform/cad/entity_geometry.h"

#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/extents.h"
#include "platform/cad/geometry/own_plane.h"
#include "platform/cad/geometry/placement.h"
#include "platform/cad/geometry/text_box.h"
#include "platform/cad/in_parallel.h"
#include "platform/cad/record_access.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <optional>
#include <unordered_set>

namespace cad {

using dxf::Kind;

namespace {

// Takes a value of the extrusion direction (210, 220, 230) into `normal`;
// false for a tag of any other code.
bool takeNormal(const dxf::Tag& tag, Point& normal)
{
    const int c = tag.code;
    if (c != 210 && c != 220 && c != 230)
        return false;
    const double v = dxf::toDouble(tag.value()).value_or(c == 230 ? 1.0 : 0.0);
    (c == 210 ? normal.x : c == 220 ? normal.y : normal.z) = v;
    return true;
}

} // namespace

// The first value of each number code below 80 in a record's data region,
// and its extrusion direction (210, 220, 230), read in one pass (every code
// the shapes need occurs once per record).
class Codes {
public:
    explicit Codes(std::span<const dxf::Tag> tags)
    {
        const std::size_t end = dataEnd(tags);
        for (std::size_t i = 1; i < end; ++i) {
            const int c = tags[i].code;
            if (takeNormal(tags[i], m_normal))
                continue;
            if (c < 10 || c >= kCodes || m_has[static_cast<std::size_t>(c)])
                continue;
            if (const auto v = dxf::toDouble(tags[i].value())) {
                m_has.set(static_cast<std::size_t>(c));
                m_v[static_cast<std::size_t>(c)] = *v;
            }
        }
    }
    // The direction the record's own plane faces: (0, 0, 1) when it gives none.
    const Point& normal() const { return m_normal; }
    // Whether that plane is the plan seen from above, as it mostly is.
    bool planFromAbove() const { return geom::facesPlanFromAbove(m_normal); }
    bool has(int c) const { return m_has[static_cast<std::size_t>(c)]; }
    double get(int c, double dflt = 0.0) const
    {
        return has(c) ? m_v[static_cast<std::size_t>(c)] : dflt;
    }
    std::int32_t flags(int c) const { return static_cast<std::int32_t>(get(c)); }
    Point point(int c) const { return Point{get(c), get(c + 10), get(c + 20)}; }

private:
    static constexpr int kCodes = 80;
    std::array<double, kCodes> m_v{};
    std::bitset<kCodes> m_has;
    Point m_normal{0.0, 0.0, 1.0};
};

namespace {

constexpr double kRadPerDeg = 0.017453292519943295;
// Inserts nested deeper than this are left out (and so are block cycles).
constexpr int kMaxDepth = 16;
// Boxes of fewer records than this are read in one thread.
constexpr std::size_t kBoxesTogether = 8192;

// A shape of the own plane of record `c` (a circle, an arc, a text's
// outline) as the plan shows it.
geom::Shape ownInPlan(const Codes& c, geom::Shape own)
{
    return c.planFromAbove() ? own : geom::inPlan(c.normal(), own);
}

// A point of the own plane of record `c` as the plan shows it.
Point ownInPlan(const Codes& c, const Point& own)
{
    return c.planFromAbove() ? own : geom::inDrawing(c.normal(), own);
}

Piece pieceOf(const Database& db, RecId id, const Codes& c, geom::Shape shape)
{
    Piece p;
    p.shape = std::move(shape);
    p.color = static_cast<std::int32_t>(c.get(62, 256));
    p.layer = db.recs[id].layer;
    return p;
}

// Where and how large a text, attribute or attribute definition showing
// `text` stands in its own plane.
geom::TextShape textShapeOf(const Database& db, RecId id, const Codes& c, std::string_view text)
{
    const Kind kind = db.recs[id].kind;
    geom::TextShape ts;
    ts.text = text;
    ts.insertion = c.point(10);
    ts.alignment = c.has(11) ? c.point(11) : ts.insertion;
    ts.height = c.get(40);
    ts.rotation = c.get(50) * kRadPerDeg;
    ts.widthFactor = c.get(41, 1.0);
    const int h = c.flags(72);
    const int v = c.flags(kind == Kind::Text ? 73 : 74);
    ts.horizontal = static_cast<geom::TextHAlign>(h >= 0 && h <= 5 ? h : 0);
    ts.vertical = static_cast<geom::TextVAlign>(v >= 0 && v <= 3 ? v : 0);
    return ts;
}

Piece textPiece(const Database& db, RecId id, const Codes& c, std::string text)
{
    const geom::TextShape ts = textShapeOf(db, id, c, text);
    Piece p = pieceOf(db, id, c, ownInPlan(c, geom::textOutline(ts)));
    p.text = std::move(text);
    p.align = static_cast<std::int32_t>(ts.horizontal);
    return p;
}

bool invisible(const Codes& attribute) { return (attribute.flags(70) & 1) != 0; }

// Whether the text under `code` must be decoded before it is measured.
bool toDecode(std::span<const dxf::Tag> t, int code)
{
    const std::size_t text = findCode(t, code);
    return text != kNoTag && !dxf::isPlainText(t[text].value());
}

// Box of the visible attributes of an insert (empty for any other record):
// the corners of their texts, as their pieces have them. None when a text
// must first be decoded and `decode` is false: the drawing's codec is not
// shared between threads; any other read leaves the database as it is.
std::optional<geom::Box> attributesBox(Database& db, RecId id, bool decode)
{
    geom::Box box;
    const Rec& insert = db.recs[id];
    if (insert.kind != Kind::Insert || insert.erased)
        return box;
    for (std::uint32_t k = 0; k < insert.childCount; ++k) {
        const RecId child = insert.firstChild() + k;
        const Rec& r = db.recs[child];
        if (r.kind != Kind::Attrib || r.erased)
            continue;
        const auto t = db.dataTags(child);
        const Codes c(t);
        if (invisible(c))
            continue;
        if (!decode && toDecode(t, 1))
            return std::nullopt;
        std::string decoded;
        const geom::TextShape ts = textShapeOf(db, child, c, rec::textView(db, t, 1, decoded));
        for (const Point& p : geom::textCorners(ts))
            geom::include(box, ownInPlan(c, p));
    }
    return box;
}

// How an insert places its block's contents in its own plane.
geom::Placement placementOf(const Codes& insert)
{
    geom::Placement pl;
    pl.insertion = insert.point(10);
    pl.xScale = insert.get(41, 1.0);
    pl.yScale = insert.get(42, 1.0);
    pl.rotation = insert.get(50) * kRadPerDeg;
    return pl;
}

} // namespace

geom::Polyline polylineOf(const Database& db, RecId id)
{
    geom::Polyline pl;
    const Rec& r = db.recs[id];
    const auto t = db.dataTags(id);
    if (r.kind == Kind::LwPolyline) {
        const std::size_t end = dataEnd(t);
        double elevation = 0.0;
        double width = 0.0;
        pl.vertices.reserve(static_cast<std::size_t>(
            std::count_if(t.begin() + 1, t.begin() + static_cast<std::ptrdiff_t>(end),
                          [](const dxf::Tag& tag) { return tag.code == 10; })));
        for (std::size_t i = 1; i < end; ++i) {
            const int code = t[i].code;
            const double v = dxf::toDouble(t[i].value()).value_or(0.0);
            if (code == 38)
                elevation = v;
            else if (code == 43)
                width = v;
            else if (code == 70)
                pl.closed = (static_cast<int>(v) & 1) != 0;
            else if (code == 10)
                pl.vertices.push_back({Point{v, 0.0, elevation}, 0.0, width, width});
            else if (pl.vertices.empty())
                continue;
            else if (code == 20)
                pl.vertices.back().p.y = v;
            else if (code == 40)
                pl.vertices.back().startWidth = v;
            else if (code == 41)
                pl.vertices.back().endWidth = v;
            else if (code == 42)
                pl.vertices.back().bulge = v;
        }
        return pl;
    }
    const Codes c(t);
    const int flags = c.flags(70);
    pl.closed = (flags & 1) != 0;
    const bool splineFit = (flags & 4) != 0;
    pl.vertices.reserve(r.childCount);
    for (std::uint32_t k = 0; k < r.childCount; ++k) {
        const RecId v = r.firstChild() + k;
        if (db.recs[v].kind != Kind::Vertex || db.recs[v].erased)
            continue;
        const auto vt = db.dataTags(v);
        const Codes vc(vt);
        const int vf = vc.flags(70);
        // Frame points of a spline-fit polyline and face records are not on the curve.
        if ((splineFit && (vf & 16) != 0) || ((vf & 128) != 0 && (vf & 64) == 0))
            continue;
        pl.vertices.push_back(
            {vc.point(10), vc.get(42), vc.get(40, c.get(40)), vc.get(41, c.get(41))});
    }
    return pl;
}

namespace {

// Whether a polyline of kind `k` with the flags (70) `flags` keeps its
// vertices in its own plane: a light-weight or a 2D one, not a 3D polyline
// nor a mesh, whose vertices stand in the drawing.
bool planarPolyline(Kind k, std::int32_t flags)
{
    return k == Kind::LwPolyline || (flags & (8 | 16 | 64)) == 0;
}

// Whether a record of kind `k` keeps its points in its own plane: a
// polyline as planarPolyline says; a line's, a point's, a multiline
// text's points, and those of kinds the host does not turn, are the
// drawing's as they stand.
bool ownPlanePoints(Kind k, std::int32_t flags)
{
    switch (k) {
    case Kind::Circle:
    case Kind::Arc:
    case Kind::Text:
    case Kind::Attrib:
    case Kind::Attdef:
    case Kind::Insert: return true;
    case Kind::LwPolyline:
    case Kind::Polyline: return planarPolyline(k, flags);
    default: return false;
    }
}

// The polyline of record `id` (its numbers `c`) as the plan shows it.
geom::Polyline polylineInPlan(const Database& db, RecId id, const Codes& c)
{
    geom::Polyline pl = polylineOf(db, id);
    if (c.planFromAbove() || !planarPolyline(db.recs[id].kind, c.flags(70)))
        return pl;
    // A 2D polyline keeps its height in its own point, not in its vertices.
    if (db.recs[id].kind == Kind::Polyline)
        for (geom::PolyVertex& v : pl.vertices)
            v.p.z = c.point(10).z;
    return geom::inPlan(c.normal(), pl);
}

// The shape of a circle, an arc or a polyline, record `id` (its numbers
// `c`), as the plan shows it; none for any other record.
std::optional<geom::Shape> shapeInPlan(const Database& db, RecId id, const Codes& c)
{
    switch (db.recs[id].kind) {
    case Kind::Circle: return ownInPlan(c, geom::Circle{c.point(10), c.get(40)});
    case Kind::Arc:
        return ownInPlan(
            c, geom::Arc{c.point(10), c.get(40), c.get(50) * kRadPerDeg, c.get(51) * kRadPerDeg});
    case Kind::LwPolyline:
    case Kind::Polyline: return polylineInPlan(db, id, c);
    default: return std::nullopt;
    }
}

} // namespace

geom::Polyline planPolylineOf(const Database& db, RecId id)
{
    const auto t = db.dataTags(id);
    return polylineInPlan(db, id, Codes(t));
}

std::optional<geom::Shape> planShapeOf(const Database& db, RecId id)
{
    const auto t = db.dataTags(id);
    return shapeInPlan(db, id, Codes(t));
}

namespace {

// The plane a record of kind `k` whose data tags are `t` keeps its points in.
OwnPlane planeOf(Kind k, std::span<const dxf::Tag> t)
{
    OwnPlane plane;
    std::int32_t flags = 0;
    bool flagsRead = false;
    const std::size_t end = dataEnd(t);
    for (std::size_t i = 1; i < end; ++i)
        if (!takeNormal(t[i], plane.normal) && t[i].code == 70 && !flagsRead) {
            flags = static_cast<std::int32_t>(dxf::toDouble(t[i].value()).value_or(0.0));
            flagsRead = true;
        }
    plane.turned = ownPlanePoints(k, flags) && !geom::facesPlanFromAbove(plane.normal);
    return plane;
}

} // namespace

OwnPlane ownPlaneOf(const Database& db, RecId id)
{
    const auto t = db.dataTags(id);
    return planeOf(db.recs[id].kind, t);
}

std::optional<Point> pointInPlan(const Database& db, RecId id, int code)
{
    // One read of the record's tags for the point and its plane: the
    // commands ask the insertion points of texts by the hundred thousand.
    const auto t = db.dataTags(id);
    const std::size_t x = findCode(t, code);
    if (x == kNoTag)
        return std::nullopt;
    const auto at = [&](std::size_t i) {
        return i == kNoTag ? 0.0 : dxf::toDouble(t[i].value()).value_or(0.0);
    };
    const Point own{at(x), at(findCode(t, code + 10)), at(findCode(t, code + 20))};
    const OwnPlane plane = planeOf(db.recs[id].kind, t);
    return plane.turned ? geom::inDrawing(plane.normal, own) : own;
}

Point placeInPlan(const Database& db, RecId id, const Point& own)
{
    const OwnPlane plane = ownPlaneOf(db, id);
    return plane.turned ? geom::inDrawing(plane.normal, own) : own;
}

Point placeInOwnPlane(const Database& db, RecId id, const Point& plan)
{
    const OwnPlane plane = ownPlaneOf(db, id);
    return plane.turned ? geom::fromDrawing(plane.normal, plan) : plan;
}

std::vector<std::uint32_t> EntityGeometry::forgetBlocks(const std::vector<std::uint32_t>& changed)
{
    std::vector<std::uint32_t> forgotten;
    std::unordered_set<std::uint32_t> seen;
    for (const std::uint32_t b : changed)
        if (seen.insert(b).second)
            forgotten.push_back(b);
    for (std::size_t k = 0; k < forgotten.size(); ++k) {
        const std::uint32_t b = forgotten[k];
        m_blocks.erase(b);
        m_blockBoxes.erase(b);
        m_blockBounds.erase(b);
        const auto users = m_usedBy.find(b);
        if (users == m_usedBy.end())
            continue;
        for (const std::uint32_t user : users->second)
            if (seen.insert(user).second)
                forgotten.push_back(user);
        m_usedBy.erase(users);
    }
    return forgotten;
}

std::int64_t EntityGeometry::blockOf(RecId id)
{
    const Kind kind = m_db.recs[id].kind;
    if (kind != Kind::Insert && kind != Kind::Dimension)
        return -1;
    const auto name = rec::raw(m_db, id, 2);
    return name ? m_db.blockIndex(m_db.codec->decode(*name)) : -1;
}

std::vector<Piece> EntityGeometry::pieces(RecId id)
{
    std::vector<Piece> out;
    add(id, 0, out);
    return out;
}

std::size_t EntityGeometry::blockSize(RecId id)
{
    if (m_db.recs[id].kind != Kind::Insert)
        return 0;
    const auto name = rec::raw(m_db, id, 2);
    if (!name)
        return 0;
    Point basePoint;
    const std::vector<Piece>* contents = blockPieces(m_db.codec->decode(*name), 1, basePoint);
    return contents == nullptr ? 0 : contents->size();
}

geom::Box EntityGeometry::box(RecId id)
{
    const Rec& r = m_db.recs[id];
    if (r.erased || r.kind != Kind::Insert)
        return extentsOf(pieces(id));
    geom::Box out = blockBox(id);
    geom::include(out, *attributesBox(m_db, id, true));
    return out;
}

std::optional<geom::Box> EntityGeometry::boxAlone(RecId id)
{
    const Rec& r = m_db.recs[id];
    if (r.erased || r.kind == Kind::Dimension || r.kind == Kind::Region)
        return std::nullopt;
    if (r.kind == Kind::Insert)
        return attributesBox(m_db, id, false);
    const auto t = m_db.dataTags(id);
    if ((r.kind == Kind::Text || r.kind == Kind::Attrib || r.kind == Kind::Attdef)
        && toDecode(t, r.kind == Kind::Attdef ? 2 : 1))
        return std::nullopt;
    std::vector<Piece> pieces;
    add(id, t, Codes(t), 0, pieces);
    return extentsOf(pieces);
}

std::vector<geom::Box> EntityGeometry::boxes(std::span<const RecId> ids)
{
    // Read on every core first, what needs nothing kept here: most records
    // a command makes are the attributes of its blocks, its lines and its
    // texts. What is left (the blocks the inserts draw, a text to decode)
    // is read here after.
    std::vector<geom::Box> out(ids.size());
    std::vector<std::uint8_t> read(ids.size());
    inParallel(ids.size(), kBoxesTogether, [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            if (const auto b = boxAlone(ids[k])) {
                out[k] = *b;
                read[k] = 1;
            }
    });
    for (std::size_t k = 0; k < ids.size(); ++k) {
        if (read[k] == 0)
            out[k] = box(ids[k]);
        else if (m_db.recs[ids[k]].kind == Kind::Insert)
            geom::include(out[k], blockBox(ids[k]));
    }
    return out;
}

geom::Box EntityGeometry::blockBox(RecId id)
{
    const auto t = m_db.dataTags(id);
    const Codes c(t);
    geom::Placement pl = placementOf(c);
    const std::string name = rec::text(m_db, t, 2);
    if (name.empty())
        return {};
    const std::int64_t b = m_db.blockIndex(name);
    if (b < 0)
        return {};
    const auto block = static_cast<std::uint32_t>(b);
    const std::vector<Piece>* contents = blockPieces(block, 1, pl.basePoint);
    return contents == nullptr ? geom::Box{} : placedBlockBox(block, *contents, pl, c.normal());
}

geom::Box EntityGeometry::placedBlockBox(std::uint32_t b, const std::vector<Piece>& contents,
                                         const geom::Placement& pl, const Point& normal)
{
    // An insert in a plane of its own (mirrored, tilted) is rare: its box is
    // that of its pieces as the plan shows them.
    if (!geom::facesPlanFromAbove(normal)) {
        geom::Box out;
        for (const Piece& p : contents)
            geom::include(out, geom::extents(geom::inPlan(normal, geom::placeShape(pl, p.shape))));
        return out;
    }
    if (pl.rotation == 0.0 && std::fabs(pl.xScale) == std::fabs(pl.yScale)) {
        auto [it, added] = m_blockBoxes.try_emplace(b);
        if (added)
            it->second = extentsOf(contents);
        return geom::isEmpty(it->second) ? geom::Box{} : geom::placeBox(pl, it->second);
    }
    auto [it, added] = m_blockBounds.try_emplace(b);
    BlockBounds& bounds = it->second;
    if (added)
        for (std::size_t k = 0; k < contents.size(); ++k)
            if (!geom::addBoundingPoints(contents[k].shape, bounds.points))
                bounds.others.push_back(k);
    geom::Box out = geom::placedBox(pl, bounds.points);
    for (const std::size_t k : bounds.others)
        geom::include(out, geom::extents(geom::placeShape(pl, contents[k].shape)));
    return out;
}

void EntityGeometry::add(RecId id, int depth, std::vector<Piece>& out)
{
    if (m_db.recs[id].erased)
        return;
    const auto t = m_db.dataTags(id);
    add(id, t, Codes(t), depth, out);
}

void EntityGeometry::add(RecId id, std::span<const dxf::Tag> t, const Codes& c, int depth,
                         std::vector<Piece>& out)
{
    const Rec& r = m_db.recs[id];
    if (r.erased)
        return;
    switch (r.kind) {
    case Kind::Line:
        out.push_back(pieceOf(m_db, id, c, geom::Segment{c.point(10), c.point(11)}));
        break;
    case Kind::Circle:
    case Kind::Arc:
    case Kind::LwPolyline:
    case Kind::Polyline: out.push_back(pieceOf(m_db, id, c, *shapeInPlan(m_db, id, c))); break;
    case Kind::Point: out.push_back(pieceOf(m_db, id, c, c.point(10))); break;
    case Kind::Text: out.push_back(textPiece(m_db, id, c, rec::text(m_db, t, 1))); break;
    case Kind::Attdef:
        // A definition shows its tag where it stands, but not in the references.
        if (depth == 0 && r.parent() == 0)
            out.push_back(textPiece(m_db, id, c, rec::text(m_db, t, 2)));
        break;
    case Kind::Attrib:
        if (!invisible(c))
            out.push_back(textPiece(m_db, id, c, rec::text(m_db, t, 1)));
        break;
    case Kind::Solid:
    case Kind::Trace: {
        Piece p = pieceOf(m_db, id, c,
                          geom::Polygon{{c.point(10), c.point(11), c.point(13), c.point(12)}});
        p.filled = true;
        out.push_back(std::move(p));
        break;
    }
    case Kind::Face3d: {
        geom::Polyline pl;
        pl.closed = true;
        for (int code : {10, 11, 12, 13})
            pl.vertices.push_back({c.point(code)});
        out.push_back(pieceOf(m_db, id, c, std::move(pl)));
        break;
    }
    case Kind::Shape: {
        const Point p = c.point(10);
        const double s = c.get(40);
        out.push_back(pieceOf(
            m_db, id, c,
            geom::Polygon{{p, {p.x + s, p.y, p.z}, {p.x + s, p.y + s, p.z}, {p.x, p.y + s, p.z}}}));
        break;
    }
    case Kind::Viewport: {
        // Viewport 1 is the sheet itself, not a frame on it.
        if (c.flags(69) == 1)
            break;
        const Point m = c.point(10);
        const double w = c.get(40) / 2.0;
        const double h = c.get(41) / 2.0;
        geom::Polyline pl;
        pl.closed = true;
        for (const auto& [dx, dy] :
             std::array<std::array<double, 2>, 4>{{{-w, -h}, {w, -h}, {w, h}, {-w, h}}})
            pl.vertices.push_back({Point{m.x + dx, m.y + dy, m.z}});
        out.push_back(pieceOf(m_db, id, c, std::move(pl)));
        break;
    }
    case Kind::Region: {
        const auto it = m_regions.find(id);
        if (it == m_regions.end())
            break;
        geom::Polyline pl;
        pl.closed = true;
        for (const Point& p : it->second.loop)
            pl.vertices.push_back({p});
        out.push_back(pieceOf(m_db, id, c, std::move(pl)));
        break;
    }
    case Kind::Insert: {
        const Piece owner = pieceOf(m_db, id, c, Point{});
        if (const std::string name = rec::text(m_db, t, 2); !name.empty() && depth < kMaxDepth)
            addBlock(name, placementOf(c), c.normal(), owner, depth, out);
        for (std::uint32_t k = 0; k < r.childCount; ++k)
            if (m_db.recs[r.firstChild() + k].kind == Kind::Attrib)
                add(r.firstChild() + k, depth, out);
        break;
    }
    case Kind::Dimension: {
        // The dimension's picture is a block drawn where it stands.
        if (const std::string name = rec::text(m_db, t, 2); !name.empty() && depth < kMaxDepth)
            addBlock(name, geom::Placement{}, Point{0.0, 0.0, 1.0}, pieceOf(m_db, id, c, Point{}),
                     depth, out);
        break;
    }
    default: break;
    }
}

void EntityGeometry::addBlock(std::string_view name, const geom::Placement& base,
                              const Point& normal, const Piece& owner, int depth,
                              std::vector<Piece>& out)
{
    Point basePoint;
    const std::vector<Piece>* contents = blockPieces(name, depth + 1, basePoint);
    if (contents == nullptr)
        return;
    geom::Placement pl = base;
    pl.basePoint = basePoint;
    const auto it = m_db.layerIds.find("0");
    const std::uint32_t layer0 = it == m_db.layerIds.end() ? 0 : it->second;
    for (const Piece& p : *contents) {
        Piece q = p;
        q.shape = geom::placeShape(pl, p.shape);
        if (!geom::facesPlanFromAbove(normal))
            q.shape = geom::inPlan(normal, q.shape);
        if (q.color == 0)
            q.color = owner.color;
        if (q.layer == layer0)
            q.layer = owner.layer;
        out.push_back(std::move(q));
    }
}

const std::vector<Piece>* EntityGeometry::blockPieces(std::string_view name, int depth,
                                                      Point& basePoint)
{
    const std::int64_t found = m_db.blockIndex(name);
    return found < 0 ? nullptr : blockPieces(static_cast<std::uint32_t>(found), depth, basePoint);
}

const std::vector<Piece>* EntityGeometry::blockPieces(std::uint32_t b, int depth, Point& basePoint)
{
    const BlockDef& def = m_db.blocks[b];
    if (def.begin == 0)
        return nullptr;
    basePoint = rec::point(m_db, def.begin, 10);
    // The block being read holds this one: a change of this one changes it.
    if (!m_reading.empty()) {
        auto& users = m_usedBy[b];
        if (std::find(users.begin(), users.end(), m_reading.back()) == users.end())
            users.push_back(m_reading.back());
    }
    if (const auto it = m_blocks.find(b); it != m_blocks.end())
        return &it->second;
    // An empty entry while the contents are read stops a block that holds itself.
    m_blocks.emplace(b, std::vector<Piece>{});
    std::vector<Piece> contents;
    m_reading.push_back(b);
    for (RecId e : def.entities)
        add(e, depth, contents);
    m_reading.pop_back();
    auto& slot = m_blocks[b];
    slot = std::move(contents);
    return &slot;
}

geom::Box extentsOf(const std::vector<Piece>& pieces)
{
    geom::Box box;
    for (const Piece& p : pieces)
        geom::include(box, geom::extents(p.shape));
    return box;
}

} // namespace cad
