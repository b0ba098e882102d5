// The columns of the printed listing's views "T1" to "T5": the column codes
// the settings file's views hold position by position, those the listing
// can print, and the width of each column (7 or 9 characters by code).
#pragma once

#include "model/cfg_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tables {

inline constexpr int kListingViews = 5; // T1 .. T5

struct ListingColumn {
    std::int32_t code = 0; // magnitude of the view's code; 0 an empty column
    std::size_t width = 0; // characters
};

// Whether the listing prints column `code` (magnitude 1..58 or 107..119).
[[nodiscard]] bool listable(std::int32_t code);

// The columns of view `view` (1 = T1 ... 5 = T5) from positions 1..20 of
// `views`, up to the last position holding a listable code; a position
// before it holding 0 or a code the listing does not print is an empty
// column of code 0. T4 holds its codes as real numbers, taken rounded.
[[nodiscard]] std::vector<ListingColumn>
listingColumns(const std::array<model::ColView, model::kColViews>& views, int view);

} // namespace tables
