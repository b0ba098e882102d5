#include "network/messages.h"

namespace network {

std::string shortLineText(std::int32_t line)
{
    return "  Error :Lenght in line " + std::to_string(line) + "<4   Press any key ...";
}

std::string sameFromText(std::int32_t line, std::int32_t other, const std::string& from)
{
    return "Error: Line" + std::to_string(line) + "& Line" + std::to_string(other) + "From" + from;
}

std::string sameFromNameText(std::int32_t line, std::int32_t other, const std::string& from)
{
    return sameFromText(line, other, from) + "!!";
}

std::string fromEqualsToText(std::int32_t line)
{
    return "Error: Line" + std::to_string(line) + "  From = To  !!";
}

std::string manyBranchBoxText(const std::string& to)
{
    return "Error#44," + manyBranchNameText(to);
}

std::string manyBranchNameText(const std::string& to)
{
    return "Many Bransh To " + to + "(Maximum = 3)";
}

std::string loopInLineText(std::int32_t line)
{
    return " Error : loop In Line" + std::to_string(line);
}

std::string definedDiaText(std::int32_t line)
{
    return " Error :Diameter data not include defined Diameter in line " + std::to_string(line);
}

std::string walkLoopText(std::int32_t line)
{
    return "Error: Check line" + std::to_string(line) + " is in a loop";
}

} // namespace network
