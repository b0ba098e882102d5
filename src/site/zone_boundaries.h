// The checks of the zone sides of a "Region" run and the boundary list of
// each pass. The regions are made from sides that meet at their ends, so
// the checks join ends that lie close together and mark what would spoil
// the zones: a boundary through a line-number text (10), an end that joins
// no other side (12), sides crossing elsewhere than at their ends (13).
// Sides drawn along one another (a zone's side on a frame's side) are cut
// into pieces for the regions (boundary_cuts.h), and meet where they are
// cut. All of it works on the run's sides (zone_sides.h): the user's
// entities stay as drawn. Markers never stop the command.
#pragma once

#include "site/zone_drawing.h"
#include "site/zone_polygon.h"
#include "site/zone_sides.h"

#include <vector>

namespace site {

// Distance in x and in y within which ends join, and within which a line
// running along another ends clear of its ends.
inline constexpr double kJoinEnds = 0.5;

// The boundary layers of a pass (1 to 3), in selection order: "AREA",
// "DENSITY" and "AREA-DENSITY"; "DENSITY" and "AREA-DENSITY"; "AREA" and
// "AREA-DENSITY".
std::vector<const char*> boundaryLayers(int pass);

// "Check Area & Pop Line": marker 10 at the first TEXT on the sewer layer
// (in drawing order) that a span of a side on a boundary layer of `pass`
// runs through, at most one per span; the log names the span (as drawn) and
// the sewer line whose middle it crosses.
[[nodiscard]] ZoneEnd checkTextsOnBoundaries(ZoneDrawing& z, const ZoneSides& sides, int pass);

// "Check Area & Density Line", on every side:
// - a side of one entity coinciding with a side of another (ends within
//   0.1 in x and y, either way) is a copy: of the copies, in the order
//   "AREA-DENSITY", "AREA", "DENSITY" and then the drawing's, one is set
//   aside (left out of the regions) when one kept before it lies on a layer
//   bounding the zones of every pass its own layer bounds, and named in the
//   log once for its entity ("... is drawn twice, also as an AREA-DENSITY
//   line: it is read once"); otherwise both stay;
// - an end that no other side continues (a line's end, an open polyline's
//   first or last vertex, an end beside a side set aside) and that meets no
//   end of another side joins the nearest end of another side lying less
//   than 0.5 from it in x and in y: the run's side is moved there (an open
//   polyline's end joins its own other end so); the sides are taken in
//   order, the start of each before its end;
// - sides meeting elsewhere than at their ends get marker 13 where they
//   meet, once from each side, unless one is cut there by a side running
//   along it (boundary_cuts.h), or a zone's corner only touches the middle
//   of the other (two sides or more end there, all on one side of it); the
//   log names the two spans and the point, and whether an end lies on the
//   other's middle;
// - an end that nothing joined gets marker 12 (at the first such end of an
//   entity, or of a stretch of it between sides set aside, longer than
//   0.1); the log names each open end with the nearest other side within 5
//   and how far it lies.
[[nodiscard]] ZoneEnd checkBoundaryEnds(ZoneDrawing& z, ZoneSides& sides);

// The boundary list of a pass: the sides on its boundary layers, but those
// set aside, in order, cut where sides running along them end or where
// sides cross them (boundary_cuts.h); `stop` asked on the way.
std::vector<Piece> boundaryList(const ZoneSides& sides, int pass, const cad::geom::Stop& stop);

} // namespace site
