// Where a zone's label and zone block go, pure geometry: near the zone's
// vertex of least x, as the label point has always stood, where a block has
// room round it there; otherwise at the point of the zone farthest from its
// sides (its pole of inaccessibility), so that a thin, round, crowded or
// needle-shaped zone keeps its block inside it.
#pragma once

#include "platform/cad/geometry/stop.h"
#include "platform/cad/point.h"

#include <vector>

namespace site {

// A point and the room round it: its distance to the nearest side of the
// polygon or of its holes, negative where it lies outside what is left.
struct Room {
    cad::Point at;
    double clearance = 0.0;
};

// The distance from p to the nearest side of the closed polygon `outer` or
// of one of its `holes` (the last vertex of each may repeat the first),
// negative where p lies outside `outer` or inside a hole.
double clearance(const std::vector<cad::Point>& outer,
                 const std::vector<std::vector<cad::Point>>& holes, const cad::Point& p);

// The point of `outer` less its `holes` farthest from their sides, found to
// within a thousandth of the polygon's larger side (and at most a
// millimetre), with its clearance; the first vertex of `outer` (clearance 0)
// when the polygon has no area. The search by ever smaller cells stops after
// a bounded number of them, `stop` asked cell by cell (cad::geom::Stop).
Room roomiestPoint(const std::vector<cad::Point>& outer,
                   const std::vector<std::vector<cad::Point>>& holes = {},
                   const cad::geom::Stop& stop = {});

// The label point near `ref` (labelPoint, zone_polygon.h) when it lies
// `room` or more inside `outer` less `holes`; otherwise the roomiest point.
Room labelPlace(const cad::Point& ref, const cad::Point& next, const cad::Point& prev,
                const std::vector<cad::Point>& outer,
                const std::vector<std::vector<cad::Point>>& holes, double room,
                const cad::geom::Stop& stop = {});

} // namespace site
