// The table export file: the grid as comma-separated text beside the
// drawing (net1.dxf gives net1.csv), one line per grid row from the title
// lines down, the cells of columns 1.. each followed by ",", every line ended
// by CR LF. A cell holding a comma, a double quote or a line break is written
// in double quotes with its quotes doubled (RFC 4180), so that it stays one
// field; every other cell is written as it stands.
#pragma once

#include "model/progress.h"
#include "tables/grid_model.h"

#include <filesystem>
#include <string>

namespace tables {

// Writes the grid into `file` (replacing an earlier file only once it is
// written whole); the bar shows the rows' progress. Empty on success, else
// what failed ("Cannot write /jobs/net1.csv: Permission denied").
[[nodiscard]] std::string exportTable(const GridModel& g, const std::filesystem::path& file,
                                      model::Progress& progress);

} // namespace tables
