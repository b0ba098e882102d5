// The parts of a new workbook before any sheet is added: content types,
// package relationships, the workbook part with an empty list of sheets and
// its relationships, and the one plain cell style every workbook needs.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sheet {

// The parts of a new workbook as (zip entry name, content).
[[nodiscard]] std::vector<std::pair<std::string, std::string>> newWorkbookParts();

// The content type of a worksheet part.
inline constexpr const char* kWorksheetType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";

} // namespace sheet
