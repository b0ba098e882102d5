// Plan shapes of the drawing's entities as plain values: the input of the
// extents, selection, intersection, region and area routines of this folder.
// Coordinates are drawing units; the routines work in the plan (x, y) and
// carry z only where a result point needs one. Angles are radians.
#pragma once

#include "platform/cad/point.h"

#include <limits>
#include <variant>
#include <vector>

namespace cad::geom {

// Axis-aligned box; an empty box has min > max (the default).
struct Box {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();
};

// A straight line from a to b.
struct Segment {
    Point a;
    Point b;
};

struct Circle {
    Point center;
    double radius = 0.0;
};

// Arc running counter-clockwise from startAngle to endAngle (radians from
// the x axis). Equal angles give a full turn.
struct Arc {
    Point center;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
};

// Vertex of a polyline. bulge = tan(sweep / 4) of the span that starts here
// (positive: counter-clockwise arc, 0: straight); widths are the full widths
// at the start and end of that span.
struct PolyVertex {
    Point p;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
};

// Lightweight or old-style polyline; closed adds the span from the last
// vertex back to the first (with the last vertex's bulge).
struct Polyline {
    std::vector<PolyVertex> vertices;
    bool closed = false;
};

// A filled outline (text rectangle, solid, trace, face, insert box); the
// closing edge from the last corner to the first is implied.
struct Polygon {
    std::vector<Point> corners;
};

using Shape = std::variant<Point, Segment, Circle, Arc, Polyline, Polygon>;

} // namespace cad::geom
