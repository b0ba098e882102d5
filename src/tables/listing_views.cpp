/*
 * Turns the settings file's column views into the listing's columns. For a chosen view, each
 * position from 1 onward gives one column: its code if the listing can print it, else an empty
 * column of code 0. Columns after the last listable code are dropped, and each column is 7 or 9
 * characters wide by its code.
 */
#include "tables/listing_views.h"

#include "model/numtext.h"

#include <algorithm>
#include <cstdlib>

namespace tables {

namespace {

constexpr std::size_t kNarrow = 7;
constexpr std::size_t kWide = 9;
// Codes printed in the narrow width.
constexpr std::int32_t kNarrowCodes[] = {3,  5,  6,  7,  8,  10, 12, 14, 15,  17, 18,
                                         19, 20, 21, 22, 23, 24, 27, 28, 29,  30, 31,
                                         32, 34, 35, 40, 43, 44, 45, 58, 107, 108};

std::int32_t codeAt(const model::ColView& v, int view)
{
    // View 4 keeps real numbers and is rounded; any view other than 1 to 4 reads `T5`.
    switch (view) {
    case 1: return v.T1;
    case 2: return v.T2;
    case 3: return v.T3;
    case 4: return model::toInt(v.T4);
    default: return v.T5;
    }
}

} // namespace

bool listable(std::int32_t code)
{
    const std::int32_t c = std::abs(code);
    return (c >= 1 && c <= 58) || (c >= 107 && c <= 119);
}

std::vector<ListingColumn> listingColumns(const std::array<model::ColView, model::kColViews>& views,
                                          int view)
{
    std::vector<ListingColumn> columns;
    std::size_t count = 0;
    // Position 0 is skipped because it holds the page options. For example, codes 12, 0, 200, 3
    // and then zeros give {12,7}, {0,9}, {0,9}, {3,7}; code 200 is not listable, and code 0 is not
    // narrow.
    for (std::size_t j = 1; j < views.size(); ++j) {
        const std::int32_t code = codeAt(views[j], view);
        const std::int32_t c = listable(code) ? std::abs(code) : 0;
        const bool narrow = std::find(std::begin(kNarrowCodes), std::end(kNarrowCodes), c)
                            != std::end(kNarrowCodes);
        columns.push_back({c, narrow ? kNarrow : kWide});
        if (c != 0)
            count = columns.size();
    }
    // `count` is the size just after the last non-empty column, so trailing empty columns are cut
    // and leading ones kept; with no listable code the result is empty.
    columns.resize(count);
    return columns;
}

} // namespace tables
