// Cell references of the sheet parts: "A1" is row 1, column 1; "XFD1048576"
// the last cell of a sheet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sheet {

// The bounds of a sheet.
inline constexpr std::int32_t kMaxRow = 1048576;
inline constexpr std::int32_t kMaxColumn = 16384;

struct CellRef {
    std::int32_t row = 0;
    std::int32_t column = 0;
};

// The reference "B3" of (3, 2).
[[nodiscard]] std::string cellName(std::int32_t row, std::int32_t column);
// Appends the column letters of `column` ("A" .. "XFD") to `out`.
void appendColumnName(std::string& out, std::int32_t column);
// The row and column of a reference ("$" marks allowed); none when it is no
// reference inside a sheet's bounds.
[[nodiscard]] std::optional<CellRef> parseCellRef(std::string_view ref);

} // namespace sheet
