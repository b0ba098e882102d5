// The character encoding of an XML part. The scanner (xml_scan.h) reads
// UTF-8; some spreadsheet writers leave parts in UTF-16 or UTF-32, told by a
// byte-order mark or by the declaration's first character written in two or
// four bytes, and parts may declare ISO-8859-1. Such a part is turned into
// UTF-8 with its declaration naming UTF-8, so that an edit of it is written
// back as what it says it is; a UTF-8 part stays byte for byte. Nothing is
// guessed: bytes that are no text in the encoding the part has are refused,
// naming where they stand.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sheet::xml {

// A unit of a UTF-16 or UTF-32 part that is no character: half of a
// surrogate pair without its other half, or a UTF-32 value beyond U+10FFFF.
// It stands in the text as U+FFFD, so that the reader of the part can name
// the cell it lies in.
struct BadCharacter {
    std::size_t textAt = 0; // offset of its U+FFFD in the text
    std::string what;       // the unit, why it is none and its byte in the part
};

struct PartText {
    std::string text;              // the part as UTF-8
    std::string fault;             // why its bytes cannot be read as text; empty when they can
    std::vector<BadCharacter> bad; // in the order of the text
};

// The part's bytes as UTF-8. A part of 8-bit characters is taken in the
// encoding its declaration names: UTF-8 (also when none is named, or
// US-ASCII, or UTF-16 or UTF-32 over 8-bit bytes) as it stands when its
// bytes are UTF-8, else refused naming the first byte that is not (offset
// and value); ISO-8859-1 turned into UTF-8; any other encoding refused
// naming it and the encodings read. A part in UTF-16 or UTF-32 (byte order
// from its mark, or from its first character '<') is turned into UTF-8; one
// whose bytes do not make whole units is refused, units that are no
// character are listed in `bad`. A part in EBCDIC is refused as such. The
// declaration is read to its "?>": one that does not end, or holds what is
// no pseudo-attribute, is refused.
[[nodiscard]] PartText utf8Part(std::string bytes);

// The first `bytes` of a part, at most, as its markup can be scanned:
// a part of 8-bit characters as it stands (whatever bytes its texts hold),
// one in UTF-16 or UTF-32 turned into UTF-8 up to its last whole character,
// units that are no character as U+FFFD. For a look at what stands before
// a sheet's cells without reading the part through.
[[nodiscard]] std::string headText(const std::string& bytes);

} // namespace sheet::xml
