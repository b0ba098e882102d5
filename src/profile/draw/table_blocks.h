// The data table in the attribute-block target: per pipe a "text2" block in
// the middle of its column with the pipe's own values, its slope and
// diameter written along the pipe when the lateral row (item 8) is hidden,
// and a "TEXT1" block at its downstream manhole with that manhole's values.
// With "Explode Attrib" every value becomes a paper-space text instead.
#pragma once

#include "profile/draw/run.h"

namespace profile {

// For CurLine in the block target: "text2" at ((XFrom + XTo) / 2, BaseY),
// Esc after it ending the run, then its attributes by tag (any case, blanks
// around ignored; a tag the block lacks is passed over): LINE#, DIAMETER,
// PACKAGE and P2 (rounded) with a leading blank, SLOPE in per mille with
// one decimal, DISTANCE rounded to 2 and QDESIGN to 1 decimal, VDESIGN,
// TAREA1, TAREA2, QMAX1, VMAX1 with 2, AREA1, AREA2 with 3, P1, TP1, TP2
// with none, LATERAL trimmed, GR the ground slope in per mille with one
// decimal (single precision; empty for a pipe of length 0). With item 8
// hidden (Shown 0): the per-mille slope (" o/oo" after it beyond 15 m) and
// "%%C" + diameter along the pipe, height 2, in item 8's colour, turned by
// PipeAng, on the current layer. Then "TEXT1" at (XTo, BaseY) with the
// downstream manhole's values (station_block.h): STAITION/MANHOLE,
// GROUND.ELEVATION, INVERT.ELEVATION, KM ("0+000" at the path's last line,
// else the down line's station), DEPTH, COVER (depth less the diameter),
// and where the down line leaves more than 0.02 m from InvDown (single
// precision) INVERT1 and DROP, more than 0.01 m DEPTH1.
void tableBlocks(Run& r);

} // namespace profile
