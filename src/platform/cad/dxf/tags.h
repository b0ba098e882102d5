// The lowest layer of the DXF files: tags. A tag is a group code and its value
// line, kept as the text read (a view into the file's buffer, or into the
// document's text pool for values the program wrote) with the bytes that
// followed it, so that tags read can be written back byte for byte. The
// group-code table says which type each code's value has; numbers are parsed,
// checked and formatted here with "." whatever the locale. Knows nothing of
// entities or documents.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cad::dxf {

// Twelve bytes, since a drawing holds tens of millions: the value's address
// in 48 bits (what user-space addresses take on the machines the program
// runs on), its length in 24 bits (the tokenizer refuses longer lines), the
// group code in 16 bits (it refuses others), the bytes after the value in 7
// and whether the tag owns its text in 1.
class Tag {
public:
    static constexpr std::size_t kLongestValue = (std::size_t{1} << 24) - 1;
    static constexpr std::size_t kLongestTail = 127;

    Tag() = default;
    // `v` at most kLongestValue bytes, `t` at most kLongestTail.
    Tag(std::string_view v, int c, std::uint8_t t = 0) : code(static_cast<std::int16_t>(c))
    {
        point(v);
        setTail(t);
    }
    // The value line without its line end (code 0: without blanks around).
    std::string_view value() const
    {
        const auto at = (static_cast<std::uintptr_t>(m_high) << 32) | m_low;
        return {reinterpret_cast<const char*>(at), m_bits & kLengthMask};
    }
    // Bytes after the value up to the next line as read (blanks, line end).
    std::uint8_t tail() const { return static_cast<std::uint8_t>((m_bits >> 24) & 0x7F); }
    void setTail(std::uint8_t t) { m_bits = (m_bits & ~kTailMask) | (std::uint32_t{t} & 0x7F) << 24; }
    // The text was copied into the text pool for this tag alone: the pool
    // takes it back when the tag's record is erased or the value replaced.
    bool ownText() const { return (m_bits & kOwnBit) != 0; }
    void setOwnText(bool own) { m_bits = own ? (m_bits | kOwnBit) : (m_bits & ~kOwnBit); }
    // A value this tag does not own alone (a literal, a shared text).
    void setValue(std::string_view v)
    {
        point(v);
        setOwnText(false);
    }

private:
    static constexpr std::uint32_t kLengthMask = 0xFFFFFF;
    static constexpr std::uint32_t kTailMask = 0x7F000000;
    static constexpr std::uint32_t kOwnBit = 0x80000000;
    // Throws std::length_error for a value longer than kLongestValue,
    // std::bad_alloc for one at an address beyond 48 bits.
    [[noreturn]] static void refuse(std::string_view v);
    void point(std::string_view v)
    {
        const auto at = reinterpret_cast<std::uintptr_t>(v.data());
        if (((at >> 48) | (v.size() >> 24)) != 0) [[unlikely]]
            refuse(v);
        m_low = static_cast<std::uint32_t>(at);
        m_high = static_cast<std::uint16_t>(at >> 32);
        m_bits = (m_bits & ~kLengthMask) | static_cast<std::uint32_t>(v.size() & kLengthMask);
    }

    std::uint32_t m_low = 0;
    std::uint16_t m_high = 0;

public:
    std::int16_t code = 0;

private:
    std::uint32_t m_bits = 0;
};
static_assert(sizeof(Tag) == 12);

// Tags [from, to) of the file; written back as their bytes were read.
struct TagRange {
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    bool empty() const { return from == to; }
};

enum class ValueType : std::uint8_t { String, Double, Int16, Int32, Int64, Bool, Handle, Binary };

// The value type of a group code (unknown codes count as strings).
ValueType codeType(int code);
// Whether the code starts a 3-coordinate point (10..18, 110..112, 1010..1013):
// its y and z follow under code + 10 and code + 20.
bool isPointCode(int code);

// A file that cannot be read as ASCII DXF: the line (1-based) where reading
// stopped and what was wrong there.
class ParseError : public std::runtime_error {
public:
    ParseError(std::int64_t line, const std::string& what) : std::runtime_error(what), m_line(line)
    {
    }
    std::int64_t line() const { return m_line; }

private:
    std::int64_t m_line;
};

