// "Direct": the designed network marked in the plan. Every sewer line gets a
// flow arrow (block "swd") at its midpoint, turned along the line and
// coloured by its design velocity, and a manhole symbol (block "MHB") at
// its start, coloured by the depth of its upstream invert; both on layer
// "direct". The arrows and symbols of an earlier run go first. Each line's
// colours come from its own record, found through Ent.
#pragma once

#include "network/drawn_net.h"

#include <cstdint>
#include <optional>

namespace annotate {

// Lower bounds of the arrow's velocity bands 2 to 6 (m/s); band k is colour k.
inline constexpr float kDirectVelocityBounds[] = {0.3F, 0.6F, 1.0F, 2.0F, 3.0F};

// Colour of the arrow by the velocity Vd (m/s, single precision): above 0
// and below 0.3 gives 1, then 2, 3, 4, 5 from 0.3, 0.6, 1.0, 2.0, and 6 from
// 3.0 (bandOf, kDirectVelocityBounds); none at 0 or less.
[[nodiscard]] std::optional<std::int32_t> directVelocityColour(float vd);
// Colour of the manhole symbol by the depth GrUp - InvUp (m, taken in single
// precision): the depth band of colour_bands.h (1 below 2 m, then 2 .. 7
// from 2 .. 7 m); none at 0 or less.
[[nodiscard]] std::optional<std::int32_t> directDepthColour(float grUp, float invUp);

// Zooms to the extents, makes layer "direct", erases every INSERT of "SWD"
// or "MHB" on any layer (set "TEST_SS1", status "Clear Direct Layer"),
// shows "set Direction & Manhole Block" and logs "Set Manhole Block (Mhb)
// and Dirrection block (SWD) "; then for each sewer line (bar following):
// "swd" at the midpoint (z 0) turned by the line's angle and "MHB" at the
// start point, both scale 1 on "direct" (both defined, "MHB" as the circle
// of radius 0.5, when one is missing). A line that is line i of the tables
// (Ent) takes directVelocityColour(Calc(i).Vd) and directDepthColour(GrUp, InvUp) of
// line i; a line the tables do not hold, and a band of none, leaves the
// block's colour as inserted. Ends with the bar cleared and "Dirrect..."
// logged. Throws cad::Error when the drawing fails.
void Direct(network::DrawnNet& net);

} // namespace annotate
