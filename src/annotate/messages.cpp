#include "annotate/messages.h"

#include "model/numtext.h"

namespace annotate {

std::string linesFound(std::int32_t count, const std::string& valueBox)
{
    return std::to_string(count) + " Sewer Line With Color = " + valueBox + " Found";
}

std::string totalLength(double metres)
{
    return "total length= " + model::numText(model::roundHalfEven(metres)) + "\r\nSet len...";
}

std::string skipped(const std::string& command, const std::string& reason)
{
    return command + ": line passed over, " + reason;
}

} // namespace annotate
