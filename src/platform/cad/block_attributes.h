// What a block reference takes from its definition's attribute definitions
// (the variable ones, in drawing order): read once per definition and kept
// in the document's session until the definition changes, so that inserting
// a block by the hundred thousand reads its definition once. Used by
// Block::InsertBlock.
#pragma once

#include "platform/cad/point.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cad {

class Document;

struct AttributeTemplate {
    std::string layer;                // UTF-8
    std::optional<std::string> color; // as stored, when the definition has one
    Point insertion;
    Point alignmentPoint; // of an aligned attribute (alignment not 0)
    double height = 0.0;
    double rotation = 0.0; // radians
    std::int32_t alignment = 0;
    std::int32_t mode = 0;
    std::string text; // the default value, UTF-8
    std::string style;
    std::string tag;
};

struct BlockAttributes {
    std::uint64_t stamp = 0; // the definition's state they were read in
    std::vector<AttributeTemplate> list;
};

// The attributes of a reference to block definition `block` (an index of
// the database's blocks).
const std::vector<AttributeTemplate>& attributesOf(Document& doc, std::uint32_t block);

} // namespace cad
