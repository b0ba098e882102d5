// Network linking: turns the line table into a tree in memory. For every line
// it records the line downstream, the main upstream line, the other lines
// ending at the same manhole and the outer lines (outside the chosen package)
// that meet it. Coordinate mode (Mode::Points) joins line ends that meet
// within 0.1 drawing units; name mode (Mode::Names, a network from a
// workbook) joins a line's upstream manhole name to another line's downstream
// name. Faults go to net.out as error markers, log lines and message boxes.
#pragma once

#include "network/net.h"
#include "network/outcome.h"

namespace network {

// Links lines 1..nL afresh: Down, Join2, Join3, Up, OutUp, OutUp2, OutUp3 and
// OutDown of Links (Mark, PathNo and Order stay), and the manhole names where
// lines meet (To of the lines in both modes and of the outer lines in
// coordinate mode; From, GrDown and outlet names "0-" & i in name mode).
// Where several lines qualify, the lowest-numbered line is the main upstream
// line and the downstream line (name mode: the main upstream line is the one
// with the smallest lateral name).
// Lines no longer than 4 (log), two lines leaving one point (marker 42) and
// two lines with one upstream name (markers 47; name mode: box and log) are
// reported and the linking goes on. Result: Completed; Cancelled after Esc
// (coordinate mode only: status "Ready", the bar cleared, the links made so
// far stay); Error after a fourth line ending at one manhole (coordinate
// mode: box, marker 44, the bar cleared, status "Error"; name mode: box and
// log line, no status).
[[nodiscard]] Outcome connect(Net& net);

} // namespace network
