#include "model/fixed_text.h"
#include "platform/unicode/utf8.h"

namespace model {

namespace {

// Whether a byte continues a UTF-8 sequence rather than starting a character.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// The bytes of the first `chars` characters of `text`.
std::size_t bytesOf(std::string_view text, std::size_t chars)
{
    std::size_t seen = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        if (!continuation(text[end])) {
            if (seen == chars)
                break;
            ++seen;
        }
        ++end;
    }
    return end;
}

} // namespace

std::size_t charCount(std::string_view text)
{
    std::size_t n = 0;
    for (char c : text)
        if (!continuation(c))
            ++n;
    return n;
}

std::string firstChars(std::string_view text, std::size_t chars)
{
    return std::string(text.substr(0, bytesOf(text, chars)));
}

std::string fitChars(std::string_view text, std::size_t chars)
{
    std::string out = firstChars(text, chars);
    const std::size_t n = charCount(out);
    if (n < chars)
        out.append(chars - n, ' ');
    return out;
}

std::string firstCharsInBytes(std::string_view text, std::size_t bytes)
{
    return std::string(unicode::firstBytes(text, bytes));
}

} // namespace model
