// (internal) A shape carried by a map of the plan: the one routine that an
// insert's placing of its block (placement.h) and a curve's own plane seen
// in plan (own_plane.h) share. Points, segments and polygons have their
// points mapped. Under a similarity (turned, moved, scaled alike in x and y,
// perhaps mirrored) circles, arcs and bulges stay what they are, a mirrored
// one turning the other way round; under any other map they become
// straight spans with their vertices on the mapped curve, kStepsPerTurn to
// the full turn.
#pragma once

#include "platform/cad/geometry/spans.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

namespace cad::geom::detail {

// Straight spans per full turn of a curve under a map that is no similarity
// (the chord lies at most 0.008 % of the radius inside).
constexpr int kStepsPerTurn = 256;

// How a map treats what is not a point.
struct MapKind {
    bool similar = true;     // circles, arcs and bulges stay curves
    bool mirrored = false;   // a similarity that turns the plan over
    double scale = 1.0;      // of radii, under a similarity
    double widthScale = 1.0; // of polyline widths
};

// The vertices of an arc span mapped as straight steps after its start, its
// end included, at height z.
template <class Map>
void addMappedSteps(const Map& map, const Span& span, double z, double width,
                    std::vector<PolyVertex>& out)
{
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::fabs(span.sweep) / kTwoPi * kStepsPerTurn)));
    for (int k = 1; k <= steps; ++k) {
        const V2 p = k == steps ? span.b : pointAt(span, static_cast<double>(k) / steps);
        out.push_back({map({p.x, p.y, z}), 0.0, width, width});
    }
}

// A circle or an arc under a map that is no similarity: its image's stretch.
template <class Map> Polyline mappedCurve(const Map& map, const Span& span, bool closed, double z)
{
    Polyline out;
    out.closed = closed;
    out.vertices.push_back({map({span.a.x, span.a.y, z}), 0.0, 0.0, 0.0});
    addMappedSteps(map, span, z, 0.0, out.vertices);
    if (closed)
        out.vertices.pop_back();
    return out;
}

// `map`: a callable giving the image of a Point.
template <class Map> Polyline mapPolyline(const Map& map, const MapKind& kind, const Polyline& src)
{
    Polyline out;
    out.closed = src.closed;
    if (kind.similar) {
        const double turn = kind.mirrored ? -1.0 : 1.0;
        for (const PolyVertex& v : src.vertices)
            out.vertices.push_back({map(v.p), v.bulge * turn, v.startWidth * kind.widthScale,
                                    v.endWidth * kind.widthScale});
        return out;
    }
    const auto spans = polylineSpans(src);
    for (std::size_t i = 0; i < src.vertices.size(); ++i) {
        const PolyVertex& v = src.vertices[i];
        out.vertices.push_back(
            {map(v.p), 0.0, v.startWidth * kind.widthScale, v.endWidth * kind.widthScale});
        if (i < spans.size() && spans[i].isArc) {
            const double w = std::max(v.startWidth, v.endWidth) * kind.widthScale;
            out.vertices.back().startWidth = w;
            out.vertices.back().endWidth = w;
            addMappedSteps(map, spans[i], v.p.z, w, out.vertices);
            // The span's end vertex is added by the next round (or is the
            // first vertex again when this was the closing span).
            out.vertices.pop_back();
        }
    }
    return out;
}

template <class Map> Shape mapShape(const Map& map, const MapKind& kind, const Shape& shape)
{
    return std::visit(
        [&](const auto& s) -> Shape {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, Point>) {
                return map(s);
            } else if constexpr (std::is_same_v<T, Segment>) {
                return Segment{map(s.a), map(s.b)};
            } else if constexpr (std::is_same_v<T, Polygon>) {
                Polygon out;
                for (const Point& c : s.corners)
                    out.corners.push_back(map(c));
                return out;
            } else if constexpr (std::is_same_v<T, Polyline>) {
                return mapPolyline(map, kind, s);
            } else if constexpr (std::is_same_v<T, Circle>) {
                if (kind.similar)
                    return Circle{map(s.center), s.radius * kind.scale};
                return mappedCurve(map, shapeSpans(s).front(), true, s.center.z);
            } else {
                const Span span = shapeSpans(s).front();
                if (!kind.similar)
                    return mappedCurve(map, span, false, s.center.z);
                const Point a = map({span.a.x, span.a.y, 0.0});
                const Point b = map({span.b.x, span.b.y, 0.0});
                const Point c = map(s.center);
                double start = std::atan2(a.y - c.y, a.x - c.x);
                double end = std::atan2(b.y - c.y, b.x - c.x);
                if (kind.mirrored)
                    std::swap(start, end);
                if (span.a == span.b)
                    end = start;
                return Arc{c, s.radius * kind.scale, start, end};
            }
        },
        shape);
}

} // namespace cad::geom::detail
