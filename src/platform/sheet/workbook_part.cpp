/*
 * Reads and edits the workbook part with the XML scanner and edit helpers. readWorkbookPart
 * streams the part once, taking each sheet element and the first workbookView's active tab.
 * editWorkbookPart parses only the root's top-level elements and collects text edits at their
 * offsets, so whatever it does not touch stays byte for byte.
 */
#include "platform/sheet/workbook_part.h"

#include "platform/sheet/xml_edit.h"

#include <charconv>

namespace sheet {

namespace {

// Declared on each added sheet element, so its r:id prefix is bound whatever prefixes the part
// itself declares.
constexpr std::string_view kRelationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The element names that stand between "sheets" and "calcPr" in a workbook
// part, in their order.
constexpr std::string_view kBeforeCalcPr[] = {"sheets", "functionGroups", "externalReferences",
                                              "definedNames"};

// The whole string must parse as T, or the fallback comes back: "12" gives 12, while "12a", "" or
// a value overflowing T gives `fallback`.
template <typename T> T number(std::string_view s, T fallback)
{
    T value = fallback;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc{} && p == s.data() + s.size() ? value : fallback;
}

// The relationship id of a <sheet>: the attribute "id" in the
// relationships namespace, written with whatever prefix.
std::string relationshipId(const xml::Scanner& s)
{
    // The first prefixed attribute with local name "id" is taken; its prefix is not checked
    // against the namespace, and an unprefixed id is ignored.
    for (const xml::Attribute& a : s.attributes())
        if (xml::localPart(a.name) == "id" && a.name.find(':') != std::string_view::npos)
            return xml::attributeText(a);
    return {};
}

} // namespace

WorkbookPart readWorkbookPart(std::string_view xml)
{
    WorkbookPart part;
    bool viewSeen = false;
    xml::Scanner s(xml);
    for (xml::Token t = s.next(); t != xml::Token::Eof; t = s.next()) {
        if (t != xml::Token::Start)
            continue;
        // Sheet elements at other depths are not taken as sheets.
        if (s.localName() == "sheet" && s.depth() == 3) {
            SheetEntry e;
            // A missing name gives an empty one, and a missing or non-numeric sheetId gives 0.
            e.name = s.attributeText("name").value_or("");
            e.sheetId = number<std::int64_t>(s.attribute("sheetId").value_or(""), 0);
            e.relId = relationshipId(s);
            part.sheets.push_back(std::move(e));
        } else if (s.localName() == "workbookView" && !viewSeen) {
            viewSeen = true;
            // Only the first workbookView counts; an activeTab that is no number gives 0.
            part.activeTab = number<std::int32_t>(s.attribute("activeTab").value_or("0"), 0);
        }
    }
    return part;
}

std::string editWorkbookPart(std::string_view xml, const std::vector<SheetEntry>& add,
                             std::int32_t activeTab)
{
    const xml::Tree tree = xml::topLevel(xml);
    const xml::Element* sheets = xml::child(tree, "sheets");
    if (!sheets)
        throw xml::Malformed(tree.root.openEnd, "the workbook lists no sheets");
    // Added elements take the prefix of the sheets element, so in a part written with "x:sheets"
    // they become "x:sheet" and so on.
    const std::string prefix = sheets->prefixPart();
    std::vector<xml::Edit> edits;

    std::string added;
    // For name "A&B", sheetId 4 and relId "rId7" this appends a sheet element with name "A&amp;B",
    // sheetId "4" and r:id "rId7".
    for (const SheetEntry& e : add)
        added += "<" + prefix + "sheet xmlns:r=\"" + std::string(kRelationships) + "\" name=\""
                 + xml::escapeAttribute(e.name) + "\" sheetId=\"" + std::to_string(e.sheetId)
                 + "\" r:id=\"" + xml::escapeAttribute(e.relId) + "\"/>";
    if (!added.empty())
        edits.push_back(xml::appendInside(*sheets, added));

    const std::string tab = std::to_string(activeTab);
    if (const xml::Element* views = xml::child(tree, "bookViews")) {
        xml::Scanner s(xml, views->openEnd);
        xml::Token t = s.next();
        // Text between the start tag of bookViews and its first child is skipped; when that child
        // is a workbookView its activeTab is set, as readWorkbookPart reads that same first view.
        while (t == xml::Token::Text)
            t = s.next();
        if (t == xml::Token::Start && s.localName() == "workbookView")
            edits.push_back(xml::setAttribute(xml, s.begin(), "activeTab", tab));
        else
            edits.push_back(xml::appendInside(*views, "<" + prefix + "workbookView activeTab=\""
                                                          + tab + "\"/>"));
    } else {
        // Without bookViews, one holding a single view is inserted directly before the sheets
        // element.
        edits.push_back({sheets->begin, sheets->begin,
                         "<" + prefix + "bookViews><" + prefix + "workbookView activeTab=\"" + tab
                             + "\"/></" + prefix + "bookViews>"});
    }

    if (const xml::Element* calc = xml::child(tree, "calcPr")) {
        // An existing calcPr keeps its other attributes and gains or replaces fullCalcOnLoad.
        edits.push_back(xml::setAttribute(xml, calc->begin, "fullCalcOnLoad", "1"));
    } else {
        // Without calcPr, it goes after the last of the listed elements present: if sheets ends at
        // offset 600 and definedNames at 900, it is inserted at 900.
        std::size_t at = sheets->end;
        for (const xml::Element& e : tree.children)
            for (const std::string_view name : kBeforeCalcPr)
                if (e.localName() == name)
                    at = std::max(at, e.end);
        edits.push_back({at, at, "<" + prefix + "calcPr fullCalcOnLoad=\"1\"/>"});
    }
    // Every edit was placed by offsets in the original text; applyEdits makes them all together.
    return xml::applyEdits(xml, std::move(edits));
}

} // namespace sheet
