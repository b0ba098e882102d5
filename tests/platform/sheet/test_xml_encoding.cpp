// The encodings of the XML parts: UTF-8 stays byte for byte, UTF-16, UTF-32
// and ISO-8859-1 come out as UTF-8 naming UTF-8, and what the program cannot
// read is refused naming why; units that are no character are listed where
// they stand, and the head of a part is read as far as it holds whole
// characters.
#include "platform/sheet/xml_encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using sheet::xml::utf8Part;

// `text` (ASCII) in UTF-16, little- or big-endian, each character written
// in two bytes.
std::string utf16(const std::string& text, bool big)
{
    std::string out;
    for (const char c : text)
        out += big ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
}

TEST(XmlEncoding, partsComeOutAsUtf8NamingUtf8OrAreRefusedNamingWhy)
{
    const std::string decl16 = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>";
    const std::string decl8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;  // as UTF-8
        std::string fault; // part of the refusal
    };
    const Case cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + decl8 + "<a>\xC3\xA9</a>",
         "\xEF\xBB\xBF" + decl8 + "<a>\xC3\xA9</a>", ""},
        {"no declaration", "<a/>", "<a/>", ""},
        {"UTF-16 with its mark", "\xFF\xFE" + utf16(decl16 + "<a>e</a>", false), decl8 + "<a>e</a>",
         ""},
        {"UTF-16 big-endian as declared", utf16(decl16 + "<a/>", true), decl8 + "<a/>", ""},
        {"UTF-16 without a declaration", utf16("<a/>", false), "<a/>", ""},
        {"UTF-32 with its mark", std::string("\xFF\xFE\0\0<\0\0\0/\0\0\0", 12), "</", ""},
        {"ISO-8859-1", "<?xml version='1.0' encoding='iso-8859-1'?><a>\xE9</a>",
         "<?xml version='1.0' encoding='UTF-8'?><a>\xC3\xA9</a>", ""},
        {"US-ASCII", "<?xml version=\"1.0\" encoding=\"US-ASCII\"?><a/>",
         "<?xml version=\"1.0\" encoding=\"US-ASCII\"?><a/>", ""},
        {"UTF-16 declared over 8-bit bytes", decl16 + "<a/>", decl16 + "<a/>", ""},
        {"windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x80</a>", "",
         "is written in the encoding \"windows-1252\", which the program does not read (it "
         "reads UTF-8, UTF-16, UTF-32 and ISO-8859-1)"},
        {"UTF-16 cut within a character", "\xFF\xFE" + utf16("<a/>", false) + "x", "",
         "is written in UTF-16 but ends within a character (11 bytes)"},
        {"a processing instruction first", "<?xml-stylesheet href=\"a\"?><a/>",
         "<?xml-stylesheet href=\"a\"?><a/>", ""},
        {"a character beyond U+FFFF", "<a>\xF0\x9F\x9A\xBD</a>", "<a>\xF0\x9F\x9A\xBD</a>", ""},
        // Read as UTF-8 before: "M\xE9" came out as "M\uFFFD".
        {"Latin-1 bytes without a declaration",
         "<a>M\xE9"
         "1</a>",
         "",
         "is not UTF-8 and declares no encoding: its byte 0xE9 at offset 4 starts no UTF-8 "
         "character"},
        {"Latin-1 bytes declared UTF-8", decl8 + "<a>M\xE9</a>", "",
         "is not UTF-8 (it declares \"UTF-8\"): its byte 0xE9 at offset 42"},
        {"a stray continuation byte", "<a>\x80</a>", "", "its byte 0x80 at offset 3"},
        {"an overlong form", "<a>\xC0\xAF</a>", "", "its byte 0xC0 at offset 3"},
        {"an encoded surrogate", "<a>\xED\xA0\x80</a>", "", "its byte 0xED at offset 3"},
        {"a sequence cut by the end", "<a/>\xE2\x82", "", "its byte 0xE2 at offset 4"},
        // Refused as "not a workbook" before.
        {"EBCDIC", "\x4C\x6F\xA7\x94\x93\x40", "", "is written in EBCDIC"},
        // Refused as the encoding "ISO-8859-1 standalone=" before.
        {"an encoding without its closing quote",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1 standalone=\"yes\"?><a/>", "",
         "has an XML declaration that does not end (the value of encoding has no closing "
         "quote)"},
        // Took its encoding from the text that followed before.
        {"a declaration without its end",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"\n<a b=\"encoding='ISO-8859-1'\"/>", "",
         "has an XML declaration that does not end (no \"?>\")"},
        {"a declaration cut by the end", "<?xml version=\"1.0\"", "",
         "has an XML declaration that does not end (no \"?>\")"},
        {"a declaration in UTF-16 without its end",
         "\xFF\xFE" + utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"<a/>", false), "",
         "has an XML declaration that does not end (no \"?>\")"},
        {"a value without quotes", "<?xml version=1.0?><a/>", "",
         "has a malformed XML declaration (the value of version without quotes)"},
        {"pseudo-attributes run together", "<?xml version=\"1.0\"encoding=\"UTF-8\"?><a/>", "",
         "has a malformed XML declaration (\"encoding=\"UTF-8\"\" where a pseudo-attribute"},
    };
    for (const Case& c : cases) {
        const sheet::xml::PartText got = utf8Part(c.bytes);
        EXPECT_EQ(got.text, c.text) << c.name;
        if (c.fault.empty())
            EXPECT_EQ(got.fault, "") << c.name;
        else
            EXPECT_NE(got.fault.find(c.fault), std::string::npos) << c.name << ": " << got.fault;
    }
}

