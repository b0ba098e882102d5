#include "platform/cad/dxf/reader.h"

#include <array>
#include <charconv>

namespace cad::dxf {

namespace {

// The text being written: what was read and not changed goes out as its
// bytes were read (padding of the codes, line ends, comments); everything
// else in one form, codes right-aligned in three columns as CAD programs
// write them, lines ending as the file's first line does. It goes to the
// sink a few hundred kilobytes at a time, so that saving a large drawing
// holds no copy of its whole text.
struct Out {
    static constexpr std::size_t kChunk = std::size_t{1} << 18;

    const Database& db;
    const TextSink& sink;
    std::string s;

    void spill()
    {
        if (s.size() >= kChunk) {
            sink(s);
            s.clear();
        }
    }
    void raw(std::string_view bytes)
    {
        s += bytes;
        spill();
    }

    void tag(int code, std::string_view value)
    {
        std::array<char, 16> buf{};
        auto res = std::to_chars(buf.data(), buf.data() + buf.size(), code);
        const auto n = static_cast<std::size_t>(res.ptr - buf.data());
        for (std::size_t k = n; k < 3; ++k)
            s += ' ';
        s.append(buf.data(), n);
        s += db.lineEnd;
        s += value;
        s += db.lineEnd;
        spill();
    }
    void tags(std::span<const Tag> t)
    {
        for (const auto& x : t)
            tag(x.code, x.value());
    }
    // A part as read, or `code` and `value` when the program made it.
    void part(TagRange range, int code, std::string_view value)
    {
        if (range.empty())
            tag(code, value);
        else
            raw(db.bytes(range));
    }
    void record(RecId id)
    {
        const Rec& r = db.recs[id];
        if (r.tagsIn == TagsIn::File)
            raw(db.bytes(TagRange{r.first, r.first + r.count}));
        else {
            const auto t = db.tags(id);
            tags(t);
        }
    }
};

void writeEntity(Out& o, const Database& db, RecId id)
{
    const Rec& r = db.recs[id];
    if (r.erased || r.transient)
        return;
    o.record(id);
    for (std::uint32_t k = 0; k < r.childCount; ++k)
        if (!db.recs[r.firstChild() + k].erased)
            o.record(r.firstChild() + k);
}

void writeHeader(Out& o, const Database& db)
{
    for (const auto& v : db.header) {
        if (!v.changed && !v.range.empty()) {
            o.raw(db.bytes(v.range));
            continue;
        }
        o.tag(9, v.name);
        o.tags(v.tags);
        // The comments among its old values stay with it.
        for (std::uint32_t k = v.range.from; k < v.range.to; ++k)
            if (db.fileTags[k].code == 999)
                o.tag(999, db.fileTags[k].value());
    }
}

void writeTables(Out& o, const Database& db)
{
    for (const auto& t : db.tables) {
        o.record(t.head);
        for (RecId e : t.entries)
            if (!db.recs[e].erased)
                o.record(e);
        o.part(t.end, 0, "ENDTAB");
    }
}

void writeBlocks(Out& o, const Database& db)
{
    for (std::uint32_t b = 0; b < db.blocks.size(); ++b) {
        const auto& def = db.blocks[b];
        if (def.begin == 0 || def.erased)
            continue;
        o.record(def.begin);
        if (b != db.modelBlock && b != db.paperBlock)
            for (RecId id : def.entities)
                writeEntity(o, db, id);
        o.record(def.end);
    }
}

// Model space and the active layout's paper space, in drawing order.
void writeEntities(Out& o, const Database& db)
{
    const auto& m = db.blocks[db.modelBlock].entities;
    const auto& p = db.blocks[db.paperBlock].entities;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < m.size() || j < p.size()) {
        if (j >= p.size() || (i < m.size() && m[i] < p[j]))
            writeEntity(o, db, m[i++]);
        else
            writeEntity(o, db, p[j++]);
    }
}

} // namespace

void writeDxf(const Database& db, const TextSink& sink)
{
    Out o{db, sink, {}};
    o.s.reserve(2 * Out::kChunk);
    o.raw(std::string_view(db.text).substr(0, db.textStart));
    for (const auto& sec : db.sections) {
        if (sec.name.empty()) {
            o.raw(db.bytes(sec.body));
            continue;
        }
        if (sec.head.empty()) {
            o.tag(0, "SECTION");
            o.tag(2, sec.name);
        } else {
            o.raw(db.bytes(sec.head));
        }
        if (sec.name == "HEADER") {
            writeHeader(o, db);
        } else if (sec.name == "CLASSES") {
            for (RecId id : db.classes)
                o.record(id);
        } else if (sec.name == "TABLES") {
            writeTables(o, db);
        } else if (sec.name == "BLOCKS") {
            writeBlocks(o, db);
        } else if (sec.name == "ENTITIES") {
            writeEntities(o, db);
        } else if (sec.name == "OBJECTS") {
            for (RecId id : db.objects)
                if (!db.recs[id].erased)
                    o.record(id);
        } else {
            o.raw(db.bytes(sec.body));
        }
        o.part(sec.end, 0, "ENDSEC");
    }
    // EOF and whatever follows it, as read.
    const auto eof = static_cast<std::uint32_t>(db.fileTags.size() - 1);
    const auto tail = db.bytes(TagRange{eof, eof + 1});
    o.s.append(tail.data(),
               static_cast<std::size_t>(db.text.data() + db.text.size() - tail.data()));
    sink(o.s);
}

} // namespace cad::dxf
