// The profile drawing driver: one run draws the current sheet's one or two
// strips to the target in DrawMode (1 canvas, 2 DXF file, 3 paper-space
// entities, 4 paper-space attribute blocks; any other value computes and
// stores every value but draws nothing). Per strip: the Esc poll, the first
// pass and key plan, then the positions from the strip's highest down to its
// lowest, each through its steps in a fixed order (position set-up, key
// plan, sheet-index marks, datum and station, editing overlays, then the
// hooks of the profile band, labels, data table and notes), then the plan
// strip and, in the block target, the sheet frame. The caller makes a new
// model::Progress for each run (it prepares the Esc key).
#pragma once

#include "profile/draw/run.h"

#include <cstdint>

namespace profile {

// Redraws the current sheet: hides the overlays, clears the canvas, runs
// scrp over Start1, End1, Start2, End2 and records the step scroll bars in
// Scroll1Ref and Scroll2Ref.
[[nodiscard]] RunEnd RedrawProfile(Run& r);

// Draws strip 1 from position first1 down to last1 (when last1 > 0) and strip
// 2 from first2 down to last2 (when last2 > 0). The cost label starts at "0";
// sheet-index marks are numbered across both strips. A run that ends normally
// leaves DrawMode 1 (from 2, 3 or 4); Esc at a strip start (the status
// "Ready", "Cancel" logged) and an error that ends the run (one "Err#"
// message) leave it as it was; everything drawn so far stays.
[[nodiscard]] RunEnd scrp(Run& r, std::int32_t last1, std::int32_t first1, std::int32_t last2,
                          std::int32_t first2);

// The Esc poll right after a block is inserted in the block target: with Esc
// down the progress bar goes to 0 and the run ends at once (RunEnd::Cancelled;
// no status text, no log line, DrawMode kept), the block keeping the texts of
// its definition.
void escAfterBlock(Run& r);

} // namespace profile
