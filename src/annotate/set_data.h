// "Set Data": the finished design written into the plan. First the output
// of an earlier run goes (its texts by layer, its "IN-OUT" blocks by name); the
// command then has the project carriers written again (tables/dia_carriers.h
// and settings/store.h, each replacing the old carriers only once the new ones
// stand); then, line by line, the line's "SEWER" data is brought up to the
// table where the plan line still lies where the table says, eight texts
// are written along and around it, every outlet line gets an "IN-OUT" block
// with its totals, and the line's "asbilt" data takes the design. Works on
// the drawn network's working set (network/drawn_net.h) and the tables as
// the last design run left them.
#pragma once

#include "network/drawn_net.h"
#include "network/outcome.h"

namespace annotate {

// The document activated, "Active Document =" with its name and "Set data to
// plan" logged, the layers KULDO, "OUT-TEXT", "MH-TEXT", "Cordinate",
// "out-Dia", "out-Slope", "out-Len", "LATRAL" made; then every TEXT on
// "OUT-TEXT", "OUT-Len", "MH-TEXT", "MH-l", "OUT-Dia", "OUT-Slope",
// "CORDINATE", "LATRAL", every INSERT on "OUT-TEXT" and every "IN-OUT" insert
// on any layer (set "TEST3", left in the document) erased under the status "Clear Text". The
// carriers on layer KULDO are left to their writers. Throws cad::Error when the drawing fails.
void clearPlanOutput(network::DrawnNet& net);

// The lines 1..nL, status "Set SEWER data", the bar following them. For each:
// - a line whose entity (Ent) is gone or that carries no "SEWER" data is
//   logged and passed over whole;
// - when its plan start and end lie within 1 unit (in x and in y) of X1, Y1,
//   X2, Y2, "SEWER" items 1 From, 2 To (20 characters), 3 Qadd, 9 Dia,
//   10 Slope, 11 CoverMin, 12 Slope2, 13 DiaSel (whole), 14 InvUp and
//   15 Status (7 characters) take the table's values under their codes as
//   read; otherwise the data stays;
// - Latral loses its leading blanks in the table;
// - the texts: depth "h=" (GrUp - InvUp to 0.01 m, none when InvUp is 0,
//   coloured by depth band 6 .. 1) on "OUT-TEXT", lateral on "LATRAL",
//   "%%C" and item 9 on "OUT-Dia", "S=" and item 10 per mille to 0.1 on
//   "OUT-slope", "L=" and Length to 0.01 on "OUT-Len", item 1 on "MH-TEXT",
//   "X=" and "Y=" of the start on "Cordinate"; the texts along the line turned
//   by textRotation and set off across it, the others upright; they go into
//   the drawing layer by layer, each layer active while its texts are
//   added, after every 4,096 lines, at the end and at a cancel;
// - an outlet line (Links Down 0): Esc is read; when down, "Ready" and
//   Cancelled, nothing more written; else "IN-OUT" at its end point, turned
//   by the line's angle, on "OUT-TEXT" (defined when missing), its
//   attributes DIA, SLOPE, INV, AREA1, AREA2, P1, P2 (tags trimmed, any
//   case) Dia, Slope, InvDown and the four totals as single-precision texts;
// - a line with "asbilt" data: items 1, 2, 8, 15 (8 characters), 9 Dia,
//   10 Slope, 11 .. 14 the as-built levels, under their codes as read.
// At the end the bar cleared, the status emptied and "Set data..." logged.
// Throws cad::Error when the drawing fails.
[[nodiscard]] network::Outcome setLineResults(network::DrawnNet& net);

} // namespace annotate
