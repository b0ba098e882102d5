/*
 * Cuts shapes into straight and arc spans and tests a straight stretch from c to d against them.
 * Each tolerance has a part relative to the lengths compared and a part relative to the largest
 * coordinate. spanBox and spanSet reject far stretches cheaply, and stretchHits then does the
 * exact work in straightHits or arcHits. A hit near an end of either the span or the stretch is
 * snapped to that end exactly, so shared vertices compare equal.
 */
#include "platform/cad/geometry/spans.h"

#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/bulge.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <type_traits>

namespace cad::geom::detail {

namespace {

// Absolute part of the tolerance: a few units in the last place of the
// coordinates, so that points computed near (millions of metres, projected)
// coordinates still meet the spans they were computed on.
constexpr double kMagnitudeTol = 1e-15;

// Largest absolute coordinate of the points, or zero for none.
double magnitude(std::initializer_list<V2> points)
{
    double m = 0.0;
    for (const V2& p : points)
        m = std::max({m, std::fabs(p.x), std::fabs(p.y)});
    return m;
}

// Example: size 1000 and coordinates near 1e6 give 1e-10 * 1000 + 1e-15 * 1e6 = 1e-7 + 1e-9.
double tolerance(double size, double mag) { return kRelTol * size + kMagnitudeTol * mag; }

// The projection parameter is clamped to [0, 1], so points beyond an end measure to that end, and
// a zero-length stretch measures to a.
double distToStretch(V2 p, V2 a, V2 b)
{
    const V2 s = b - a;
    const double l2 = dot(s, s);
    if (l2 == 0.0)
        return length(p - a);
    const double t = std::clamp(dot(p - a, s) / l2, 0.0, 1.0);
    return length(a + s * t - p);
}

// Turn from the arc's start to angle phi in the arc's own direction, in
// [-angTol, 2 pi - angTol): an angle just behind the start counts as the start.
double arcOffset(const Span& arc, double phi, double angTol)
{
    double d = arc.sweep >= 0.0 ? phi - arc.start : arc.start - phi;
    // fmod keeps the sign of d, so a negative turn is brought into [0, 2 pi) by adding a full
    // turn.
    d = std::fmod(d, kTwoPi);
    if (d < 0.0)
        d += kTwoPi;
    // Example: start 0, counter-clockwise, phi = -1e-12 and angTol 1e-10 give 2 pi - 1e-12 here,
    // which is taken back to -1e-12, so the point counts as the start.
    if (d > kTwoPi - angTol)
        d -= kTwoPi;
    return d;
}

// t runs along the stretch and u along the span; each parameter's tolerance is tol divided by that
// length, so it stays a distance.
std::vector<Hit> straightHits(V2 c, V2 d, const Span& span)
{
    const V2 a = span.a;
    const V2 b = span.b;
    const V2 r = d - c;
    const V2 s = b - a;
    const double lr = length(r);
    const double ls = length(s);
    const double tol = tolerance(std::max(lr, ls), magnitude({a, b, c, d}));
    // A zero-length span is a point, hit at along 0 only when it lies near the stretch.
    if (ls <= tol) {
        if (distToStretch(a, c, d) <= tol)
            return {{a, 0.0}};
        return {};
    }
    // A zero-length stretch is snapped to a or b when near them and otherwise projected onto the
    // span.
    if (lr <= tol) {
        if (distToStretch(c, a, b) > tol)
            return {};
        if (length(c - a) <= tol)
            return {{a, 0.0}};
        if (length(c - b) <= tol)
            return {{b, 1.0}};
        return {{c, std::clamp(dot(c - a, s) / (ls * ls), 0.0, 1.0)}};
    }
    const double denom = cross(r, s);
    const V2 qa = a - c;
    // The sine of the angle between them is at most kRelTol, so they are treated as parallel;
    // cross(r, qa) / lr is the distance of a from the line through c and d.
    if (std::fabs(denom) <= kRelTol * lr * ls) {
        if (std::fabs(cross(r, qa)) / lr > tol)
            return {};
        // Collinear: the overlap runs between two of the four end points.
        const double tc = dot(c - a, s) / (ls * ls);
        const double td = dot(d - a, s) / (ls * ls);
        // Example: a=(0,0), b=(10,0), c=(5,0), d=(15,0) give tc 0.5, td 1.5, lo 0.5, hi 1, so the
        // hits are c at 0.5 and b at 1.
        const double lo = std::max(0.0, std::min(tc, td));
        const double hi = std::min(1.0, std::max(tc, td));
        if (lo > hi + tol / ls)
            return {};
        const Hit first = std::min(tc, td) <= 0.0 ? Hit{a, 0.0} : Hit{tc < td ? c : d, lo};
        const Hit last = std::max(tc, td) >= 1.0 ? Hit{b, 1.0} : Hit{tc > td ? c : d, hi};
        // An overlap no longer than the tolerance, such as stretches meeting end to end, gives one
        // hit.
        if ((last.along - first.along) * ls <= tol)
            return {first};
        return {first, last};
    }
    const double t = cross(qa, s) / denom;
    const double u = cross(qa, r) / denom;
    if (t < -tol / lr || t > 1.0 + tol / lr || u < -tol / ls || u > 1.0 + tol / ls)
        return {};
    // Span ends are snapped before stretch ends, so a crossing near both reports the span end.
    if (std::fabs(u) * ls <= tol)
        return {{a, 0.0}};
    if (std::fabs(1.0 - u) * ls <= tol)
        return {{b, 1.0}};
    if (std::fabs(t) * lr <= tol)
        return {{c, std::clamp(u, 0.0, 1.0)}};
    if (std::fabs(1.0 - t) * lr <= tol)
        return {{d, std::clamp(u, 0.0, 1.0)}};
    return {{a + s * u, u}};
}

// Whether p (on the arc's circle) lies on the arc; `along` gets its position.
bool onArc(const Span& arc, V2 p, double tol, double& along)
{
    if (length(p - arc.a) <= tol) {
        along = 0.0;
        return true;
    }
    if (length(p - arc.b) <= tol) {
        along = 1.0;
        return true;
    }
    const double sweep = std::fabs(arc.sweep);
    // Dividing by the radius turns the distance tolerance into an angle, so the sweep limits widen
    // by the same length on any radius.
    const double angTol = tol / arc.radius;
    const double off = arcOffset(arc, std::atan2(p.y - arc.center.y, p.x - arc.center.x), angTol);
    // For a full turn every offset is below sweep + angTol, so any point on the circle is on the
    // arc.
    if (off > sweep + angTol)
        return false;
    along = std::clamp(off / sweep, 0.0, 1.0);
    return true;
}

// Solves the line against the whole circle and keeps the roots on the stretch that onArc puts on
// the arc.
std::vector<Hit> arcHits(V2 c, V2 d, const Span& arc)
{
    const V2 r = d - c;
    const double lr = length(r);
    const double radius = arc.radius;
    const double tol = tolerance(std::max(lr, radius), magnitude({c, d, arc.center}));
    // An arc whose radius is within tolerance is its centre, hit at a when the centre is near the
    // stretch.
    if (radius <= tol) {
        if (distToStretch(arc.center, c, d) <= tol)
            return {{arc.a, 0.0}};
        return {};
    }
    std::vector<Hit> hits;
    // An along of exactly 0 or 1 means onArc snapped to an end, so the hit takes that end's exact
    // coordinates.
    const auto take = [&](V2 p) {
        double along = 0.0;
        if (onArc(arc, p, tol, along))
            hits.push_back({along == 0.0 ? arc.a : along == 1.0 ? arc.b : p, along});
    };
    if (lr <= tol) {
        if (std::fabs(length(c - arc.center) - radius) <= tol)
            take(c);
        return hits;
    }
    const V2 f = c - arc.center;
    // t0 is the stretch parameter of the foot of the perpendicular from the centre; h is that
    // foot's distance from the centre.
    const double t0 = -dot(f, r) / (lr * lr);
    const double h = length(c + r * t0 - arc.center);
    if (h > radius + tol)
        return {};
    std::vector<double> ts;
    // A line within tolerance of touching counts as tangent, with one root rather than two
    // near-equal ones.
    if (radius - h <= tol) {
        ts.push_back(t0);
    } else {
        // Half the chord in stretch parameter. Example: c=(-2,0), d=(2,0), centre at the origin,
        // radius 1: lr 4, t0 0.5, h 0, half 0.25, so the roots are 0.25 and 0.75, at (-1,0) and
        // (1,0).
        const double half = std::sqrt((radius - h) * (radius + h)) / lr;
        ts = {t0 - half, t0 + half};
    }
    for (const double t : ts) {
        if (t < -tol / lr || t > 1.0 + tol / lr)
            continue;
        if (std::fabs(t) * lr <= tol)
            take(c);
        else if (std::fabs(1.0 - t) * lr <= tol)
            take(d);
        else
            take(c + r * t);
    }
    // Roots come in stretch order; sorting puts the hits in the span's order.
    std::sort(hits.begin(), hits.end(),
              [](const Hit& x, const Hit& y) { return x.along < y.along; });
    return hits;
}

} // namespace

double length(V2 a) { return std::hypot(a.x, a.y); }

Span straightSpan(V2 a, V2 b)
{
    Span p;
    p.a = a;
    p.b = b;
    return p;
}

Span arcSpan(V2 center, double radius, double start, double sweep)
{
    Span p;
    p.isArc = true;
    p.center = center;
    p.radius = radius;
    p.start = start;
    // A full turn sets b to a exactly, so a circle's ends are one point.
    p.sweep = std::clamp(sweep, -kTwoPi, kTwoPi);
    p.a = center + V2{std::cos(start), std::sin(start)} * radius;
    if (std::fabs(p.sweep) >= kTwoPi)
        p.b = p.a;
    else
        p.b = center + V2{std::cos(start + p.sweep), std::sin(start + p.sweep)} * radius;
    return p;
}

Span circleSpan(const Circle& circle)
{
    return arcSpan(v2(circle.center), circle.radius, 0.0, kTwoPi);
}

Span bulgeSpan(V2 a, V2 b, double bulge)
{
    const std::optional<BulgeArc> arc = bulgeArc({a.x, a.y, 0.0}, {b.x, b.y, 0.0}, bulge);
    if (!arc)
        return straightSpan(a, b);
    Span p = arcSpan(v2(arc->centre), arc->radius, arc->start, arc->sweep);
    // The ends are the vertices themselves, not their recomputed images.
    p.a = a;
    p.b = b;
    return p;
}

std::vector<Span> polylineSpans(const Polyline& pl)
{
    const auto& v = pl.vertices;
    std::vector<Span> spans;
    if (v.empty())
        return spans;
    if (v.size() == 1) {
        spans.push_back(straightSpan(v2(v[0].p), v2(v[0].p)));
        return spans;
    }
    // A closed polyline gets a closing span with the last vertex's bulge: three vertices give
    // three spans, the last from v[2] to v[0].
    const std::size_t count = pl.closed ? v.size() : v.size() - 1;
    spans.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const PolyVertex& from = v[i];
        const PolyVertex& to = v[(i + 1) % v.size()];
        spans.push_back(bulgeSpan(v2(from.p), v2(to.p), from.bulge));
    }
    return spans;
}

