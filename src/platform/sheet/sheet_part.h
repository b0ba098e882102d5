// Worksheet parts as the program writes them. A sheet cleared or written is
// written anew from its cells; of its old part the root tag and the
// elements that describe the sheet rather than its cells (properties,
// views, default row format, protection, print settings, header and footer,
// drawings) are kept byte for byte, while column formats, merged cells,
// conditional formats, validations, hyperlinks, comments and tables go with
// the cells. A sheet the program does not write is kept as it was, except
// that it stops being selected when another sheet becomes the active one.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace sheet {

class Sheet;

// A worksheet part written anew, but for its cells: what stands before and
// after them. Small, whatever the size of the sheet.
struct SheetFrame {
    std::string head;             // up to the cells' start tag, with it
    std::string tail;             // from the cells' end tag on
    std::string prefix;           // of the cells' element names: "" or "x:"
    std::set<std::string> relIds; // relationship ids the kept elements refer to
};

// The frame of the part of `sheet` written anew over its old part `old`
// (empty for a new sheet), its view selected when `active`. Throws
// xml::Malformed when the old part is not well formed.
[[nodiscard]] SheetFrame frameSheetPart(const Sheet& sheet, std::string_view old, bool active);

// Writes the part: the frame's head, the sheet's cells a few dozen kilobytes
// at a time, the frame's tail, in order through `out`.
void writeSheetPart(const Sheet& sheet, const SheetFrame& frame,
                    const std::function<void(std::string_view)>& out);

// The part `xml` of a sheet left as it was, with its view no longer
// selected; none when it was not selected. Throws xml::Malformed.
[[nodiscard]] std::optional<std::string> unselectSheetPart(std::string_view xml);

} // namespace sheet
