/*
 * Implements Block, one container view over an entry of the database's blocks: model space, a
 * paper space or a block definition. Each method finds its container through index(); for a block
 * made with activePaper, index() follows db.paperBlock each time it is called. The Add methods
 * check their arguments, build the record's tags with beginEntity and a chained builder, and pass
 * them to finishEntity, whose record id is wrapped as an Entity. InsertBlock reads the target
 * definition through attributesOf, then adds one ATTRIB per variable attribute definition and a
 * closing SEQEND as children of the new insert. Delete refuses spaces and referenced blocks before
 * erasing the definition's records and entities.
 */
#include "platform/cad/block.h"

#include "platform/cad/block_attributes.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/entity_factory.h"
#include "platform/cad/errors.h"
#include "platform/cad/record_access.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace cad {

using dxf::Kind;

namespace {

std::string blockName(Database& db, std::uint32_t b)
{
    const BlockDef& def = db.blocks[b];
    // A container without a BLOCK record (begin 0) is named by whether it is the model block.
    if (def.begin == 0)
        return b == db.modelBlock ? "*Model_Space" : "*Paper_Space";
    return rec::text(db, def.begin, 2);
}

// The text of a real, kept for the next value of its tag: the attributes of
// one insert share their elevation, height and turn, written once for all.
class RealText {
public:
    std::string_view of(double v)
    {
        // Bit for bit: -0.0 is written otherwise than 0.0.
        const auto bits = std::bit_cast<std::uint64_t>(v);
        // The first call always writes, since m_size is still 0. After that, the text is
        // reformatted only when the bits differ; for example, attributes that all sit at z 0
        // format that value once.
        if (m_size == 0 || bits != m_bits) {
            m_size = dxf::writeDouble(v, m_text);
            m_bits = bits;
        }
        return {m_text, m_size};
    }

private:
    // writeDouble fills this buffer and returns the length used, which is stored in m_size.
    char m_text[dxf::kDoubleChars];
    std::size_t m_size = 0;
    std::uint64_t m_bits = 0;
};

} // namespace

cad::Document& Block::Document() const
{
    // dbOf is called here only for its effect on m_doc; the database it returns is not used.
    dbOf(m_doc);
    return *m_doc;
}

std::uint32_t Block::index() const
{
    // The index is resolved on every call, so a paper-space Block follows whichever layout the
    // database makes active later.
    if (!m_activePaper)
        return m_index;
    return dbOf(m_doc).paperBlock;
}

std::string Block::Name() const
{
    Database& db = dbOf(m_doc);
    return blockName(db, index());
}

Point Block::Origin() const
{
    Database& db = dbOf(m_doc);
    const BlockDef& def = db.blocks[index()];
    // A container without a begin record has origin (0,0,0); otherwise the origin is group 10 of
    // its BLOCK record.
    return def.begin == 0 ? Point{} : rec::point(db, def.begin, 10);
}

bool Block::IsLayout() const
{
    Database& db = dbOf(m_doc);
    const auto b = index();
    if (b == db.modelBlock || b == db.paperBlock)
        return true;
    // Besides the two spaces the database tracks, any name that starts with *PAPER_SPACE or
    // *MODEL_SPACE, in any letter case, also counts as a space.
    const std::string n = upper(blockName(db, b));
    return n.rfind("*PAPER_SPACE", 0) == 0 || n.rfind("*MODEL_SPACE", 0) == 0;
}

std::int32_t Block::Count() const
{
    Database& db = dbOf(m_doc);
    const BlockDef& def = db.blocks[index()];
    // The entity list keeps erased records, so erasedCount is subtracted to get the live count.
    return static_cast<std::int32_t>(def.entities.size() - def.erasedCount);
}

std::vector<Entity> Block::entities(std::int32_t from) const
{
    Database& db = dbOf(m_doc);
    const BlockDef& def = db.blocks[index()];
    const std::int32_t live = Count();
    std::vector<Entity> out;
    // A `from` at or past the live count gives an empty list, and a negative `from` is treated as
    // 0.
    if (from >= live)
        return out;
    // Walks backwards, skipping erased records, until `wanted` live entities are gathered, then
    // reverses them into drawing order. For example, with 10 live entities and from 8, the result
    // is the last two live ones.
    const auto wanted = static_cast<std::size_t>(live - std::max(from, 0));
    out.reserve(wanted);
    for (auto it = def.entities.rbegin(); it != def.entities.rend() && out.size() < wanted; ++it)
        if (!db.recs[*it].erased)
            out.emplace_back(m_doc, *it);
    std::reverse(out.begin(), out.end());
    return out;
}

