// "Region": the catchment zones drawn in the plan shared out to the sewer
// lines. The zone layers of the last run are cleared and the zone layers
// made; the zone sides are read once (zone_sides.h); then three passes:
// pass 1 numbers the sewer lines (line-number texts), checks the sides'
// ends and makes the sub-zones with their zone blocks; pass 2 the density
// zones, which give the blocks their densities; pass 3 checks for sides
// through line-number texts and makes the area zones, whose share-outs the
// run writes into the lines' "SEWER" items 4 to 7 and "MAA" item 10 (the
// zone number) once it has read every zone. Nothing of the run's own is
// drawn but its results (texts, blocks, outlines, leaders, markers).
#pragma once

#include "site/zone_drawing.h"

namespace site {

// The whole command on the drawing. Logs "Active Document =" with the
// drawing's name first and "Region..." at the end. What the last run drew
// (everything on "AREA-PLine", "T-REGION", "TEMP", "A-REGION", "DEN-TXT",
// "DEn-Pline", "AREA-BLOCK", the error markers on "ERROR" (the user's own
// entities there stay) and every "Areablock" insert) is erased once the run
// has read every zone, and the run's own markers are drawn then; (pass 1)
// every TEXT on the sewer layer is made anew. Esc ends it with "Ready" and no
// log line (Cancelled), a sewer line without an "MAA" number with "Edit
// Error" (Failed): either way, and on a drawing failure (cad::Error thrown)
// before the run has read every zone, before the lines' values are written,
// which stay as they were, and with what the run drew erased, so that the
// drawing holds what the last run drew. A drawing failure after that (the
// host refusing to erase what the last run drew, to store a line's values,
// to draw the markers) stops the run where it stands: what the last run drew
// partly erased, or the lines' values partly written, which z.stopped then
// says (kRegionStoppedWriting).
[[nodiscard]] ZoneEnd setRegion(ZoneDrawing& z);

} // namespace site
