// Texts of a DXF file and the program's UTF-8 texts. Files before 2007 hold
// their texts in the drawing's code page ($DWGCODEPAGE, ANSI_1252 when it is
// missing) with \U+XXXX for characters the code page lacks; later files hold
// UTF-8. Control characters are written in caret form (^J, and "^ " for ^).
// A text read back from what `encode` wrote is the text written, in every
// code page; bytes a file does not hold as its encoding defines them are
// read one by one, each as one character, and `faults` names them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace unicode {
class CodePage;
}

namespace cad::dxf {

// The code pages the host reads and writes, by the names $DWGCODEPAGE gives
// them (upper case), in the order of the DXF list.
[[nodiscard]] std::vector<std::string_view> codePageNames();

// A byte of a value that the file's encoding does not hold, and the
// character it was read as (U+FFFD: none).
struct ByteFault {
    unsigned char byte = 0;
    char32_t readAs = 0;
};

class TextCodec {
public:
    // utf8: the file stores UTF-8; `codePage`: the $DWGCODEPAGE text, which
    // also reads the bytes of a UTF-8 file that are no UTF-8.
    TextCodec(bool utf8, std::string_view codePage);
    ~TextCodec();
    TextCodec(const TextCodec&) = delete;
    TextCodec& operator=(const TextCodec&) = delete;

    // A value as the program sees it: UTF-8, escapes and caret forms decoded.
    std::string decode(std::string_view raw);
    // A program text as the file stores it. A byte of `utf8` that starts no
    // UTF-8 sequence is written as U+FFFD, alone.
    std::string encode(std::string_view utf8);
    // The bytes of `raw` that `decode` reads otherwise than as the file
    // holds them, in order: in a UTF-8 file each byte that starts no
    // well-formed sequence, read as the character the drawing's code page
    // gives that byte alone (U+FFFD when it gives none); in a code page
    // each byte that starts no character of it, read as U+FFFD.
    [[nodiscard]] std::vector<ByteFault> faults(std::string_view raw);

    bool utf8() const { return m_utf8; }
    // The code page texts are read in: the drawing's, or ANSI_1252 when the
    // drawing names one the host does not know (`knownCodePage` false).
    const std::string& codePage() const { return m_codePage; }
    bool knownCodePage() const { return m_known; }

private:
    // The bytes of `raw` as UTF-8 (escapes and carets not yet decoded);
    // the bytes read otherwise than the file holds them go to `faults`.
    std::string readBytes(std::string_view raw, std::vector<ByteFault>* faults);
    unicode::CodePage& page();

    bool m_utf8;
    bool m_known = true;
    std::string m_codePage;
    std::string m_iconvName;
    std::unique_ptr<unicode::CodePage> m_page; // opened at the first byte above ASCII
};

// Whether a raw value needs no decoding (plain ASCII, no escapes, no carets).
bool isPlainText(std::string_view raw);

// Whether TextCodec::encode gives `utf8` back as it is: printable ASCII
// without a caret.
bool encodesUnchanged(std::string_view utf8);

} // namespace cad::dxf
