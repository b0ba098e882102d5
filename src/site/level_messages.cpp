#include "site/level_messages.h"

namespace site {

std::string elvSetCounts(std::int64_t total, std::int64_t noLevel, std::int64_t found)
{
    return "Total =" + std::to_string(total) + "\nGelv0 =" + std::to_string(noLevel)
           + "\nFind Gelv =" + std::to_string(found);
}

} // namespace site
