// Text-like properties of entities: texts, attribute definitions and
// references, block references and points.
#include "platform/cad/entity.h"

#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/entity_factory.h"
#include "platform/cad/entity_geometry.h"
#include "platform/cad/errors.h"
#include "platform/cad/record_access.h"

#include <initializer_list>

namespace cad {

using dxf::Kind;

namespace {

// Checks that the entity's record kind supports a property, and keeps the database, record id and
// kind for that property's reads and writes. Each accessor builds one first, so an unsupported
// kind fails before anything is read or changed.
struct Access {
    Database& db;
    RecId id;
    Kind kind;

    Access(const Entity& e, std::initializer_list<Kind> kinds, const char* property)
        : db(e.live()), id(e.id()), kind(db.recs[id].kind)
    {
        // When the record's kind is not among the listed kinds, this throws kNotSupported with the
        // property's name in the message.
        for (Kind k : kinds)
            if (k == kind)
                return;
        throw Error(kNotSupported,
                    std::string("Object doesn't support this property or method: ") + property);
    }
};

// The kinds that share the plain text properties: texts, attributes and attribute definitions.
constexpr std::initializer_list<Kind> kTexts{Kind::Text, Kind::Attrib, Kind::Attdef};

// The code of the vertical alignment and where it sits.
rec::Where verticalWhere(Kind k)
{
    // Texts look up the vertical code at the AcDbText marker with 2. Any kind other than Text is
    // looked up at its attribute or definition marker with 1.
    if (k == Kind::Text)
        return {"AcDbText", 2};
    return {k == Kind::Attrib ? "AcDbAttribute" : "AcDbAttributeDefinition", 1};
}
// Texts keep their vertical alignment under code 73; attributes and definitions keep it under 74.
int verticalCode(Kind k) { return k == Kind::Text ? 73 : 74; }

} // namespace

Point Entity::InsertionPoint() const
{
    Access a(*this, {Kind::Text, Kind::Attrib, Kind::Attdef, Kind::Insert, Kind::Point},
             "InsertionPoint");
    // An entity without code 10 reports the default point instead of failing.
    return pointInPlan(a.db, m_id, 10).value_or(Point{});
}

std::string Entity::TextString() const
{
    Access a(*this, kTexts, "TextString");
    return rec::text(a.db, m_id, 1);
}

void Entity::setTextString(const std::string& text)
{
    Access a(*this, kTexts, "TextString");
    rec::setText(a.db, m_id, 1, text);
}

double Entity::Height() const
{
    Access a(*this, {Kind::Text, Kind::Attrib, Kind::Attdef, Kind::Viewport}, "Height");
    // Viewports keep their height under code 41 and the text kinds under 40; a missing value reads
    // as 0.
    return rec::real(a.db, m_id, a.kind == Kind::Viewport ? 41 : 40, 0.0);
}

void Entity::setHeight(double h)
{
    Access a(*this, {Kind::Text, Kind::Attrib, Kind::Attdef, Kind::Viewport}, "Height");
    // The negated test rejects zero, negative values and NaN alike.
    if (!(h > 0))
        throw Error(kInvalidArgument, "Invalid height");
    rec::setReal(a.db, m_id, a.kind == Kind::Viewport ? 41 : 40, h);
}

double Entity::Rotation() const
{
    Access a(*this, {Kind::Text, Kind::Attrib, Kind::Attdef, Kind::Insert}, "Rotation");
    // The stored value is the angle times kDegPerRad, so dividing gives radians; a missing value
    // reads as 0.
    return rec::real(a.db, m_id, 50, 0.0) / kDegPerRad;
}

void Entity::setRotation(double radians)
{
    Access a(*this, {Kind::Text, Kind::Attrib, Kind::Attdef, Kind::Insert}, "Rotation");
    rec::setReal(a.db, m_id, 50, radians * kDegPerRad);
}

std::string Entity::StyleName() const
{
    Access a(*this, kTexts, "StyleName");
    const auto r = rec::raw(a.db, m_id, 7);
    // A missing code 7 reads as Standard; a present one is decoded from its raw bytes through the
    // database's codec.
    return r ? a.db.codec->decode(*r) : std::string("Standard");
}

void Entity::setStyleName(const std::string& style)
{
    Access a(*this, kTexts, "StyleName");
    // This setter stores only a style that has an entry in the STYLE table.
    if (a.db.tableEntry("STYLE", style) == 0)
        throw Error(kKeyNotFound, "Key not found: text style " + style);
    rec::setText(a.db, m_id, 7, style);
}

std::int32_t Entity::Alignment() const
{
    Access a(*this, kTexts, "Alignment");
    const auto h = rec::integer(a.db, m_id, 72, 0);
    const auto v = rec::integer(a.db, m_id, verticalCode(a.kind), 0, verticalWhere(a.kind));
    // With no vertical alignment, or with a horizontal code above 2, the horizontal code is the
    // alignment itself. Otherwise the combinations map to 6 to 14: top left (v 3, h 0) gives 6,
    // middle centre (v 2, h 1) gives 6 + 3 + 1 = 10, and bottom right (v 1, h 2) gives 14.
    if (v == 0 || h > 2)
        return static_cast<std::int32_t>(h);
    // Vertical 3 top, 2 middle, 1 bottom; horizontal 0 left, 1 centre, 2 right.
    return static_cast<std::int32_t>(6 + (3 - v) * 3 + h);
}

void Entity::setAlignment(std::int32_t alignment)
{
    Access a(*this, kTexts, "Alignment");
    // Only 0 to 14 pass, the same numbering Alignment returns.
    if (alignment < 0 || alignment > 14)
        throw Error(kInvalidArgument, "Invalid alignment " + std::to_string(alignment));
    std::int32_t h = alignment;
    std::int32_t v = 0;
    // Values from 6 upward split back into the two codes: 10 gives h = 4 % 3 = 1 and v = 3 - 4 / 3
    // = 2, middle centre. Below 6 the value is the horizontal code and the vertical code is 0.
    if (alignment >= 6) {
        h = (alignment - 6) % 3;
        v = 3 - (alignment - 6) / 3;
    }
    rec::setInt(a.db, m_id, 72, h);
    rec::setInt(a.db, m_id, verticalCode(a.kind), v, verticalWhere(a.kind));
    // For any alignment but 0, a missing code 11 is filled with the code 10 point, so
    // TextAlignmentPoint reads the same place. An existing code 11 is left as it was.
    if (alignment != 0 && !rec::raw(a.db, m_id, 11))
        rec::setPoint(a.db, m_id, 11, rec::point(a.db, m_id, 10));
}

Point Entity::TextAlignmentPoint() const
{
    Access a(*this, kTexts, "TextAlignmentPoint");
    // When code 11 is absent this falls back to code 10, then to the default point.
    if (const std::optional<Point> aligned = pointInPlan(a.db, m_id, 11))
        return *aligned;
    return pointInPlan(a.db, m_id, 10).value_or(Point{});
}

void Entity::setTextAlignmentPoint(const Point& p)
{
    Access a(*this, kTexts, "TextAlignmentPoint");
    // The point is placed in the entity's own plane before it is stored; the getter reads it back
    // in plan.
    rec::setPoint(a.db, m_id, 11, placeInOwnPlane(a.db, m_id, p));
}

std::string Entity::TagString() const
{
    Access a(*this, {Kind::Attrib, Kind::Attdef}, "TagString");
    return rec::text(a.db, m_id, 2);
}

void Entity::setTagString(const std::string& tag)
{
    Access a(*this, {Kind::Attrib, Kind::Attdef}, "TagString");
    // An empty tag, or one containing a space, fails with kInvalidArgument; any other character
    // passes.
    if (tag.empty() || tag.find(' ') != std::string::npos)
        throw Error(kInvalidArgument, "Invalid attribute tag \"" + tag + "\"");
    // Definition tags are stored upper-cased; attribute tags are stored as given.
    rec::setText(a.db, m_id, 2, a.kind == Kind::Attdef ? upper(tag) : tag);
}

std::string Entity::PromptString() const
{
    Access a(*this, {Kind::Attdef}, "PromptString");
    return rec::text(a.db, m_id, 3);
}

std::int32_t Entity::Mode() const
{
    Access a(*this, {Kind::Attrib, Kind::Attdef}, "Mode");
    const char* marker = a.kind == Kind::Attrib ? "AcDbAttribute" : "AcDbAttributeDefinition";
    // Code 70 is read at the kind's own marker and defaults to 0.
    return static_cast<std::int32_t>(rec::integer(a.db, m_id, 70, 0, {marker, 1}));
}

// This reads bit 1 of Mode. Because the check runs inside Mode, other kinds fail with the property
// named Mode, not Invisible.
bool Entity::Invisible() const { return (Mode() & 1) != 0; }

} // namespace cad
