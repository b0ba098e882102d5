#include "platform/cad/geometry/placement.h"

#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/spans.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace cad::geom {

namespace {

// Straight spans per full turn when an arc is drawn as a polyline under
// unequal scales (the chord lies at most 0.008 % of the radius inside).
constexpr int kStepsPerTurn = 256;

bool uniform(const Placement& pl)
{
    const double ax = std::fabs(pl.xScale);
    const double ay = std::fabs(pl.yScale);
    return std::fabs(ax - ay) <= 1e-12 * std::max(ax, ay);
}

bool mirrored(const Placement& pl) { return (pl.xScale < 0.0) != (pl.yScale < 0.0); }

// `place` with the cosine and sine of the rotation given.
Point placeTurned(const Placement& pl, double c, double s, const Point& p)
{
    const double u = (p.x - pl.basePoint.x) * pl.xScale;
    const double v = (p.y - pl.basePoint.y) * pl.yScale;
    return {pl.insertion.x + u * c - v * s, pl.insertion.y + u * s + v * c,
            pl.insertion.z + p.z - pl.basePoint.z};
}

// The vertices of an arc span as straight steps (its end included).
void addArcSteps(const Placement& pl, const detail::Span& span, double z, double width,
                 std::vector<PolyVertex>& out)
{
    const int steps = std::max(
        1, static_cast<int>(std::ceil(std::fabs(span.sweep) / detail::kTwoPi * kStepsPerTurn)));
    for (int k = 1; k <= steps; ++k) {
        const detail::V2 p =
            k == steps ? span.b : detail::pointAt(span, static_cast<double>(k) / steps);
        out.push_back({place(pl, {p.x, p.y, z}), 0.0, width, width});
    }
}

Polyline placePolyline(const Placement& pl, const Polyline& src)
{
    const double widthScale = std::max(std::fabs(pl.xScale), std::fabs(pl.yScale));
    Polyline out;
    out.closed = src.closed;
    if (uniform(pl)) {
        const double bulgeSign = mirrored(pl) ? -1.0 : 1.0;
        for (const PolyVertex& v : src.vertices)
            out.vertices.push_back({place(pl, v.p), v.bulge * bulgeSign, v.startWidth * widthScale,
                                    v.endWidth * widthScale});
        return out;
    }
    const auto spans = detail::polylineSpans(src);
    for (std::size_t i = 0; i < src.vertices.size(); ++i) {
        const PolyVertex& v = src.vertices[i];
        const Point p = place(pl, v.p);
        out.vertices.push_back({p, 0.0, v.startWidth * widthScale, v.endWidth * widthScale});
        if (i < spans.size() && spans[i].isArc) {
            const double w = std::max(v.startWidth, v.endWidth) * widthScale;
            out.vertices.back().startWidth = w;
            out.vertices.back().endWidth = w;
            addArcSteps(pl, spans[i], v.p.z, w, out.vertices);
            // The span's end vertex is added by the next round (or is the
            // first vertex again when this was the closing span).
            out.vertices.pop_back();
        }
    }
    return out;
}

Shape placeCurve(const Placement& pl, const detail::Span& span, bool closed, double z)
{
    Polyline out;
    out.closed = closed;
    out.vertices.push_back({place(pl, {span.a.x, span.a.y, z}), 0.0, 0.0, 0.0});
    addArcSteps(pl, span, z, 0.0, out.vertices);
    if (closed)
        out.vertices.pop_back();
    return out;
}

} // namespace

Point place(const Placement& pl, const Point& p)
{
    return placeTurned(pl, std::cos(pl.rotation), std::sin(pl.rotation), p);
}

Box placedBox(const Placement& pl, const std::vector<Point>& points)
{
    const double c = std::cos(pl.rotation);
    const double s = std::sin(pl.rotation);
    Box out;
    for (const Point& p : points)
        include(out, placeTurned(pl, c, s, p));
    return out;
}

Polygon placeOutline(const Placement& pl, const Box& box)
{
    if (isEmpty(box))
        return {};
    return Polygon{{place(pl, {box.minX, box.minY, 0.0}), place(pl, {box.maxX, box.minY, 0.0}),
                    place(pl, {box.maxX, box.maxY, 0.0}), place(pl, {box.minX, box.maxY, 0.0})}};
}

Box placeBox(const Placement& pl, const Box& box)
{
    Box out;
    for (const Point& p : placeOutline(pl, box).corners)
        include(out, p);
    return out;
}

Shape placeShape(const Placement& pl, const Shape& shape)
{
    const double scale = std::fabs(pl.xScale);
    return std::visit(
        [&](const auto& s) -> Shape {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, Point>) {
                return place(pl, s);
            } else if constexpr (std::is_same_v<T, Segment>) {
                return Segment{place(pl, s.a), place(pl, s.b)};
            } else if constexpr (std::is_same_v<T, Polygon>) {
                Polygon out;
                for (const Point& c : s.corners)
                    out.corners.push_back(place(pl, c));
                return out;
            } else if constexpr (std::is_same_v<T, Polyline>) {
                return placePolyline(pl, s);
            } else if constexpr (std::is_same_v<T, Circle>) {
                if (uniform(pl))
                    return Circle{place(pl, s.center), s.radius * scale};
                return placeCurve(pl, detail::shapeSpans(s).front(), true, s.center.z);
            } else {
                if (!uniform(pl))
                    return placeCurve(pl, detail::shapeSpans(s).front(), false, s.center.z);
                const detail::Span span = detail::shapeSpans(s).front();
                const Point a = place(pl, {span.a.x, span.a.y, 0.0});
                const Point b = place(pl, {span.b.x, span.b.y, 0.0});
                const Point c = place(pl, s.center);
                double start = std::atan2(a.y - c.y, a.x - c.x);
                double end = std::atan2(b.y - c.y, b.x - c.x);
                if (mirrored(pl))
                    std::swap(start, end);
                if (span.a == span.b)
                    end = start;
                return Arc{c, s.radius * scale, start, end};
            }
        },
        shape);
}

std::vector<Shape> placeShapes(const Placement& pl, const std::vector<Shape>& shapes)
{
    std::vector<Shape> out;
    out.reserve(shapes.size());
    for (const Shape& s : shapes)
        out.push_back(placeShape(pl, s));
    return out;
}

} // namespace cad::geom
