// "Set Package": every sewer line assigned to the contract package whose
// polygon holds its midpoint. The engineer outlines each package with a
// polyline on layer "Package" and names it inside with a text "Pack=" and the
// name on the same layer; the name goes into item 1 of the line's "PACKAGE"
// data, "0" for a line in no package. The command puts a marker text "Pack"
// at the middle of every sewer line, renames the markers inside each
// polygon to its package, and gives each marker's package to its own line.
#pragma once

#include "site/zone_drawing.h"

namespace site {

// The whole command on the drawing; logs "Set Package..." at the end.
// Every TEXT on the sewer layer is erased first and the markers at the end.
// What "Package" holds that it does not read (a polyline drawn in another
// plane than the drawing's, a mesh, a circle ...) is named only. The
// polylines are handled light-weight ones first, then old-style ones,
// each taken as closed, its arcs and bulged spans as drawn (the chords of
// a zone's outline, polylineOutline); the name is the text after
// the first "=" of the first text inside whose first five characters read
// "PACK=" in any case (its colour becomes 110); a polygon without such a
// text names its lines "*" (one without any text on the package layer gets
// the text "Pack=*" near its leftmost vertex). A line in several polygons
// takes the last. Once every polygon is read, every LINE on the sewer layer
// gets its "PACKAGE" data afresh (21 items: the name, "0" for none, and
// nineteen 0), and the lines named "*" marker 210 at their start. Esc (per
// polygon and per line named) ends it with "Ready" and no log line
// (Cancelled), the lines' packages as they were; a drawing failure throws
// cad::Error.
[[nodiscard]] ZoneEnd setPackage(ZoneDrawing& z);

} // namespace site
