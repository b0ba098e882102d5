#include "model/status_text.h"

#include "model/numtext.h"

namespace model {

namespace {

// The flag letters are ASCII: only a to z change, without a call into the
// C library's locale tables (the design asks for the letters of every line
// many times over).
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

} // namespace

std::string upperStatus(std::string_view status)
{
    std::string s(status);
    for (char& c : s)
        c = upperAscii(c);
    return s;
}

std::size_t findLetter(std::string_view status, char letter)
{
    for (std::size_t i = 0; i < status.size(); ++i)
        if (upperAscii(status[i]) == letter)
            return i + 1;
    return 0;
}

double statusNumber(std::string_view status, std::size_t pos, std::size_t count)
{
    if (pos < 1 || pos > status.size())
        return 0.0;
    return leadingNumber(status.substr(pos - 1, count));
}

} // namespace model
