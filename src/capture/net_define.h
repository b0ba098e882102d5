// The network definition of "Edit": a breadth-first walk upstream from the
// outlet lines, one start point at a time (one small crossing selection
// each), turns the lines drawn against the flow, joins each exactly to the
// line it drains into, reroutes lines met again by the route rule
// (route_rule.h), and marks the lines it never reaches.
#pragma once

#include "capture/edit_lines.h"
#include "capture/net_walk.h"
#include "capture/reader.h"
#include "model/drawing_mistakes.h"

#include <vector>

namespace capture {

// How "Edit" ended.
enum class EditEnd {
    Done,         // the network is defined ("EDIT..." logged)
    Cancelled,    // stopped by Esc ("Ready", the bar cleared, "Cancel")
    NoOutletLine, // no line at an outlet ("Endpoint/sewer line Not found")
};

// Walks from the lines `walk` holds queued (none: the box and the log line
// "Endpoint/sewer line Not found"). "Net Define" shown and logged; for each
// queued line L in order, with S its start point, every line M of the sewer
// layer within 0.5 of S (in x and in y):
// - not yet reached and starting at S: turned (its ends swapped);
// - not yet reached and now ending at S: queued, its end point set to S
//   (x, y and z), its figures those of a first reach from L;
// - reached before and starting or ending at S: moved to flow into L
//   (turned when it starts at S, its end set to S, its figures those of the
//   new route) when the route rule says so, unless the turn would make it
//   drain into its own upstream lines: then it keeps its route and the log
//   says so. It is not queued again.
// Then marker 1 "Net Connection Error #1" for every line not reached (lines
// on "temp" included), at its end point or at the loose end that misses the
// network, followed in the log by why and what to mend (loose_ends.h); the
// manholes where the lines of two outlets start named (outlet_splits.h),
// which the closing check of a design counts, into `found`; and "EDIT..."
// logged with the status panels emptied. Esc (polled once per step) stops the walk before the
// marking: "Ready", the bar cleared, "Cancel". Each line changes in one
// step. Throws cad::Error when the drawing fails. `ends` holds the ends of
// the lines of `edit` and follows every change the walk makes to them.
[[nodiscard]] EditEnd defineNetwork(Reader& r, const EditLines& edit, NetWalk& walk, LineEnds& ends,
                                    std::vector<model::DrawingMistake>& found);

} // namespace capture
