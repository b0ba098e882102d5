// The order in which the printed listing shows the lines: lateral by
// lateral, the laterals in the order of their names, each walked from its
// head (a line without a main upstream line) down to the line where it
// joins another lateral or the outlet.
#pragma once

#include "model/progress.h"
#include "model/report.h"
#include "model/tables.h"

#include <cstdint>
#include <vector>

namespace tables {

// Every line 1..nL once. The heads are taken in ascending order of their
// whole 40-character lateral names (byte by byte), equal names by line
// number; from each, the walk goes on to the downstream line as long as that
// line's main upstream line is the current one. Lines that no walk reaches
// (links that form a loop) follow in line order, reported in one log line.
// The bar shows the scan for the heads.
[[nodiscard]] std::vector<std::int32_t> printOrder(model::Tables& t, model::Sink& out,
                                                   model::Progress& progress);

} // namespace tables
