// An entity's own plane and the plan: circles, arcs, polylines, texts,
// attributes and inserts keep their points in the plane their extrusion
// direction (DXF group 210) faces, with the x and y axes the file format's
// arbitrary-axis rule gives that plane. Every reading of such points for
// the plan goes through here, and every writing of a plan point into them:
// a curve or a text drawn from below (normal 0,0,-1, as CAD programs write
// a mirrored one) shows with its x the other way round, an arc's sweep and
// a bulge's turn reversed; one in a tilted plane shows as its projection.
#pragma once

#include "platform/cad/geometry/shapes.h"

namespace cad::geom {

// Whether a plane facing `normal` is the plan's, seen from above or from
// below: its points then lie in plan, mirrored when it faces down.
bool facesPlan(const Point& normal);
// Whether it is the plan seen from above exactly, as it mostly is: its
// points are the drawing's as they stand, nothing to turn.
bool facesPlanFromAbove(const Point& normal);

// The point p of the plane facing `normal` (x, y in that plane, z its
// height along the normal) in the drawing's coordinates. A normal of no
// length is taken as the plan's (0, 0, 1).
Point inDrawing(const Point& normal, const Point& p);
// The inverse: the point p of the drawing in the plane facing `normal`.
Point fromDrawing(const Point& normal, const Point& p);

// The shape a circle, arc or polyline drawn in the plane facing `normal`
// shows in plan. In a plane facing the plan (facesPlan) it stays what it
// is: a circle, an arc (from below its angles run from pi - end to pi -
// start) or a polyline (from below its bulges turn the other way). In a
// tilted plane a circle, an arc or a bulged span is an ellipse's stretch:
// straight spans with vertices on it, 256 to the full turn. Points,
// segments and polygons have their points placed; z is the drawing's.
Shape inPlan(const Point& normal, const Shape& shape);
Polyline inPlan(const Point& normal, const Polyline& polyline);

} // namespace cad::geom
