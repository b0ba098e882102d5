#include "platform/cad/entity_factory.h"

#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "platform/cad/geometry/extents.h"
#include "platform/cad/session.h"

#include <array>
#include <cmath>

namespace cad {

namespace {

bool isPaperBlock(const Database& db, std::uint32_t block)
{
    if (block == db.paperBlock)
        return true;
    if (block == db.modelBlock)
        return false;
    const BlockDef& def = db.blocks[block];
    if (def.begin == 0)
        return false;
    const auto t = db.tags(def.begin);
    const auto i = findCode(t, 2);
    return i != kNoTag && t[i].value().size() >= 12
           && sameName(t[i].value().substr(0, 12), "*Paper_Space");
}

constexpr std::size_t kTypicalEntityTags = 32;

// Lists an entity in its container, in drawing order. A full list with a
// quarter of it erased drops its erased entities first (Database::
// dropErased). Otherwise it grows by a quarter, not twice its room: a
// layout of millions of profile entities leaves at most a quarter unused.
void listEntity(std::uint32_t block, RecId id, Database& db)
{
    auto& ids = db.blocks[block].entities;
    if (ids.size() == ids.capacity()) {
        db.dropErased(block);
        if (ids.size() == ids.capacity())
            ids.reserve(ids.size() + ids.size() / 4 + 16);
    }
    ids.push_back(id);
}

} // namespace

void checkPoint(const Point& p)
{
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
        throw Error(kInvalidArgument, "Invalid point");
}

void checkColor(std::int32_t color)
{
    if (color < 0 || color > kColorByLayer)
        throw Error(kInvalidArgument, "Invalid colour index " + std::to_string(color));
}

rec::TagBuilder beginEntity(Database& db, std::uint32_t block, std::string_view type,
                            std::uint64_t ownerHandle)
{
    const bool r2000 = db.version() > 1009;
    rec::TagBuilder b{db, std::move(db.spareTags), r2000};
    // Room for the tags of the common kinds at once: growing the list tag by
    // tag costs more than the entity itself when commands add them by the
    // hundred thousand.
    b.tags.clear();
    b.tags.reserve(kTypicalEntityTags);
    b.lit(0, type);
    if (r2000) {
        const BlockDef& def = db.blocks[block];
        const std::uint64_t owner =
            ownerHandle != 0 ? ownerHandle : (def.record != 0 ? db.recs[def.record].handle : 0);
        b.handle(330, owner);
        b.marker("AcDbEntity");
    }
    if (isPaperBlock(db, block))
        b.lit(67, "1");
    std::string_view layer = "0";
    if (const auto* v = db.headerVar("$CLAYER"); v != nullptr && !v->tags.empty())
        layer = v->tags[0].value();
    b.lit(8, layer);
    return b;
}

namespace {

// The common tags end with the layer: `layer` in place of the active one.
void putOnLayer(rec::TagBuilder& t, const std::string& layer)
{
    t.tags.pop_back();
    t.str(8, layer);
}

} // namespace

RecId finishEntity(Database& db, std::uint32_t block, rec::TagBuilder&& b, dxf::Kind kind,
                   RecId parent, RecId at)
{
    std::string_view layer = "0";
    for (const auto& t : b.tags)
        if (t.code == 8) {
            layer = t.value();
            break;
        }
    // Named before the tags go: their texts are the arena's once added.
    const std::uint32_t layerId =
        db.internLayer(dxf::isPlainText(layer) ? std::string(layer) : db.codec->decode(layer));
    const RecId id = db.add(std::move(b.tags), Role::Entity, kind, db.hasHandles(), at, block,
                            parent);
    Rec& r = db.recs[id];
    r.layer = layerId;
    db.touch(id);
    if (parent == 0) {
        listEntity(block, id, db);
        db.notify(id, Change::Added);
    }
    return id;
}

Entity addLine(const Block& space, const Point& start, const Point& end, const std::string& layer,
               std::int32_t color)
{
    Document& doc = space.Document();
    Database& db = doc.db();
    for (const Point& p : {start, end})
        checkPoint(p);
    checkColor(color);
    doc.Layers().Add(layer);
    const std::uint32_t b = space.index();
    auto t = beginEntity(db, b, "LINE");
    // The colour follows the layer, where setColor puts it (none for
    // BYLAYER, as setColor leaves a new entity).
    putOnLayer(t, layer);
    if (color != kColorByLayer)
        t.integer(62, color);
    t.marker("AcDbLine").point(10, start).point(11, end);
    return Entity(&doc, finishEntity(db, b, std::move(t), dxf::Kind::Line));
}

Entity addText(const Block& space, const std::string& text, const Point& insertion, double height,
               std::int32_t color, double rotation, const std::string& layer)
{
    Document& doc = space.Document();
    Database& db = doc.db();
    checkPoint(insertion);
    if (!(height > 0))
        throw Error(kInvalidArgument, "Invalid text height");
    checkColor(color);
    if (!layer.empty())
        Layers::checkName(layer);
    const std::uint32_t b = space.index();
    auto t = beginEntity(db, b, "TEXT");
    if (!layer.empty())
        putOnLayer(t, layer);
    // The colour follows the layer, the last of the common tags, where
    // setColor puts it; the rotation follows the text, where setRotation does.
    if (color != kColorByLayer)
        t.integer(62, color);
    t.marker("AcDbText").point(10, insertion).real(40, height).str(1, text);
    if (rotation != 0)
        t.real(50, rotation * kDegPerRad);
    if (const auto* v = db.headerVar("$TEXTSTYLE"); v != nullptr && !v->tags.empty())
        t.lit(7, v->tags[0].value());
    t.marker("AcDbText");
    const Entity made(&doc, finishEntity(db, b, std::move(t), dxf::Kind::Text));
    // The layer, when new, after the text, as setLayer adds it.
    if (!layer.empty())
        doc.Layers().Add(layer);
    return made;
}

Entity addPolyline(const Block& space, const std::vector<double>& xyz,
                   std::optional<double> width, const std::string& layer)
{
    Document& doc = space.Document();
    Database& db = doc.db();
    if (xyz.size() < 6 || xyz.size() % 3 != 0)
        throw Error(kInvalidArgument, "A polyline needs x, y, z of two vertices at least");
    if (xyz.size() / 3 >= Rec::kMost)
        throw Error(kInvalidArgument, "A polyline of more than " + std::to_string(Rec::kMost - 1)
                                          + " vertices");
    if (width && *width < 0)
        throw Error(kInvalidArgument, "Invalid width");
    if (db.hasHandles())
        db.needHandles(xyz.size() / 3 + 2);
    const std::string widthText = width ? dxf::formatDouble(*width) : std::string();
    if (!layer.empty())
        Layers::checkName(layer);
    const std::uint32_t b = space.index();
    auto t = beginEntity(db, b, "POLYLINE");
    // setLayer gives the polyline its layer; its vertices keep theirs.
    if (!layer.empty())
        putOnLayer(t, layer);
    t.marker("AcDb2dPolyline").lit(66, "1").point(10, Point{0.0, 0.0, xyz[2]}).integer(70, 0);
    const RecId pl = finishEntity(db, b, std::move(t), dxf::Kind::Polyline);
    const std::uint64_t h = db.recs[pl].handle;
    const auto children = static_cast<std::uint32_t>(xyz.size() / 3 + 1);
    const ChildPlaces places{db.takeChildren(children)};
    RecId first = 0;
    std::uint32_t k = 0;
    constexpr std::array<int, 2> kWidthCodes{40, 41};
    std::array<std::size_t, 2> widthAt{}; // found in the first vertex
    for (std::size_t i = 0; i < xyz.size(); i += 3) {
        auto v = beginEntity(db, b, "VERTEX", h);
        v.marker("AcDbVertex")
            .marker("AcDb2dVertex")
            .point(10, Point{xyz[i], xyz[i + 1], xyz[i + 2]})
            .integer(70, 0);
        // The widths where setConstantWidth writes them into a vertex; every
        // vertex has the same codes, so they go to the same places in each.
        if (width)
            for (std::size_t w = 0; w < 2; ++w) {
                if (first == 0)
                    widthAt[w] = insertPosition(v.tags, dxf::Kind::Vertex, kWidthCodes[w], true);
                v.tags.insert(v.tags.begin() + static_cast<std::ptrdiff_t>(widthAt[w]),
                              db.storedTag(kWidthCodes[w], widthText));
            }
        const RecId id =
            finishEntity(db, b, std::move(v), dxf::Kind::Vertex, pl, places.at(k++));
        if (first == 0)
            first = id;
    }
    auto se = beginEntity(db, b, "SEQEND", h);
    finishEntity(db, b, std::move(se), dxf::Kind::SeqEnd, pl, places.at(k));
    db.recs[pl].setFirstChild(first);
    db.recs[pl].childCount = children;
    // The layer, when new, after the polyline, as setLayer adds it.
    if (!layer.empty())
        doc.Layers().Add(layer);
    // Its box as its pieces will give it, the vertices being those written
    // (their texts give the same numbers back).
    geom::Polyline shape;
    shape.vertices.reserve(xyz.size() / 3);
    const double w = width.value_or(0.0);
    for (std::size_t i = 0; i < xyz.size(); i += 3)
        shape.vertices.push_back({Point{xyz[i], xyz[i + 1], xyz[i + 2]}, 0.0, w, w});
    doc.session().index.knownBox(pl, geom::extents(geom::Shape{std::move(shape)}));
    return Entity(&doc, pl);
}

} // namespace cad
