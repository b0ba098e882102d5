// The connection lines of the further lines that join a profile run at a manhole: a
// short piece of the incoming line with its upstream manhole, diameter,
// slope and invert, written upright beside the connection line. fromsub draws a line of
// the network that enters the downstream manhole of the pipe being drawn
// (and, in the block target, a "FROM" block); from8sub a line outside the
// chosen package entering its upstream manhole, with the pipe's package.
#pragma once

#include "profile/draw/run.h"

#include <cstdint>

namespace profile {

// One further line into a node, as the pipe labels hand it on.
struct BranchCall {
    std::int32_t line = 0; // b: the incoming line (Lines for fromsub, OuterLines for from8sub)
    double x = 0;          // xN: the node, mm
    double invY = 0;       // yB: y of the incoming line's downstream invert
    double side = 0;       // s: 0.7 for the first further line, -0.7 for the second
};

// The connection line of line b of Lines into the downstream manhole of CurLine (none
// when CurLine has no downstream line). Text offset o = 0 for SheetOpt 1
// and 3, else 1.2; Y10 = BaseY + 10. Above the band (Y10 - yB > 4) a rising
// connection line with w = 2.2, otherwise a falling one with w = InvDown(b) -
// InvDown(c) - Dia(c) / 1000 - o, held at the band's foot; w goes to
// BranchWork. Colour of drawing item 22. With ShowPathNo 1 "L" + the path
// of b. "FROM " + From(b) + " %%C" (" " on the screen) + Dia + "-" + the
// slope per mille with its blank, and "I.E. " + InvDown(b), with ShowRefs
// followed by b's sheet reference "(DWG# n)", upright at the connection
// line from yB + w, moved into the band as far as they (and the path label
// under them) need to stand inside it, clear of the data table and of the
// manhole name the labelled profile writes upright from the band's foot. In the
// block target the "FROM" block (MH, DIAS, INV, LATRAL, PACK, DWG); Esc
// after the insertion leaves the block unfilled and ends this call only.
// An error of any step is shown in a box and the next step follows.
void fromsub(Run& r, const BranchCall& call);

// The connection line of line b of OuterLines into the upstream manhole of CurLine:
// as fromsub without the downstream test and the block, a rising connection line
// when Y10 + yB > 90, else w = -7 - (InvDown(b) - InvDown(c)) - Dia(c) /
// 1000 - o, held inside the band with its texts; connection lines in the
// colour held in VSpace2 of drawing item 0; the invert text followed, with
// ShowRefs, by "  Pack " + the package of CurLine's own drawing entity.
void from8sub(Run& r, const BranchCall& call);

} // namespace profile