std::vector<Span> shapeSpans(const Shape& shape)
{
    return std::visit(
        [](const auto& s) -> std::vector<Span> {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, Point>) {
                return {straightSpan(v2(s), v2(s))};
            } else if constexpr (std::is_same_v<T, Segment>) {
                return {straightSpan(v2(s.a), v2(s.b))};
            } else if constexpr (std::is_same_v<T, Circle>) {
                return {circleSpan(s)};
            } else if constexpr (std::is_same_v<T, Arc>) {
                // Sweep in (0, 2 pi], counter-clockwise: an end minus start of -340 degrees
                // becomes 20, and equal angles give a full turn.
                double sweep = std::fmod(s.endAngle - s.startAngle, kTwoPi);
                if (sweep <= 0.0)
                    sweep += kTwoPi;
                return {arcSpan(v2(s.center), s.radius, s.startAngle, sweep)};
            } else if constexpr (std::is_same_v<T, Polyline>) {
                return polylineSpans(s);
            } else {
                // The corner list: one corner is a zero-length span, none gives no span, and n
                // corners give n edges, the last closing back to the first.
                std::vector<Span> spans;
                const auto& c = s.corners;
                if (c.size() == 1)
                    spans.push_back(straightSpan(v2(c[0]), v2(c[0])));
                for (std::size_t i = 0; c.size() > 1 && i < c.size(); ++i)
                    spans.push_back(straightSpan(v2(c[i]), v2(c[(i + 1) % c.size()])));
                return spans;
            }
        },
        shape);
}