void Block::Delete()
{
    Database& db = dbOf(m_doc);
    const auto b = index();
    const std::string name = blockName(db, b);
    // Spaces are rejected before the drawing-wide search for inserts.
    if (IsLayout())
        throw Error(kBlockReferenced, "The block " + name + " is a space and cannot be deleted");
    // The inserts in the containers' lists, not in every record the drawing
    // ever held (the erased ones stay; see SelectionSet::Select).
    for (std::uint32_t c = 0; c < db.blocks.size(); ++c) {
        if (db.blocks[c].erased)
            continue;
        db.dropErased(c);
        for (const RecId id : db.blocks[c].entities) {
            const Rec& r = db.recs[id];
            // Only live INSERT entities are checked. Their raw group-2 name is decoded and
            // compared with sameName.
            if (r.kind != Kind::Insert || r.erased || r.role != Role::Entity)
                continue;
            const auto n = rec::raw(db, id, 2);
            if (n && sameName(db.codec->decode(*n), name))
                throw Error(kBlockReferenced,
                            "The block " + name + " is referenced and cannot be deleted");
        }
    }
    BlockDef& def = db.blocks[b];
    // namesSerial is bumped so that cached BlockAttributes, which are keyed on it, are read again.
    // After that, the BLOCK, ENDBLK and BLOCK_RECORD records that exist (a zero id is skipped) are
    // marked erased, and then each live entity is erased through Entity::Erase.
    def.erased = true;
    ++db.namesSerial;
    for (RecId r : {def.begin, def.end, def.record})
        if (r != 0)
            db.recs[r].erased = true;
    for (RecId id : def.entities)
        if (!db.recs[id].erased)
            Entity(m_doc, id).Erase();
    db.modified = true;
}

Entity Block::AddLine(const Point& start, const Point& end)
{
    Database& db = dbOf(m_doc);
    checkPoint(start);
    checkPoint(end);
    const auto b = index();
    auto t = beginEntity(db, b, "LINE");
    t.marker("AcDbLine").point(10, start).point(11, end);
    return Entity(m_doc, finishEntity(db, b, std::move(t), Kind::Line));
}

Entity Block::AddCircle(const Point& center, double radius)
{
    Database& db = dbOf(m_doc);
    checkPoint(center);
    // `!(radius > 0)` also rejects NaN, and isfinite rejects infinity.
    if (!(radius > 0) || !std::isfinite(radius))
        throw Error(kInvalidArgument, "Invalid radius");
    const auto b = index();
    auto t = beginEntity(db, b, "CIRCLE");
    t.marker("AcDbCircle").point(10, center).real(40, radius);
    return Entity(m_doc, finishEntity(db, b, std::move(t), Kind::Circle));
}

Entity Block::AddArc(const Point& center, double radius, double startAngle, double endAngle)
{
    Database& db = dbOf(m_doc);
    checkPoint(center);
    if (!(radius > 0) || !std::isfinite(radius))
        throw Error(kInvalidArgument, "Invalid radius");
    const auto b = index();
    auto t = beginEntity(db, b, "ARC");
    t.marker("AcDbCircle").point(10, center).real(40, radius);
    // Angles arrive in radians and are stored in degrees; for example, π/2 becomes 90.
    t.marker("AcDbArc").real(50, startAngle * kDegPerRad).real(51, endAngle * kDegPerRad);
    return Entity(m_doc, finishEntity(db, b, std::move(t), Kind::Arc));
}

Entity Block::AddText(const std::string& text, const Point& insertion, double height)
{
    return addText(*this, text, insertion, height, kColorByLayer, 0);
}

Entity Block::AddPoint(const Point& p)
{
    Database& db = dbOf(m_doc);
    checkPoint(p);
    const auto b = index();
    auto t = beginEntity(db, b, "POINT");
    t.marker("AcDbPoint").point(10, p);
    return Entity(m_doc, finishEntity(db, b, std::move(t), Kind::Point));
}

Entity Block::AddSolid(const Point& p1, const Point& p2, const Point& p3, const Point& p4)
{
    Database& db = dbOf(m_doc);
    for (const auto* p : {&p1, &p2, &p3, &p4})
        checkPoint(*p);
    const auto b = index();
    auto t = beginEntity(db, b, "SOLID");
    t.marker("AcDbTrace").point(10, p1).point(11, p2).point(12, p3).point(13, p4);
    return Entity(m_doc, finishEntity(db, b, std::move(t), Kind::Solid));
}

