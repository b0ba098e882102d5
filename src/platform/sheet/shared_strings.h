// Texts of string cells: the shared strings part (xl/sharedStrings.xml) and
// the rich text of a string item or inline string: its runs joined, the
// phonetic guides left out, _xHHHH_ escapes replaced.
#pragma once

#include "platform/sheet/xml_scan.h"

#include <string>
#include <string_view>
#include <vector>

namespace sheet {

// The text of the element whose Start the scanner has just given (an "si"
// or "is"), scanning to its End.
[[nodiscard]] std::string richText(xml::Scanner& s);

// The strings of a shared strings part, in order. Throws xml::Malformed.
[[nodiscard]] std::vector<std::string> readSharedStrings(std::string_view xml);

} // namespace sheet
