// The labels of a pipe's downstream manhole and of the pipe itself on the
// labelled profile (ProfType 1): manhole name, "G.E. ", one or two "I.E. ",
// the station of the pipe's upstream end, slope and diameter along the
// pipe, "LIFT  ST." and one flag label. For every profile type first the
// downstream manhole's texts the data table reads and the labels' rotation.
#pragma once

#include "profile/draw/run.h"

namespace profile {

// DnName, GrText, InvText; Inv2Text the downstream line's InvUp when it
// leaves more than 0.01 m (single precision) from InvDown, else empty;
// PipeAng = 360 - the pipe's angle in degrees (pi 3.14159). ProfType 1: the
// labels in the colours of drawing items 1, 2, 3, 5, 7 and 8 (the name on
// the screen always, BaseY + 16.2 up; elsewhere when item 1 is shown, at
// BaseY), and the first of "Exist" (E), "DDF" (D), "SDF" (S), "S,D" (both),
// "FP" (P), the last four on the screen whatever the target. ProfType 2:
// SheetRef = the slope text, no labels.
void levelLabels(Run& r);

} // namespace profile