Entity Block::AddAttribute(double height, std::int32_t mode, const std::string& prompt,
                           const Point& insertion, const std::string& tag, const std::string& value)
{
    Database& db = dbOf(m_doc);
    checkPoint(insertion);
    if (!(height > 0))
        throw Error(kInvalidArgument, "Invalid attribute height");
    if (tag.empty() || tag.find(' ') != std::string::npos)
        throw Error(kInvalidArgument, "Invalid attribute tag \"" + tag + "\"");
    // A mode must fit in the four flag bits, 0 to 15.
    if (mode < 0 || mode > 15)
        throw Error(kInvalidArgument, "Invalid attribute mode");
    const auto b = index();
    auto t = beginEntity(db, b, "ATTDEF");
    t.marker("AcDbText").point(10, insertion).real(40, height).str(1, value);
    // The current $TEXTSTYLE is used when that variable has a value; otherwise no group 7 is
    // written.
    if (const auto* v = db.headerVar("$TEXTSTYLE"); v != nullptr && !v->tags.empty())
        t.lit(7, v->tags[0].value());
    t.marker("AcDbAttributeDefinition").str(3, prompt).str(2, upper(tag)).integer(70, mode);
    return Entity(m_doc, finishEntity(db, b, std::move(t), Kind::Attdef));
}

Entity Block::InsertBlock(const Point& insertion, const std::string& name, double xScale,
                          double yScale, double zScale, double rotation,
                          const AttributeTexts& texts)
{
    Database& db = dbOf(m_doc);
    checkPoint(insertion);
    // Only a zero scale is rejected; negative scales are accepted.
    if (xScale == 0 || yScale == 0 || zScale == 0)
        throw Error(kInvalidArgument, "Invalid scale factor");
    const std::int64_t found = db.blockIndex(name);
    if (found < 0)
        throw Error(kKeyNotFound, "Key not found: block " + name);
    const BlockAttributes& def = attributesOf(*m_doc, static_cast<std::uint32_t>(found));
    const std::vector<AttributeTemplate>& attdefs = def.list;
    // Reserves handles for the insert, each ATTRIB and the SEQEND, which is attdefs.size() + 2.
    if (db.hasHandles())
        db.needHandles(attdefs.size() + 2);
    const auto b = index();
    auto t = beginEntity(db, b, "INSERT");
    t.marker("AcDbBlockReference");
    // Group 66 with value 1 marks that attributes follow the insert.
    if (!attdefs.empty())
        t.lit(66, "1");
    t.str(2, def.name).point(10, insertion);
    // Scales are written only when one of them differs from 1, and rotation only when it is not 0.
    if (xScale != 1 || yScale != 1 || zScale != 1)
        t.real(41, xScale).real(42, yScale).real(43, zScale);
    if (rotation != 0)
        t.real(50, rotation * kDegPerRad);
    const RecId ins = finishEntity(db, b, std::move(t), Kind::Insert);
    if (attdefs.empty())
        return Entity(m_doc, ins);
    const double c = std::cos(rotation);
    const double s = std::sin(rotation);
    // Scales a point's offset from the definition's base point on each axis, then turns it about
    // the insertion point in the xy plane; z is only scaled. For example, with origin (0,0,0),
    // point (1,0,0), xScale 2, rotation π/2 and insertion (5,5,0), the result is (5,7,0).
    auto place = [&](const Point& p) {
        const double x = (p.x - def.origin.x) * xScale;
        const double y = (p.y - def.origin.y) * yScale;
        return Point{insertion.x + x * c - y * s, insertion.y + x * s + y * c,
                     insertion.z + (p.z - def.origin.z) * zScale};
    };
    const std::uint64_t insHandle = db.recs[ins].handle;
    // The children are one ATTRIB per definition plus the SEQEND; takeChildren reserves places for
    // all of them.
    const auto children = static_cast<std::uint32_t>(attdefs.size() + 1);
    const ChildPlaces places{db.takeChildren(children)};
    RecId first = 0;
    std::uint32_t k = 0;
    // There is one cache per kind of value, so the same elevation, height or turn shared across
    // attributes is formatted only once.
    RealText elevation;
    RealText height;
    RealText turn;
    for (const AttributeTemplate& d : attdefs) {
        auto a = beginEntity(db, b, "ATTRIB", insHandle);
        // The attribute keeps its definition's layer and colour.
        for (auto& tg : a.tags)
            if (tg.code == 8)
                tg = rec::textTag(db, 8, d.layer);
        if (d.color)
            a.tags.push_back(db.storedTag(62, *d.color));
        const std::optional<std::string> text = texts ? texts(k, d.tag) : std::nullopt;
        const Point at = place(d.insertion);
        a.marker("AcDbText").point2(10, at.x, at.y);
        a.tags.push_back(db.storedTag(30, elevation.of(at.z)));
        // The definition's height is scaled by the absolute value of yScale.
        a.tags.push_back(db.storedTag(40, height.of(d.height * std::fabs(yScale))));
        a.str(1, text ? *text : d.text);
        const double rot = d.rotation + rotation;
        if (rot != 0)
            a.tags.push_back(db.storedTag(50, turn.of(rot * kDegPerRad)));
        a.str(7, d.style);
        const std::int32_t align = d.alignment;
        if (align != 0) {
            // An alignment of 6 or more packs two values: horizontal (align−6)%3 goes in group 72,
            // and vertical 3−(align−6)/3 goes in group 74. For example, 7 gives 72=1 and 74=3, and
            // 12 gives 72=0 and 74=1. Smaller values go into 72 unchanged.
            const std::int32_t h = align >= 6 ? (align - 6) % 3 : align;
            const Point to = place(d.alignmentPoint);
            a.integer(72, h).point2(11, to.x, to.y);
            a.tags.push_back(db.storedTag(31, elevation.of(to.z)));
        }
        // The attribute gets its definition's mode with bit 8 (preset) cleared.
        a.marker("AcDbAttribute").str(2, d.tag).integer(70, d.mode & ~8);
        if (align >= 6)
            a.integer(74, 3 - (align - 6) / 3);
        // Each attribute takes the next reserved place; the SEQEND then takes the last one, at k
        // equal to the attribute count.
        const RecId id = finishEntity(db, b, std::move(a), Kind::Attrib, ins, places.at(k++));
        if (first == 0)
            first = id;
    }
    auto se = beginEntity(db, b, "SEQEND", insHandle);
    finishEntity(db, b, std::move(se), Kind::SeqEnd, ins, places.at(k));
    // The first child and the child count are set on the insert only after all its children exist.
    db.recs[ins].setFirstChild(first);
    db.recs[ins].childCount = children;
    return Entity(m_doc, ins);
}

