/*
 * Writes a worksheet part for a Sheet in three pieces. frameSheetPart builds the head and the tail
 * from the old part. The head holds the start of the root, the kept sheetPr, a new dimension, the
 * sheet views, the kept sheetFormatPr and the sheetData start tag. The tail holds the sheetData
 * end, the elements of kKeptAfter and the root's end, and the relationship ids the kept elements
 * still use are collected. writeSheetPart sends the head, then the cells in pieces, then the tail.
 * unselectSheetPart changes only the tabSelected attributes of a part that is otherwise copied.
 */
#include "platform/sheet/sheet_part.h"

#include "platform/sheet/cell_ref.h"
#include "platform/sheet/cell_text.h"
#include "platform/sheet/sheet.h"
#include "platform/sheet/xml_edit.h"

#include <charconv>
#include <cmath>

namespace sheet {

namespace {

constexpr std::string_view kDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// The cells are written in pieces of about this many bytes: the XML of a
// large sheet is never held whole.
constexpr std::size_t kPieceBytes = std::size_t{1} << 16;
constexpr std::string_view kNewRoot =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";

// Elements kept from the old part after the cells ("sheetPr", "sheetViews"
// and "sheetFormatPr" are kept before them).
constexpr std::string_view kKeptAfter[] = {
    "sheetProtection", "printOptions", "pageMargins",     "pageSetup", "headerFooter", "rowBreaks",
    "colBreaks",       "drawing",      "legacyDrawingHF", "drawingHF", "picture"};

template <std::size_t N> bool among(std::string_view name, const std::string_view (&names)[N])
{
    for (const std::string_view n : names)
        if (n == name)
            return true;
    return false;
}

// The sheet views `views` (an element of `xml`) with the first view
// selected or every view not selected.
std::string viewsSelected(std::string_view xml, const xml::Element& views, bool selected)
{
    // The edits are found at offsets into the whole `xml`, then shifted to be relative to the
    // views element, so applyEdits works on that slice alone.
    std::vector<xml::Edit> edits;
    xml::Scanner s(xml, views.begin);
    // The first token is the sheetViews start tag itself. The loop runs while the depth, counted
    // from it, stays inside.
    s.next();
    bool first = true;
    for (xml::Token t = s.next(); t != xml::Token::Eof && s.depth() > 0; t = s.next()) {
        if (t != xml::Token::Start || s.localName() != "sheetView")
            continue;
        auto removed = xml::removeAttribute(xml, s.begin(), "tabSelected");
        // For example, with two views and `selected` true, the first gets tabSelected="1" and the
        // second loses the attribute. With `selected` false, both lose it.
        if (selected && first) {
            edits.push_back(xml::setAttribute(xml, s.begin(), "tabSelected", "1"));
        } else {
            edits.insert(edits.end(), removed.begin(), removed.end());
        }
        first = false;
        // The view's children are skipped, so only sheetView elements directly inside sheetViews
        // are taken as views.
        s.skipElement();
    }
    const std::string_view part = xml.substr(views.begin, views.end - views.begin);
    for (xml::Edit& e : edits) {
        e.begin -= views.begin;
        e.end -= views.begin;
    }
    return xml::applyEdits(part, std::move(edits));
}

void appendNumber(std::string& out, const Cell& c)
{
    char buf[32];
    // A single precision cell is written as the float's shortest form. The float 0.1 gives "0.1",
    // not the "0.10000000149011612" of its double. The shortest form of a double fits in 32 bytes.
    const auto r = c.single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(c.number))
                            : std::to_chars(buf, buf + sizeof buf, c.number);
    out.append(buf, r.ptr);
}

// The markup of the cells, element names prefixed with `p` ("" or "x:").
struct CellTags {
    // The tags are built once per write with the prefix; "x:" gives "<x:row r=\"", for example.
    explicit CellTags(const std::string& p)
        : rowOpen("<" + p + "row r=\""), rowClose("</" + p + "row>"), cell("<" + p + "c r=\""),
          textOpen("\" t=\"inlineStr\"><" + p + "is><" + p + "t xml:space=\"preserve\">"),
          textClose("</" + p + "t></" + p + "is></" + p + "c>"),
          error("\" t=\"e\"><" + p + "v>#NUM!</" + p + "v></" + p + "c>"),
          numberOpen("\"><" + p + "v>"), numberClose("</" + p + "v></" + p + "c>")
    {
    }
    std::string rowOpen, rowClose, cell, textOpen, textClose, error, numberOpen, numberClose;
};

// The rows of `sheet` as sheetData content, handed to `emit` in pieces of
// whole rows once they reach kPieceBytes. A number that is no finite value
// becomes the error cell #NUM!.
void writeCells(const Sheet& sheet, const CellTags& tags,
                const std::function<void(std::string_view)>& emit)
{
    std::string out;
    // A piece is emitted only after a whole row, so it can run past kPieceBytes by up to one row;
    // the extra quarter is room for that.
    out.reserve(kPieceBytes + kPieceBytes / 4);
    std::int32_t openRow = 0;
    std::string rowText;
    sheet.forEach([&](std::int32_t row, std::int32_t column, const Cell& c) {
        if (row != openRow) {
            if (openRow != 0)
                out += tags.rowClose;
            // The size is checked only after the previous row has been closed, so every piece
            // holds whole rows.
            if (out.size() >= kPieceBytes) {
                emit(out);
                out.clear();
            }
            // The row number is formatted once and used in each cell reference of the row; row 12,
            // column 3 gives "C12".
            rowText = std::to_string(row);
            out += tags.rowOpen;
            out += rowText;
            out += "\">";
            openRow = row;
        }
        out += tags.cell;
        appendColumnName(out, column);
        out += rowText;
        if (c.kind == CellKind::Text) {
            out += tags.textOpen;
            out += encodeCellText(c.text);
            out += tags.textClose;
        } else if (!std::isfinite(c.number)) {
            out += tags.error;
        } else {
            out += tags.numberOpen;
            appendNumber(out, c);
            out += tags.numberClose;
        }
    });
    if (openRow != 0)
        out += tags.rowClose;
    // The last piece is always emitted, even when it is empty, as it is for a sheet without cells.
    emit(out);
}

// The relationship ids that the element refers to (r:id and the like).
void collectRelIds(std::string_view xml, const xml::Element& e, std::set<std::string>& ids)
{
    xml::Scanner s(xml, e.begin);
    for (xml::Token t = s.next(); t != xml::Token::Eof; t = s.next()) {
        if (t == xml::Token::Start)
            for (const xml::Attribute& a : s.attributes())
                if (a.name.find(':') != std::string_view::npos && xml::localPart(a.name) == "id")
                    ids.insert(xml::attributeText(a));
        // Depth 0 comes back at the end of the element, so the scan stops there.
        if (s.depth() == 0)
            break;
    }
}

} // namespace

