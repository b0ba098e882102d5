// The depth-length report: the totals of depth_totals.h written to a text
// file beside the drawing (net1.dxf gives net1.out) as a table of print
// zones, one pair of lines per diameter row (lengths per band, existing and
// total length; the mean depth per band), and repeated in the message log.
#pragma once

#include "model/report.h"
#include "model/settings.h"
#include "model/tables.h"

namespace cad {
class Document;
}

namespace tables {

enum class DepthEnd {
    Written, // the file is in place, the log lines written
    Skipped, // a network from a workbook (ExcelNet set): nothing done
    Failed,  // the file could not be written: a box said why
};

// Logs "Length of Pipe in Depth :", adds up the totals (depthTotals) and
// writes rows 1 .. the highest row into the file and the log. With ExcelNet
// set nothing is logged, written or added up. Throws cad::Error when the
// drawing is gone.
[[nodiscard]] DepthEnd DepthReport(model::Tables& t, const model::RunState& run,
                                   const cad::Document* doc, model::Sink& out);

} // namespace tables
