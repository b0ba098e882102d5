/*
 * Implements the Entity handle's properties on top of the drawing's record database. Each accessor
 * first builds an EntityAccess, which calls live() to reject a missing drawing, an id that is not
 * an entity, or an erased or reused record, and then caches the record's kind. need() then throws
 * kNotSupported when the kind lacks the property. Reads go through the rec:: helpers with a
 * default for an absent group, and writes go through rec::set*. Angles are kept in degrees in the
 * record and returned in radians.
 */
#include "platform/cad/entity.h"

#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/entity_factory.h"
#include "platform/cad/entity_geometry.h"
#include "platform/cad/errors.h"
#include "platform/cad/geometry/own_plane.h"
#include "platform/cad/record_access.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace cad {

using dxf::Kind;

namespace {

// Used by the viewport twist conversions: degrees times 2 pi over 360, e.g. 90 degrees gives pi/2.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

} // namespace

// A checked view of the entity's record.
struct EntityAccess {
    Database& db;
    RecId id;
    Kind kind;

    // Members are initialised in declaration order, so db is bound by live(), which has already
    // checked id, before kind is read from db.recs[id].
    explicit EntityAccess(const Entity& e) : db(e.live()), id(e.id()), kind(db.recs[id].kind) {}
    // Linear scan of the allowed kinds. For example, need({Kind::Line}, "StartPoint") on a circle
    // throws with "...: StartPoint".
    void need(std::initializer_list<Kind> kinds, const char* property) const
    {
        for (Kind k : kinds)
            if (k == kind)
                return;
        throw Error(kNotSupported,
                    std::string("Object doesn't support this property or method: ") + property);
    }
};

// The record's generation is captured here so that live() and erased() can later tell that the
// record was replaced. With no drawing, a closed one, or an id past the records, it stays 0.
Entity::Entity(cad::Document* doc, std::uint32_t id) : m_doc(doc), m_id(id)
{
    if (doc == nullptr || doc->closed())
        return;
    const Database& db = doc->db();
    if (id < db.recs.size())
        m_generation = db.recs[id].generation;
}

Database& Entity::live() const
{
    Database& db = dbOf(m_doc);
    // Id 0 never counts as an entity, and records of any other role are rejected too.
    if (m_id == 0 || m_id >= db.recs.size() || db.recs[m_id].role != Role::Entity)
        throw Error(kObjectNotSet, "Not an entity of this drawing");
    // A generation that differs means the place now holds a record made after this handle, so it
    // is reported as erased.
    if (db.recs[m_id].erased || db.recs[m_id].generation != m_generation)
        throw Error(kObjectErased, "Object was erased");
    return db;
}

bool Entity::inOpenDrawing() const { return m_doc != nullptr && !m_doc->closed(); }

cad::Document& Entity::Document() const
{
    // Called only for its checks on the drawing; its result is unused.
    dbOf(m_doc);
    return *m_doc;
}

std::string Entity::ObjectName() const
{
    EntityAccess a(*this);
    // Bit 8 of group 70 marks a 3D polyline. Flags 9 (8 plus 1) give "AcDb3dPolyline", while flags
    // 1 fall through to the kind's layout name.
    if (a.kind == Kind::Polyline && (a.db.recs[m_id].kind == Kind::Polyline)
        && (rec::integer(a.db, m_id, 70, 0) & 8) != 0)
        return "AcDb3dPolyline";
    // Kinds without a layout are named from the value of the first tag db.tags(m_id, 1) yields,
    // prefixed with "AcDb".
    if (a.kind == Kind::Other)
        return "AcDb" + std::string(a.db.tags(m_id, 1)[0].value());
    return std::string(dxf::layoutOf(a.kind).objectName);
}

std::string Entity::EntityType() const
{
    EntityAccess a(*this);
    return std::string(a.db.tags(m_id, 1)[0].value());
}

std::string Entity::Handle() const
{
    EntityAccess a(*this);
    const auto h = a.db.recs[m_id].handle;
    // A record with handle 0 gives an empty string rather than a formatted "0".
    return h == 0 ? std::string() : dxf::formatHandle(h);
}

std::string Entity::Layer() const
{
    EntityAccess a(*this);
    const auto r = rec::raw(a.db, m_id, 8);
    // A record without group 8 is on layer "0". A stored value is decoded through the drawing's
    // codec.
    return r ? a.db.codec->decode(*r) : std::string("0");
}

void Entity::setLayer(const std::string& name)
{
    EntityAccess a(*this);
    if (name.empty())
        throw Error(kInvalidArgument, "Invalid layer name");
    // The layer is added before the tag is written, and the record's cached layer index is updated
    // after, so that the tag and the index name the same layer.
    m_doc->Layers().Add(name);
    rec::setText(a.db, m_id, 8, name);
    a.db.recs[m_id].layer = a.db.internLayer(name);
}