SheetFrame frameSheetPart(const Sheet& sheet, std::string_view old, bool active)
{
    SheetFrame frame;
    const UsedRange used = sheet.usedRange();

    std::optional<xml::Tree> tree;
    if (!old.empty())
        tree = xml::topLevel(old);
    // A new part gets a root with a default namespace, so its prefix is "".
    const std::string& p = frame.prefix = tree ? tree->root.prefixPart() : std::string();
    const auto keptElement = [&](std::string_view name) -> const xml::Element* {
        return tree ? xml::child(*tree, name) : nullptr;
    };
    const auto keep = [&](std::string& out, const xml::Element& e) {
        out.append(old.substr(e.begin, e.end - e.begin));
        collectRelIds(old, e, frame.relIds);
    };

    std::string& head = frame.head;
    if (tree) {
        head.append(old.substr(0, tree->root.openEnd));
        // The head keeps everything up to the end of the root's start tag. A self-closing root has
        // its "/>" turned into ">": `<worksheet a="1"/>` becomes `<worksheet a="1">`.
        if (tree->root.selfClosing) {
            head.resize(head.size() - 2);
            head += ">";
        }
    } else {
        head.append(kDeclaration);
        head.append(kNewRoot);
    }
    if (const xml::Element* e = keptElement("sheetPr"))
        keep(head, *e);
    // The dimension comes from usedRange(): 10 rows and 4 columns give "A1:D10", and an empty
    // sheet gives "A1".
    head += "<" + p + "dimension ref=\"A1";
    if (used.rows > 0)
        head += ":" + cellName(used.rows, used.columns);
    head += "\"/>";
    if (const xml::Element* views = keptElement("sheetViews")) {
        head += viewsSelected(old, *views, active);
        // The views bypass keep(), so their relationship ids are collected here.
        collectRelIds(old, *views, frame.relIds);
    } else if (active) {
        head += "<" + p + "sheetViews><" + p
                + "sheetView tabSelected=\"1\" workbookViewId=\"0\"/></" + p + "sheetViews>";
    }
    if (const xml::Element* e = keptElement("sheetFormatPr"))
        keep(head, *e);
    head += "<" + p + "sheetData>";

    std::string& tail = frame.tail;
    tail += "</" + p + "sheetData>";
    // Kept elements stay in their old order. Any element that is named neither here nor before the
    // cells, such as cols or mergeCells, is dropped.
    if (tree)
        for (const xml::Element& e : tree->children)
            if (among(e.localName(), kKeptAfter))
                keep(tail, e);
    // The old root's full name is used, so a prefixed root closes with its prefix.
    tail += "</" + std::string(tree ? tree->root.name : "worksheet") + ">";
    // Whatever followed the old root's end is copied as it was.
    if (tree)
        tail.append(old.substr(tree->root.end));
    return frame;
}

void writeSheetPart(const Sheet& sheet, const SheetFrame& frame,
                    const std::function<void(std::string_view)>& out)
{
    out(frame.head);
    writeCells(sheet, CellTags(frame.prefix), out);
    out(frame.tail);
}

std::optional<std::string> unselectSheetPart(std::string_view xml)
{
    // The views stand before the cells: the scan stops at them or at the
    // cells, whichever comes first, so a large sheet is not read through.
    xml::Scanner s(xml);
    for (xml::Token t = s.next(); t != xml::Token::Eof; t = s.next()) {
        // Depth 2 is a child of the root.
        if (t != xml::Token::Start || s.depth() != 2)
            continue;
        if (s.localName() == "sheetData")
            return std::nullopt;
        if (s.localName() != "sheetViews") {
            s.skipElement();
            continue;
        }
        xml::Element views;
        views.name = s.name();
        views.begin = s.begin();
        views.openEnd = s.end();
        s.skipElement();
        views.end = s.end();
        const std::string edited = viewsSelected(xml, views, false);
        // When no view carried tabSelected, nothing changes, and the caller keeps the part as it
        // is.
        if (edited == xml.substr(views.begin, views.end - views.begin))
            return std::nullopt;
        return std::string(xml.substr(0, views.begin)) + edited
               + std::string(xml.substr(views.end));
    }
    // A part with neither sheetViews nor sheetData needs no edit.
    return std::nullopt;
}

} // namespace sheet
