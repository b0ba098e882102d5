// The editing overlays of the selected pipes: for each selected position,
// taken from SelHigh down, a slot of the window's overlay arrays (slope bar
// `VSlope`, cover handle `pcover`, diameter marker `Picdia`), created when
// first needed; the pipe being drawn gets its slot's elements tagged with
// its line number, placed at its midpoint in canvas units and shown, and its
// cost added to the cost label. Runs in every target.
#pragma once

#include "profile/draw/run.h"

namespace profile {

void placeOverlays(Run& r);

// Hides every overlay element and clears its tag (before a redraw).
void hideOverlays(ProfileControls& controls);

} // namespace profile
