#include "annotate/messages.h"

namespace annotate {

std::string linesKept(std::int64_t count, const std::string& what)
{
    return std::to_string(count) + (count == 1 ? " line" : " lines") + " without " + what
           + ": colour kept";
}

std::string badSheetSize(const std::string& name, const std::string& length,
                         const std::string& height)
{
    return "Sheet block " + name + " skipped: LENGTH=" + length + " HEIGHT=" + height
           + " (a size must be above 0)";
}

} // namespace annotate
