#include "capture/messages.h"

namespace capture {

std::string getSewerDataLog(std::int64_t lines)
{
    return "Get sewer data " + std::to_string(lines) + " Line";
}

std::string incompleteGroup(const std::string& app, std::int64_t line)
{
    return "Incomplete " + app + " data in sewer line " + std::to_string(line)
           + ": the line data is not read";
}

std::string inOutNotApplied()
{
    return "IN-OUT block not applied: its sewer line has no complete SEWER data";
}

std::string diameterItemNoNumber(const std::string& circleHandle, int item, const std::string& text)
{
    return "Type mismatch: item " + std::to_string(item) + " of the Diameter group of the circle "
           + circleHandle + " holds \"" + text + "\", not a number";
}

} // namespace capture