std::int32_t Entity::Color() const
{
    EntityAccess a(*this);
    // An absent group 62 reads as 256 (by layer).
    return static_cast<std::int32_t>(rec::integer(a.db, m_id, 62, kColorByLayer));
}

void Entity::setColor(std::int32_t color)
{
    EntityAccess a(*this);
    checkColor(color);
    // An entity without a colour is drawn in its layer's: BYLAYER needs no tag.
    if (color == kColorByLayer && !rec::raw(a.db, m_id, 62))
        return;
    // An existing group 62 is rewritten even with 256; only a missing one is left absent.
    rec::setInt(a.db, m_id, 62, color, {}, Change::Restyled);
}

bool Entity::erased() const
{
    // Unlike live(), this never throws on an unknown id: an id past the records reads as not
    // erased.
    Database& db = dbOf(m_doc);
    return m_id < db.recs.size()
           && (db.recs[m_id].erased || db.recs[m_id].generation != m_generation);
}

void Entity::Erase()
{
    EntityAccess a(*this);
    Rec& r = a.db.recs[m_id];
    // Attributes and vertices have a parent and go only when their owner is erased.
    if (r.parent() != 0)
        throw Error(kNotSupported, "An attribute or vertex is erased with its owner");
    // An erased record is never read or written again: what the program
    // made for it is given back (the tags read from the file stay in theirs).
    a.db.erase(m_id);
    a.db.touch(m_id);
    // Children are erased one by one before their slots are given back. After that, firstChild and
    // childCount are cleared so nothing reads the freed places.
    for (std::uint32_t k = 0; k < r.childCount; ++k)
        a.db.erase(r.firstChild() + k);
    // Its attributes' places go to the next entity made with as many.
    a.db.giveBackChildren(r.firstChild(), r.childCount);
    r.setFirstChild(0);
    r.childCount = 0;
    // The count is kept per owning block.
    ++a.db.blocks[r.block].erasedCount;
    a.db.modified = true;
    // The listeners are notified last, once the record, its children and the block count are
    // consistent.
    a.db.notify(m_id, Change::Erased);
}

Block Entity::OwnerBlock() const
{
    EntityAccess a(*this);
    return Block(m_doc, a.db.recs[m_id].block);
}

// --- line

Point Entity::StartPoint() const
{
    EntityAccess a(*this);
    a.need({Kind::Line}, "StartPoint");
    return rec::point(a.db, m_id, 10);
}

void Entity::setStartPoint(const Point& p)
{
    EntityAccess a(*this);
    a.need({Kind::Line}, "StartPoint");
    rec::setPoint(a.db, m_id, 10, p);
}

Point Entity::EndPoint() const
{
    EntityAccess a(*this);
    a.need({Kind::Line}, "EndPoint");
    return rec::point(a.db, m_id, 11);
}

void Entity::setEndPoint(const Point& p)
{
    EntityAccess a(*this);
    a.need({Kind::Line}, "EndPoint");
    rec::setPoint(a.db, m_id, 11, p);
}

void Entity::setEndPoints(const Point& start, const Point& end)
{
    EntityAccess a(*this);
    a.need({Kind::Line}, "EndPoint");
    rec::setPoint(a.db, m_id, 10, start);
    rec::setPoint(a.db, m_id, 11, end);
}

double Entity::Length() const
{
    // Going through StartPoint and EndPoint makes non-lines throw 438 with "StartPoint". For
    // example, (0,0,0) to (3,4,12) gives 13.
    const Point s = StartPoint();
    const Point e = EndPoint();
    return std::sqrt((e.x - s.x) * (e.x - s.x) + (e.y - s.y) * (e.y - s.y)
                     + (e.z - s.z) * (e.z - s.z));
}

double Entity::Angle() const { return planAngle(StartPoint(), EndPoint()); }

// --- circle, arc

Point Entity::Center() const
{
    EntityAccess a(*this);
    a.need({Kind::Circle, Kind::Arc, Kind::Viewport}, "Center");
    return rec::point(a.db, m_id, 10);
}

double Entity::Radius() const
{
    EntityAccess a(*this);
    a.need({Kind::Circle, Kind::Arc}, "Radius");
    return rec::real(a.db, m_id, 40, 0.0);
}

double Entity::StartAngle() const
{
    EntityAccess a(*this);
    a.need({Kind::Arc}, "StartAngle");
    // Group 50 holds degrees, so 180 becomes pi.
    return rec::real(a.db, m_id, 50, 0.0) * std::numbers::pi / 180;
}

double Entity::EndAngle() const
{
    EntityAccess a(*this);
    a.need({Kind::Arc}, "EndAngle");
    return rec::real(a.db, m_id, 51, 0.0) * std::numbers::pi / 180;
}

