// Named dictionaries and their XRecords.
#include "platform/cad/document.h"

#include "platform/cad/database.h"
#include "platform/cad/entity_factory.h"
#include "platform/cad/errors.h"
#include "platform/cad/objects.h"
#include "platform/cad/record_access.h"
#include "platform/cad/xdata_tags.h"

namespace cad {

namespace {

Error keyNotFound(const std::string& key) { return Error(kKeyNotFound, "Key not found: " + key); }

// Index of the first data tag of an XRecord (after its marker and cloning flag).
std::size_t xrecordDataStart(std::span<const dxf::Tag> t)
{
    std::size_t i = 1;
    while (i < t.size() && !(t[i].code == 100 && t[i].value == "AcDbXrecord"))
        ++i;
    if (i >= t.size())
        return t.size();
    ++i;
    if (i < t.size() && t[i].code == 280)
        ++i;
    return i;
}

} // namespace

XData XRecord::GetXRecordData() const
{
    Database& db = dbOf(m_doc);
    const auto t = db.tags(m_rec);
    const std::size_t from = xrecordDataStart(t);
    std::size_t to = from;
    while (to < t.size() && t[to].code != 1001)
        ++to;
    return itemsFromTags(db, t.subspan(from, to - from));
}

void XRecord::SetXRecordData(const XData& items)
{
    Database& db = dbOf(m_doc);
    std::vector<dxf::Tag> data;
    for (const auto& it : items) {
        if (it.code < 1 || it.code == 5 || it.code == 100 || it.code == 105 || it.code == 102
            || it.code >= 1000)
            throw Error(kInvalidArgument,
                        "Group code " + std::to_string(it.code) + " cannot stand in record data");
        if (std::holds_alternative<std::string>(it.value)
            && std::get<std::string>(it.value).size() > 2049)
            throw Error(kInvalidArgument, "Record data text longer than 2049 characters");
        appendItemTags(db, it, data);
    }
    const auto cur = db.tags(m_rec);
    const std::size_t from = xrecordDataStart(cur);
    std::size_t to = from;
    while (to < cur.size() && cur[to].code != 1001)
        ++to;
    auto& t = db.edit(m_rec);
    t.erase(t.begin() + static_cast<std::ptrdiff_t>(from),
            t.begin() + static_cast<std::ptrdiff_t>(to));
    t.insert(t.begin() + static_cast<std::ptrdiff_t>(from), data.begin(), data.end());
}

std::string XRecord::Name() const
{
    Database& db = dbOf(m_doc);
    const auto owner = rec::raw(db, m_rec, 330);
    const RecId dict = owner ? db.byHandleOf(dxf::toHandle(*owner).value_or(0)) : 0;
    if (dict != 0)
        for (const auto& e : dictEntries(db, dict))
            if (e.target == m_rec)
                return e.key;
    return {};
}

std::string Dictionary::Name() const
{
    Database& db = dbOf(m_doc);
    const RecId root = rootDictionary(db);
    for (const auto& e : dictEntries(db, root))
        if (e.target == m_rec)
            return e.key;
    return {};
}

XRecord Dictionary::GetObject(const std::string& key) const
{
    Database& db = dbOf(m_doc);
    const RecId r = dictLookup(db, m_rec, key);
    if (r == 0 || !isType(db, r, "XRECORD"))
        throw keyNotFound(key);
    return XRecord(m_doc, r);
}

bool Dictionary::has(const std::string& key) const
{
    Database& db = dbOf(m_doc);
    return dictLookup(db, m_rec, key) != 0;
}

XRecord Dictionary::AddXRecord(const std::string& key)
{
    Database& db = dbOf(m_doc);
    if (key.empty())
        throw Error(kInvalidArgument, "Empty dictionary key");
    if (const RecId r = dictLookup(db, m_rec, key); r != 0 && isType(db, r, "XRECORD"))
        return XRecord(m_doc, r);
    const RecId r = addOwnedObject(db, m_rec, key, "XRECORD",
                                   {dxf::Tag{"AcDbXrecord", 100}, dxf::Tag{"1", 280}});
    return XRecord(m_doc, r);
}

void Dictionary::Remove(const std::string& key)
{
    Database& db = dbOf(m_doc);
    for (const auto& e : dictEntries(db, m_rec))
        if (sameName(e.key, key)) {
            auto& t = db.edit(m_rec);
            t.erase(t.begin() + static_cast<std::ptrdiff_t>(e.keyTag),
                    t.begin() + static_cast<std::ptrdiff_t>(e.keyTag + 2));
            if (e.target != 0)
                db.recs[e.target].erased = true;
            return;
        }
    throw keyNotFound(key);
}

std::int32_t Dictionary::Count() const
{
    return static_cast<std::int32_t>(dictEntries(dbOf(m_doc), m_rec).size());
}

std::vector<std::string> Dictionary::keys() const
{
    std::vector<std::string> out;
    for (const auto& e : dictEntries(dbOf(m_doc), m_rec))
        out.push_back(e.key);
    return out;
}

Dictionary Dictionaries::Item(const std::string& name) const
{
    Database& db = dbOf(m_doc);
    const RecId root = rootDictionary(db);
    const RecId d = root == 0 ? 0 : dictLookup(db, root, name);
    if (d == 0 || !isType(db, d, "DICTIONARY"))
        throw keyNotFound(name);
    return Dictionary(m_doc, d);
}

bool Dictionaries::exists(const std::string& name) const
{
    Database& db = dbOf(m_doc);
    const RecId root = rootDictionary(db);
    const RecId d = root == 0 ? 0 : dictLookup(db, root, name);
    return d != 0 && isType(db, d, "DICTIONARY");
}

Dictionary Dictionaries::Add(const std::string& name)
{
    Database& db = dbOf(m_doc);
    if (name.empty())
        throw Error(kInvalidArgument, "Empty dictionary name");
    if (exists(name))
        return Item(name);
    ensureR2000(db);
    const RecId root = rootDictionary(db);
    const RecId d = addOwnedObject(db, root, name, "DICTIONARY",
                                   {dxf::Tag{"AcDbDictionary", 100}, dxf::Tag{"1", 281}});
    return Dictionary(m_doc, d);
}

std::int32_t Dictionaries::Count() const { return static_cast<std::int32_t>(names().size()); }

std::vector<std::string> Dictionaries::names() const
{
    Database& db = dbOf(m_doc);
    std::vector<std::string> out;
    const RecId root = rootDictionary(db);
    if (root != 0)
        for (const auto& e : dictEntries(db, root))
            if (isType(db, e.target, "DICTIONARY"))
                out.push_back(e.key);
    return out;
}

} // namespace cad
