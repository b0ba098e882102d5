/*
 * Scans a worksheet part with xml::Scanner and tracks the current row and column, so rows and
 * cells without an "r" attribute take the next number. For each "c" element, readCellContent
 * gathers the value and the inline text, cellOf turns them into a Cell according to the "t"
 * attribute, and any cell that is not empty is stored with Sheet::set. An xml::Malformed raised
 * while a cell is read is thrown again as a CellFault naming the cell. The first unit in `bad`
 * stops the read: it faults the cell whose span holds it, and it is thrown as Malformed if it lies
 * outside every cell.
 */
#include "platform/sheet/sheet_cells.h"

#include "platform/sheet/cell_ref.h"
#include "platform/sheet/cell_text.h"
#include "platform/sheet/errors.h"
#include "platform/sheet/shared_strings.h"
#include "platform/sheet/sheet.h"
#include "platform/sheet/xml_scan.h"

#include <charconv>

namespace sheet {

namespace {

// Space, LF, CR and tab are the white space of XML.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty()
           && (s.front() == ' ' || s.front() == '\n' || s.front() == '\r' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty()
           && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The whole trimmed text must be the number. " 12 " parses, but "12a" and "" do not. from_chars
// takes no leading '+', so "+1" fails, and "-1" fails for an unsigned index.
template <typename T> bool parse(std::string_view s, T& value)
{
    s = trimmed(s);
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return !s.empty() && ec == std::errc{} && p == s.data() + s.size();
}

// What a <c> element holds, read up to its end.
struct RawCell {
    std::string value; // of <v>, entities replaced
    bool hasValue = false;
    std::string inlineText;
    bool hasInline = false;
};

RawCell readCellContent(xml::Scanner& s)
{
    RawCell c;
    const std::size_t outer = s.depth() - 1;
    for (xml::Token t = s.next(); t != xml::Token::Eof; t = s.next()) {
        if (t == xml::Token::End && s.depth() == outer)
            break;
        if (t != xml::Token::Start)
            continue;
        if (s.localName() == "v") {
            c.hasValue = true;
            // The value may arrive as several Text tokens, and they are joined. Any start tag
            // inside <v> throws.
            for (t = s.next(); t == xml::Token::Text; t = s.next())
                c.value += s.text();
            if (t != xml::Token::End)
                throw xml::Malformed(s.begin(), "markup inside a cell value");
        } else if (s.localName() == "is") {
            c.hasInline = true;
            c.inlineText = richText(s);
        } else {
            s.skipElement();
        }
    }
    return c;
}

// The "t" attribute picks the reading. "inlineStr" uses the <is> text, and a missing value gives
// an empty cell. "" or "n" means a number, "s" a shared string index and "b" a logical value. Any
// other type, such as "e" or "str", is the value decoded as text.
Cell cellOf(std::string_view type, RawCell&& raw, const SharedStrings& shared, std::size_t at)
{
    if (type == "inlineStr")
        return raw.hasInline ? Cell::of(std::move(raw.inlineText)) : Cell{};
    if (!raw.hasValue)
        return {};
    if (type.empty() || type == "n") {
        double x = 0;
        if (!parse(raw.value, x))
            throw xml::Malformed(at, "the cell value \"" + raw.value + "\" is no number");
        return Cell::of(x);
    }
    if (type == "s") {
        std::size_t index = 0;
        // For example, with 3 shared texts, index 3 is out of range.
        if (!parse(raw.value, index) || index >= shared.texts.size())
            throw xml::Malformed(at, "the shared string " + raw.value + " does not exist");
        if (const auto fault = shared.faults.find(index); fault != shared.faults.end())
            throw xml::BadText("it shows the shared text " + std::to_string(index) + " ("
                               + shared.part + "), which cannot be read: " + fault->second);
        return Cell::of(shared.texts[index]);
    }
    if (type == "b")
        return Cell::of(trimmed(raw.value) == "1" ? "TRUE" : "FALSE");
    return Cell::of(decodeCellText(std::move(raw.value)));
}

} // namespace

CellFault::CellFault(std::string cell, const std::string& why)
    : std::runtime_error(why), m_cell(std::move(cell))
{
}

void readSheetCells(std::string_view xml, const SharedStrings& shared, Sheet& sheet,
                    const std::vector<xml::BadCharacter>& bad)
{
    auto nextBad = bad.begin();
    // This is called only while nextBad is not at the end.
    const auto outsideCells = [&] {
        return xml::Malformed(nextBad->textAt, "outside the cells: " + nextBad->what);
    };
    xml::Scanner s(xml);
    std::int32_t row = 0;
    std::int32_t column = 0;
    bool root = false;
    for (xml::Token t = s.next(); t != xml::Token::Eof; t = s.next()) {
        if (t != xml::Token::Start)
            continue;
        const std::string_view name = s.localName();
        if (!root) {
            if (name != "worksheet")
                throw Error(Error::Kind::NotWorksheet,
                            "it begins with <" + std::string(s.name()) + ">");
            root = true;
            continue;
        }
        if (name == "row") {
            const auto r = s.attribute("r");
            // A row without "r" follows the previous one: after row 5 it is row 6. The column is
            // reset, so the row's first cell without "r" lands in column 1.
            std::int32_t number = row + 1;
            if (r && !parse(*r, number))
                throw xml::Malformed(s.begin(), "the row number \"" + std::string(*r)
                                                    + "\" is not well formed");
            row = number;
            column = 0;
        } else if (name == "c") {
            const std::size_t at = s.begin();
            const auto r = s.attribute("r");
            // A cell without "r" takes the next column of the current row: after B3 comes C3.
            CellRef ref{row, column + 1};
            if (r) {
                const auto parsed = parseCellRef(*r);
                if (!parsed)
                    throw xml::Malformed(at, "the cell reference \"" + std::string(*r)
                                                 + "\" is not well formed");
                ref = *parsed;
            }
            // set() would throw out_of_range for such a cell, so it is reported here as a
            // malformed cell instead.
            if (ref.row < 1 || ref.row > kMaxRow || ref.column > kMaxColumn)
                throw xml::Malformed(at, "a cell outside the sheet's rows and columns");
            column = ref.column;
            // nextBad never moves, so a unit before this cell's start lies outside every cell that
            // was read before it.
            if (nextBad != bad.end() && nextBad->textAt < at)
                throw outsideCells();
            Cell c;
            try {
                // The type is read while the scanner is still on the <c> start tag, before
                // readCellContent moves past it.
                const std::string type(s.attribute("t").value_or(""));
                RawCell raw = readCellContent(s);
                if (nextBad != bad.end() && nextBad->textAt < s.end())
                    throw xml::NoCharacter("its text holds " + nextBad->what);
                c = cellOf(type, std::move(raw), shared, at);
            } catch (const xml::Malformed& m) {
                throw CellFault(cellName(ref.row, ref.column), m.what());
            }
            // A cell with only a style and no value gives an empty Cell and is not stored.
            if (c.kind != CellKind::Empty)
                sheet.set(ref.row, ref.column, c);
        } else if (name != "sheetData") {
            s.skipElement();
        }
    }
    if (!root)
        throw Error(Error::Kind::NotWorksheet, "it holds no element");
    if (nextBad != bad.end())
        throw outsideCells();
}

} // namespace sheet