// Cuts the file text into tags, two lines per tag (group code line, value
// line), up to and with the tag 0 EOF; what follows it is not read. Lines end
// in LF or CR LF, mixed as they come, or in CR alone when the first line
// does. The tags follow each other without a gap: tag k's bytes begin where
// tag k - 1's end (`tail` after its value). The views point into `text`,
// which must outlive them. Throws ParseError for a code line that is no
// integer or one beyond 16 bits, a value line of 4 GB or more, or a missing
// value line.
std::vector<Tag> tokenize(std::string_view text);

// Asks for large memory pages under a big buffer about to be filled at once
// (the file's text, its tags): far fewer page faults. A hint only.
void preferLargePages(const void* buffer, std::size_t bytes);

// The line end of the first line ("\n", "\r\n" or "\r"; "\n" when there is none).
std::string_view firstLineEnd(std::string_view text);

// Throws ParseError (line 1) when the first bytes of a file are no ASCII DXF
// text: a binary DXF or DWG file, NUL bytes, or a first line that is no group
// code. `head` is the file's beginning (any length); `whole`: it is all of it.
void checkStart(std::string_view head, bool whole);

// Why a value cannot stand under its type (nullptr: it can): doubles must be
// finite numbers, integers and flags whole numbers (reals are taken, their
// whole part), handles hexadecimal, binary data pairs of hexadecimal digits.
// Strings always stand.
[[nodiscard]] const char* valueFault(ValueType type, std::string_view value);

// A value as a message shows it: at most `max` characters, control
// characters as \xNN.
[[nodiscard]] std::string printable(std::string_view value, std::size_t max = 40);

// The line where tag `index` begins (tags are two lines each).
inline std::int64_t tagLine(std::size_t index) { return static_cast<std::int64_t>(index) * 2 + 1; }

// Number values: blanks around them are allowed; anything else, and numbers
// that are not finite, give nullopt. An integer may be written as a real
// ("1.0", "1.5"): its whole part.
std::optional<double> toDouble(std::string_view value);
std::optional<std::int64_t> toInt(std::string_view value);
std::optional<std::uint64_t> toHandle(std::string_view value); // hex text

// Value texts as written: doubles in their shortest exact form with a decimal
// point ("0.0", "12.5", "1e-20"), integers in decimal, handles in upper-case hex.
std::string formatDouble(double v);
// formatDouble's text written at `out` (room for kDoubleChars); its length.
inline constexpr std::size_t kDoubleChars = 40;
std::size_t writeDouble(double v, char* out);
std::string formatInt(std::int64_t v);
std::string formatHandle(std::uint64_t h);
// The same written at `out` (room for 16 characters); its length.
std::size_t writeHandle(std::uint64_t h, char* out);

// Owner of the texts of values written by the program, so that tags can keep
// views into it; texts never move once stored. They are copied one after the
// other into large blocks, so that storing a value costs no allocation of its
// own. A short text stored lately is given again instead of a copy (the
// owner's handle, a zero coordinate, a colour: most entities a command adds
// repeat them). A text owned by one tag alone is a copy of its own, which
// the pool takes back when no tag views it any more and gives to the next
// text of its length (a command run again replaces its texts and blocks by
// as many of the same lengths).
class TextPool {
public:
    // A text for any number of holders: never taken back.
    std::string_view store(std::string_view text);
    // A copy of `text` for one holder alone (a short one takes kShort
    // bytes), which `giveBack` takes back.
    std::string_view own(std::string_view text);
    // Takes back a text `own` copied, for reuse.
    void giveBack(std::string_view text);
    // The blocks of texts taken so far: the pool grows only when no text
    // given back fits.
    std::size_t blocks() const { return m_blocks.size(); }

private:
    // Room for `size` bytes: a text of that length given back, else after
    // the last text.
    char* take(std::size_t size);
    char* room(std::size_t size);

    static constexpr std::size_t kShort = 8;     // a text given back holds its list's next link
    static constexpr std::size_t kReused = 255;  // the longest text given back
    static constexpr std::size_t kRecent = 4096; // 2^12: the top 12 bits of a hash
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_next = nullptr;
    std::size_t m_left = 0;
    // A short text stored lately, with its bytes as a number to compare.
    struct Recent {
        const char* text = nullptr;
        std::uint64_t bits = 0;
        std::size_t size = 0;
    };
    std::unique_ptr<Recent[]> m_recent; // short texts by their hash
    // Texts given back, by length: each holds the address of the next in its
    // first bytes.
    std::unique_ptr<char*[]> m_free;
};

} // namespace cad::dxf
