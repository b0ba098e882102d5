// What a block reference takes from its definition: its name, its base
// point and its attribute definitions (the variable ones, in drawing order).
// Read once per definition and kept in the document's session until the
// definition or a name changes, so that inserting a block by the hundred
// thousand reads its definition once. Used by Block::InsertBlock.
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
    std::uint64_t stamp = 0;       // the definition's state they were read in
    std::uint32_t namesSerial = 0; // and the names' (a block's base point is kept with its name)
    std::string name;              // UTF-8, as the definition spells it
    Point origin;
    std::vector<AttributeTemplate> list;
};

// What a reference to block definition `block` (an index of the database's
// blocks) takes from it.
const BlockAttributes& attributesOf(Document& doc, std::uint32_t block);

} // namespace cad
