// Texts of cells as the sheet parts hold them. Characters XML cannot carry
// (control characters other than tab, line feed and carriage return, and
// U+FFFE and U+FFFF) are written as _xHHHH_, and a text that itself looks
// like such an escape has its underscore escaped (_x005F_), so that every
// text reads back as it was written; bytes that are not UTF-8 are written
// as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace sheet {

// A cell text ready for XML element content (escapes and & < > done).
[[nodiscard]] std::string encodeCellText(std::string_view text);
// A cell text as read from the part (entities already replaced): the
// _xHHHH_ escapes replaced by their characters, a pair of escapes of the
// two halves of a surrogate pair by the one character. Throws
// xml::NoCharacter for an escape of half a pair without its other half.
[[nodiscard]] std::string decodeCellText(std::string text);

} // namespace sheet
