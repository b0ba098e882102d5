/*
 * Builds the message for a table box without a number: its row caption, column and text.
 */
#include "settings/messages.h"

namespace settings {

std::string notANumber(std::string_view range, std::string_view column, std::string_view text)
{
    return "Row " + std::string(range) + ": " + std::string(column) + " \"" + std::string(text)
           + "\" is not a number.";
}

} // namespace settings
