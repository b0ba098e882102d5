// Geometry members of entities and containers: IntersectWith, Area, Explode,
// GetBoundingBox, Move and AddRegion, over the plan geometry of geometry/.
#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/entity.h"
#include "platform/cad/entity_factory.h"
#include "platform/cad/entity_geometry.h"
#include "platform/cad/errors.h"
#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/intersect.h"
#include "platform/cad/geometry/own_plane.h"
#include "platform/cad/geometry/regions.h"
#include "platform/cad/record_access.h"
#include "platform/cad/session.h"

#include <cmath>
#include <numbers>
#include <span>
#include <utility>

namespace cad {

using dxf::Kind;

namespace {

// The entity's record kind, after the checks every property makes (an empty
// handle, a closed drawing, an erased entity).
Kind kindOf(const Entity& e)
{
    e.EntityType();
    return e.Document().db().recs[e.id()].kind;
}

Error unsupported(const char* member)
{
    return Error(kNotSupported,
                 std::string("Object doesn't support this property or method: ") + member);
}

bool isPolyline(Kind k) { return k == Kind::LwPolyline || k == Kind::Polyline; }

// Flattens points into x, y, z triples, the form IntersectWith returns.
std::vector<double> flat(const std::vector<Point>& pts)
{
    std::vector<double> out;
    out.reserve(pts.size() * 3);
    for (const Point& p : pts)
        out.insert(out.end(), {p.x, p.y, p.z});
    return out;
}

constexpr int kOnePoint[] = {10};
constexpr int kTwoPoints[] = {10, 11};
constexpr int kFourPoints[] = {10, 11, 12, 13};

// The codes of the x of each point Move shifts (y is 10 more); none for a
// polyline, whose own point holds only its elevation (its vertices move).
std::span<const int> movedPoints(Kind k)
{
    // Throws for every kind not listed. Move calls it first so that such kinds are refused before
    // anything is read or changed.
    switch (k) {
    case Kind::Line:
    case Kind::Text:
    case Kind::Attrib:
    case Kind::Attdef: return kTwoPoints;
    case Kind::Solid:
    case Kind::Trace:
    case Kind::Face3d: return kFourPoints;
    case Kind::Point:
    case Kind::Circle:
    case Kind::Arc:
    case Kind::Shape:
    case Kind::Insert:
    case Kind::Viewport:
    // Each light-weight vertex is a 10/20 pair, so shifting every 10 and 20 moves the whole
    // polyline.
    case Kind::LwPolyline:
    case Kind::Vertex: return kOnePoint;
    case Kind::Polyline: return {};
    default: throw unsupported("Move");
    }
}

// Whether the kind's points are in the entity's own plane (its extrusion).
bool inOwnPlane(Kind k)
{
    // A line, a point, a 3D face and a viewport hold their points in the drawing's coordinates, so
    // ownShift hands them `by` unchanged.
    return k != Kind::Line && k != Kind::Point && k != Kind::Face3d && k != Kind::Viewport;
}

// The shift of record `id`'s points that moves it by `by` in plan: `by`
// where they are the drawing's or their plane is the plan seen from above,
// `by` in its own plane where that faces the plan from below and the host
// turns its points (placeInOwnPlane). Throws kNotSupported for any other
// plane.
Point ownShift(const Database& db, RecId id, const Point& by)
{
    if (!inOwnPlane(db.recs[id].kind))
        return by;
    const OwnPlane plane = ownPlaneOf(db, id);
    const Point& n = plane.normal;
    if (geom::facesPlanFromAbove(n))
        return by;
    // A shift in the plane can stand for a plan shift only when the record's points are turned and
    // its plane faces the plan from below. A tilted plane is refused.
    if (!plane.turned || !geom::facesPlan(n))
        throw Error(kNotSupported, "Move of an entity drawn in another plane than the drawing's");
    // For a text mirrored by extrusion (0, 0, -1), where own (x, y, z) stands at (-x, y, -z), a
    // plan shift of (3, 1) becomes (-3, 1) in its own plane.
    return geom::fromDrawing(n, by);
}

void shift(Database& db, RecId id, double dx, double dy)
{
    // A polyline's own record has no codes, so only its vertices move.
    const std::span<const int> codes = movedPoints(db.recs[id].kind);
    if (codes.empty())
        return;
    db.change(id, [&](std::vector<dxf::Tag>& t) {
        const std::size_t end = dataEnd(t);
        for (std::size_t i = 0; i < end; ++i)
            for (const int c : codes)
                if (t[i].code == c || t[i].code == c + 10) {
                    // Code c takes dx and c + 10 takes dy; z codes are never touched. An
                    // unreadable number is treated as 0 before the shift is added.
                    const double by = t[i].code == c ? dx : dy;
                    db.replaceValue(
                        t[i], dxf::formatDouble(dxf::toDouble(t[i].value()).value_or(0) + by));
                }
    });
}

} // namespace

std::optional<geom::Box> Entity::GetBoundingBox() const
{
    kindOf(*this);
    cad::Document& doc = Document();
    Database& db = doc.db();
    Session& session = doc.session();
    const Rec& r = db.recs[id()];
    geom::Box box;
    // A top-level entity of a layout space reads its box from the session index. Any other record,
    // such as one in a block definition, is boxed by a temporary EntityGeometry whose block cache
    // is dropped on return.
    if (r.parent() == 0 && session.index.isSpace(r.block)) {
        box = session.index.box(id());
    } else {
        EntityGeometry geometry(db, session.regions);
        box = geometry.box(id());
    }
    if (geom::isEmpty(box))
        return std::nullopt;
    return box;
}

void Entity::Move(const Point& from, const Point& to)
{
    const Kind k = kindOf(*this);
    Database& db = Document().db();
    // Called only to throw for kinds that Move does not shift.
    movedPoints(k);
    // Every shift is known before any is made: an entity is moved whole or
    // not at all. A vertex moves in its polyline's plane, an attribute in
    // its own.
    const Point by{to.x - from.x, to.y - from.y, 0.0};
    const Point own = ownShift(db, id(), by);
    std::vector<std::pair<RecId, Point>> shifts{{id(), own}};
    const Rec& r = db.recs[id()];
    for (std::uint32_t c = 0; c < r.childCount; ++c) {
        const RecId child = r.firstChild() + c;
        if (db.recs[child].kind == Kind::Attrib)
            shifts.emplace_back(child, ownShift(db, child, by));
        else if (db.recs[child].kind == Kind::Vertex)
            shifts.emplace_back(child, own);
    }
    // The loop runs only after every ownShift has succeeded, so a throw leaves the record, its
    // vertices and its attributes unmoved.
    for (const auto& [record, d] : shifts)
        shift(db, record, d.x, d.y);
}

std::vector<double> Entity::IntersectWith(const Entity& other, std::int32_t extend) const
{
    const Kind a = kindOf(*this);
    const Kind b = kindOf(other);
    // Only option 0 is accepted.
    if (extend != 0)
        throw Error(kInvalidArgument, "IntersectWith extends neither curve here (option 0)");
    if (&Document() != &other.Document())
        throw Error(kInvalidArgument, "IntersectWith needs two entities of one drawing");
    const Database& db = Document().db();
    if (a == Kind::Line && b == Kind::Line)
        return flat(geom::intersectWith(geom::Segment{StartPoint(), EndPoint()},
                                        geom::Segment{other.StartPoint(), other.EndPoint()}));
    if (a == Kind::Line && isPolyline(b))
        return flat(geom::intersectWith(geom::Segment{StartPoint(), EndPoint()},
                                        planPolylineOf(db, other.id())));
    if (isPolyline(a) && b == Kind::Line)
        return flat(geom::intersectWith(geom::Segment{other.StartPoint(), other.EndPoint()},
                                        planPolylineOf(db, id())));
    throw unsupported("IntersectWith");
}

geom::Shape Entity::PlanShape() const
{
    kindOf(*this);
    const std::optional<geom::Shape> shape = planShapeOf(Document().db(), id());
    if (!shape)
        throw unsupported("PlanShape");
    return *shape;
}

double Entity::Area() const
{
    const Kind k = kindOf(*this);
    if (isPolyline(k))
        return geom::polylineArea(planPolylineOf(Document().db(), id()));
    if (k == Kind::Circle) {
        const geom::Shape shape = PlanShape();
        // When the plan shows the circle as a polyline, that polyline's area is used. Otherwise
        // the area is πr², e.g. about 12.566 for r = 2.
        if (const auto* pl = std::get_if<geom::Polyline>(&shape))
            return geom::polylineArea(*pl);
        return std::numbers::pi * Radius() * Radius();
    }
    if (k == Kind::Region) {
        const auto& regions = Document().session().regions;
        const auto it = regions.find(id());
        // Only regions made by AddRegion in this session have an outline in the session map.
        if (it == regions.end())
            throw Error(kNotSupported,
                        "The outline of a region read from a file is not known here");
        return geom::regionArea(it->second);
    }
    throw unsupported("Area");
}

std::vector<Entity> Entity::Explode() const
{
    if (kindOf(*this) != Kind::Region)
        throw unsupported("Explode");
    const auto& regions = Document().session().regions;
    const auto it = regions.find(id());
    if (it == regions.end())
        throw Error(kNotSupported, "The outline of a region read from a file is not known here");
    const std::vector<geom::Segment> sides = geom::explode(it->second);
    // Handles for all the new lines are reserved before the first one is added.
    if (Database& db = Document().db(); db.hasHandles())
        db.needHandles(sides.size());
    Block space = OwnerBlock();
    const std::string layer = Layer();
    const std::int32_t color = Color();
    std::vector<Entity> out;
    for (const geom::Segment& s : sides) {
        Entity line = space.AddLine(s.a, s.b);
        line.setLayer(layer);
        // A by-layer colour is not written, so each new line keeps the colour it was created with.
        if (color != kColorByLayer)
            line.setColor(color);
        out.push_back(line);
    }
    return out;
}

std::vector<Entity> Block::AddRegion(const std::vector<Entity>& curves)
{
    cad::Document& doc = Document();
    Database& db = doc.db();
    std::vector<geom::Segment> lines;
    for (const Entity& c : curves) {
        // Every curve is checked before any region is made, so a wrong curve adds nothing.
        if (kindOf(c) != Kind::Line || &c.Document() != &doc)
            throw Error(kInvalidArgument, "AddRegion takes lines of this drawing");
        lines.push_back(geom::Segment{c.StartPoint(), c.EndPoint()});
    }
    const auto regions = geom::makeRegions(lines);
    if (!regions)
        throw Error(kInvalidArgument, "The curves close no loop: no region made");
    const std::uint32_t b = index();
    Session& session = doc.session();
    std::vector<Entity> out;
    for (const geom::Region& r : *regions) {
        auto t = beginEntity(db, b, "REGION");
        // The record holds only a marker and flag 70 = 1. Its outline lives in the session map
        // under the record's id, where Area and Explode look for it.
        t.marker("AcDbModelerGeometry").integer(70, 1);
        const RecId id = finishEntity(db, b, std::move(t), Kind::Region);
        db.recs[id].transient = true;
        session.regions[id] = r;
        out.emplace_back(&doc, id);
    }
    return out;
}

} // namespace cad