V2 pointAt(const Span& span, double t)
{
    if (!span.isArc)
        return span.a + (span.b - span.a) * t;
    // The angle moves linearly with t at a fixed radius, so t is also a fraction of arc length.
    const double phi = span.start + span.sweep * t;
    return span.center + V2{std::cos(phi), std::sin(phi)} * span.radius;
}

Box spanBox(const Span& span)
{
    Box box = boxOf({span.a.x, span.a.y, 0.0}, {span.b.x, span.b.y, 0.0});
    if (!span.isArc)
        return box;
    // The box of the ends misses bulges, so each axis-extreme point the arc passes is added.
    // Example: sweep pi from angle 0 adds (r,0), (0,r) and (-r,0) but not (0,-r).
    const double r = span.radius;
    const V2 quarter[4] = {{r, 0.0}, {0.0, r}, {-r, 0.0}, {0.0, -r}};
    for (int k = 0; k < 4; ++k) {
        if (arcOffset(span, k * std::numbers::pi / 2.0, 0.0) <= std::fabs(span.sweep)) {
            const V2 p = span.center + quarter[k];
            include(box, Point{p.x, p.y, 0.0});
        }
    }
    return box;
}

std::vector<Hit> stretchHits(V2 c, V2 d, const Span& span)
{
    return span.isArc ? arcHits(c, d, span) : straightHits(c, d, span);
}

