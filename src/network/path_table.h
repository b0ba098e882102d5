// Cells of the path table: row p is a path, column 1 its first (head) line,
// 2 its last line, 3 the drawing position where it begins, 4 the sheet on
// which it begins, 6 the vertical offset of its profile. A cell outside the
// table reads as 0; a row without a first or last line is an empty path,
// which every loop over the rows passes over.
#pragma once

#include "model/rows.h"
#include "model/tables.h"

#include <algorithm>
#include <cstdint>

namespace network {

inline constexpr int kPathFirst = 1;
inline constexpr int kPathLast = 2;
inline constexpr int kPathStartPos = 3;
inline constexpr int kPathStartSheet = 4;

// Rows 1..nPath that the table holds.
inline std::int32_t pathRows(const model::Tables& t)
{
    return std::clamp(t.nPath, 0, static_cast<std::int32_t>(t.Path.size()) - 1);
}

inline std::int32_t pathCell(const model::Tables& t, std::int32_t p, int col)
{
    if (p < 0 || static_cast<std::size_t>(p) >= t.Path.size())
        return 0;
    return static_cast<std::int32_t>(model::row(t.Path, p)[static_cast<std::size_t>(col)]);
}

inline void setPathCell(model::Tables& t, std::int32_t p, int col, std::int32_t value)
{
    model::row(t.Path, p)[static_cast<std::size_t>(col)] = value;
}

inline bool emptyPath(const model::Tables& t, std::int32_t p)
{
    return pathCell(t, p, kPathFirst) == 0 || pathCell(t, p, kPathLast) == 0;
}

} // namespace network
