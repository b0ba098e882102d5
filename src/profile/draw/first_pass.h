// The first pass over a strip and its key plan: per diameter row the strip's
// manholes and pipe length (the sheet frame prints them), the outline of the
// selected pipes on the canvas, then the key plan: the window's key-plan box
// placed, the offsets that map plan points into it, its frame and coordinate
// label, and in the block target the "Keyplan" block. blksub lays out a
// strip's stations for the profile window without drawing it.
#pragma once

#include "model/tables.h"
#include "profile/draw/run.h"

#include <cstdint>
#include <vector>

namespace profile {

// The report accumulator k (0..9) of a diameter row: Acc(0) the strip's pipe
// length in whole metres, Acc(8) its manholes.
inline float& Acc(model::DiaRow& row, int k) { return row.LenDp[8 + static_cast<std::size_t>(k)]; }
inline float Acc(const model::DiaRow& row, int k)
{
    return row.LenDp[8 + static_cast<std::size_t>(k)];
}

// Sets Acc(0) and Acc(8) of rows 1..nDia to 0.
void clearStripCounts(model::Tables& t);

// The pass over positions PosFrom down to PosTo: counts into the accumulators
// (row 0 takes a diameter above the table), outlines selected pipes on the
// canvas (screen only) and sets SelY; then TxtH at most 5 and KeyplanScale 10
// when it is 0.
void firstPass(Run& r);

// The key-plan extents KpMinX, KpMinY, KpMaxX, KpMaxY: the smallest and
// largest plan x and y of the end points of the lines at the drawing
// positions 1..nL, widened by 10 drawing units on each side (unchanged when
// no position holds a line).
void keyplanExtents(const model::Tables& t, ProfileState& ps);

// What the strip of positions first down to last covers with its band at
// baseY, as two boxes: the band, from its level numbers (or, right to left,
// from the row-label column) over the pipes laid out from x = 10 with a gap
// of 50 m after the last line of a path to the frame's tail, up to its top
// with room for the texts over it; and the data table (3 under the band
// without it) with the row-label column, lowered by the height step.
[[nodiscard]] std::vector<SheetBox> stripBoxes(const Run& r, std::int32_t first, std::int32_t last,
                                               double baseY);

// The key plan of the strip: pplan placed and shown, KpOffX and KpOffY, the
// label "x=" .. "  y=" .. (two decimals), the frame in colour 3 and, in the
// block target of a network read from the drawing, the "Keyplan" block at
// the key plan's lower left corner at 1 : KeyplanScale in colour 8. Its top
// right corner stands where the key-plan record puts it (HPos across, RowY
// mm over the band's foot) unless the plan or its label would lie over what
// a strip of the sheet covers (r.strips): then it moves across, beside the
// level numbers or the row-label column at its height, 15 mm clear of them,
// on the side away from the pipes.
void keyPlan(Run& r);

// The stations of positions first down to last as a strip lays them out from
// x = 8.4 (left to right, or right to left with DrawDir 2), with a gap of 50
// m after the last line of a path; leaves RunX at 8.4 and XFrom after the
// strip. Throws std::logic_error for a position or line outside the tables.
void blksub(model::Tables& t, ProfileState& ps, std::int32_t first, std::int32_t last);

} // namespace profile
