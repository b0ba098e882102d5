// " Depth-Velocity": the flow direction and the manholes of the designed
// network drawn into the plan and coloured by the design: an arrow "swd" at
// the middle of every sewer line, along it, and a manhole block "MHB" at its
// start point, both on layer "direct". The arrow and the line take the
// colour of the line's velocity band, the manhole block that of the depth
// at the line's upper end (colour_bands.h).
#pragma once

#include "annotate/plan.h"

#include <string>

namespace annotate {

inline constexpr const char* kDirectLayer = "direct";

// Zooms to the drawing's extents, erases every insert of "SWD" and "MHB"
// on any layer (selection set "TEST_SS1"), then for each LINE of the
// sewer-line set of `sewerLayer` that is a row's entity (line_rows.h)
// inserts the two blocks and colours them and the line by Vd of Calc and
// GrUp - InvUp of Lines. A LINE that is no row's gets no blocks and keeps
// its colour; their count is logged. A block the drawing lacks is defined
// as the program's own (cad/block_set.h) after a box with the drawing's
// message, and inserted. Status "Clear Direct Layer", then "set color
// Manhole Block"; logs "Set color Manhole Block by depth " and at the end
// "MHB Color set...". Throws cad::Error when the drawing fails.
PlanEnd colourDepthVelocity(Plan& p, const std::string& sewerLayer);

} // namespace annotate
