// The line search of the profile window: eleven criteria over the line
// tables (a manhole name, the laterals, length, depth, velocity, drop,
// diameter changes, or a filter alone), the narrowing filter on diameter,
// drawing colour or package read from the lines' drawing entities, the
// result entries ("value, separator, line number") sorted as the result
// list keeps them, and the count with the smallest and largest value.
#pragma once

#include "model/tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace profile::editor {

// The criteria, in the order of the option buttons Option2(0..10).
enum class Criterion : int {
    ManholeName = 0,
    Latral = 1,
    LengthAbove = 2,
    DepthBelow = 3,
    DepthAbove = 4,
    VelocityBelow = 5,
    VelocityAbove = 6,
    DropAbove = 7,
    ChangeDia = 8,
    LengthBelow = 9,
    FilterOnly = 10,
};

// The narrowing filter, in the order of Option3(0..3).
enum class Filter : int { None = 0, Diameter = 1, Color = 2, Package = 3 };

struct SearchQuery {
    Criterion criterion = Criterion::ManholeName;
    std::string text; // the search box
    Filter filter = Filter::None;
    std::string filterValue; // the filter box
};

// Whether line i passes `filter` with value w: None always; Diameter when
// w (single precision) equals Dia; Color when the colour index of the line's
// drawing entity equals w; Package when that entity's "Package" group has w
// as its first value. A line without an entity, or a drawing that cannot be
// read, fails Color and Package.
[[nodiscard]] bool infilter(const model::Tables& t, std::int32_t i, Filter filter, double w);

// The result entries of a search over lines 1..nL (paths 1..nPath for
// Latral), sorted by text without regard to case (equal texts in the order
// found). ManholeName and FilterOnly read `filter` as it is given: the caller
// sets it as the criteria require.
[[nodiscard]] std::vector<std::string> findEntries(const model::Tables& t, const SearchQuery& q);

// The line an entry leads to: the number after its first "|" (0 when none).
[[nodiscard]] std::int32_t entryLine(const std::string& entry);

// "Count: n", "Min: m", "Max: M" joined by line feeds: the entries' leading
// numbers in shortest form; Min and Max empty when there are no entries.
[[nodiscard]] std::string searchInfo(const std::vector<std::string>& entries);

} // namespace profile::editor
