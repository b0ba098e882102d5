// The labels of the upstream station of a pipe where no pipe drawn before
// it in the run labels it: at a path's head and where a strip continues
// from another sheet. Level labels and the manhole name (ProfType 1), the
// station's data-table column (ProfType 2) and, in the block target, a
// "TEXT1" block with the station's values.
#pragma once

#include "profile/draw/run.h"

namespace profile {

// GrText and InvText from GrUp and InvUp; where the main upstream line
// arrives more than 0.01 m (single precision) off InvUp, InvText is its
// InvDown and Inv2Text the pipe's own InvUp, else Inv2Text is empty.
// ProfType 1: "G.E. ", the upstream manhole name (on the screen always,
// BaseY + 16 up; elsewhere when item 1 is shown, BaseY + 20 up) and one or
// two "I.E. ", upright at XFrom. ProfType 2: startStationRows. Block target:
// "TEXT1" at (XFrom, BaseY), Esc after its insertion ending the run; each
// attribute whose tag is exactly one of STAITION/MANHOLE, GROUND.ELEVATION,
// INVERT1, INVERT.ELEVATION, KM, DEPTH, DEPTH1, DROP, COVER gets its value,
// every other one the empty text (or, with "Explode Attrib", a text in its
// place, none for an empty value). COVER is the depth less the diameter;
// DROP the main upstream line's drop into the pipe (manholeDrop): the lines
// joining the pipe end at its downstream manhole, where their drops stood
// for this one.
void LastStation(Run& r);

} // namespace profile
