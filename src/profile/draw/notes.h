// The hydraulic notes of a pipe, while the profile window shows them
// (HydInfo 1): the depths at its manholes and the drop at the upstream one
// under the band, its length and minimum cover, and for the pipe at the top
// of the selection (or every pipe while the note item is shown) its design
// flow, velocities, filling ratio h/D and self-cleansing slope. The note item
// is drawing item 21: its colour, rotation, shown flag and the steps between
// note lines (HPos in mm, VSpace in y units).
#pragma once

#include "profile/draw/run.h"

namespace profile {

// LabelX = XFrom + 5 (- 5 right to left); nothing more unless HydInfo is 1.
// The note item's step HPos (its leading number, 0 when none) above 1
// becomes "1" and VSpace above 4 becomes 1, in memory. "Vd=" and "VM1=" go
// to the screen whatever the target; "HD=" and "SC=" only when 0 < Q/Qf < 1.
// The drop note stands one text height left of the previous pipe's depth.
void hydraulicNotes(Run& r);

} // namespace profile
