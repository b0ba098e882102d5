// The plan strip after each strip of a sheet ("Plan Draw" ticked): in the
// attribute-block target each path run of the strip gets a paper-space
// viewport above the band showing its pipes in plan, turned so that the run
// lies along the strip, with the lateral name of its last line and a
// "North" block on layer "Pview". In every target it sets the drawing
// direction of what follows, the y of a selected position and a cap on the
// label text height.
#pragma once

#include "profile/draw/run.h"

#include <cstdint>

namespace profile {

// The plan strip of positions first down to last. Unticked: nothing. Esc
// (polled once): the status "Ready", "Cancel" logged, the plan strip left.
// A network read from a workbook: nothing more. Else DrawDir from column 5
// of the first line's path (2 right to left, else 1), paper space active,
// and in the block target per path run: the lateral name (all its 40
// characters, height 0.6, colour 3) 20 mm in from the run's start and
// PlanH / 2 + 2 above the viewport's centre line yc = 10 (BaseY + 14) +
// PlanH / 2 + 30; "North" at (start + 2, yc + PlanH / 5) turned by the plan
// direction a of the run (from its first line's start to its last line's
// end, degrees taken with pi as 3.14); PlanH 10 when not positive; for a run
// wider than 5 mm a viewport centred on the run, |XTo - XFrom| wide and
// PlanH high, shown, twisted by -a, zoomed in model space onto the run's
// westmost and eastmost lines, then "_.PSPACE " and its width 25 mm more.
// Runs lie 50 mm apart from x = 8.4 / HScale. Then SelY = BaseY when a
// position of the strip is selected, and TxtH at most 0.5. A failing
// drawing call shows its description and is tried once more (a missing
// block after the block set-up); a second failure or a lost connection
// ends the plan strip.
void scrplan(Run& r, std::int32_t first, std::int32_t last);

// scrplan over the strip just drawn (PosFrom down to PosTo).
void planStrip(Run& r);

} // namespace profile
