// "Color Reset" and "Err-Display": how the network and its error markers
// look in the plan. "Color Reset" recolours the lines of the sewer layer
// from their network address ("MAA": a line with a main upstream line 21,
// else the colour kept in item 7); "Err-Display" turns the marker lines of
// layer "ERROR" (from P0 to the fault) into circles of radius 3 at the
// fault, or, when there are none, the circles back into marker lines; the
// colour (the marker number) and the marker's mark stay, and the user's own
// entities on the layer are left alone.
#pragma once

#include "network/drawn_net.h"

namespace annotate {

// Zooms to the extents, logs "Reset Color ", shows "Reset Color"; every LINE
// on the sewer layer (set "TEMP"; "EDIT" not included) with "MAA" item 3
// above 0 becomes colour 21, else with item 7 above 0 takes that colour;
// other lines keep theirs. A line without "MAA" data, or whose item 7 is
// no colour (above 256), is logged with its handle and passed over. The bar
// follows the lines; then it is cleared and "Reset Color... " logged.
// Throws cad::Error when the drawing fails.
void colorReset(network::DrawnNet& net);

// Zooms to the extents; the marker LINEs on "ERROR" (set "temp";
// cad::isMarker) become CIRCLEs of radius 3 at their end points; when there
// are none, the marker CIRCLEs on "ERROR" become LINEs from P0 (net.t.P0) to
// their centres. Each new entity is on "ERROR" with the old one's colour and
// the mark before the old one is erased. Nothing is logged or shown. Throws
// cad::Error when the drawing fails.
void errDisplay(network::DrawnNet& net);

} // namespace annotate
