#include "model/print_line.h"

#include "model/numtext.h"

namespace model {

namespace {

// Whether a byte continues a UTF-8 sequence rather than starting a character.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

} // namespace

std::size_t charCount(std::string_view text)
{
    std::size_t n = 0;
    for (char c : text)
        if (!continuation(c))
            ++n;
    return n;
}

std::string fitChars(std::string_view text, std::size_t chars)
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
    std::string out(text.substr(0, end));
    if (seen < chars)
        out.append(chars - seen, ' ');
    return out;
}

PrintLine& PrintLine::text(std::string_view s)
{
    m_line += s;
    m_chars += charCount(s);
    return *this;
}

PrintLine& PrintLine::number(double x) { return text(printNum(x)).text(" "); }

PrintLine& PrintLine::single(float x) { return text(printSingle(x)).text(" "); }

PrintLine& PrintLine::zone()
{
    const std::size_t blanks = kZone - m_chars % kZone;
    m_line.append(blanks, ' ');
    m_chars += blanks;
    return *this;
}

} // namespace model