Entity Block::AddLightWeightPolyline(const std::vector<double>& xy)
{
    Database& db = dbOf(m_doc);
    // At least two vertices are needed, given as an even number of values.
    if (xy.size() < 4 || xy.size() % 2 != 0)
        throw Error(kInvalidArgument, "A polyline needs x, y of two vertices at least");
    ensureR2000(db);
    const auto b = index();
    auto t = beginEntity(db, b, "LWPOLYLINE");
    t.marker("AcDbPolyline").integer(90, static_cast<std::int64_t>(xy.size() / 2)).integer(70, 0);
    for (std::size_t i = 0; i < xy.size(); i += 2)
        t.point2(10, xy[i], xy[i + 1]);
    return Entity(m_doc, finishEntity(db, b, std::move(t), Kind::LwPolyline));
}

Entity Block::AddPolyline(const std::vector<double>& xyz)
{
    return addPolyline(*this, xyz, std::nullopt);
}

Entity Block::AddPViewport(const Point& center, double width, double height)
{
    Database& db = dbOf(m_doc);
    checkPoint(center);
    if (!(width > 0) || !(height > 0))
        throw Error(kInvalidArgument, "Invalid viewport size");
    ensureR2000(db);
    const auto b = index();
    const std::string n = upper(blockName(db, b));
    // The check looks at the resolved container's name, so any block whose name begins with
    // *PAPER_SPACE is accepted.
    if (n.rfind("*PAPER_SPACE", 0) != 0)
        throw Error(kInvalidArgument, "Viewports are added to paper space only");
    // The number is kept, not searched: a sheet set adds a viewport per path
    // run. Numbers of erased viewports are not given again.
    std::int64_t& last = db.blocks[b].lastViewport;
    // A value of 0 means no count has been taken yet. The live viewports are then scanned for the
    // highest group 69 (1 when absent), and the new viewport gets one more than `last`. For
    // example, existing ids 1 and 2 give the new viewport id 3 and leave last at 3.
    if (last == 0) {
        last = 1;
        for (RecId e : db.blocks[b].entities)
            if (!db.recs[e].erased && db.recs[e].kind == Kind::Viewport)
                last = std::max(last, rec::integer(db, e, 69, 1));
    }
    const std::int64_t id = last++;
    auto t = beginEntity(db, b, "VIEWPORT");
    t.marker("AcDbViewport")
        .point(10, center)
        .real(40, width)
        .real(41, height)
        .integer(68, 1)
        .integer(69, id + 1)
        .point2(12, 0.0, 0.0)
        .point2(13, 0.0, 0.0)
        .point2(14, 10.0, 10.0)
        .point2(15, 10.0, 10.0)
        .point(16, Point{0.0, 0.0, 1.0})
        .point(17, Point{})
        .real(42, 50.0)
        .real(43, 0.0)
        .real(44, 0.0)
        .real(45, height)
        .real(50, 0.0)
        .real(51, 0.0)
        .integer(72, 1000)
        .integer(90, 32864)
        .lit(1, "")
        .integer(281, 0)
        .integer(71, 1)
        .integer(74, 0)
        .point(110, Point{})
        .point(111, Point{1.0, 0.0, 0.0})
        .point(112, Point{0.0, 1.0, 0.0})
        .integer(79, 0)
        .real(146, 0.0);
    return Entity(m_doc, finishEntity(db, b, std::move(t), Kind::Viewport));
}

} // namespace cad
