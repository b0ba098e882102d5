// The order in which the naming puts its path rows: descending by name, by
// a selection that settles row r = 1, 2, ... in turn. For row r the greatest
// name of rows r..m wins; row r keeps its place when it holds that name, and
// otherwise the highest-numbered row holding it changes places with row r.
// Names compare by character codes (case counts). Found with a tree of the
// rows, so that the order of many paths costs m log m, not m squared.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace network {

// The rows 1..m of `names` (entry 0 unused) in the order the selection leaves
// them: entry r of the result is the row that ends at place r (entry 0 is 0).
[[nodiscard]] std::vector<std::int32_t> descendingByName(const std::vector<std::string>& names);

} // namespace network
