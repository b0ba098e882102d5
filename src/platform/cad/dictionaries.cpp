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

// Builds the kKeyNotFound error that the lookups below throw, with the missing key in its text.
Error keyNotFound(const std::string& key) { return Error(kKeyNotFound, "Key not found: " + key); }

// Index of the first data tag of an XRecord (after its marker and cloning flag).
std::size_t xrecordDataStart(std::span<const dxf::Tag> t)
{
    // The search starts after tag 0 and looks for the subclass marker 100 "AcDbXrecord".
    std::size_t i = 1;
    while (i < t.size() && !(t[i].code == 100 && t[i].value() == "AcDbXrecord"))
        ++i;
    // Without the marker the data range is empty at the end of the tags, so reading gives nothing
    // and writing appends at the end.
    if (i >= t.size())
        return t.size();
    ++i;
    // The optional 280 cloning flag comes before the data; with the marker at index 2 and a 280 at
    // index 3 this returns 4.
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
    // Record data ends at the first 1001 tag, where extended data begins, or at the end of the
    // tags.
    while (to < t.size() && t[to].code != 1001)
        ++to;
    return itemsFromTags(db, t.subspan(from, to - from));
}

void XRecord::SetXRecordData(const XData& items)
{
    Database& db = dbOf(m_doc);
    std::vector<dxf::Tag> data;
    for (const auto& it : items) {
        // Every item is checked and turned into tags before the record is touched, so a refused
        // item leaves the record as it was; codes below 1, 5, 100, 102, 105 and 1000 and up are
        // refused.
        if (it.code < 1 || it.code == 5 || it.code == 100 || it.code == 105 || it.code == 102
            || it.code >= 1000)
            throw Error(kInvalidArgument,
                        "Group code " + std::to_string(it.code) + " cannot stand in record data");
        // Only text values are measured; exactly 2049 characters is still accepted.
        if (std::holds_alternative<std::string>(it.value)
            && std::get<std::string>(it.value).size() > 2049)
            throw Error(kInvalidArgument, "Record data text longer than 2049 characters");
        appendItemTags(db, it, data);
    }
    auto& t = db.edit(m_rec);
    const std::size_t from = xrecordDataStart(t);
    std::size_t to = from;
    while (to < t.size() && t[to].code != 1001)
        ++to;
    // The old data tags are copied out before the erase and handed to db.giveBack afterwards.
    const std::vector<dxf::Tag> replaced(t.begin() + static_cast<std::ptrdiff_t>(from),
                                         t.begin() + static_cast<std::ptrdiff_t>(to));
    t.erase(t.begin() + static_cast<std::ptrdiff_t>(from),
            t.begin() + static_cast<std::ptrdiff_t>(to));
    // New tags go where the old ones stood, so any extended data after them keeps its place.
    t.insert(t.begin() + static_cast<std::ptrdiff_t>(from), data.begin(), data.end());
    db.giveBack(replaced);
}

std::string Dictionary::Name() const
{
    Database& db = dbOf(m_doc);
    // The name is found by scanning the root dictionary for an entry pointing at this record; an
    // empty string comes back when none does.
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
    // A key that is missing and a key holding something other than an XRecord give the same error.
    if (r == 0 || !isType(db, r, "XRECORD"))
        throw keyNotFound(key);
    return XRecord(m_doc, r);
}

XRecord Dictionary::AddXRecord(const std::string& key)
{
    Database& db = dbOf(m_doc);
    if (key.empty())
        throw Error(kInvalidArgument, "Empty dictionary key");
    // An existing XRecord is returned unchanged; when the key holds another kind of object, the
    // code goes on to addOwnedObject.
    if (const RecId r = dictLookup(db, m_rec, key); r != 0 && isType(db, r, "XRECORD"))
        return XRecord(m_doc, r);
    // A new record starts with the subclass marker and the 280 flag set to 1, the two tags
    // xrecordDataStart skips.
    const RecId r = addOwnedObject(db, m_rec, key, "XRECORD",
                                   {dxf::Tag{"AcDbXrecord", 100}, dxf::Tag{"1", 280}});
    return XRecord(m_doc, r);
}

std::int32_t Dictionary::Count() const
{
    // Entries of every type are counted, narrowed to 32 bits.
    return static_cast<std::int32_t>(dictEntries(dbOf(m_doc), m_rec).size());
}

Dictionary Dictionaries::Item(const std::string& name) const
{
    Database& db = dbOf(m_doc);
    const RecId root = rootDictionary(db);
    // A drawing without a root dictionary treats every name as missing.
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
    // An existing dictionary is returned without calling ensureR2000.
    if (exists(name))
        return Item(name);
    ensureR2000(db);
    const RecId root = rootDictionary(db);
    // The new dictionary is owned by the root and starts with its subclass marker and 281 set to
    // 1.
    const RecId d = addOwnedObject(db, root, name, "DICTIONARY",
                                   {dxf::Tag{"AcDbDictionary", 100}, dxf::Tag{"1", 281}});
    return Dictionary(m_doc, d);
}

} // namespace cad
