// What enters a pipe's manholes from lines the strip does not draw as pipes
// of their own: the diameter prefix and slope suffix of the target, the
// further lines joining at its manholes (branches.h), the FROM connection line of a
// main upstream line drawn on another sheet (with the "NEXT-LAST" block in
// the block target), the closed head of a path, and the FROM connection line of a line
// outside the package. Connection lines lie on the upstream side of the manhole: left
// of it, or right of it when the strip runs right to left (DrawDir 2).
#pragma once

#include "profile/draw/run.h"

namespace profile {

// DiaPrefix "" and SlopeSuffix "%o" on the screen, "%%c" and " o/oo" in
// the other targets. When CurLine drains into the next pipe drawn, fromsub
// for Join2 (side 0.7) and then Join3 (-0.7) at XTo, and from8sub for
// OutUp2 and then OutUp3 at XFrom; the third only after the second.
void pipeLabels(Run& r);

// The connection line of the main upstream line U arriving from another sheet: walls
// and the incoming pipe 10 mm long at its own slope and drop (drawing item
// 20), "FROM " + U's upstream manhole, its diameter and slope texts, with
// ShowRefs "DWG#(n)"; in the block target the "NEXT-LAST" block at the
// manhole axis (y scale 10) with MH, DIA, SLOPE, PACK and "DWG# n"; Esc
// right after its insertion ends the run.
void fromSheet(Run& r);

// The head manhole of a path closed on its upstream side: one wall from the
// ground to the invert 1 mm from the axis (drawing item 20).
void headWall(Run& r);

// The connection line of the outer line OutUp arriving at the upstream manhole, as
// fromSheet's lines and texts with "Pacage " + the package of the outer
// line's own drawing entity (empty when it carries none); no block.
void outerFrom(Run& r);

} // namespace profile
