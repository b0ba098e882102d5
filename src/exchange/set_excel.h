// "Set Excel": the line, diameter and project tables written into the
// sheets "sewer", "diameter" and "project" of a workbook file, beside
// whatever else it holds (platform/sheet). The lines are linked and their
// paths built afresh for the sheets, and what the linking changed is put
// back after them, so the workbook holds the names the linking gives while
// the program's links, paths and drawing order stay.
#pragma once

#include "network/net.h"

#include <filesystem>

namespace exchange {

enum class SetEnd {
    Written, // the workbook was saved
    Failed,  // nothing was written; the cause was logged and shown
};

// Writes the tables of `net` (its sink and progress report; its mode and
// calculation say how they are linked) into `file`: a file not there yet
// becomes a new workbook. Each sheet is taken by name (any case) or added,
// cleared and written, and logged ("sewer", "diameter", "project");
// "project" is left the active sheet. Then the file is saved, "  " and
// "Save Excel..." logged and the bar cleared. A file that cannot be read as
// a workbook or cannot be written is logged and shown with its cause; the
// file then stays as it was.
[[nodiscard]] SetEnd SetExcel(network::Net& net, const std::filesystem::path& file);

} // namespace exchange
