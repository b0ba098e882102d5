// The values of the lines that are no finite number (an infinity or NaN, as
// a level text "1e308" leaves a slope or a depth), which every output shows
// marked ("#NUM!", numtext.h kNoNumberMark) instead of a number: the lines
// named for the log of the command that shows them, one routine for every
// output (the grid's tables and their export, the listing, the workbook,
// the profile).
#pragma once

#include "model/report.h"
#include "model/tables.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// What every number-to-text form (numtext.h: FormatNum, numText, singleText,
// printNum, printSingle, and StaText through FormatNum) writes for a value
// that is no finite number: the mark spreadsheet programs show for a number
// that cannot be, never "inf", "nan" or digits run together with them
// ("-inf.nan", "inf.0nan"). The print forms give it a blank sign position.
inline constexpr std::string_view kNoNumberMark = "#NUM!";

// Line `line` of `t` as findings name it: "Line 12 (Main, M4 - M5)" with its
// lateral and manhole names trimmed; what is blank is left out ("Line 12").
[[nodiscard]] std::string linePlace(const Tables& t, std::int32_t line);

// One entry per line 1..nL holding stored or computed values that are no
// finite number: "Line 28 (01, T7 - T8): upstream ground level, slope: no
// number, shown as #NUM!". Empty when every value is a number.
[[nodiscard]] std::vector<std::string> noNumberFindings(const Tables& t);

// Each of noNumberFindings(t) logged to `out`.
void logNoNumbers(const Tables& t, Sink& out);

} // namespace model
