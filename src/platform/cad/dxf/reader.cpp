/*
 * Parses a DXF text into a Database. The file is split into tags once, and every value is checked
 * against its group code's type. A Cursor then walks the tags section by section and cuts them
 * into records that point back into fileTags by first index and count. Section, table and header
 * ranges also take in the comments and closing tags around the records. Order matters: the codec
 * is made from the HEADER section and decodes names met later; model and paper space are bound
 * before any ENTITIES record is placed; block records are linked and handles indexed only once
 * every record exists. A malformed file throws ParseError naming a line.
 */
#include "platform/cad/dxf/reader.h"

#include <algorithm>

namespace cad::dxf {

namespace {

// A position `i` in the database's tag list; each reader advances it past what it consumed, and
// `fail` reports the line of the tag at `i`.
struct Cursor {
    Database& db;
    std::size_t i = 0;

    const Tag& at(std::size_t k) const { return db.fileTags[k]; }
    bool done() const { return i >= db.fileTags.size(); }
    // True only at a code-0 tag with exactly this value, and false at the end, so loops waiting
    // for a closing tag stop instead of reading past the list.
    bool isZero(std::string_view v) const
    {
        return !done() && at(i).code == 0 && at(i).value() == v;
    }
    void skipComments()
    {
        while (!done() && at(i).code == 999)
            ++i;
    }

    // Index past the record starting at i (the next code-0 tag).
    std::size_t recordEnd(std::size_t from) const
    {
        // The scan starts one past `from`, so a record of a lone code-0 tag still has a count of
        // 1; at the end of the list the record runs to the last tag.
        std::size_t k = from + 1;
        const std::size_t n = db.fileTags.size();
        while (k < n && db.fileTags[k].code != 0)
            ++k;
        return k;
    }

    [[nodiscard]] TagRange range(std::size_t from, std::size_t to) const
    {
        return TagRange{static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(to)};
    }

