// Polyline and point properties: vertex lists, single vertices, closure and
// segment widths of light-weight and old-style polylines; the place of an
// entity of any kind.
#include "platform/cad/entity.h"

#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/entity_geometry.h"
#include "platform/cad/errors.h"
#include "platform/cad/record_access.h"

namespace cad {

using dxf::Kind;

namespace {

// Returns the live database only when the record is a light-weight or old-style polyline; a point
// also passes, but only for a property whose name begins with 'C'. Every other kind throws
// kNotSupported, naming the property.
Database& checked(const Entity& e, const char* property)
{
    Database& db = e.live();
    const Kind k = db.recs[e.id()].kind;
    if (k != Kind::LwPolyline && k != Kind::Polyline && !(k == Kind::Point && property[0] == 'C'))
        throw Error(kNotSupported,
                    std::string("Object doesn't support this property or method: ") + property);
    return db;
}

// Collects the record's Vertex children in their stored order and skips children of any other
// kind. The result is empty when the record has no children.
std::vector<RecId> vertices(const Database& db, RecId id)
{
    std::vector<RecId> v;
    const Rec& r = db.recs[id];
    for (std::uint32_t k = 0; k < r.childCount; ++k)
        if (db.recs[r.firstChild() + k].kind == Kind::Vertex)
            v.push_back(r.firstChild() + k);
    return v;
}

// Index of the 10 tag of light-weight vertex `n`, kNoTag when there is none.
std::size_t lwVertexTag(std::span<const dxf::Tag> t, std::int32_t n)
{
    // `seen` starts at -1, so the first 10 tag is vertex 0; with points at tags 3 and 7, n = 1
    // returns 7. A negative `n` never matches and gives kNoTag.
    const std::size_t end = dataEnd(t);
    std::int32_t seen = -1;
    for (std::size_t i = 1; i < end; ++i)
        if (t[i].code == 10 && ++seen == n)
            return i;
    return kNoTag;
}

} // namespace

// A point gives its 10 point. A light-weight polyline gives x, y pairs with no z, e.g. {0, 0, 5,
// 2} for vertices (0, 0) and (5, 2). An old-style polyline gives x, y, z triples of its vertices.
// Unreadable numbers become 0.
std::vector<double> Entity::Coordinates() const
{
    Database& db = checked(*this, "Coordinates");
    std::vector<double> out;
    const Kind k = db.recs[m_id].kind;
    if (k == Kind::Point) {
        const Point p = rec::point(db, m_id, 10);
        return {p.x, p.y, p.z};
    }
    if (k == Kind::LwPolyline) {
        const auto t = db.tags(m_id);
        const std::size_t end = dataEnd(t);
        for (std::size_t i = 1; i < end; ++i)
            if (t[i].code == 10 || t[i].code == 20)
                out.push_back(dxf::toDouble(t[i].value()).value_or(0.0));
        return out;
    }
    for (RecId v : vertices(db, m_id)) {
        const Point p = rec::point(db, v, 10);
        out.insert(out.end(), {p.x, p.y, p.z});
    }
    return out;
}

Point Entity::Coordinate(std::int32_t index) const
{
    Database& db = checked(*this, "Coordinate");
    const Kind k = db.recs[m_id].kind;
    if (k == Kind::Point)
        return rec::point(db, m_id, 10);
    if (k == Kind::LwPolyline) {
        const auto t = db.tags(m_id);
        const auto i = lwVertexTag(t, index);
        // The index is tested here as well as in lwVertexTag, so any index without a vertex gets
        // the same error.
        if (index < 0 || i == kNoTag)
            throw Error(kInvalidArgument, "Invalid vertex index " + std::to_string(index));
        Point p;
        p.x = dxf::toDouble(t[i].value()).value_or(0.0);
        // The y is taken only from a 20 tag directly after the 10; without one, y keeps the value
        // that `Point p` starts with.
        if (i + 1 < t.size() && t[i + 1].code == 20)
            p.y = dxf::toDouble(t[i + 1].value()).value_or(0.0);
        return p;
    }
    const auto v = vertices(db, m_id);
    if (index < 0 || static_cast<std::size_t>(index) >= v.size())
        throw Error(kInvalidArgument, "Invalid vertex index " + std::to_string(index));
    return rec::point(db, v[static_cast<std::size_t>(index)], 10);
}

// This is not limited by checked(), so it answers for any kind and gives none when there is no
// vertex or no 10 point. The point read is turned by placeInPlan, the same as every plan reading.
std::optional<Point> Entity::PlacePoint() const
{
    const Database& db = live();
    const Kind k = db.recs[m_id].kind;
    if (k == Kind::Polyline) {
        const auto v = vertices(db, m_id);
        if (v.empty())
            return std::nullopt;
        // A 2D polyline's height is its own point's.
        Point first = rec::point(db, v.front(), 10);
        // Flags 8 (3D polyline), 16 and 64 (meshes) keep the vertex's own z. Any other polyline
        // takes the polyline's 30 elevation.
        if ((rec::integer(db, m_id, 70, 0) & (8 | 16 | 64)) == 0)
            first.z = rec::real(db, m_id, 30, 0.0);
        return placeInPlan(db, m_id, first);
    }
    if (!rec::raw(db, m_id, 10))
        return std::nullopt;
    Point at = rec::point(db, m_id, 10);
    if (k == Kind::LwPolyline)
        at.z = rec::real(db, m_id, 38, 0.0);
    return placeInPlan(db, m_id, at);
}

bool Entity::Closed() const
{
    Database& db = checked(*this, "Closed");
    return (rec::integer(db, m_id, 70, 0) & 1) != 0;
}

void Entity::setClosed(bool closed)
{
    Database& db = checked(*this, "Closed");
    auto flags = rec::integer(db, m_id, 70, 0);
    // Only bit 1 changes and the other flag bits are kept; the mask is 64-bit to match the stored
    // integer.
    flags = closed ? (flags | 1) : (flags & ~1LL);
    rec::setInt(db, m_id, 70, flags);
}

geom::Polyline Entity::Vertices() const
{
    const Database& db = checked(*this, "Vertices");
    return polylineOf(db, m_id);
}

bool Entity::Mesh() const
{
    const Database& db = checked(*this, "Mesh");
    // A light-weight polyline is never a mesh, even though it passes checked().
    return db.recs[m_id].kind == Kind::Polyline && (rec::integer(db, m_id, 70, 0) & (16 | 64)) != 0;
}

void Entity::SetWidth(std::int32_t segment, double startWidth, double endWidth)
{
    Database& db = checked(*this, "SetWidth");
    // Both index and width are validated before anything is written, so a refused call leaves the
    // record as it was.
    if (startWidth < 0 || endWidth < 0)
        throw Error(kInvalidArgument, "Invalid width");
    if (db.recs[m_id].kind == Kind::Polyline) {
        const auto v = vertices(db, m_id);
        if (segment < 0 || static_cast<std::size_t>(segment) >= v.size())
            throw Error(kInvalidArgument, "Invalid segment index " + std::to_string(segment));
        const RecId vx = v[static_cast<std::size_t>(segment)];
        // An old-style polyline keeps a segment's widths on the vertex that starts it. The change
        // is recorded on the polyline, not on the vertex.
        rec::setReal(db, vx, 40, startWidth);
        rec::setReal(db, vx, 41, endWidth);
        db.touch(m_id);
        db.notify(m_id, Change::Modified);
        return;
    }
    const auto t0 = db.tags(m_id);
    const auto at = lwVertexTag(t0, segment);
    if (segment < 0 || at == kNoTag)
        throw Error(kInvalidArgument, "Invalid segment index " + std::to_string(segment));
    db.change(m_id, [&](std::vector<dxf::Tag>& t) {
        // A constant width no longer holds once one segment has its own.
        for (std::size_t i = 1; i < dataEnd(t); ++i)
            if (t[i].code == 43) {
                t.erase(t.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        // The vertex is looked up again because erasing the 43 tag may have shifted every later
        // index. The `+ 1` and the 20 step put `i` just past the vertex's point.
        std::size_t i = lwVertexTag(t, segment) + 1;
        if (i < t.size() && t[i].code == 20)
            ++i;
        const std::size_t end = dataEnd(t);
        std::size_t w40 = kNoTag;
        std::size_t w41 = kNoTag;
        std::size_t k = i;
        // Only the tags up to the next vertex's 10 belong to this segment.
        for (; k < end && t[k].code != 10; ++k) {
            if (t[k].code == 40)
                w40 = k;
            if (t[k].code == 41)
                w41 = k;
        }
        const auto sw = db.store(dxf::formatDouble(startWidth));
        const auto ew = db.store(dxf::formatDouble(endWidth));
        if (w40 != kNoTag && w41 != kNoTag) {
            t[w40].setValue(sw);
            t[w41].setValue(ew);
            return;
        }
        // When only one of 40 and 41 is present, it is erased and both are written again. Erasing
        // 40 first moves a later 41 down by one, which the subtraction accounts for.
        if (w40 != kNoTag)
            t.erase(t.begin() + static_cast<std::ptrdiff_t>(w40));
        if (w41 != kNoTag)
            t.erase(t.begin()
                    + static_cast<std::ptrdiff_t>(w41 - (w40 != kNoTag && w40 < w41 ? 1 : 0)));
        // Keeps a 91 tag that directly follows the point ahead of the new widths, e.g. 10, 20, 91,
        // 40, 41.
        if (i < t.size() && t[i].code == 91)
            ++i;
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(i), {dxf::Tag{sw, 40}, dxf::Tag{ew, 41}});
    });
}

void Entity::setConstantWidth(double width)
{
    Database& db = checked(*this, "ConstantWidth");
    if (width < 0)
        throw Error(kInvalidArgument, "Invalid width");
    if (db.recs[m_id].kind == Kind::Polyline) {
        const std::string w = dxf::formatDouble(width);
        // Every vertex gets the same start and end width, and the polyline's own 40 and 41 are
        // left untouched.
        for (const RecId vx : vertices(db, m_id))
            rec::setRaws(db, vx, {{40, w}, {41, w}});
        db.touch(m_id);
        db.notify(m_id, Change::Modified);
        return;
    }
    db.change(m_id, [&](std::vector<dxf::Tag>& t) {
        // The constant width holds wherever a vertex has no width of its own.
        for (std::size_t i = dataEnd(t); i-- > 1;)
            if (t[i].code == 40 || t[i].code == 41)
                t.erase(t.begin() + static_cast<std::ptrdiff_t>(i));
        const auto w = db.store(dxf::formatDouble(width));
        std::size_t first = dataEnd(t);
        for (std::size_t i = 1; i < dataEnd(t); ++i) {
            if (t[i].code == 43) {
                t[i].setValue(w);
                return;
            }
            if (t[i].code == 10 && first == dataEnd(t))
                first = i;
        }
        // A new 43 goes before the first vertex, or at the end of the data when there is no
        // vertex.
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(first), dxf::Tag{w, 43});
    });
}

void Entity::GetWidth(std::int32_t segment, double& startWidth, double& endWidth) const
{
    Database& db = checked(*this, "GetWidth");
    if (db.recs[m_id].kind == Kind::Polyline) {
        const auto v = vertices(db, m_id);
        if (segment < 0 || static_cast<std::size_t>(segment) >= v.size())
            throw Error(kInvalidArgument, "Invalid segment index " + std::to_string(segment));
        const RecId vx = v[static_cast<std::size_t>(segment)];
        // A vertex without its own width falls back to the polyline's 40 or 41, and then to 0.
        startWidth = rec::real(db, vx, 40, rec::real(db, m_id, 40, 0.0));
        endWidth = rec::real(db, vx, 41, rec::real(db, m_id, 41, 0.0));
        return;
    }
    const auto t = db.tags(m_id);
    const auto at = lwVertexTag(t, segment);
    if (segment < 0 || at == kNoTag)
        throw Error(kInvalidArgument, "Invalid segment index " + std::to_string(segment));
    // The 43 constant width is the default, and the vertex's 40 or 41 overrides it: with 43 = 2
    // and only 40 = 0.5, the result is 0.5 and 2.
    const double constant = rec::real(db, m_id, 43, 0.0);
    startWidth = constant;
    endWidth = constant;
    for (std::size_t k = at + 1; k < dataEnd(t) && t[k].code != 10; ++k) {
        if (t[k].code == 40)
            startWidth = dxf::toDouble(t[k].value()).value_or(0.0);
        if (t[k].code == 41)
            endWidth = dxf::toDouble(t[k].value()).value_or(0.0);
    }
}

} // namespace cad
