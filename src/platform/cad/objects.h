// The objects of a drawing as the API reads them: the root dictionary, the
// entries of a dictionary (key and owned object), and making new DICTIONARY
// and XRECORD objects owned by a dictionary.
#pragma once

#include "platform/cad/database.h"

#include <string>
#include <vector>

namespace cad {

struct DictEntry {
    std::string key;
    RecId target = 0;
    std::size_t keyTag = 0; // index of the key's tag in the dictionary record
};

RecId rootDictionary(const Database& db); // 0 when the drawing has none
std::vector<DictEntry> dictEntries(Database& db, RecId dict);
RecId dictLookup(Database& db, RecId dict, const std::string& key); // any case; 0 when none
// A new object of `type` owned by `dict` under `key`; `body` follows the
// owner tags ("100 AcDbDictionary ..." etc.).
RecId addOwnedObject(Database& db, RecId dict, const std::string& key, std::string_view type,
                     std::vector<dxf::Tag> body);
bool isType(const Database& db, RecId id, std::string_view type);

} // namespace cad