Point Entity::Normal() const
{
    EntityAccess a(*this);
    a.need({Kind::Circle, Kind::Arc, Kind::LwPolyline, Kind::Polyline, Kind::Text, Kind::Attrib,
            Kind::Attdef, Kind::Insert},
           "Normal");
    // ownPlaneOf supplies the normal, which is (0, 0, 1) when the record has no group 210.
    return ownPlaneOf(a.db, m_id).normal;
}

bool outOfPlan(const Entity& e) { return !geom::facesPlan(e.Normal()); }

// --- block reference

std::string Entity::Name() const
{
    EntityAccess a(*this);
    a.need({Kind::Insert}, "Name");
    return rec::text(a.db, m_id, 2);
}

bool Entity::HasAttributes() const
{
    EntityAccess a(*this);
    a.need({Kind::Insert}, "HasAttributes");
    const Rec& r = a.db.recs[m_id];
    // Only attribute children count; any other child kinds are skipped.
    for (std::uint32_t k = 0; k < r.childCount; ++k)
        if (a.db.recs[r.firstChild() + k].kind == Kind::Attrib)
            return true;
    return false;
}

std::vector<Entity> Entity::GetAttributes() const
{
    EntityAccess a(*this);
    a.need({Kind::Insert}, "GetAttributes");
    std::vector<Entity> out;
    const Rec& r = a.db.recs[m_id];
    for (std::uint32_t k = 0; k < r.childCount; ++k)
        if (a.db.recs[r.firstChild() + k].kind == Kind::Attrib)
            out.emplace_back(m_doc, r.firstChild() + k);
    return out;
}

// --- solid

// --- viewport

double Entity::Width() const
{
    EntityAccess a(*this);
    a.need({Kind::Viewport}, "Width");
    return rec::real(a.db, m_id, 40, 0.0);
}

void Entity::setWidth(double w)
{
    EntityAccess a(*this);
    a.need({Kind::Viewport}, "Width");
    rec::setReal(a.db, m_id, 40, w);
}

double Entity::TwistAngle() const
{
    EntityAccess a(*this);
    a.need({Kind::Viewport}, "TwistAngle");
    // Group 51 holds degrees, so 90 gives pi/2; the setter below inverts this.
    return rec::real(a.db, m_id, 51, 0.0) * kTwoPi / 360.0;
}

void Entity::setTwistAngle(double radians)
{
    EntityAccess a(*this);
    a.need({Kind::Viewport}, "TwistAngle");
    rec::setReal(a.db, m_id, 51, radians * 360.0 / kTwoPi);
}

void Entity::Display(bool on)
{
    EntityAccess a(*this);
    a.need({Kind::Viewport}, "Display");
    const auto status = rec::integer(a.db, m_id, 68, 1);
    // A positive status number is left as it is when turning on; only 0 or a negative value
    // becomes 1. Turning off always writes 0.
    if (on && status <= 0)
        rec::setInt(a.db, m_id, 68, 1);
    else if (!on)
        rec::setInt(a.db, m_id, 68, 0);
    auto flags = rec::integer(a.db, m_id, 90, 0);
    // Flag 0x20000: viewport off.
    flags = on ? (flags & ~0x20000LL) : (flags | 0x20000LL);
    rec::setInt(a.db, m_id, 90, flags);
}

bool Entity::ViewportOn() const
{
    EntityAccess a(*this);
    a.need({Kind::Viewport}, "ViewportOn");
    return rec::integer(a.db, m_id, 68, 1) > 0;
}

Point Entity::ViewCenter() const
{
    EntityAccess a(*this);
    a.need({Kind::Viewport}, "ViewCenter");
    const Point c = rec::point(a.db, m_id, 12);
    const Point t = rec::point(a.db, m_id, 17);
    // The centre is group 12's x and y shifted by the target point 17, with z taken from 17. For
    // example, 12 = (2,3) and 17 = (1,1,0) give (3,4,0).
    return Point{c.x + t.x, c.y + t.y, t.z};
}

void Entity::setViewCenter(const Point& p)
{
    EntityAccess a(*this);
    a.need({Kind::Viewport}, "ViewCenter");
    // Zeroing target 17 first means the written 12 and 22 alone give the centre that ViewCenter
    // reads back.
    rec::setPoint(a.db, m_id, 17, Point{0.0, 0.0, 0.0});
    rec::setReal(a.db, m_id, 12, p.x);
    rec::setReal(a.db, m_id, 22, p.y);
}

double Entity::ViewHeight() const
{
    EntityAccess a(*this);
    a.need({Kind::Viewport}, "ViewHeight");
    return rec::real(a.db, m_id, 45, 0.0);
}

void Entity::setViewHeight(double h)
{
    EntityAccess a(*this);
    a.need({Kind::Viewport}, "ViewHeight");
    // Written as !(h > 0) so that NaN is rejected as well as zero and negative heights.
    if (!(h > 0))
        throw Error(kInvalidArgument, "Invalid view height");
    rec::setReal(a.db, m_id, 45, h);
}

} // namespace cad
