// Worksheet parts as the program writes them. A sheet cleared or written is
// written anew from its cells; of its old part the root tag and the
// elements that describe the sheet rather than its cells (properties,
// views, default row format, protection, print settings, header and footer,
// drawings) are kept byte for byte, while column formats, merged cells,
// conditional formats, validations, hyperlinks, comments and tables go with
// the cells. A sheet the program does not write is kept as it was, except
// that it stops being selected when another sheet becomes the active one.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace sheet {

class Sheet;

struct SheetPart {
    std::string xml;
    std::set<std::string> relIds; // relationship ids the kept elements refer to
};

// The part of `sheet` written anew over its old part `old` (empty for a new
// sheet), its view selected when `active`. Throws xml::Malformed when the
// old part is not well formed.
[[nodiscard]] SheetPart writeSheetPart(const Sheet& sheet, std::string_view old, bool active);

// The part `xml` of a sheet left as it was, with its view no longer
// selected; none when it was not selected. Throws xml::Malformed.
[[nodiscard]] std::optional<std::string> unselectSheetPart(std::string_view xml);

} // namespace sheet
