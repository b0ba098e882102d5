// "Set Area": catchment sub-areas drawn as polylines on "SubArea" or
// "Area-pline", each marked with zone blocks "Areablock" holding its areas
// of populations 1 and 2 and its sub-densities, shared out to the sewer
// lines whose line-number texts lie inside them ("SEWER" items 4 to 7: own
// areas in hectares and the area-weighted densities). The line-number texts
// are made anew and items 4 to 7 of every line set to 0 first, so that a
// line outside every polygon ends with 0 there.
#pragma once

#include "site/zone_drawing.h"

namespace site {

// The whole command on the drawing: logs "Set Area" and, at the end,
// "Set Area...". What "SubArea" and "Area-pline" hold that it does not read
// (a polyline drawn in another plane than the drawing's, a mesh, a circle
// ...; its own points and lines excepted), the density texts on "DENSITY"
// and the zone blocks in another plane than the drawing's, are named and
// kept in z.unread for the closing check of a design. Marks every polygon
// vertex with a POINT on "area-pline" (erased with the pointer lines of the
// last run at the start); per polygon, in the order "LWPOLYLINE" and
// "POLYLINE" on "SubArea", "POLYLINE" and "LWPOLYLINE" on "Area-pline":
// - marker 21 at a vertex point of another polygon inside it (the point
//   moves to "temp");
// - its zone blocks give S1, S2 and the weighted densities W1, W2 (a single
//   block takes "D1"/"D2" density texts inside the polygon as its
//   sub-densities); every block gets "DEN1", "DEN2" rounded to two
//   decimals; a polygon without a block gets one at its label point
//   (pointer line, "ZONE" "*" and the polygon's number, areas = the
//   polyline's area rounded, marker 22);
// - marker 25 (24) when S1 (S2) and the polyline's area differ by more than
//   100 m2, marker 23 when W2 is 0;
// - the lines inside get their shares (zone_shares.h), densities W1, W2.
// Does not poll Esc. A sewer line without an "MAA" number ends it with
// "Edit Error" (Failed); a drawing failure throws cad::Error.
[[nodiscard]] ZoneEnd setArea(ZoneDrawing& z);

} // namespace site
