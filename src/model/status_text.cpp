/*
 * Upper-cases a line's status text and reads the number that starts at a 1-based position in it.
 */
#include "model/status_text.h"

#include "model/numtext.h"

namespace model {

std::string upperStatus(std::string_view status)
{
    std::string s(status);
    for (char& c : s)
        c = upperLetter(c);
    return s;
}

double statusNumber(std::string_view status, std::size_t pos, std::size_t count)
{
    // A position outside 1..size gives 0; substr cuts count short at the end of the text.
    if (pos < 1 || pos > status.size())
        return 0.0;
    return leadingNumber(status.substr(pos - 1, count));
}

} // namespace model
