#include "platform/cad/dxf/reader.h"

#include "platform/cad/errors.h"

#include <algorithm>

namespace cad::dxf {

namespace {

struct Cursor {
    Database& db;
    std::size_t i = 0;

    const Tag& at(std::size_t k) const { return db.fileTags[k]; }
    bool done() const { return i >= db.fileTags.size(); }
    bool isZero(std::string_view v) const { return !done() && at(i).code == 0 && at(i).value == v; }

    // Index past the record starting at i (the next code-0 tag).
    std::size_t recordEnd(std::size_t from) const
    {
        std::size_t k = from + 1;
        const std::size_t n = db.fileTags.size();
        while (k < n && db.fileTags[k].code != 0)
            ++k;
        return k;
    }

    [[noreturn]] void fail(const std::string& what) const
    {
        throw ParseError(tagLine(std::min(i, db.fileTags.size())), what);
    }
};

RecId makeRecord(Database& db, std::size_t first, std::size_t end, Role role)
{
    Rec r;
    r.first = static_cast<std::uint32_t>(first);
    r.count = static_cast<std::uint32_t>(end - first);
    r.role = role;
    const auto tags = std::span<const Tag>(db.fileTags.data() + first, end - first);
    for (std::size_t k = 1; k < tags.size() && k < 8; ++k)
        if (tags[k].code == 5 || (tags[k].code == 105 && role == Role::TableEntry)) {
            r.handle = toHandle(tags[k].value).value_or(0);
            break;
        }
    if (role == Role::Entity)
        r.kind = kindOf(tags[0].value).kind;
    db.recs.push_back(std::move(r));
    return static_cast<RecId>(db.recs.size() - 1);
}

// Reads one entity (with its vertices or attributes and SEQEND) into block b.
void readEntity(Cursor& c, std::uint32_t b, bool entitiesSection, std::vector<RecId>* paper)
{
    Database& db = c.db;
    const std::size_t end = c.recordEnd(c.i);
    const RecId id = makeRecord(db, c.i, end, Role::Entity);
    c.i = end;
    Rec& r = db.recs[id];
    const auto tags = db.tags(id);
    const std::size_t de = dataEnd(tags);
    std::string_view layer = "0";
    bool inPaper = false;
    bool attribsFollow = false;
    for (std::size_t k = 1; k < de; ++k) {
        const int code = tags[k].code;
        if (code == 8)
            layer = tags[k].value;
        else if (code == 67)
            inPaper = toInt(tags[k].value).value_or(0) == 1;
        else if (code == 66)
            attribsFollow = toInt(tags[k].value).value_or(0) == 1;
    }
    r.layer = db.internLayer(isPlainText(layer) ? std::string(layer) : db.codec->decode(layer));
    std::uint32_t block = b;
    if (entitiesSection && inPaper)
        block = db.paperBlock;
    r.block = block;
    const dxf::Kind kind = r.kind;
    if (entitiesSection && inPaper && paper != nullptr)
        paper->push_back(id);
    else
        db.blocks[block].entities.push_back(id);
    if (kind != Kind::Polyline && kind != Kind::Insert)
        return;
    const std::string_view child = kind == Kind::Polyline ? "VERTEX" : "ATTRIB";
    RecId first = 0;
    std::uint32_t n = 0;
    while (c.isZero(child)) {
        const std::size_t e = c.recordEnd(c.i);
        const RecId v = makeRecord(db, c.i, e, Role::Entity);
        c.i = e;
        db.recs[v].parent = id;
        db.recs[v].block = block;
        const auto vt = db.tags(v);
        const auto li = findCode(vt, 8);
        db.recs[v].layer =
            db.internLayer(li == kNoTag ? std::string("0") : db.codec->decode(vt[li].value));
        if (first == 0)
            first = v;
        ++n;
    }
    if (c.isZero("SEQEND") && (kind == Kind::Polyline || attribsFollow || n > 0)) {
        const std::size_t e = c.recordEnd(c.i);
        const RecId s = makeRecord(db, c.i, e, Role::Entity);
        c.i = e;
        db.recs[s].parent = id;
        db.recs[s].block = block;
        if (first == 0)
            first = s;
        ++n;
    }
    db.recs[id].firstChild = first;
    db.recs[id].childCount = n;
}

std::string sectionName(Cursor& c)
{
    ++c.i;
    if (c.done() || c.at(c.i).code != 2)
        c.fail("SECTION without its name");
    std::string name(c.at(c.i).value);
    ++c.i;
    return name;
}

void readHeader(Cursor& c)
{
    Database& db = c.db;
    while (!c.done() && c.at(c.i).code != 0) {
        if (c.at(c.i).code != 9)
            c.fail("header value without a variable name");
        HeaderVar v;
        v.name = std::string(c.at(c.i).value);
        ++c.i;
        while (!c.done() && c.at(c.i).code != 0 && c.at(c.i).code != 9)
            v.tags.push_back(c.at(c.i++));
        db.header.push_back(std::move(v));
    }
}

void readTables(Cursor& c)
{
    Database& db = c.db;
    while (c.isZero("TABLE")) {
        const std::size_t e = c.recordEnd(c.i);
        Table t;
        for (std::size_t k = c.i + 1; k < e; ++k)
            if (c.at(k).code == 2) {
                t.name = std::string(c.at(k).value);
                break;
            }
        t.head = makeRecord(db, c.i, e, Role::TableHead);
        c.i = e;
        while (!c.done() && !c.isZero("ENDTAB")) {
            if (c.isZero("ENDSEC") || c.isZero("EOF") || c.isZero("TABLE"))
                c.fail("table " + t.name + " has no ENDTAB");
            const std::size_t ee = c.recordEnd(c.i);
            t.entries.push_back(makeRecord(db, c.i, ee, Role::TableEntry));
            c.i = ee;
        }
        if (c.done())
            c.fail("table " + t.name + " has no ENDTAB");
        c.i = c.recordEnd(c.i);
        db.tables.push_back(std::move(t));
    }
}

std::string_view blockName(const Database& db, RecId rec)
{
    const auto t = db.tags(rec);
    const auto k = findCode(t, 2);
    return k == kNoTag ? std::string_view() : t[k].value;
}

void readBlocks(Cursor& c)
{
    Database& db = c.db;
    while (c.isZero("BLOCK")) {
        const std::size_t e = c.recordEnd(c.i);
        BlockDef def;
        def.begin = makeRecord(db, c.i, e, Role::BlockBegin);
        c.i = e;
        const auto b = static_cast<std::uint32_t>(db.blocks.size());
        db.blocks.push_back(std::move(def));
        while (!c.done() && !c.isZero("ENDBLK")) {
            if (c.isZero("ENDSEC") || c.isZero("EOF") || c.isZero("BLOCK"))
                c.fail("block " + std::string(blockName(db, db.blocks[b].begin))
                       + " has no ENDBLK");
            readEntity(c, b, false, nullptr);
        }
        if (c.done())
            c.fail("block has no ENDBLK");
        const std::size_t ee = c.recordEnd(c.i);
        db.blocks[b].end = makeRecord(db, c.i, ee, Role::BlockEnd);
        c.i = ee;
    }
}

void readRecords(Cursor& c, std::vector<RecId>& into, Role role)
{
    while (!c.done() && !c.isZero("ENDSEC")) {
        if (c.at(c.i).code != 0 || c.isZero("SECTION") || c.isZero("EOF"))
            c.fail("record expected");
        const std::size_t e = c.recordEnd(c.i);
        into.push_back(makeRecord(c.db, c.i, e, role));
        c.i = e;
    }
}

// Finds model space and the active paper space among the block definitions,
// or makes implicit ones (R12 files without them).
void bindSpaces(Database& db)
{
    bool model = false;
    bool paper = false;
    for (std::uint32_t b = 0; b < db.blocks.size(); ++b) {
        const auto name = blockName(db, db.blocks[b].begin);
        if (sameName(name, "*Model_Space") || sameName(name, "$MODEL_SPACE")) {
            db.modelBlock = b;
            model = true;
        } else if (sameName(name, "*Paper_Space") || sameName(name, "$PAPER_SPACE")) {
            db.paperBlock = b;
            paper = true;
        }
    }
    if (!model) {
        db.modelBlock = static_cast<std::uint32_t>(db.blocks.size());
        db.blocks.emplace_back();
    }
    if (!paper) {
        db.paperBlock = static_cast<std::uint32_t>(db.blocks.size());
        db.blocks.emplace_back();
    }
}

void linkBlockRecords(Database& db)
{
    Table* br = db.table("BLOCK_RECORD");
    if (br == nullptr)
        return;
    for (auto& def : db.blocks) {
        if (def.begin == 0)
            continue;
        const auto name = blockName(db, def.begin);
        for (RecId e : br->entries) {
            const auto t = db.tags(e);
            const auto k = findCode(t, 2);
            if (k != kNoTag && sameName(t[k].value, name)) {
                def.record = e;
                break;
            }
        }
    }
}

void checkSignature(const std::string& text)
{
    if (text.rfind("AutoCAD Binary DXF", 0) == 0)
        throw Error(kFileFailed, "This is a binary DXF file; the drawing host reads ASCII DXF "
                                 "only. Save the drawing as ASCII DXF and open it again.");
    if (text.size() >= 6 && text[0] == 'A' && text[1] == 'C' && text[2] == '1'
        && text.find('\0') != std::string::npos)
        throw Error(kFileFailed, "This is a DWG file; the drawing host reads ASCII DXF "
                                 "only. Save the drawing as ASCII DXF and open it again.");
}

} // namespace

std::unique_ptr<Database> readDxf(std::string text)
{
    checkSignature(text);
    auto db = std::make_unique<Database>();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    db->text = std::move(text);
    const auto nl = db->text.find('\n');
    if (nl != std::string::npos && nl > 0 && db->text[nl - 1] == '\r')
        db->lineEnd = "\r\n";
    db->fileTags = tokenize(db->text);
    db->recs.reserve(db->fileTags.size() / 8 + 16);
    Cursor c{*db};
    std::vector<RecId> paperEntities;
    bool sawEof = false;
    bool spacesBound = false;
    while (!c.done()) {
        if (c.isZero("EOF")) {
            sawEof = true;
            break;
        }
        if (c.at(c.i).code == 999) {
            Section s;
            while (!c.done() && c.at(c.i).code == 999)
                s.raw.push_back(c.at(c.i++));
            db->sections.push_back(std::move(s));
            continue;
        }
        if (!c.isZero("SECTION"))
            c.fail("SECTION expected, found \"" + std::string(c.at(c.i).value.substr(0, 40))
                   + "\"");
        Section s;
        s.name = sectionName(c);
        if (s.name == "HEADER") {
            readHeader(c);
            const auto* cp = db->headerVar("$DWGCODEPAGE");
            db->codec = std::make_unique<TextCodec>(
                db->utf8(), cp != nullptr && !cp->tags.empty() ? cp->tags[0].value : "ANSI_1252");
        } else if (s.name == "CLASSES") {
            readRecords(c, db->classes, Role::Class);
        } else if (s.name == "TABLES") {
            readTables(c);
        } else if (s.name == "BLOCKS") {
            readBlocks(c);
        } else if (s.name == "ENTITIES") {
            if (!spacesBound) {
                bindSpaces(*db);
                spacesBound = true;
            }
            while (!c.done() && !c.isZero("ENDSEC")) {
                if (c.at(c.i).code != 0 || c.isZero("SECTION") || c.isZero("EOF"))
                    c.fail("entity expected");
                readEntity(c, db->modelBlock, true, &paperEntities);
            }
        } else if (s.name == "OBJECTS") {
            readRecords(c, db->objects, Role::Object);
        } else {
            while (!c.done() && !c.isZero("ENDSEC") && !c.isZero("EOF"))
                s.raw.push_back(c.at(c.i++));
        }
        if (!c.isZero("ENDSEC"))
            c.fail("section " + s.name + " has no ENDSEC");
        ++c.i;
        db->sections.push_back(std::move(s));
    }
    if (!sawEof)
        throw ParseError(tagLine(db->fileTags.size()), "the file ends without EOF");
    if (!spacesBound)
        bindSpaces(*db);
    // Paper-space entities of the ENTITIES section join the active layout
    // after its block's own (none in files that keep them apart).
    auto& pe = db->blocks[db->paperBlock].entities;
    pe.insert(pe.end(), paperEntities.begin(), paperEntities.end());
    std::sort(pe.begin(), pe.end());
    linkBlockRecords(*db);
    std::uint64_t maxHandle = 0;
    db->byHandle.reserve(db->recs.size());
    for (RecId id = 1; id < db->recs.size(); ++id) {
        const auto h = db->recs[id].handle;
        if (h == 0)
            continue;
        db->byHandle.emplace(h, id);
        maxHandle = std::max(maxHandle, h);
    }
    std::uint64_t seed = 0;
    if (const auto* hs = db->headerVar("$HANDSEED"); hs != nullptr && !hs->tags.empty())
        seed = toHandle(hs->tags[0].value).value_or(0);
    db->nextHandle = std::max(maxHandle + 1, seed);
    db->modified = false;
    return db;
}

} // namespace cad::dxf
