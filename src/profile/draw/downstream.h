// Where the run of pipes on a strip leaves the pipe being drawn: a short
// connection line of the downstream pipe leaving the downstream manhole, labelled "TO "
// + the manhole it runs to, its diameter, slope and sheet (in the block
// target a "NEXT-Last" block instead of the texts), and the station of the
// manhole; and the connection line of a line outside the package that receives the
// pipe, labelled with its package. The driver draws the axis line at XTo
// and moves RunX on by the path gap after each.
#pragma once

#include "profile/draw/run.h"

namespace profile {

// The connection line of the downstream line D = Links(CurLine).Down: StubAngle,
// StubCrownMh, StubInvY (level when D is flagged "F"), StubCrownY, StubEndX
// (XTo + 10, or XTo - 12 for DrawDir 2); wall, invert and crown (drawing
// item 20); LabelX = XTo +- 5. Texts "TO " + To(D) (with ShowPathNo 1 its
// path in brackets), diameter, slope, "Pump St." for "F", with ShowRefs
// "DWG# n"; in the block target "NEXT-Last" (MH, DIA, PACK, SLOPE, DWG),
// Esc after its insertion ending the run. StaLabel " 0+00" at the end of a
// path, else the station of D, upright under the band for ProfType 1. An
// outlet (D = 0) gets its wall and station label only. Left to right, a
// text that would reach into the level numbers of the path that follows in
// the strip stands back toward the manhole.
void runEnd(Run& r);

// The connection line of the outer line Links(CurLine).OutDown, drawn to the right
// whatever DrawDir, with "TO " + its To, diameter, slope and "Package " +
// the package of its own drawing entity (empty when it carries none), in
// every target.
void outerDown(Run& r);

} // namespace profile
