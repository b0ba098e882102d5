// Network linking: turns the line table into a tree in memory. For every line
// it records the line downstream, the main upstream line, the other lines
// ending at the same manhole and the outer lines (outside the chosen package)
// that meet it. Coordinate mode joins line ends that meet within 0.1 drawing
// units; name mode (a network from a workbook, ExcelNet != 0) joins a line's
// upstream manhole name to another line's downstream name. Faults are marked
// in the drawing (cad/markers.h), logged and shown through the dialogs.
#pragma once

#include "model/state.h"
#include "network/outcome.h"

namespace network {

// Links lines 1..nL afresh: Down, Join2, Join3, Up, OutUp, OutUp2, OutUp3 and
// OutDown of Links (Mark, PathNo and Order stay), and the manhole names where
// lines meet (To of the lines in both modes and of the outer lines in
// coordinate mode; From, GrDown and outlet names "0-" & i in name mode).
// Where several lines qualify, the lowest-numbered line is the main upstream
// line and the downstream line (name mode: the main upstream line is the one
// with the smallest lateral name).
// Lines no longer than 4, two lines leaving one point and two lines with one
// upstream name are reported (log, markers 42 and 47) and the linking goes
// on. Result: Completed; Cancelled after Esc (coordinate mode only; status
// panel 1 "Ready", bar 0, panel 3 empty, the links made so far stay); Error
// after a fourth line ending at one manhole (coordinate mode: message box,
// marker 44, status panel 1 "Error"; name mode: message box and log line).
Outcome connect(model::State& st);

} // namespace network
