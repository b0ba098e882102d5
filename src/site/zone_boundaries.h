// The checks of the zone boundary lines of a "Region" pass and its boundary
// list. The boundaries are LINEs on "AREA", "DENSITY" and "AREA-DENSITY";
// the regions are made from lines that meet at their ends, so the checks
// join ends that lie close together and mark what would spoil the zones:
// a boundary through a line-number text (10), an end that joins no other
// boundary (12), boundaries crossing elsewhere than at their ends (13).
// Lines drawn along one another (a zone's side on a frame's side) are cut
// into pieces for the regions (boundary_cuts.h), and meet where they are
// cut. Markers never stop the command.
#pragma once

#include "platform/cad/entity.h"
#include "site/zone_curves.h"
#include "site/zone_drawing.h"

#include <vector>

namespace site {

// Distance in x and in y within which boundary ends join, and within which
// a line running along another ends clear of its ends.
inline constexpr double kJoinEnds = 0.5;

// The boundary layers of a pass (1 to 3), in selection order: "AREA",
// "DENSITY" and "AREA-DENSITY"; "DENSITY" and "AREA-DENSITY"; "AREA" and
// "AREA-DENSITY".
std::vector<const char*> boundaryLayers(int pass);

// "Check Area & Pop Line": marker 10 at the first TEXT on the sewer layer
// that a boundary line runs through (fence, set "TEST_SS3"), at most one per
// line; the log names the boundary line (as drawn: `curves`) and the
// sewer line whose middle it crosses.
[[nodiscard]] ZoneEnd checkTextsOnBoundaries(ZoneDrawing& z, const CurveSides& curves,
                                             const std::vector<cad::Entity>& boundaries);

// "Check Area & Density Line": for each boundary line, the boundary lines it
// touches (fences on "AREA-DENSITY", "AREA" and "DENSITY", set "TEST_SS3"):
// - one that coincides with it (ends within 0.1 in x and y, either way,
//   the line itself included) is a duplicate: it goes to layer "temp" (the
//   pass's clean-up erases it) when one coinciding before it, in the
//   fence's order, lies on a layer bounding the zones of every pass its own
//   layer bounds; otherwise it stays;
// - one with an end within 0.5 (in x and y) of the line's start or end has
//   that end moved exactly onto it (the first of the four pairings that
//   holds: its start to S, its end to S, its start to E, its end to E), which
//   joins that end of the line;
// - any other gets marker 13 where the two lines meet, unless they meet
//   where one of them is cut by a line running along it (boundary_cuts.h):
//   two lines drawn along one another, or a line ending where such a cut
//   lies, are joined there; nor where a zone's corner only touches the
//   middle of the other (two lines or more of the fence end there, all on
//   one side of it), which leaves both loops as drawn. The log names the
//   two lines and the point, and whether one ends on the other's middle.
// An end none of them joined, stopping short of the end of another boundary
// line by less than 0.5 in x and in y, is moved onto the nearest such end
// (a side drawn short of its corner), which joins it.
// A line longer than 0.1 with an end that nothing joined gets marker 12 at
// that end (the start when both are open): duplicates and the line itself
// join nothing. The log names each open end with the nearest other
// boundary line within 5 and how far it lies.
[[nodiscard]] ZoneEnd checkBoundaryEnds(ZoneDrawing& z, const CurveSides& curves,
                                        const std::vector<cad::Entity>& boundaries);

// The boundary list of a pass: every boundary line, in order, flattened to
// z 0 at both ends; a line that lines running along it or crossing it cut
// (boundary_cuts.h) is listed as its pieces, new lines on "TEMP" (erased by
// the pass's clean-up), the drawn line staying as it is.
struct BoundaryList {
    ZoneEnd end = ZoneEnd::Done;
    std::vector<cad::Entity> lines;
};
[[nodiscard]] BoundaryList boundaryList(ZoneDrawing& z, const std::vector<cad::Entity>& boundaries);

} // namespace site
