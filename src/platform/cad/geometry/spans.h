// Building blocks shared by the geometry routines (not called from outside
// this folder): a plan vector, curves cut into straight and arc spans, and
// the touch and intersection tests between a straight stretch and a span,
// with a tolerance relative to the sizes involved.
#pragma once

#include "platform/cad/geometry/shapes.h"

#include <numbers>
#include <vector>

namespace cad::geom::detail {

struct V2 {
    double x = 0.0;
    double y = 0.0;
};

inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, double k) { return {a.x * k, a.y * k}; }
inline double dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline double cross(V2 a, V2 b) { return a.x * b.y - a.y * b.x; }
inline bool operator==(V2 a, V2 b) { return a.x == b.x && a.y == b.y; }
inline V2 v2(const Point& p) { return {p.x, p.y}; }
double length(V2 a);

// Relative tolerance of every "touches" and "lies on" test: a point counts as
// on a span when it lies within kRelTol times the size of the spans
// compared (1e-10: 0.1 micrometre on a 1 km line). It absorbs the rounding of
// computed points without making near misses at drawing scale count.
constexpr double kRelTol = 1e-10;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A straight span from a to b, or an arc around center with radius from
// angle start sweeping `sweep` radians (positive counter-clockwise, at most a
// full turn) whose ends are a and b.
struct Span {
    V2 a;
    V2 b;
    bool isArc = false;
    V2 center;
    double radius = 0.0;
    double start = 0.0;
    double sweep = 0.0;
};

Span straightSpan(V2 a, V2 b);
Span arcSpan(V2 center, double radius, double start, double sweep);
// The full turn of a circle, from angle 0.
Span circleSpan(const Circle& circle);
// The span from a to b with the given polyline bulge.
Span bulgeSpan(V2 a, V2 b, double bulge);
// Spans of a polyline in vertex order; a single vertex gives one
// zero-length span.
std::vector<Span> polylineSpans(const Polyline& pl);
// The spans that make up a shape's outline: a point is a zero-length span,
// a polygon its edges (closing edge included).
std::vector<Span> shapeSpans(const Shape& shape);

// Point of a span at arc length fraction t (0 = a, 1 = b).
V2 pointAt(const Span& span, double t);
// Box of a span.
Box spanBox(const Span& span);

// Where the straight stretch c-d meets a span: up to two points, each with
// its position along the span (0 at a, 1 at b). A collinear overlap of two
// straight spans gives its two ends. Points within tolerance of an end of
// either gives that end exactly.
struct Hit {
    V2 p;
    double along = 0.0;
};
std::vector<Hit> stretchHits(V2 c, V2 d, const Span& span);
bool stretchTouches(V2 c, V2 d, const Span& span);

// Spans with their box (polyline widths left out: selections test centre
// lines), its larger side and its largest coordinate.
struct SpanSet {
    std::vector<Span> spans;
    Box box;
    double size = 0.0;
    double far = 0.0;
};
SpanSet spanSet(std::vector<Span> spans);
// The padding within which a stretch from c to d counts as reaching the box
// of `set`: a billionth of the sizes and coordinates involved. A stretch
// lying farther off touches no span of it.
double reachPad(V2 c, V2 d, const SpanSet& set);
// Whether the straight stretch from c to d touches a span of the set.
bool touchesAny(V2 c, V2 d, const SpanSet& set);

enum class Where { Outside, Boundary, Inside };
// Where p lies against the closed polygon with the given corners (even-odd
// rule; zero-length edges skipped).
Where locate(V2 p, const std::vector<V2>& polygon);
// Whether p lies on the side from a to b within the tolerance of locate:
// at a, or within the tolerance of the side's length and of the coordinates
// of a, b and p. `far` is the largest coordinate of p and of the polygon's
// corners, which bounds where the exact distance is worth taking.
bool onSide(V2 p, V2 a, V2 b, double far);
// Whether p lies left of the side, for the even-odd rule: the side crosses
// the horizontal line through p (a corner at p's height counting as lying
// below it) and meets it right of p.
bool crossesRight(V2 p, V2 a, V2 b);

} // namespace cad::geom::detail