    [[noreturn]] void fail(const std::string& what) const
    {
        // When `i` has run to or past the tag count, the line reported is that of the tag count.
        throw ParseError(tagLine(std::min(i, db.fileTags.size())), what);
    }
};

RecId makeRecord(Database& db, std::size_t first, std::size_t end, Role role)
{
    // The count is checked against Rec::kMost before the record is made, so no record longer than
    // kMost is ever stored.
    if (end - first > Rec::kMost)
        throw ParseError(tagLine(first), "a record of more than " + std::to_string(Rec::kMost)
                                             + " tags");
    Rec r;
    r.first = static_cast<std::uint32_t>(first);
    r.count = static_cast<std::uint32_t>(end - first);
    r.role = role;
    const auto tags = std::span<const Tag>(db.fileTags.data() + first, end - first);
    // DIMSTYLE entries have their handle under 105 (under 5 R12 keeps a block name).
    const int handleCode = tags[0].value() == "DIMSTYLE" ? 105 : 5;
    // A handle after the seventh tag is not found and the record keeps handle 0, as it does when
    // toHandle cannot read the value.
    for (std::size_t k = 1; k < tags.size() && k < 8; ++k)
        if (tags[k].code == handleCode) {
            r.handle = toHandle(tags[k].value()).value_or(0);
            break;
        }
    if (role == Role::Entity)
        r.kind = kindOf(tags[0].value()).kind;
    db.recs.push_back(std::move(r));
    return static_cast<RecId>(db.recs.size() - 1);
}

// Reads one entity (with its vertices or attributes and SEQEND) into block b.
void readEntity(Cursor& c, std::uint32_t b, bool entitiesSection, std::vector<RecId>* paper)
{
    Database& db = c.db;
    const std::size_t end = c.recordEnd(c.i);
    // This record holds only the entity's own tags up to the next code 0; its vertices, attributes
    // and SEQEND become records of their own below.
    const RecId id = makeRecord(db, c.i, end, Role::Entity);
    c.i = end;
    Rec& r = db.recs[id];
    const auto tags = db.tags(id);
    const std::size_t de = dataEnd(tags);
    std::string_view layer = "0";
    bool inPaper = false;
    bool attribsFollow = false;
    // Tags from dataEnd on are not read for these codes; when a code repeats, the last one wins.
    for (std::size_t k = 1; k < de; ++k) {
        const int code = tags[k].code;
        if (code == 8)
            layer = tags[k].value();
        else if (code == 67)
            inPaper = toInt(tags[k].value()).value_or(0) == 1;
        else if (code == 66)
            attribsFollow = toInt(tags[k].value()).value_or(0) == 1;
    }
    // Layer names are interned decoded; the codec is skipped for plain ASCII, which decodes to
    // itself.
    r.layer = db.internLayer(isPlainText(layer) ? std::string(layer) : db.codec->decode(layer));
    std::uint32_t block = b;
    // Code 67 moves an entity to paper space only in the ENTITIES section; inside a block
    // definition the entity stays in that block.
    if (entitiesSection && inPaper)
        block = db.paperBlock;
    r.block = block;
    const dxf::Kind kind = r.kind;
    // Paper-space entities of ENTITIES are held apart here and appended to the paper block by
    // readSections after all sections are read.
    if (entitiesSection && inPaper && paper != nullptr)
        paper->push_back(id);
    else
        db.blocks[block].entities.push_back(id);
    if (kind != Kind::Polyline && kind != Kind::Insert)
        return;
    const std::string_view child = kind == Kind::Polyline ? "VERTEX" : "ATTRIB";
    RecId first = 0;
    std::uint32_t n = 0;
    // Each child takes its owner's block, while its layer comes from its own code 8, or layer 0
    // when it has none.
    while (c.isZero(child)) {
        const std::size_t e = c.recordEnd(c.i);
        const RecId v = makeRecord(db, c.i, e, Role::Entity);
        c.i = e;
        db.recs[v].setParent(id);
        db.recs[v].block = block;
        const auto vt = db.tags(v);
        const auto li = findCode(vt, 8);
        db.recs[v].layer =
            db.internLayer(li == kNoTag ? std::string("0") : db.codec->decode(vt[li].value()));
        if (first == 0)
            first = v;
        // Fails when n reaches kMost, so even with a SEQEND counted below, childCount stays at
        // most kMost.
        if (++n == Rec::kMost)
            c.fail("an entity of more than " + std::to_string(Rec::kMost - 1) + " "
                   + std::string(child) + " records");
    }
    // A SEQEND is taken after any POLYLINE, but after an INSERT only when code 66 was 1 or
    // attributes came; otherwise it stays at the cursor and the next readEntity call reads it as
    // an entity of its own.
    if (c.isZero("SEQEND") && (kind == Kind::Polyline || attribsFollow || n > 0)) {
        const std::size_t e = c.recordEnd(c.i);
        const RecId s = makeRecord(db, c.i, e, Role::Entity);
        c.i = e;
        db.recs[s].setParent(id);
        db.recs[s].block = block;
        if (first == 0)
            first = s;
        ++n;
    }
    // first stays 0 when there are no children, and childCount includes the SEQEND: a polyline
    // with three vertices and a SEQEND gets 4.
    db.recs[id].setFirstChild(first);
    db.recs[id].childCount = n;
}

// 0 SECTION and 2 name, with the comments between and after them.
void readSectionHead(Cursor& c, Section& s)
{
    const std::size_t from = c.i;
    ++c.i;
    c.skipComments();
    if (c.done() || c.at(c.i).code != 2)
        c.fail("SECTION without its name");
    s.name = std::string(c.at(c.i).value());
    ++c.i;
    c.skipComments();
    s.head = c.range(from, c.i);
}

void readHeader(Cursor& c)
{
    Database& db = c.db;
    while (!c.done() && c.at(c.i).code != 0) {
        if (c.at(c.i).code != 9)
            c.fail("header value without a variable name");
        HeaderVar v;
        const std::size_t from = c.i;
        v.name = std::string(c.at(c.i).value());
        ++c.i;
        // Comments are left out of the variable's tags but stay inside its range; a variable ends
        // at the next code 9 or code 0.
        for (; !c.done() && c.at(c.i).code != 0 && c.at(c.i).code != 9; ++c.i)
            if (c.at(c.i).code != 999)
                v.tags.push_back(c.at(c.i));
        v.range = c.range(from, c.i);
        db.header.push_back(std::move(v));
    }
}

void readTables(Cursor& c)
{
    Database& db = c.db;
    while (c.isZero("TABLE")) {
        const std::size_t e = c.recordEnd(c.i);
        Table t;
        // The name is the first code 2 of the TABLE record; a table without one keeps an empty
        // name.
        for (std::size_t k = c.i + 1; k < e; ++k)
            if (c.at(k).code == 2) {
                t.name = std::string(c.at(k).value());
                break;
            }
        t.head = makeRecord(db, c.i, e, Role::TableHead);
        c.i = e;
        while (!c.done() && !c.isZero("ENDTAB")) {
            // A section end, EOF or another TABLE before ENDTAB fails here, so the entries of an
            // unclosed table never run on into the next table.
            if (c.isZero("ENDSEC") || c.isZero("EOF") || c.isZero("TABLE"))
                c.fail("table " + printable(t.name) + " has no ENDTAB");
            const std::size_t ee = c.recordEnd(c.i);
            t.entries.push_back(makeRecord(db, c.i, ee, Role::TableEntry));
            c.i = ee;
        }
        if (c.done())
            c.fail("table " + printable(t.name) + " has no ENDTAB");
        t.end = c.range(c.i, c.recordEnd(c.i));
        c.i = t.end.to;
        db.tables.push_back(std::move(t));
    }
}

std::string_view blockName(const Database& db, RecId rec)
{
    const auto t = db.tags(rec);
    const auto k = findCode(t, 2);
    return k == kNoTag ? std::string_view() : t[k].value();
}

void readBlocks(Cursor& c)
{
    Database& db = c.db;
    while (c.isZero("BLOCK")) {
        const std::size_t e = c.recordEnd(c.i);
        BlockDef def;
        def.begin = makeRecord(db, c.i, e, Role::BlockBegin);
        c.i = e;
        const std::uint32_t b = db.addBlock(std::move(def));
        // Entities are read with entitiesSection false, so code 67 does not move them out of this
        // block.
        while (!c.done() && !c.isZero("ENDBLK")) {
            if (c.isZero("ENDSEC") || c.isZero("EOF") || c.isZero("BLOCK"))
                c.fail("block " + printable(blockName(db, db.blocks[b].begin)) + " has no ENDBLK");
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
        // Either spelling names a space; if several blocks match, the last one read is bound.
        if (sameName(name, "*Model_Space") || sameName(name, "$MODEL_SPACE")) {
            db.modelBlock = b;
            model = true;
        } else if (sameName(name, "*Paper_Space") || sameName(name, "$PAPER_SPACE")) {
            db.paperBlock = b;
            paper = true;
        }
    }
    // An implicit space has begin 0 and no record in the file; linkBlockRecords skips it.
    if (!model)
        db.modelBlock = db.addBlock(BlockDef{});
    if (!paper)
        db.paperBlock = db.addBlock(BlockDef{});
}

// Each block definition's BLOCK_RECORD entry, found by name through the
// table's index.
void linkBlockRecords(Database& db)
{
    if (db.table("BLOCK_RECORD") == nullptr)
        return;
    for (auto& def : db.blocks) {
        if (def.begin == 0)
            continue;
        const auto name = blockName(db, def.begin);
        // Names are decoded before lookup, so a non-ASCII block name is matched by its decoded
        // text.
        def.record = db.tableEntry("BLOCK_RECORD",
                                   isPlainText(name) ? std::string(name) : db.codec->decode(name));
    }
}

// Refuses a value that does not parse for its code's type. Handles are
// checked where they name their own record (5; 105 in DIMSTYLE entries,
// where R12 keeps a block name under 5); references to other records are
// taken as they stand (some writers leave them empty or put a name there).
void checkValues(const Database& db)
{
    std::string_view type;
    const auto& tags = db.fileTags;
    // `type` is the value of the latest code 0, the record the tag belongs to, so a DIMSTYLE
    // entry's handle is checked under 105 and its code 5 is not checked.
    for (std::size_t k = 0; k < tags.size(); ++k) {
        const Tag& t = tags[k];
        if (t.code == 0) {
            type = t.value();
            continue;
        }
        const ValueType vt = codeType(t.code);
        if (vt == ValueType::String)
            continue;
        if (vt == ValueType::Handle && t.code != (type == "DIMSTYLE" ? 105 : 5))
            continue;
        if (const char* fault = valueFault(vt, t.value()))
            throw ParseError(tagLine(k) + 1, "group code " + std::to_string(t.code) + " holds \""
                                                 + printable(t.value()) + "\", " + fault);
    }
}

void readSections(Cursor& c)
{
    Database& db = c.db;
    std::vector<RecId> paperEntities;
    bool spacesBound = false;
    while (!c.done()) {
        if (c.isZero("EOF"))
            break;
        // Comments between sections are kept as a Section with an empty name and only a head
        // range.
        if (c.at(c.i).code == 999) {
            const std::size_t from = c.i;
            c.skipComments();
            db.sections.push_back(Section{"", {}, c.range(from, c.i), {}});
            continue;
        }
        if (!c.isZero("SECTION"))
            c.fail("SECTION expected, found \"" + printable(c.at(c.i).value()) + "\"");
        Section s;
        readSectionHead(c, s);
        if (s.name == "HEADER") {
            readHeader(c);
            const auto* cp = db.headerVar("$DWGCODEPAGE");
            // The codec exists only once HEADER is read; with no $DWGCODEPAGE value it reads
            // ANSI_1252.
            db.codec = std::make_unique<TextCodec>(
                db.utf8(), cp != nullptr && !cp->tags.empty() ? cp->tags[0].value() : "ANSI_1252");
        } else if (s.name == "CLASSES") {
            readRecords(c, db.classes, Role::Class);
        } else if (s.name == "TABLES") {
            readTables(c);
        } else if (s.name == "BLOCKS") {
            readBlocks(c);
        } else if (s.name == "ENTITIES") {
            // Bound before the first ENTITIES record, since entities are placed into modelBlock
            // and paperBlock; a second ENTITIES section reuses the binding.
            if (!spacesBound) {
                bindSpaces(db);
                spacesBound = true;
            }
            while (!c.done() && !c.isZero("ENDSEC")) {
                if (c.at(c.i).code != 0 || c.isZero("SECTION") || c.isZero("EOF"))
                    c.fail("entity expected");
                readEntity(c, db.modelBlock, true, &paperEntities);
            }
        } else if (s.name == "OBJECTS") {
            readRecords(c, db.objects, Role::Object);
        } else {
            // A section of any other name is kept as a raw body range up to ENDSEC or EOF.
            const std::size_t from = c.i;
            while (!c.done() && !c.isZero("ENDSEC") && !c.isZero("EOF"))
                ++c.i;
            s.body = c.range(from, c.i);
        }
        if (!c.isZero("ENDSEC"))
            c.fail("section " + printable(s.name) + " has no ENDSEC");
        const std::size_t from = c.i;
        ++c.i;
        c.skipComments();
        s.end = c.range(from, c.i);
        db.sections.push_back(std::move(s));
    }
    if (!spacesBound)
        bindSpaces(db);
    // Paper-space entities of the ENTITIES section join the active layout
    // after its block's own (none in files that keep them apart).
    auto& pe = db.blocks[db.paperBlock].entities;
    pe.insert(pe.end(), paperEntities.begin(), paperEntities.end());
    // Record ids grow in reading order, so sorting puts the paper block's entities in the order
    // they were read.
    std::sort(pe.begin(), pe.end());
}

void indexHandles(Database& db)
{
    std::uint64_t maxHandle = 0;
    db.byHandle.reserve(db.recs.size());
    for (RecId id = 1; id < db.recs.size(); ++id) {
        const auto h = db.recs[id].handle;
        if (h == 0)
            continue;
        db.byHandle.emplace(h, id);
        maxHandle = std::max(maxHandle, h);
    }
    std::uint64_t seed = 0;
    if (const auto* hs = db.headerVar("$HANDSEED"); hs != nullptr && !hs->tags.empty())
        seed = toHandle(hs->tags[0].value()).value_or(0);
    // The next handle is past every handle in use and no lower than $HANDSEED: with handles up to
    // 2F, a seed of 20 gives 30 and a seed of 40 gives 40. At kHandleLimit the limit itself is
    // taken, so the addition cannot overflow.
    db.nextHandle = std::max(maxHandle == kHandleLimit ? kHandleLimit : maxHandle + 1, seed);
}

} // namespace

std::unique_ptr<Database> readDxf(std::string text)
{
    checkStart(text, true);
    auto db = std::make_unique<Database>();
    db->text = std::move(text);
    // A UTF-8 byte order mark stays in `text`, but textStart makes tokenizing begin after it.
    if (db->text.rfind("\xEF\xBB\xBF", 0) == 0)
        db->textStart = 3;
    const std::string_view body = std::string_view(db->text).substr(db->textStart);
    db->lineEnd = std::string(firstLineEnd(body));
    db->fileTags = tokenize(body);
    const auto& last = db->fileTags.back();
    if (last.code != 0 || last.value() != "EOF")
        throw ParseError(tagLine(db->fileTags.size()), "the file ends without EOF");
    // Values are checked over the whole file before any record is made, so a bad value fails the
    // read even inside sections kept only as raw ranges.
    checkValues(*db);
    Cursor c{*db};
    readSections(c);
    linkBlockRecords(*db);
    indexHandles(*db);
    db->modified = false;
    return db;
}

} // namespace cad::dxf
