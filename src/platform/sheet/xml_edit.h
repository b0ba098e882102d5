// Edits of an XML part in place: the root and its child elements with their
// byte offsets, attributes set on or removed from a start tag, elements
// appended inside an element, and the edits applied in one pass. Whatever no
// edit touches stays byte for byte as it was.
#pragma once

#include "platform/sheet/xml_scan.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheet::xml {

// An element of a part: its qualified name and offsets (first byte, the byte
// after its start tag, the first byte of its end tag, the byte after it; for
// <a/> the last two are the end of the tag).
struct Element {
    std::string_view name;
    std::size_t begin = 0;
    std::size_t openEnd = 0;
    std::size_t closeBegin = 0;
    std::size_t end = 0;
    bool selfClosing = false;

    std::string_view localName() const { return localPart(name); }
    // "x:" for a name with the prefix x, else "".
    std::string prefixPart() const;
};

// The root element of a part and its children, in order. Throws Malformed.
struct Tree {
    Element root;
    std::vector<Element> children;
};
[[nodiscard]] Tree topLevel(std::string_view text);
// The first child of the root whose local name is `localName`.
[[nodiscard]] const Element* child(const Tree& tree, std::string_view localName);

// Bytes [begin, end) replaced by `text`.
struct Edit {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string text;
};

// `text` with the edits applied; they must not overlap (sorted here).
[[nodiscard]] std::string applyEdits(std::string_view text, std::vector<Edit> edits);

// The edit that gives the start tag at `tagBegin` the attribute `name`
// (qualified) with the value `value` (escaped here): its value replaced when
// the tag has it, else the attribute added at the end of the tag.
[[nodiscard]] Edit setAttribute(std::string_view text, std::size_t tagBegin, std::string_view name,
                                std::string_view value);
// The edit that removes every attribute of the start tag at `tagBegin` whose
// local name is `localName`; none when it has none.
[[nodiscard]] std::vector<Edit> removeAttribute(std::string_view text, std::size_t tagBegin,
                                                std::string_view localName);

// The edit that puts `content` at the end of `element`'s content (a
// self-closing element gets an end tag).
[[nodiscard]] Edit appendInside(const Element& element, std::string_view content);
// The edit that removes an element.
[[nodiscard]] Edit removeElement(const Element& element);

} // namespace sheet::xml
