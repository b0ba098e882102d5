#include "platform/cad/dxf/reader.h"

#include <array>
#include <charconv>

namespace cad::dxf {

namespace {

struct Out {
    std::string s;
    std::string_view nl;

    void tag(int code, std::string_view value)
    {
        std::array<char, 16> buf{};
        auto res = std::to_chars(buf.data(), buf.data() + buf.size(), code);
        const auto n = static_cast<std::size_t>(res.ptr - buf.data());
        // Codes right-aligned in three columns, as CAD programs write them.
        for (std::size_t k = n; k < 3; ++k)
            s += ' ';
        s.append(buf.data(), n);
        s += nl;
        s += value;
        s += nl;
    }
    void tags(std::span<const Tag> t)
    {
        for (const auto& x : t)
            tag(x.code, x.value);
    }
};

void writeEntity(Out& o, const Database& db, RecId id)
{
    const Rec& r = db.recs[id];
    if (r.erased || r.transient)
        return;
    o.tags(db.tags(id));
    for (std::uint32_t k = 0; k < r.childCount; ++k)
        if (!db.recs[r.firstChild + k].erased)
            o.tags(db.tags(r.firstChild + k));
}

void writeEntitiesOf(Out& o, const Database& db, const std::vector<RecId>& ids)
{
    for (RecId id : ids)
        writeEntity(o, db, id);
}

} // namespace

std::string writeDxf(const Database& db)
{
    Out o;
    o.nl = db.lineEnd;
    o.s.reserve(db.text.size() + db.text.size() / 8 + 4096);
    for (const auto& sec : db.sections) {
        if (sec.name.empty()) {
            o.tags(sec.raw);
            continue;
        }
        o.tag(0, "SECTION");
        o.tag(2, sec.name);
        if (sec.name == "HEADER") {
            for (const auto& v : db.header) {
                o.tag(9, v.name);
                o.tags(v.tags);
            }
        } else if (sec.name == "CLASSES") {
            for (RecId id : db.classes)
                o.tags(db.tags(id));
        } else if (sec.name == "TABLES") {
            for (const auto& t : db.tables) {
                o.tags(db.tags(t.head));
                for (RecId e : t.entries)
                    if (!db.recs[e].erased)
                        o.tags(db.tags(e));
                o.tag(0, "ENDTAB");
            }
        } else if (sec.name == "BLOCKS") {
            for (std::uint32_t b = 0; b < db.blocks.size(); ++b) {
                const auto& def = db.blocks[b];
                if (def.begin == 0 || def.erased)
                    continue;
                o.tags(db.tags(def.begin));
                if (b != db.modelBlock && b != db.paperBlock)
                    writeEntitiesOf(o, db, def.entities);
                o.tags(db.tags(def.end));
            }
        } else if (sec.name == "ENTITIES") {
            // Model space and the active layout's paper space, in drawing order.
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
        } else if (sec.name == "OBJECTS") {
            for (RecId id : db.objects)
                if (!db.recs[id].erased)
                    o.tags(db.tags(id));
        } else {
            o.tags(sec.raw);
        }
        o.tag(0, "ENDSEC");
    }
    o.tag(0, "EOF");
    return std::move(o.s);
}

} // namespace cad::dxf
