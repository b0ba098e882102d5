/*
 * Builds the log and box texts that carry values, each by joining fixed words around its
 * arguments; nothing here writes, checks or converts anything else.
 */
#include "exchange/messages.h"

namespace exchange {

std::string saveExcelFailed(const std::string& cause)
{
    return "Save Excel failed, the workbook is as it was: " + cause;
}

std::string missingSheet(const std::string& file, const std::string& sheet,
                         const std::vector<std::string>& present)
{
    // Each sheet name is quoted, with a comma and blank before every name but the first: {"a",
    // "b"} gives "a", "b". An empty list leaves the string empty, and the message then says none.
    std::string names;
    for (const std::string& name : present)
        names += (names.empty() ? "\"" : ", \"") + name + "\"";
    return "Get Excel: " + file + " has no sheet \"" + sheet
           + "\" (its sheets: " + (names.empty() ? std::string("none") : names) + ")";
}

std::string tooManyDiameters(std::int32_t rows)
{
    // The row count is put in as decimal digits by std::to_string.
    return "Get Excel: the sheet \"diameter\" holds more than " + std::to_string(rows)
           + " diameters";
}

std::string notANumber(const std::string& sheet, const std::string& cell, const std::string& text)
{
    return "Type mismatch: cell " + cell + " of the sheet \"" + sheet + "\" holds \"" + text
           + "\", which is no number";
}

std::string beyondSingle(const std::string& sheet, const std::string& cell,
                         const std::string& value)
{
    return "Overflow: cell " + cell + " of the sheet \"" + sheet + "\" holds " + value
           + ", beyond the numbers of the field (-3.4E+38 to 3.4E+38)";
}

std::string beyondWholeNumber(const std::string& sheet, const std::string& cell,
                              const std::string& value)
{
    return "Overflow: cell " + cell + " of the sheet \"" + sheet + "\" holds " + value
           + ", beyond the whole numbers -32768 to 32767";
}

} // namespace exchange
