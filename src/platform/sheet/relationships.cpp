/*
 * Reads and edits the relationships and content-types parts as text. readRelationships scans every
 * Relationship start tag into records, and isKind matches a type against the transitional and
 * strict bases. editRelationships and editContentTypes gather removals of top-level elements
 * through removals(), add the new elements at the end of the root with the root's own namespace
 * prefix, and apply all the edits together.
 */
#include "platform/sheet/relationships.h"

#include "platform/sheet/xml_edit.h"

#include <algorithm>
#include <functional>

namespace sheet {

namespace {

constexpr std::string_view kTransitional =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr std::string_view kStrict = "http://purl.oclc.org/ooxml/officeDocument/relationships/";
constexpr std::string_view kRelsNamespace =
    "http://schemas.openxmlformats.org/package/2006/relationships";

std::string attr(const xml::Scanner& s, std::string_view name)
{
    // A missing attribute reads as empty, so a Relationship without TargetMode counts as internal.
    return s.attributeText(name).value_or("");
}

std::string lowered(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

// The removal of every top-level element `name` whose attribute `key` the
// predicate `drop` picks.
std::vector<xml::Edit> removals(std::string_view text, const xml::Tree& tree, std::string_view name,
                                std::string_view key,
                                const std::function<bool(const std::string&)>& drop)
{
    std::vector<xml::Edit> edits;
    for (const xml::Element& e : tree.children) {
        if (e.localName() != name)
            continue;
        // Scanning from the element's start and reading one token puts the scanner on its start
        // tag, where the attribute is looked up.
        xml::Scanner s(text, e.begin);
        s.next();
        if (drop(attr(s, key)))
            edits.push_back(xml::removeElement(e));
    }
    return edits;
}

} // namespace

std::vector<Relationship> readRelationships(std::string_view xml)
{
    std::vector<Relationship> out;
    xml::Scanner s(xml);
    for (xml::Token t = s.next(); t != xml::Token::Eof; t = s.next()) {
        // Relationship elements are matched by local name, whatever prefix they carry.
        if (t != xml::Token::Start || s.localName() != "Relationship")
            continue;
        Relationship r;
        r.id = attr(s, "Id");
        r.type = attr(s, "Type");
        r.target = attr(s, "Target");
        // Only the exact value External marks a relationship as external.
        r.external = attr(s, "TargetMode") == "External";
        out.push_back(std::move(r));
    }
    return out;
}

bool isKind(const Relationship& r, std::string_view kind)
{
    const std::string_view type = r.type;
    for (const std::string_view base : {kTransitional, kStrict})
        if (type.size() == base.size() + kind.size() && type.starts_with(base)
            && type.ends_with(kind))
            return true;
    return false;
}

std::string kindUri(std::string_view kind)
{
    // New types always use the transitional base, whichever base the part read used.
    return std::string(kTransitional) + std::string(kind);
}

std::string editRelationships(std::string_view xml, const std::vector<Relationship>& add,
                              const std::set<std::string>& removeIds)
{
    const std::string fresh = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                              "<Relationships xmlns=\""
                              + std::string(kRelsNamespace) + "\"></Relationships>";
    // An empty part is replaced by a fresh Relationships root, so a part with no relationships yet
    // can still gain some.
    const std::string_view text = xml.empty() ? std::string_view(fresh) : xml;
    const xml::Tree tree = xml::topLevel(text);
    // Removal goes by Id; ids that no element has are ignored.
    std::vector<xml::Edit> edits =
        removals(text, tree, "Relationship", "Id",
                 [&](const std::string& id) { return removeIds.contains(id); });
    std::string added;
    const std::string prefix = tree.root.prefixPart();
    for (const Relationship& r : add)
        added += "<" + prefix + "Relationship Id=\"" + xml::escapeAttribute(r.id) + "\" Type=\""
                 + xml::escapeAttribute(r.type) + "\" Target=\"" + xml::escapeAttribute(r.target)
                 + "\"/>";
    if (!added.empty())
        edits.push_back(xml::appendInside(tree.root, added));
    return xml::applyEdits(text, std::move(edits));
}

std::string editContentTypes(std::string_view xml, const std::vector<Override>& add,
                             const std::set<std::string>& remove)
{
    std::set<std::string> removeLower;
    // Part names come without the slash PartName carries, so "xl/worksheets/sheet2.xml" is matched
    // as "/xl/worksheets/sheet2.xml", case aside.
    for (const std::string& p : remove)
        removeLower.insert(lowered("/" + p));
    const xml::Tree tree = xml::topLevel(xml);
    std::vector<xml::Edit> edits =
        removals(xml, tree, "Override", "PartName",
                 [&](const std::string& part) { return removeLower.contains(lowered(part)); });
    std::string added;
    const std::string prefix = tree.root.prefixPart();
    for (const Override& o : add)
        added += "<" + prefix + "Override PartName=\"/" + xml::escapeAttribute(o.part)
                 + "\" ContentType=\"" + xml::escapeAttribute(o.contentType) + "\"/>";
    if (!added.empty())
        edits.push_back(xml::appendInside(tree.root, added));
    return xml::applyEdits(xml, std::move(edits));
}

} // namespace sheet