// A lone surrogate in UTF-16 and a value beyond U+10FFFF or within the
// surrogates in UTF-32 came out as "?" before, without a word; they stand
// as U+FFFD, listed with their unit and byte, for the reader to name the
// cell. A surrogate pair is one character.
TEST(XmlEncoding, unitsThatAreNoCharacterAreListedWhereTheyStand)
{
    const std::string decl16 = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>";
    const std::string decl8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const std::string pair = std::string("\x3D\xD8\xBD\xDE", 4); // U+1F6BD
    const std::string lone = std::string("\x00\xD8", 2);
    const auto part16 = "\xFF\xFE" + utf16(decl16 + "<a>", false) + pair + utf16("x", false) + lone
                        + utf16("</a>", false);
    const sheet::xml::PartText got16 = utf8Part(part16);
    EXPECT_EQ(got16.fault, "");
    EXPECT_EQ(got16.text, decl8 + "<a>\xF0\x9F\x9A\xBD" + "x\xEF\xBF\xBD</a>");
    ASSERT_EQ(got16.bad.size(), 1U);
    EXPECT_EQ(got16.bad[0].textAt, decl8.size() + 3 + 4 + 1);
    EXPECT_EQ(got16.bad[0].what, "the UTF-16 unit 0xD800, half of a surrogate pair without its "
                                 "other half (byte 92 of the part)");

    const auto unit32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    };
    std::string part32 = unit32(0xFEFF);
    for (const char c : std::string("<a>"))
        part32 += unit32(static_cast<unsigned char>(c));
    part32 +=
        unit32(0x110000) + unit32(0xDC00) + unit32('<') + unit32('/') + unit32('a') + unit32('>');
    const sheet::xml::PartText got32 = utf8Part(part32);
    EXPECT_EQ(got32.text, "<a>\xEF\xBF\xBD\xEF\xBF\xBD</a>");
    ASSERT_EQ(got32.bad.size(), 2U);
    EXPECT_EQ(got32.bad[0].what, "the UTF-32 value 0x00110000, beyond the last character "
                                 "U+10FFFF (byte 16 of the part)");
    EXPECT_EQ(got32.bad[1].textAt, 6U);
    EXPECT_EQ(got32.bad[1].what.rfind("the UTF-32 value 0xDC00, a surrogate", 0), 0U);
}

// The head of a part is what the save looks at before a sheet's cells: its
// bytes as they stand, or its UTF-16 up to the last whole character (a pair
// cut by the head's end left for the rest).
TEST(XmlEncoding, aHeadIsReadUpToItsLastWholeCharacter)
{
    EXPECT_EQ(sheet::xml::headText("<a>M\xE9"), "<a>M\xE9");
    const std::string part16 =
        "\xFF\xFE" + utf16("<a>", false) + std::string("\x3D\xD8\xBD\xDE", 4);
    EXPECT_EQ(sheet::xml::headText(part16), "<a>\xF0\x9F\x9A\xBD");
    EXPECT_EQ(sheet::xml::headText(part16.substr(0, part16.size() - 2)), "<a>");
    EXPECT_EQ(sheet::xml::headText(part16.substr(0, part16.size() - 3)), "<a>");
}

} // namespace
