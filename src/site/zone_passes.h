// "Region": the catchment zones drawn in the plan shared out to the sewer
// lines. The zone layers of the last run are cleared and the zone layers
// made; then three passes over the zone boundary lines: pass 1 numbers the
// sewer lines (line-number texts), checks the boundaries' ends and makes the
// sub-zones with their zone blocks; pass 2 the density zones, which give the
// blocks their densities; pass 3 checks for boundaries through line-number
// texts and makes the area zones, which share their areas and densities out
// to the lines' "SEWER" items 4 to 7 and give them their zone number ("MAA"
// item 10). Each pass ends by erasing what it left on "TEMP", "A-REGION"
// and "T-REGION".
#pragma once

#include "site/zone_drawing.h"

namespace site {

// The whole command on the drawing. Logs "Active Document =" with the
// drawing's name first and "Region..." at the end. Erased at the start:
// everything on "AREA-PLine", "T-REGION", "TEMP", "A-REGION", "DEN-TXT",
// "DEn-Pline", "AREA-BLOCK", the error markers on "ERROR" (the user's own
// entities there stay), every "Areablock" insert, every region, and (pass
// 1) every TEXT on the sewer layer. Esc ends it with
// "Ready" and no log line (Cancelled), keeping what was written; a sewer
// line without an "MAA" number ends it with "Edit Error" (Failed). A
// drawing failure throws cad::Error.
[[nodiscard]] ZoneEnd setRegion(ZoneDrawing& z);

} // namespace site
