#include "model/status_text.h"

#include "model/numtext.h"

#include <cctype>

namespace model {

std::string upperStatus(std::string_view status)
{
    std::string s(status);
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::size_t findLetter(std::string_view status, char letter)
{
    for (std::size_t i = 0; i < status.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(status[i])) == letter)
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
