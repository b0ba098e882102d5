/*
 * Builds the message texts that carry a count, a name or a value; the fixed texts are constants in
 * the header.
 */
#include "annotate/messages.h"

#include "model/numtext.h"

namespace annotate {

std::string linesKept(std::int64_t count, const std::string& what)
{
    // For example, linesKept(1, kNoInvert) gives "1 line without upstream invert level ("SEWER"
    // item 14): colour kept".
    return std::to_string(count) + (count == 1 ? " line" : " lines") + " without " + what
           + ": colour kept";
}

std::string sheetSizeName(const std::string& sheet, const std::string& tag)
{
    return "sheet block " + sheet + " " + tag;
}

std::string badSheetSize(const std::string& name, const std::string& length,
                         const std::string& height)
{
    return "Sheet block " + name + " skipped: LENGTH=" + length + " HEIGHT=" + height
           + " (a size must be above 0)";
}

std::string linesFound(std::int32_t count, const std::string& valueBox)
{
    return std::to_string(count) + " Sewer Line With Color = " + valueBox + " Found";
}

std::string totalLength(double metres)
{
    // Halves round to even, so 1234.5 gives 1234. The \r\n puts "Set len..." on a second line of
    // the same log entry.
    return "total length= " + model::numText(model::roundHalfEven(metres)) + "\r\nSet len...";
}

std::string skipped(const std::string& command, const std::string& reason)
{
    return command + ": line passed over, " + reason;
}

} // namespace annotate
