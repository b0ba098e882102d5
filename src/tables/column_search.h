// "Find", "Next" and "Info" of the grid window, on the current column:
// Find searches from the top (title rows included) for a cell whose text is
// the search text (blanks around and case aside), then, for a search text
// that begins with a number, for the first data cell whose leading number
// lies within 0.1 of it; Next does the same below the current row. Info
// sums the column's leading numbers and takes their maximum and minimum.
#pragma once

#include "tables/grid_model.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tables {

enum class Search {
    Find, // from the top
    Next, // below the current row
};

struct SearchHit {
    std::int32_t row = -1; // the row found; -1 when none
    std::string notFound;  // the message when none: "abc  in Col=Dia Not Found", "Not Found"
};

// The search of `text` in the current column of `g`.
[[nodiscard]] SearchHit findInColumn(const GridModel& g, std::string_view text, Search how);

// Info's message for the current column: "Rows= 12", "Sum= 20.5",
// "Max= 10", "Min= .5", a line feed between them; the numbers with a blank
// before a value that is not negative. Max and Min are those of the data
// (each cell's leading number, single precision); without data rows both
// are empty.
[[nodiscard]] std::string columnInfo(const GridModel& g);

} // namespace tables
