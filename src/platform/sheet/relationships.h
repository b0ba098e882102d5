// The relationship parts (.rels) and the content types part of a workbook
// package: reading the relationships of a part, and editing both parts in
// place (relationships and overrides added and removed, the rest kept byte
// for byte).
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

struct Relationship {
    std::string id;
    std::string type;   // the whole type URI
    std::string target; // as written
    bool external = false;
};

// The relationships of a .rels part. Throws xml::Malformed.
[[nodiscard]] std::vector<Relationship> readRelationships(std::string_view xml);
// Whether a relationship's type is the kind `kind` ("worksheet",
// "officeDocument", "sharedStrings", "calcChain" ...), in either the
// transitional or the strict namespace.
[[nodiscard]] bool isKind(const Relationship& r, std::string_view kind);
// The URI of the transitional relationship type `kind`.
[[nodiscard]] std::string kindUri(std::string_view kind);

// A .rels part with the relationships `add` added and those whose ids are in
// `removeIds` removed; `xml` empty gives a new part. Throws xml::Malformed.
[[nodiscard]] std::string editRelationships(std::string_view xml,
                                            const std::vector<Relationship>& add,
                                            const std::set<std::string>& removeIds);

// The content types part with an override for each (part, content type) of
// `add` and without the overrides of the parts in `remove` (zip entry names,
// compared without regard to ASCII case). Throws xml::Malformed.
struct Override {
    std::string part;
    std::string contentType;
};
[[nodiscard]] std::string editContentTypes(std::string_view xml, const std::vector<Override>& add,
                                           const std::set<std::string>& remove);

} // namespace sheet
