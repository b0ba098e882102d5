#include "platform/cad/block_attributes.h"

#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/entity.h"
#include "platform/cad/record_access.h"
#include "platform/cad/session.h"

#include <algorithm>

namespace cad {

namespace {

// Every change of a definition's records gives it a change serial above
// all before, and an added or erased entity changes the serial and the
// count: the two tell one state of it from every other.
std::uint64_t stampOf(const Database& db, std::uint32_t block)
{
    const BlockDef& def = db.blocks[block];
    return (static_cast<std::uint64_t>(def.changed) << 32)
           | static_cast<std::uint32_t>(def.entities.size() - def.erasedCount);
}

} // namespace

const BlockAttributes& attributesOf(Document& doc, std::uint32_t block)
{
    Database& db = doc.db();
    BlockAttributes& kept = doc.session().blockAttributes[block];
    const std::uint64_t stamp = stampOf(db, block);
    if (kept.stamp == stamp && stamp != 0 && kept.namesSerial == db.namesSerial)
        return kept;
    kept.stamp = stamp;
    kept.namesSerial = db.namesSerial;
    const Block def(&doc, block);
    kept.name = def.Name();
    kept.origin = def.Origin();
    kept.list.clear();
    for (const RecId id : db.blocks[block].entities) {
        if (db.recs[id].erased || db.recs[id].kind != dxf::Kind::Attdef)
            continue;
        const Entity d(&doc, id);
        if ((d.Mode() & 2) != 0)
            continue;
        AttributeTemplate a;
        a.layer = d.Layer();
        if (const auto col = rec::raw(db, id, 62))
            a.color = std::string(*col);
        a.insertion = d.InsertionPoint();
        a.height = d.Height();
        a.rotation = d.Rotation();
        a.alignment = d.Alignment();
        if (a.alignment != 0)
            a.alignmentPoint = d.TextAlignmentPoint();
        a.mode = d.Mode();
        a.text = d.TextString();
        a.style = d.StyleName();
        a.tag = d.TagString();
        kept.list.push_back(std::move(a));
    }
    return kept;
}

} // namespace cad
