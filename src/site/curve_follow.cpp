#include "site/curve_follow.h"

#include "platform/cad/geometry/bulge.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace site {

namespace {

// At most this many chords to one curve: a curve so large that it needs more
// is followed a little less closely.
constexpr int kMostChords = 4096;

// The chords an arc of `radius` turning `sweep` needs.
int chordsOf(double radius, double sweep)
{
    const double turn = std::fabs(sweep);
    if (!(radius > kFollow) || turn == 0.0)
        return 1;
    // A chord over the angle t runs radius (1 - cos(t / 2)) off its arc.
    const double widest = 2.0 * std::acos(1.0 - kFollow / radius);
    return std::clamp(static_cast<int>(std::ceil(turn / widest)), 1, kMostChords);
}

bool same(const cad::Point& a, const cad::Point& b) { return a.x == b.x && a.y == b.y; }

} // namespace

std::vector<cad::Point> followArc(const cad::Point& centre, double radius, double from,
                                  double sweep)
{
    const int n = chordsOf(radius, sweep);
    // The points between the ends lie a little outside the arc, at the
    // radius that gives the chords the area the arc encloses with its centre:
    // r^2 n t / 2 = sin t (2 r q + (n - 2) q^2) / 2 for chords over the angle t.
    const double t = std::fabs(sweep) / n;
    double outer = radius * t / std::sin(t);
    if (n > 2)
        outer = radius * (std::sqrt(1.0 + (n - 2.0) * n * t / std::sin(t)) - 1.0) / (n - 2.0);
    std::vector<cad::Point> out;
    out.reserve(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k <= n; ++k) {
        const double angle = from + sweep * k / n;
        const double r = k == 0 || k == n ? radius : outer;
        out.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle), centre.z});
    }
    return out;
}

std::vector<cad::Point> followSpan(const cad::Point& a, const cad::Point& b, double bulge)
{
    const std::optional<cad::geom::BulgeArc> arc = cad::geom::bulgeArc(a, b, bulge);
    if (!arc)
        return {a, b};
    std::vector<cad::Point> out = followArc(arc->centre, arc->radius, arc->start, arc->sweep);
    // The ends exactly as drawn, so that the spans meet.
    out.front() = a;
    out.back() = b;
    return out;
}

std::vector<Followed> followPolyline(const cad::geom::Polyline& pl)
{
    std::vector<Followed> spans;
    const std::size_t n = pl.vertices.size();
    const std::size_t count = pl.closed ? n : (n == 0 ? 0 : n - 1);
    spans.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const cad::geom::PolyVertex& a = pl.vertices[i];
        const cad::geom::PolyVertex& b = pl.vertices[(i + 1) % n];
        if (same(a.p, b.p))
            continue;
        Followed span{followSpan(a.p, b.p, a.bulge), {}, 0.0};
        if (const auto arc = cad::geom::bulgeArc(a.p, b.p, a.bulge)) {
            span.centre = arc->centre;
            span.radius = arc->radius;
        }
        spans.push_back(std::move(span));
    }
    return spans;
}

cad::Point ontoCircle(const cad::Point& centre, double radius, const cad::Point& p)
{
    const double d = std::hypot(p.x - centre.x, p.y - centre.y);
    if (d == 0.0)
        return p;
    return {centre.x + (p.x - centre.x) * radius / d, centre.y + (p.y - centre.y) * radius / d,
            p.z};
}

std::vector<cad::Point> followedOutline(const cad::geom::Polyline& pl)
{
    std::vector<cad::Point> out;
    const std::size_t n = pl.vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const cad::geom::PolyVertex& a = pl.vertices[i];
        out.push_back({a.p.x, a.p.y, 0.0});
        if (a.bulge == 0.0 || (i + 1 == n && !pl.closed))
            continue;
        const std::vector<cad::Point> arc = followSpan(a.p, pl.vertices[(i + 1) % n].p, a.bulge);
        for (std::size_t k = 1; k + 1 < arc.size(); ++k)
            out.push_back({arc[k].x, arc[k].y, 0.0});
    }
    return out;
}

} // namespace site
