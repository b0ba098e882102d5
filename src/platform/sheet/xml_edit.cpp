/*
 * Finds a part's root and its direct children as byte ranges, and builds edits that replace byte
 * ranges. Every edit is worked out against the same unedited text, and applyEdits then applies
 * them all in one pass, copying the bytes between them unchanged. topLevel reads the scanner once
 * and passes each child whole to scanElement, so every offset is a token's begin or end.
 * setAttribute and removeAttribute scan one start tag again from its offset, so that offset must
 * be the tag's '<'.
 */
#include "platform/sheet/xml_edit.h"

#include <algorithm>

namespace sheet::xml {

namespace {

// The element whose Start the scanner has just given, scanned to its End.
Element scanElement(Scanner& s)
{
    // The start tag's offsets are taken before skipElement moves the scanner. Afterwards begin and
    // end belong to the matching End, which for <a/> is empty at the tag's end, so closeBegin, end
    // and openEnd are equal.
    Element e;
    e.name = s.name();
    e.begin = s.begin();
    e.openEnd = s.end();
    e.selfClosing = s.selfClosing();
    s.skipElement();
    e.closeBegin = s.begin();
    e.end = s.end();
    return e;
}

} // namespace

std::string Element::prefixPart() const
{
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string() : std::string(name.substr(0, colon + 1));
}

Tree topLevel(std::string_view text)
{
    Tree tree;
    Scanner s(text);
    Token t = s.next();
    while (t == Token::Text)
        t = s.next();
    if (t != Token::Start)
        throw Malformed(s.begin(), "no root element");
    tree.root.name = s.name();
    tree.root.begin = s.begin();
    tree.root.openEnd = s.end();
    tree.root.selfClosing = s.selfClosing();
    // Only Start tokens directly under the root are kept, because scanElement consumes each child
    // whole. The loop stops at the root's own End, and the scanner throws if the text ends first.
    for (t = s.next(); t != Token::End; t = s.next())
        if (t == Token::Start)
            tree.children.push_back(scanElement(s));
    tree.root.closeBegin = s.begin();
    tree.root.end = s.end();
    return tree;
}

const Element* child(const Tree& tree, std::string_view localName)
{
    for (const Element& e : tree.children)
        if (e.localName() == localName)
            return &e;
    return nullptr;
}

std::string applyEdits(std::string_view text, std::vector<Edit> edits)
{
    // A stable sort keeps edits that share an offset in the order given, such as two appendInside
    // edits at one closeBegin.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (const Edit& e : edits) {
        // For "abcdef" with {1,3,"X"} and {4,4,"Y"}: "a", "X", then from 3 the "d", "Y", then
        // "ef", giving "aXdYef".
        out.append(text.substr(pos, e.begin - pos));
        out.append(e.text);
        pos = e.end;
    }
    out.append(text.substr(pos));
    return out;
}

Edit setAttribute(std::string_view text, std::size_t tagBegin, std::string_view name,
                  std::string_view value)
{
    // The scanner starts at the tag's '<', so its first next gives that Start.
    Scanner s(text, tagBegin);
    s.next();
    const std::string escaped = escapeAttribute(value);
    for (const Attribute& a : s.attributes())
        if (a.name == name)
            return {a.valueBegin, a.valueBegin + a.value.size(), escaped};
    // For <c r="A1"/> at offset 0, end is 11 and close is 9, so the attribute goes before "/>".
    const std::size_t close = s.end() - (s.selfClosing() ? 2 : 1);
    return {close, close, " " + std::string(name) + "=\"" + escaped + "\""};
}

std::vector<Edit> removeAttribute(std::string_view text, std::size_t tagBegin,
                                  std::string_view localName)
{
    Scanner s(text, tagBegin);
    s.next();
    std::vector<Edit> edits;
    // Each removal starts after the previous attribute, or after the name, so the whitespace
    // before the attribute goes with it. The ranges follow one another and never overlap.
    std::size_t previousEnd = tagBegin + 1 + s.name().size();
    for (const Attribute& a : s.attributes()) {
        if (localPart(a.name) == localName)
            edits.push_back({previousEnd, a.end, {}});
        previousEnd = a.end;
    }
    return edits;
}

Edit appendInside(const Element& element, std::string_view content)
{
    // "/>" becomes '>' plus the content plus an end tag with the same qualified name. For example,
    // <sheetData/> becomes <sheetData>X</sheetData>.
    if (element.selfClosing)
        return {element.openEnd - 2, element.openEnd,
                ">" + std::string(content) + "</" + std::string(element.name) + ">"};
    // The content goes just before the end tag, after any content already there.
    return {element.closeBegin, element.closeBegin, std::string(content)};
}

Edit removeElement(const Element& element) { return {element.begin, element.end, {}}; }

} // namespace sheet::xml
