#include "site/level_messages.h"

#include "model/numtext.h"

namespace site {

std::string lineAt(const std::string& handle, const cad::Point& start)
{
    return "line " + handle + " at " + model::FormatNum(start.x, 2) + ","
           + model::FormatNum(start.y, 2);
}

std::string elvSetCounts(std::int64_t total, std::int64_t noLevel, std::int64_t found)
{
    return "Total =" + std::to_string(total) + "\nGelv0 =" + std::to_string(noLevel)
           + "\nFind Gelv =" + std::to_string(found);
}

} // namespace site
