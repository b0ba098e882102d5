// "Draw Plan": the network held in the line tables put back into the plan.
// Every record becomes a LINE on layer "sewer" from (X1, Y1, GrUp) to (X2,
// Y2, GrDown) in its colour, carrying its line data "SEWER", its as-built
// data "ASBILT" and its network address "MAA" in the layouts the readers
// take; each line that was on "sewer" goes once its new one stands, and
// Ent names the new lines.
#pragma once

#include "model/tables.h"
#include "network/drawn_net.h"
#include "platform/cad/xdata.h"

#include <cstdint>

namespace annotate {

// The groups of line i as drawn: "SEWER" (20 items: 1 From, 2 To (20
// characters), 3 Qadd, 4 Area1, 5 Area2, 6 Pop1, 7 Pop2, 8 Latral (40),
// 9 Dia, 10 Slope, 11 CoverMin, 12 Slope2, 13 DiaSel, 14 InvUp, 15 Status
// (7), 16 to 19 0, 20 the text 0), then "ASBILT" (capture's as-built group
// with 1 From, 2 To and 8 Latral), then "MAA" (10 items: 1 i, 2 Down, 3 Up,
// 4 Join2, 5 Join3, 6 and 7 0, 8 the text 0, 9 0, 10 the text 0), one list.
[[nodiscard]] cad::XData planGroups(const model::Tables& t, std::int32_t i);

// Activates the document, logs "Active Document =" with its name and "Draw
// plan sewer line  ", makes the layers "KULDO", "sewer", "MH-TEXT",
// "Cordinate", "out-Dia", "out-Slope", "LATRAL", selects every LINE on
// "sewer" (set "TEST3") and shows "Clear Text". With no line in the tables
// nothing more happens. Else the view is zoomed to the window of the start
// points (widened by 5000 past the extreme ones, the upper corner from
// (0, 0)), the drawing window brought forward, the lines 1..nL drawn (bar
// following) with Ent(i) and EntHandle(i) set to each, the old line Ent(i) named erased
// once line i stands when it is one of the selected ones, the selected
// lines left erased after them, and the view zoomed to that window again.
// Throws cad::Error when the drawing fails; the lines drawn until then
// stand in the room of their old ones, Ent naming each line once.
void drawPlan(network::DrawnNet& net);

} // namespace annotate
