// Raising an R12 drawing to R2000 when the program adds what R12 cannot hold
// (dictionaries, records, layouts, light-weight polylines, viewports): every
// record gets a handle, its owner and its subclass markers (laid out from the
// record tables), the block-record table and the root dictionary with the
// layouts are made. Every tag of every record is kept.
#include "platform/cad/database.h"
#include "platform/cad/dxf/reader.h"
#include "platform/cad/dxf/template.h"
#include "platform/cad/entity_factory.h"
#include "platform/cad/objects.h"
#include "platform/cad/record_access.h"
#include "platform/cad/xdata_tags.h"

#include <algorithm>

namespace cad {

namespace {

using dxf::Tag;

constexpr const char* kTableOrder[] = {"VPORT", "LTYPE", "LAYER",    "STYLE",       "VIEW",
                                       "UCS",   "APPID", "DIMSTYLE", "BLOCK_RECORD"};

// Gives a record a new handle only when it has none (0) and registers it in byHandle, so a handle
// the record already carries is kept and repeated calls return the same value.
std::uint64_t ensureHandle(Database& db, RecId id)
{
    Rec& r = db.recs[id];
    if (r.handle == 0) {
        r.handle = db.newHandle();
        db.byHandle[r.handle] = id;
    }
    return r.handle;
}

// Tags only view their text, so the handle's hex text is put in the drawing's store to outlive
// this call; for example, 0x2F becomes "2F".
std::string_view hex(Database& db, std::uint64_t h) { return db.store(dxf::formatHandle(h)); }

bool inList(std::span<const int> codes, int code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The polyline and vertex subclasses by the polyline's flags.
std::pair<std::string_view, std::string_view> polylineMarkers(std::int64_t flags)
{
    // The flags are tested in this order, so 16 wins over 64 and 8: flags 24 (16 | 8) give a
    // polygon mesh, and flags 0 give the 2D polyline.
    if ((flags & 16) != 0)
        return {"AcDbPolygonMesh", "AcDbPolygonMeshVertex"};
    if ((flags & 64) != 0)
        return {"AcDbPolyFaceMesh", "AcDbPolyFaceMeshVertex"};
    if ((flags & 8) != 0)
        return {"AcDb3dPolyline", "AcDb3dPolylineVertex"};
    return {"AcDb2dPolyline", "AcDb2dVertex"};
}

// Rebuilds the record as type, handle (5), owner (330), the AcDbEntity marker and the common
// entity codes, then each subclass marker followed by its codes. The tags from dataEnd on are
// appended unchanged. `polyFlags` is the owning polyline's code 70, passed for the polyline and
// for its vertices alike, so a vertex gets the marker that matches its polyline.
void upgradeEntity(Database& db, RecId id, std::uint64_t owner, std::int64_t polyFlags)
{
    const auto old = db.tags(id);
    const Rec& r = db.recs[id];
    const auto& layout = dxf::layoutOf(r.kind);
    const std::size_t de = dataEnd(old);
    std::vector<Tag> t;
    // Eight spare slots for the handle, owner and marker tags added in front of the kept ones.
    t.reserve(old.size() + 8);
    t.push_back(old[0]);
    t.push_back(Tag{hex(db, ensureHandle(db, id)), 5});
    t.push_back(Tag{hex(db, owner), 330});
    t.push_back(Tag{"AcDbEntity", 100});
    // Marks the old tags already placed, so that each old tag is written exactly once, under the
    // first subclass that names its code.
    std::vector<char> taken(de, 0);
    for (std::size_t i = 1; i < de; ++i)
        if (inList(dxf::entityCodes(), old[i].code)) {
            t.push_back(old[i]);
            taken[i] = 1;
        }
    // SEQEND gets only the common part: no subclass marker follows AcDbEntity.
    if (old[0].value() == "SEQEND") {
        t.insert(t.end(), old.begin() + static_cast<std::ptrdiff_t>(de), old.end());
        db.setTags(id, std::move(t));
        return;
    }
    // A copy, so the polyline and vertex markers can be replaced without changing the shared
    // layout table. This needs at least one subclass for Polyline and two for Vertex.
    std::vector<dxf::Subclass> subs(layout.subclasses.begin(), layout.subclasses.end());
    const auto pm = polylineMarkers(polyFlags);
    if (r.kind == dxf::Kind::Polyline)
        subs[0].marker = pm.first;
    if (r.kind == dxf::Kind::Vertex)
        subs[1].marker = pm.second;
    // Within each subclass, tags keep their original order. The old code-5 tag is skipped because
    // the handle is already written second. A code no subclass lists goes under the last marker;
    // for example, an unlisted code in a two-subclass layout lands after the second marker.
    for (std::size_t s = 0; s < subs.size(); ++s) {
        t.push_back(Tag{subs[s].marker, 100});
        for (std::size_t i = 1; i < de; ++i) {
            if (taken[i] != 0 || old[i].code == 5)
                continue;
            // Codes no table names go to the last subclass.
            if (inList(subs[s].codes, old[i].code) || s + 1 == subs.size()) {
                t.push_back(old[i]);
                taken[i] = 1;
            }
        }
    }
    // A layout without subclasses puts every remaining tag straight after the common codes, with
    // no marker.
    if (subs.empty())
        for (std::size_t i = 1; i < de; ++i)
            if (taken[i] == 0 && old[i].code != 5)
                t.push_back(old[i]);
    t.insert(t.end(), old.begin() + static_cast<std::ptrdiff_t>(de), old.end());
    db.setTags(id, std::move(t));
    if (r.kind == dxf::Kind::Viewport) {
        // R12 keeps a viewport's view in its extended data; R2000 readers
        // want these codes in the record itself.
        constexpr std::pair<int, const char*> kDefaults[] = {
            {12, "0.0"},  {22, "0.0"},  {13, "0.0"},   {23, "0.0"}, {14, "10.0"}, {24, "10.0"},
            {15, "10.0"}, {25, "10.0"}, {16, "0.0"},   {26, "0.0"}, {36, "1.0"},  {17, "0.0"},
            {27, "0.0"},  {37, "0.0"},  {42, "50.0"},  {43, "0.0"}, {44, "0.0"},  {50, "0.0"},
            {51, "0.0"},  {72, "1000"}, {90, "32864"}, {281, "0"},  {71, "1"},    {74, "0"}};
        // Each default is written only when the code is absent, so values the viewport already has
        // are kept.
        for (const auto& [code, value] : kDefaults)
            if (!rec::raw(db, id, code))
                rec::setRaw(db, id, code, value);
        // The R12 view ("ACAD" group: MVIEW, {, version, target, direction,
        // twist, view height, view centre x and y, lens, front and back clip).
        const auto t2 = db.tags(id);
        // The search starts at dataEnd, so only the record's trailing tags are searched for the
        // ACAD group. The group ends at the next 1001 tag or at the end of the record.
        std::size_t x = dataEnd(t2);
        while (x < t2.size() && !(t2[x].code == 1001 && sameName(t2[x].value(), "ACAD")))
            ++x;
        std::size_t xe = x + 1;
        while (xe < t2.size() && t2[xe].code != 1001)
            ++xe;
        // Without an ACAD group, `v` is empty and the MVIEW branch below is skipped.
        const XData v = x < t2.size() ? itemsFromTags(db, t2.subspan(x + 1, xe - x - 1)) : XData{};
        // The items map by position: 3 is the target (code 17), 4 the direction (16), 5 twist
        // (51), 6 view height (45), 7 and 8 the centre (12, 22), 9 lens (42), and 10 and 11 the
        // front and back clip (43, 44). A target that is not a point becomes the origin, and such
        // a direction becomes 0,0,1.
        if (v.size() >= 12 && v[0].text() == "MVIEW") {
            const Point target =
                std::get_if<Point>(&v[3].value) ? std::get<Point>(v[3].value) : Point{};
            const Point dir =
                std::get_if<Point>(&v[4].value) ? std::get<Point>(v[4].value) : Point{0, 0, 1};
            rec::setPoint(db, id, 17, target);
            rec::setPoint(db, id, 16, dir);
            rec::setReal(db, id, 51, v[5].number());
            rec::setReal(db, id, 45, v[6].number());
            rec::setReal(db, id, 12, v[7].number());
            rec::setReal(db, id, 22, v[8].number());
            rec::setReal(db, id, 42, v[9].number());
            rec::setReal(db, id, 43, v[10].number());
            rec::setReal(db, id, 44, v[11].number());
        }
        // When no view height was found, it is taken from code 41, or 1.0 when code 41 is absent
        // too.
        if (!rec::raw(db, id, 45))
            rec::setReal(db, id, 45, rec::real(db, id, 41, 1.0));
    }
}

// A symbol-table entry with handle, owner and markers; DIMSTYLE entries lose
// the R12 block-name codes 5, 6, 7 that R2000 keeps as handles.
void upgradeEntry(Database& db, RecId id, std::uint64_t head, std::string_view marker,
                  bool dimstyle)
{
    // DIMSTYLE entries carry their handle under 105, the other entries under 5. The old handle
    // tags are dropped because the new one comes from ensureHandle.
    const auto old = db.tags(id);
    std::vector<Tag> t{old[0], Tag{hex(db, ensureHandle(db, id)), dimstyle ? 105 : 5},
                       Tag{hex(db, head), 330}, Tag{"AcDbSymbolTableRecord", 100},
                       Tag{marker, 100}};
    for (std::size_t i = 1; i < old.size(); ++i) {
        const int c = old[i].code;
        if (c == 105 || (dimstyle && (c == 5 || c == 6 || c == 7)) || (!dimstyle && c == 5))
            continue;
        t.push_back(old[i]);
    }
    db.setTags(id, std::move(t));
}

RecId makeRecord(Database& db, Role role, std::vector<Tag> tags)
{
    return db.add(std::move(tags), role, dxf::Kind::Other, true);
}

// Creates the table's head record when the table has none, then rewrites it whole. Code 70 holds
// the entry count at this moment, so entries added later need the count set again.
void rebuildHead(Database& db, Table& table)
{
    if (table.head == 0)
        table.head =
            makeRecord(db, Role::TableHead, {Tag{"TABLE", 0}, Tag{db.store(table.name), 2}});
    const std::uint64_t h = ensureHandle(db, table.head);
    std::vector<Tag> t{Tag{"TABLE", 0},
                       Tag{db.store(table.name), 2},
                       Tag{hex(db, h), 5},
                       Tag{"0", 330},
                       Tag{"AcDbSymbolTable", 100},
                       Tag{db.store(std::to_string(table.entries.size())), 70}};
    // DIMSTYLE heads get a second marker and a 71 of 0 after the count.
    if (table.name == "DIMSTYLE")
        t.insert(t.end(), {Tag{"AcDbDimStyleTable", 100}, Tag{"0", 71}});
    db.setTags(table.head, std::move(t));
}

RecId addEntry(Database& db, Table& table, std::string_view type, std::string_view marker,
               std::vector<Tag> rest)
{
    // The owner is the head's handle, so rebuildHead must have run for this table before any entry
    // is added.
    std::vector<Tag> t{Tag{type, 0}, Tag{hex(db, db.recs[table.head].handle), 330},
                       Tag{"AcDbSymbolTableRecord", 100}, Tag{marker, 100}};
    t.insert(t.end(), rest.begin(), rest.end());
    const RecId id = makeRecord(db, Role::TableEntry, std::move(t));
    db.addTableEntry(table, id);
    return id;
}

// Tables named in kTableOrder come first in that order, each created empty (head 0) when the
// drawing lacks it. Tables with empty names are skipped; any other tables follow in their existing
// order. Every head and entry is then rewritten in R2000 form.
void upgradeTables(Database& db)
{
    std::vector<Table> ordered;
    for (const char* name : kTableOrder) {
        Table* t = db.table(name);
        ordered.push_back(t != nullptr ? std::move(*t) : Table{name, 0, {}, {}});
    }
    for (auto& t : db.tables)
        if (std::find(std::begin(kTableOrder), std::end(kTableOrder), t.name)
                == std::end(kTableOrder)
            && !t.name.empty())
            ordered.push_back(std::move(t));
    db.tables = std::move(ordered);
    for (auto& table : db.tables) {
        rebuildHead(db, table);
        const auto marker = dxf::tableRecordMarker(table.name);
        for (RecId e : table.entries)
            upgradeEntry(db, e, db.recs[table.head].handle, marker, table.name == "DIMSTYLE");
    }
    // LTYPE is sure to exist here because the ordering step above created every table in
    // kTableOrder.
    Table& lt = *db.table("LTYPE");
    // Each default entry is added only when no entry of that name exists, so running this on a
    // drawing that has them adds none.
    for (const char* n : {"ByBlock", "ByLayer", "Continuous"})
        if (db.tableEntry("LTYPE", n) == 0)
            addEntry(
                db, lt, "LTYPE", "AcDbLinetypeTableRecord",
                {Tag{n, 2}, Tag{"0", 70}, Tag{"", 3}, Tag{"65", 72}, Tag{"0", 73}, Tag{"0.0", 40}});
    if (db.tableEntry("LAYER", "0") == 0)
        addEntry(db, *db.table("LAYER"), "LAYER", "AcDbLayerTableRecord",
                 {Tag{"0", 2}, Tag{"0", 70}, Tag{"7", 62}, Tag{"Continuous", 6}});
    if (db.tableEntry("APPID", "ACAD") == 0)
        addEntry(db, *db.table("APPID"), "APPID", "AcDbRegAppTableRecord",
                 {Tag{"ACAD", 2}, Tag{"0", 70}});
    if (db.tableEntry("STYLE", "Standard") == 0)
        addEntry(db, *db.table("STYLE"), "STYLE", "AcDbTextStyleTableRecord",
                 {Tag{"Standard", 2}, Tag{"0", 70}, Tag{"0.0", 40}, Tag{"1.0", 41}, Tag{"0.0", 50},
                  Tag{"0", 71}, Tag{"2.5", 42}, Tag{"txt", 3}, Tag{"", 4}});
}

// BLOCK and ENDBLK records of block b in R2000 form, with its block record.
void upgradeBlock(Database& db, std::uint32_t b, std::string_view name, bool paper)
{
    // Adds a new block-record entry for the block. Its handle becomes the owner of the BLOCK and
    // ENDBLK records and of the block's entities.
    BlockDef& def = db.blocks[b];
    Table& br = *db.table("BLOCK_RECORD");
    def.record = addEntry(db, br, "BLOCK_RECORD", "AcDbBlockTableRecord",
                          {Tag{db.store(std::string(name)), 2}});
    const std::uint64_t rh = db.recs[def.record].handle;
    // The handle at index 1 is a placeholder, replaced once the BLOCK record exists and has a
    // handle.
    std::vector<Tag> begin{Tag{"BLOCK", 0}, Tag{hex(db, 0), 5}, Tag{hex(db, rh), 330},
                           Tag{"AcDbEntity", 100}};
    if (paper)
        begin.push_back(Tag{"1", 67});
    std::string_view layer = "0";
    std::vector<Tag> rest;
    // Kept while the new begin is made of its values.
    const auto old = def.begin != 0 ? db.tags(def.begin) : TagList();
    if (def.begin != 0) {
        // The layer is taken from the old BLOCK record (default "0"). Its old handle and code 67
        // are dropped; the paper flag is written anew only for the paper-space block.
        for (std::size_t i = 1; i < old.size(); ++i) {
            if (old[i].code == 8)
                layer = old[i].value();
            else if (old[i].code != 5 && old[i].code != 67)
                rest.push_back(old[i]);
        }
    }
    begin.push_back(Tag{layer, 8});
    begin.push_back(Tag{"AcDbBlockBegin", 100});
    // The old tags are kept only when they exist and the old name under code 2 equals `name`. For
    // example, a model-space block whose R12 name differs from "*Model_Space" gets fresh name,
    // flag, base point and description tags.
    if (rest.empty() || def.begin == 0 || name != rec::raw(db, def.begin, 2).value_or(""))
        rest = {Tag{db.store(std::string(name)), 2},
                Tag{"0", 70},
                Tag{"0.0", 10},
                Tag{"0.0", 20},
                Tag{"0.0", 30},
                Tag{db.store(std::string(name)), 3},
                Tag{"", 1}};
    begin.insert(begin.end(), rest.begin(), rest.end());
    if (def.begin == 0) {
        def.begin = makeRecord(db, Role::BlockBegin, {Tag{"BLOCK", 0}});
        db.recs[def.begin].block = b;
    }
    begin[1].setValue(hex(db, ensureHandle(db, def.begin)));
    db.setTags(def.begin, std::move(begin));
    if (def.end == 0)
        def.end = makeRecord(db, Role::BlockEnd, {Tag{"ENDBLK", 0}});
    std::vector<Tag> end{Tag{"ENDBLK", 0}, Tag{hex(db, ensureHandle(db, def.end)), 5},
                         Tag{hex(db, rh), 330}, Tag{"AcDbEntity", 100}};
    if (paper)
        end.push_back(Tag{"1", 67});
    end.push_back(Tag{layer, 8});
    end.push_back(Tag{"AcDbBlockEnd", 100});
    db.setTags(def.end, std::move(end));
    // Children follow their parent contiguously from firstChild. They are owned by the parent's
    // handle, which upgradeEntity has just assigned, so it is read afterwards.
    for (RecId e : def.entities) {
        const Rec& r = db.recs[e];
        std::int64_t flags = r.kind == dxf::Kind::Polyline ? rec::integer(db, e, 70, 0) : 0;
        upgradeEntity(db, e, rh, flags);
        for (std::uint32_t k = 0; k < r.childCount; ++k)
            upgradeEntity(db, r.firstChild() + k, db.recs[e].handle, flags);
    }
}

// Root dictionary, groups, layouts and multiline styles as a new drawing has
// them, pointing to this drawing's block records.
void makeObjects(Database& db)
{
    // The template drawing is parsed here and destroyed on return, so every value is copied into
    // this drawing's store below.
    auto fresh = dxf::readDxf(dxf::newDrawingText());
    std::vector<RecId> ids;
    for (RecId o : fresh->objects)
        ids.push_back(o);
    // Handles of the template's records map to new handles of this drawing.
    std::unordered_map<std::uint64_t, std::uint64_t> map;
    for (RecId o : ids)
        map[fresh->recs[o].handle] = db.newHandle();
    const auto modelRec = db.recs[db.blocks[db.modelBlock].record].handle;
    const auto paperRec = db.recs[db.blocks[db.paperBlock].record].handle;
    // The template's model and paper block-record handles map to this drawing's records instead of
    // to new handles, so the copied layouts point to the existing blocks.
    map[fresh->recs[fresh->blocks[fresh->modelBlock].record].handle] = modelRec;
    map[fresh->recs[fresh->blocks[fresh->paperBlock].record].handle] = paperRec;
    for (RecId o : ids) {
        std::vector<Tag> t;
        for (const auto& tag : fresh->tags(o)) {
            Tag n{db.store(std::string(tag.value())), tag.code};
            // Code 5 and the pointer codes 330..369 are remapped; a handle that is not in the map
            // keeps the template's text.
            if (tag.code == 5 || (tag.code >= 330 && tag.code <= 369)) {
                const auto h = dxf::toHandle(tag.value()).value_or(0);
                if (const auto it = map.find(h); it != map.end())
                    n.setValue(hex(db, it->second));
            }
            t.push_back(n);
        }
        const RecId id = db.add(std::move(t), Role::Object, dxf::Kind::Other, false);
        db.recs[id].handle = map[fresh->recs[o].handle];
        db.byHandle[db.recs[id].handle] = id;
        db.objects.push_back(id);
    }
    // Block records point to their layouts.
    for (RecId o : db.objects)
        if (isType(db, o, "LAYOUT")) {
            // The layout's block-record pointer is the 330 found under {"AcDbLayout", 1}. That
            // block record then gets a 340 pointing back to the layout.
            const auto h = rec::raw(db, o, 330, {"AcDbLayout", 1});
            const RecId br = h ? db.byHandleOf(dxf::toHandle(*h).value_or(0)) : 0;
            if (br != 0)
                rec::setRaw(db, br, 340, dxf::formatHandle(db.recs[o].handle));
        }
    // Classes are copied as text only, with no handles to remap.
    for (RecId c : fresh->classes) {
        std::vector<Tag> t;
        for (const auto& tag : fresh->tags(c))
            t.push_back(Tag{db.store(std::string(tag.value())), tag.code});
        db.classes.push_back(db.add(std::move(t), Role::Class, dxf::Kind::Other, false));
    }
}

// Section order: leading unnamed sections (comments) first, then the six standard sections in file
// order, each created empty when missing, then any others in their existing order.
void orderSections(Database& db)
{
    std::vector<Section> out;
    // The comments that open the file stay first.
    while (!db.sections.empty() && db.sections.front().name.empty()) {
        out.push_back(std::move(db.sections.front()));
        db.sections.erase(db.sections.begin());
    }
    for (const char* n : {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}) {
        auto it = std::find_if(db.sections.begin(), db.sections.end(),
                               [&](const Section& s) { return s.name == n; });
        if (it != db.sections.end()) {
            out.push_back(std::move(*it));
            db.sections.erase(it);
        } else {
            out.push_back(Section{n, {}, {}, {}});
        }
    }
    for (auto& s : db.sections)
        out.push_back(std::move(s));
    db.sections = std::move(out);
}

} // namespace

// Drawings whose version number is above 1009 are returned untouched, so a second call after the
// upgrade does nothing.
void ensureR2000(Database& db)
{
    if (db.version() > 1009)
        return;
    // A handle for every record, and the records, tables and objects made here.
    db.needHandles(db.recs.size() + 3 * db.blocks.size() + 64);
    db.setHeader("$ACADVER", 1, "AC1015");
    db.header.erase(std::remove_if(db.header.begin(), db.header.end(),
                                   [](const HeaderVar& v) { return v.name == "$HANDLING"; }),
                    db.header.end());
    if (db.headerVar("$TILEMODE") == nullptr)
        db.setHeader("$TILEMODE", 70, "1");
    orderSections(db);
    // Tables are done before the blocks, because upgradeBlock adds to the BLOCK_RECORD table that
    // this step creates.
    upgradeTables(db);
    for (std::uint32_t b = 0; b < db.blocks.size(); ++b) {
        if (db.blocks[b].erased)
            continue;
        std::string name = b == db.modelBlock ? "*Model_Space"
                           : b == db.paperBlock
                               ? "*Paper_Space"
                               : std::string(rec::raw(db, db.blocks[b].begin, 2).value_or(""));
        upgradeBlock(db, b, db.store(name), b == db.paperBlock);
    }
    // Block records were added after upgradeTables wrote this head, so it is rebuilt, and every
    // head's count is set again from its entries.
    rebuildHead(db, *db.table("BLOCK_RECORD"));
    for (auto& t : db.tables)
        rec::setInt(db, t.head, 70, static_cast<std::int64_t>(t.entries.size()));
    // Runs after the blocks because the copied layouts need the model and paper block records to
    // exist.
    makeObjects(db);
    // Written last, after every handle has been taken, so it names the next free one.
    db.setHeader("$HANDSEED", 5, hex(db, db.nextHandle));
    db.modified = true;
}

} // namespace cad
