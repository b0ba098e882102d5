// The encodings of the XML parts: UTF-8 stays byte for byte, UTF-16, UTF-32
// and ISO-8859-1 come out as UTF-8 naming UTF-8, and what the program cannot
// read is refused naming why.
#include "platform/sheet/xml_encoding.h"

#include <gtest/gtest.h>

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
         "is written in the encoding \"windows-1252\", which the program does not read"},
        {"UTF-16 cut within a character", "\xFF\xFE" + utf16("<a/>", false) + "x", "",
         "is written in UTF-16 but ends within a character (11 bytes)"},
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

} // namespace
