// Texts of string cells: the shared strings part (xl/sharedStrings.xml) and
// the rich text of a string item or inline string: its runs joined, the
// phonetic guides left out, _xHHHH_ escapes replaced. A shared text that
// cannot be read (a reference that is not well formed, what is no
// character) is kept aside with why, and refused by the cell that shows it.
#pragma once

#include "platform/sheet/xml_encoding.h"
#include "platform/sheet/xml_scan.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

// The text of the element whose Start the scanner has just given (an "si"
// or "is"), scanning to its End. Throws xml::BadText, once the element is
// read through, for a text that cannot be read (naming the byte of a
// reference at fault); xml::Malformed for markup that is not well formed.
[[nodiscard]] std::string richText(xml::Scanner& s);

struct SharedStrings {
    std::string part; // the part read, named by a cell showing a text at fault
    std::vector<std::string> texts;
    std::map<std::size_t, std::string> faults; // by index: why the text is none
};

// The strings of the shared strings part `part`, in order; `bad` the units
// of the part that are no character (xml_encoding.h), which fault the text
// they stand in. Throws xml::Malformed for markup that is not well formed,
// also for a unit that is no character outside the texts.
[[nodiscard]] SharedStrings readSharedStrings(std::string_view xml, std::string part,
                                              const std::vector<xml::BadCharacter>& bad = {});

} // namespace sheet