bool stretchTouches(V2 c, V2 d, const Span& span)
{
    // A cheap rejection against the span's padded box comes before the exact test.
    const Box pb = spanBox(span);
    const double slack = tolerance(std::max({pb.maxX - pb.minX, pb.maxY - pb.minY, length(d - c)}),
                                   magnitude({c, d, span.a}));
    if (std::max(c.x, d.x) < pb.minX - slack || std::min(c.x, d.x) > pb.maxX + slack
        || std::max(c.y, d.y) < pb.minY - slack || std::min(c.y, d.y) > pb.maxY + slack)
        return false;
    return !stretchHits(c, d, span).empty();
}

SpanSet spanSet(std::vector<Span> spans)
{
    SpanSet set;
    set.spans = std::move(spans);
    for (const Span& span : set.spans)
        include(set.box, spanBox(span));
    set.size = std::max(set.box.maxX - set.box.minX, set.box.maxY - set.box.minY);
    set.far = std::max({std::fabs(set.box.minX), std::fabs(set.box.maxX), std::fabs(set.box.minY),
                        std::fabs(set.box.maxY)});
    return set;
}

double reachPad(V2 c, V2 d, const SpanSet& set)
{
    // The 1 keeps the pad above zero when every size and coordinate is zero.
    return 1e-9
           * (1.0 + set.size + set.far + std::fabs(d.x - c.x) + std::fabs(d.y - c.y)
              + std::max({std::fabs(c.x), std::fabs(c.y), std::fabs(d.x), std::fabs(d.y)}));
}

bool touchesAny(V2 c, V2 d, const SpanSet& set)
{
    const Box& box = set.box;
    const double pad = reachPad(c, d, set);
    if (!isEmpty(box)
        && (std::max(c.x, d.x) < box.minX - pad || std::min(c.x, d.x) > box.maxX + pad
            || std::max(c.y, d.y) < box.minY - pad || std::min(c.y, d.y) > box.maxY + pad))
        return false;
    for (const Span& span : set.spans)
        if (stretchTouches(c, d, span))
            return true;
    return false;
}

bool onSide(V2 p, V2 a, V2 b, double far)
{
    // p exactly at a is on the side even when the side has zero length; otherwise a zero-length
    // side holds nothing.
    if (a == p)
        return true;
    if (a == b)
        return false;
    // The exact distance only near the stretch: its length is at most
    // |dx| + |dy|, so no point farther off its box is within tolerance.
    const double reach = tolerance(std::fabs(b.x - a.x) + std::fabs(b.y - a.y), far);
    const bool nearStretch = p.x >= std::min(a.x, b.x) - reach && p.x <= std::max(a.x, b.x) + reach
                             && p.y >= std::min(a.y, b.y) - reach
                             && p.y <= std::max(a.y, b.y) + reach;
    return nearStretch && distToStretch(p, a, b) <= tolerance(length(b - a), magnitude({a, b, p}));
}

bool crossesRight(V2 p, V2 a, V2 b)
{
    // The side counts only when exactly one end is strictly above p, so a corner at p's height
    // counts once across its two sides and horizontal sides never count; the division below is
    // never by zero.
    if ((a.y > p.y) == (b.y > p.y))
        return false;
    return p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
}

Where locate(V2 p, const std::vector<V2>& polygon)
{
    const std::size_t n = polygon.size();
    bool inside = false;
    // The largest coordinate of them all, bounding each side's tolerance.
    double far = std::max(std::fabs(p.x), std::fabs(p.y));
    for (const V2& v : polygon)
        far = std::max({far, std::fabs(v.x), std::fabs(v.y)});
    // A point on any side returns Boundary at once; an empty polygon leaves p Outside.
    for (std::size_t i = 0; i < n; ++i) {
        const V2 a = polygon[i];
        const V2 b = polygon[(i + 1) % n];
        if (onSide(p, a, b, far))
            return Where::Boundary;
        if (a != b && crossesRight(p, a, b))
            inside = !inside;
    }
    return inside ? Where::Inside : Where::Outside;
}

} // namespace cad::geom::detail
