#include "tables/messages.h"

namespace tables {

std::string cannotWriteText(const std::string& file, const std::string& reason)
{
    return "Cannot write " + file + ": " + reason;
}

std::string unreachedText(std::int32_t count, std::int32_t first)
{
    return "Out To file: " + std::to_string(count)
           + " lines are reached from no lateral head (a loop in the links); they are listed at "
             "the end in line order, the first line "
           + std::to_string(first);
}

} // namespace tables
