/*
 * Finds and adds the drawing's dictionary objects. The root dictionary is the first object in
 * `db.objects` that is not erased. A dictionary's entries are read as a code 3 key followed by a
 * code 350 or 360 handle. A new owned object is added as a record, appended to `db.objects`, and
 * given a 3/350 entry pair in its owner dictionary.
 */
#include "platform/cad/objects.h"

#include "platform/cad/record_access.h"

namespace cad {

RecId rootDictionary(const Database& db)
{
    // Only the first object that is not erased is checked: if it is not a DICTIONARY, the result
    // is 0 and no later object is searched.
    for (RecId id : db.objects)
        if (!db.recs[id].erased)
            return isType(db, id, "DICTIONARY") ? id : 0;
    return 0;
}

bool isType(const Database& db, RecId id, std::string_view type)
{
    return id != 0 && db.tags(id, 1)[0].value() == type;
}

std::vector<DictEntry> dictEntries(Database& db, RecId dict)
{
    std::vector<DictEntry> out;
    const auto t = db.tags(dict);
    const std::size_t end = dataEnd(t);
    // A key tag that is not followed by a 350 or 360 tag is skipped. Entries whose target is
    // erased are left out. `keyTag` keeps the index of the key within the record's tags.
    for (std::size_t i = 1; i + 1 < end; ++i) {
        if (t[i].code != 3)
            continue;
        const int c = t[i + 1].code;
        if (c != 350 && c != 360)
            continue;
        DictEntry e;
        e.key = db.codec->decode(t[i].value());
        e.target = db.byHandleOf(dxf::toHandle(t[i + 1].value()).value_or(0));
        e.keyTag = i;
        if (e.target != 0 && db.recs[e.target].erased)
            continue;
        out.push_back(std::move(e));
    }
    return out;
}

RecId dictLookup(Database& db, RecId dict, const std::string& key)
{
    for (const auto& e : dictEntries(db, dict))
        if (sameName(e.key, key))
            return e.target;
    return 0;
}

RecId addOwnedObject(Database& db, RecId dict, const std::string& key, std::string_view type,
                     std::vector<dxf::Tag> body)
{
    rec::TagBuilder b{db, {}, true};
    const std::uint64_t owner = db.recs[dict].handle;
    // The owner's handle goes in twice: once inside the reactors group, and once as the plain
    // owner tag after it.
    b.lit(0, type).lit(102, "{ACAD_REACTORS").handle(330, owner).lit(102, "}").handle(330, owner);
    b.tags.insert(b.tags.end(), body.begin(), body.end());
    const RecId id = db.add(std::move(b.tags), Role::Object, dxf::Kind::Other, true);
    db.objects.push_back(id);
    auto& d = db.edit(dict);
    // The new key and handle pair goes at the end of the dictionary's data, after every existing
    // entry.
    const auto at = dataEnd(d);
    d.insert(d.begin() + static_cast<std::ptrdiff_t>(at),
             {dxf::Tag{db.store(db.codec->encode(key)), 3},
              dxf::Tag{db.store(dxf::formatHandle(db.recs[id].handle)), 350}});
    return id;
}

} // namespace cad
