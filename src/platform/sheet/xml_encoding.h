// The character encoding of an XML part. The scanner (xml_scan.h) reads
// UTF-8; some spreadsheet writers leave parts in UTF-16, told by a
// byte-order mark or by the declaration's first character written in two
// bytes, and parts may declare ISO-8859-1. Such a part is turned into UTF-8
// with its declaration naming UTF-8, so that an edit of it is written back
// as what it says it is; a UTF-8 part stays byte for byte.
#pragma once

#include <string>

namespace sheet::xml {

struct PartText {
    std::string text;  // the part as UTF-8
    std::string fault; // why its bytes cannot be read as text; empty when they can
};

// The part's bytes as UTF-8. A part of 8-bit characters is taken in the
// encoding its declaration names: UTF-8 (also when none is named, or
// US-ASCII, or UTF-16 over 8-bit bytes) as it stands, ISO-8859-1 turned
// into UTF-8, any other refused naming it. A part in UTF-16 or UTF-32 (byte
// order from its mark, or from its first character '<') is turned into
// UTF-8; one whose bytes do not make whole characters is refused.
[[nodiscard]] PartText utf8Part(std::string bytes);

} // namespace sheet::xml
