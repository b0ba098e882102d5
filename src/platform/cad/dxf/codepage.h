// Texts of a DXF file and the program's UTF-8 texts. Files before 2007 hold
// their texts in the drawing's code page ($DWGCODEPAGE, ANSI_1252 when it is
// missing) with \U+XXXX for characters the code page lacks; later files hold
// UTF-8. Control characters are written in caret form (^J, and "^ " for ^).
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace cad::dxf {

class TextCodec {
public:
    // utf8: the file stores UTF-8; otherwise the $DWGCODEPAGE text.
    TextCodec(bool utf8, std::string_view codePage);
    ~TextCodec();
    TextCodec(const TextCodec&) = delete;
    TextCodec& operator=(const TextCodec&) = delete;

    // A value as the program sees it: UTF-8, escapes and caret forms decoded.
    std::string decode(std::string_view raw);
    // A program text as the file stores it.
    std::string encode(std::string_view utf8);

    bool utf8() const { return m_utf8; }

private:
    bool m_utf8;
    std::string m_iconvName;
    iconv_t m_toUtf8 = reinterpret_cast<iconv_t>(-1);
    iconv_t m_fromUtf8 = reinterpret_cast<iconv_t>(-1);
};

// Whether a raw value needs no decoding (plain ASCII, no escapes, no carets).
bool isPlainText(std::string_view raw);

// Whether TextCodec::encode gives `utf8` back as it is: printable ASCII
// without a caret.
bool encodesUnchanged(std::string_view utf8);

} // namespace cad::dxf
