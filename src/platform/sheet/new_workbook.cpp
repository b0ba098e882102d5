/*
 * Holds the XML of each part of an empty workbook package as constant strings and returns them as
 * zip entry name and content pairs, with the same XML declaration put before each body. The five
 * parts refer to one another by the entry names given here, so a renamed entry must be renamed in
 * the part that points to it as well.
 */
#include "platform/sheet/new_workbook.h"

namespace sheet {

namespace {

constexpr const char* kDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// Files ending in rels or xml get content types by extension; only the workbook and styles parts
// have overrides, so any other .xml part falls to the plain xml type.
constexpr const char* kContentTypes =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "</Types>";

// The package's only relationship, rId1, names xl/workbook.xml as the main document; its target is
// relative to the package root.
constexpr const char* kPackageRels =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";

// The sheets list is empty, so the new workbook holds no sheet until one is added.
constexpr const char* kWorkbook =
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<bookViews><workbookView activeTab=\"0\"/></bookViews><sheets></sheets></workbook>";

// The workbook's only relationship, rId1, links styles.xml, a target relative to the xl/ folder.
constexpr const char* kWorkbookRels =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/></Relationships>";

// A minimal style sheet: one font, two fills (none and gray125), one empty border, and a single
// cell format 0 tied to the Normal style, so every cell without a style index uses format 0.
constexpr const char* kStyles =
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
    "</fonts><fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill>"
    "<patternFill patternType=\"gray125\"/></fill></fills><borders count=\"1\"><border><left/>"
    "<right/><top/><bottom/><diagonal/></border></borders><cellStyleXfs count=\"1\"><xf "
    "numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs><cellXfs "
    "count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
    "</cellStyles></styleSheet>";

} // namespace

std::vector<std::pair<std::string, std::string>> newWorkbookParts()
{
    // Each part gets its own copy of the declaration followed by its body.
    const std::string d = kDeclaration;
    return {{"[Content_Types].xml", d + kContentTypes},
            {"_rels/.rels", d + kPackageRels},
            {"xl/workbook.xml", d + kWorkbook},
            {"xl/_rels/workbook.xml.rels", d + kWorkbookRels},
            {"xl/styles.xml", d + kStyles}};
}

} // namespace sheet
