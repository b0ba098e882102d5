/*
 * Turns the lines, arcs and polylines on the three zone layers into plan sides: each entity
 * becomes a source, each piece followed from it a span (with a centre and radius, radius 0 for a
 * line), and each chord between followed points a side. readZoneSides selects the entities, orders
 * them by layer and kind, and feeds each one through addSource. It then sizes `aside` to the sides
 * and moves the chord points that other entities touch back onto their circles. before and after
 * walk the sides of a source, and where and kind describe a span for messages.
 */
#include "site/zone_sides.h"

#include "cad/selection_sets.h"
#include "cad/unread_entities.h"
#include "model/report.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/geometry/selection.h"
#include "platform/cad/selection.h"
#include "site/boundary_ends.h"
#include "site/curve_follow.h"
#include "site/density_text.h"
#include "site/zone_boundaries.h"
#include "site/zone_messages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace site {

namespace {

// The order here is the order in which readZoneSides adds the sources, layer by layer.
constexpr std::array<const char*, 3> kZoneLayers{"AREA", "DENSITY", "AREA-DENSITY"};

// Whether a text on DENSITY gives no density nor population.
bool noDensityText(const cad::Entity& e) { return !densityKey(densityText(e.TextString())); }

// What "Region" reads from a zone layer.
cad::LayerUse zoneLayerUse(const std::string& layer)
{
    // Only DENSITY also reads TEXT, so only it gets the text type, the other read kind and the two
    // text checks below.
    const bool density = cad::upper(layer) == "DENSITY";
    cad::LayerUse use{layer, {"LINE", "LWPOLYLINE", "POLYLINE", "ARC"}, kZoneSidesRead};
    if (density) {
        use.types.emplace_back("TEXT");
        use.as = kZoneSidesOrTextsRead;
    }
    for (const char* curve : {"CIRCLE", "ELLIPSE", "SPLINE"})
        use.advice.emplace_back(curve, kZoneCurveAdvice);
    use.advice.emplace_back("TEXT", kZoneTextAdvice);
    // Plan lines are read on every layer, so the out-of-plan check covers only the curve types.
    use.unusable = cad::notPlanCurves({"LWPOLYLINE", "POLYLINE", "ARC"}, kZoneSidesRead, "zones",
                                      kZoneCurveAdvice);
    if (density) {
        use.unusable.push_back(cad::notPlanTexts({"TEXT"}, kDensityTextsRead));
        // A text that yields no density key is reported as unusable rather than read.
        use.unusable.push_back({{"TEXT"}, noDensityText, kDensityTextsRead, kNotDensityAdvice});
    }
    return use;
}

// The spans of one entity followed, in plan as the drawing shows them.
std::vector<Followed> spansOf(const cad::Entity& e, DrawnAs drawnAs)
{
    // A line is one span of one chord with no centre and radius 0, which keepTouchingCurvesApart
    // skips.
    if (drawnAs == DrawnAs::Line)
        return {{{e.StartPoint(), e.EndPoint()}, {}, 0.0}};
    const cad::geom::Shape shape = e.PlanShape();
    if (const auto* arc = std::get_if<cad::geom::Arc>(&shape)) {
        // The sweep is brought into (0, 2π]. For example, start 350° and end 10° give fmod(−340°)
        // = −340°, which becomes 20°. Equal angles give 0, which becomes a full turn.
        double sweep = std::fmod(arc->endAngle - arc->startAngle, 2 * std::numbers::pi);
        if (sweep <= 0)
            sweep += 2 * std::numbers::pi;
        return {{followArc(arc->center, arc->radius, arc->startAngle, sweep), arc->center,
                 arc->radius}};
    }
    return followPolyline(std::get<cad::geom::Polyline>(shape));
}

// The points of the curves' chords that a side of another entity passes
// within kTouch of, in x and in y, put back onto their curves
// (readZoneSides).
void keepTouchingCurvesApart(ZoneSides& s)
{
    const SideIndex index(s);
    for (const Span& span : s.spans) {
        if (span.radius == 0.0)
            continue;
        // Each k below last names the end of side k, which is also the start of side k+1, so both
        // are moved together and the chain stays joined.
        for (std::size_t k = span.first; k < span.last; ++k) {
            const cad::Point on = ontoCircle(span.centre, span.radius, s.sides[k].b);
            // The window is a kTouch square round the point on the circle, not a disc.
            const cad::Point low{on.x - kTouch, on.y - kTouch, 0.0};
            const cad::Point high{on.x + kTouch, on.y + kTouch, 0.0};
            const auto near = index.near(on, kTouch);
            const bool touched = std::any_of(near.begin(), near.end(), [&](std::size_t j) {
                const Side& other = s.sides[j];
                // Sides of the same source never count as touching.
                return other.source != span.source
                       && cad::geom::crossesWindow(cad::geom::Segment{other.a, other.b}, low, high);
            });
            if (touched) {
                s.sides[k].b = on;
                s.sides[k + 1].a = on;
            }
        }
    }
}

// Adds the sides of one entity; false when it has none (no length).
bool addSource(ZoneSides& out, const cad::Entity& e, const std::string& layer, DrawnAs drawnAs)
{
    // Only a polyline can be closed. A closed line or arc still has an open source, so before and
    // after stop at its ends.
    SideSource source{layer, drawnAs, drawnAs == DrawnAs::PolylineSide && e.Closed(),
                      out.sides.size(), 0};
    // The id is the index the source will get if it is pushed. When the entity yields no sides,
    // nothing refers to it.
    const auto id = static_cast<std::uint32_t>(out.sources.size());
    for (const Followed& followed : spansOf(e, drawnAs)) {
        const std::vector<cad::Point>& points = followed.points;
        Span span{id, out.sides.size(), 0, followed.centre, followed.radius};
        for (std::size_t k = 0; k + 1 < points.size(); ++k) {
            // Z is dropped, and chords of zero plan length are skipped, so no side has zero length
            // in plan.
            const cad::Point a{points[k].x, points[k].y, 0.0};
            const cad::Point b{points[k + 1].x, points[k + 1].y, 0.0};
            if (a.x == b.x && a.y == b.y)
                continue;
            out.sides.push_back({a, b, id, static_cast<std::uint32_t>(out.spans.size())});
        }
        // A span left with no sides is not kept, so every span has first ≤ last.
        if (out.sides.size() == span.first)
            continue;
        span.last = out.sides.size() - 1;
        out.spans.push_back(span);
    }
    source.count = out.sides.size() - source.first;
    if (source.count == 0)
        return false;
    out.sources.push_back(std::move(source));
    return true;
}

// "polyline on AREA at 100.00,200.00" (its first vertex), "polyline on AREA
// (handle 2F)" when it has none.
std::string polylineWhere(const cad::Entity& e)
{
    const std::string what = "polyline on " + e.Layer();
    const std::optional<cad::Point> at = e.PlacePoint();
    if (!at)
        return what + " (handle " + e.Handle() + ")";
    return what + " at " + model::pointWhere(*at);
}

std::string drawnAsText(DrawnAs d)
{
    return d == DrawnAs::Line ? "line" : d == DrawnAs::Arc ? "arc" : "side of a polyline";
}

} // namespace

std::vector<cad::Point> polylineOutline(const cad::Entity& polyline)
{
    return followedOutline(std::get<cad::geom::Polyline>(polyline.PlanShape()));
}

bool near(const cad::Point& a, const cad::Point& b, double tolerance)
{
    // Both differences must be strictly below the tolerance: this is a square test, and a point
    // exactly at the tolerance is not near.
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

// An exact comparison of x and y, with no tolerance; z is ignored.
bool meets(const cad::Point& a, const cad::Point& b) { return a.x == b.x && a.y == b.y; }

double lengthOf(const Side& s) { return std::hypot(s.b.x - s.a.x, s.b.y - s.a.y); }

std::string ZoneSides::where(std::size_t span) const
{
    const Span& s = spans[span];
    const SideSource& source = sources[s.source];
    // A span is described from the start of its first side to the end of its last side.
    return boundaryWhere(drawnAsText(source.drawnAs), source.layer, sides[s.first].a,
                         sides[s.last].b);
}

std::string ZoneSides::kind(std::size_t span) const
{
    const SideSource& source = sources[spans[span].source];
    return boundaryKind(drawnAsText(source.drawnAs), source.layer);
}

bool ZoneSides::bounds(std::size_t source, int pass) const
{
    // Whether the source's layer is one of the boundary layers of that pass.
    const std::vector<const char*> layers = boundaryLayers(pass);
    return std::any_of(layers.begin(), layers.end(),
                       [&](const char* l) { return cad::sameName(l, sources[source].layer); });
}

std::optional<std::size_t> ZoneSides::before(std::size_t i) const
{
    const SideSource& s = sources[sides[i].source];
    // Example: a closed source with first 5 and count 3 holds sides 5 to 7. before(6) is 5 and
    // before(5) is 7. For an open source, before(5) is none.
    if (i > s.first)
        return i - 1;
    // A closed source with one side has no other side to wrap to.
    if (s.closed && s.count > 1)
        return s.first + s.count - 1;
    return std::nullopt;
}

std::optional<std::size_t> ZoneSides::after(std::size_t i) const
{
    const SideSource& s = sources[sides[i].source];
    // For the same source, after(7) is 5 when it is closed and none when it is open.
    if (i + 1 < s.first + s.count)
        return i + 1;
    if (s.closed && s.count > 1)
        return s.first;
    return std::nullopt;
}

ZoneEnd readZoneSides(ZoneDrawing& z, ZoneSides& out)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET2");
    for (const char* layer : kZoneLayers)
        set.Select(cad::kSelectAll, {{8, layer}});
    const std::vector<cad::Entity> items = set.items();
    // The items are copied out first, so the set can be deleted before they are read.
    set.Delete();
    // The lines of each layer, then its curves, as the boundary selections
    // of the passes take them.
    std::array<std::vector<std::pair<cad::Entity, DrawnAs>>, kZoneLayers.size()> lines;
    std::array<std::vector<std::pair<cad::Entity, DrawnAs>>, kZoneLayers.size()> curves;
    z.progress.begin();
    const auto n = static_cast<long long>(items.size());
    for (long long k = 0; k < n; ++k) {
        if (z.progress.step(k, n))
            return ZoneEnd::Cancelled;
        const cad::Entity& e = items[static_cast<std::size_t>(k)];
        const std::string type = e.EntityType();
        // LINE, ARC and both polyline types are the only types sorted. Everything else is left to
        // nameUnreadOnZoneLayers.
        const bool polyline = type == "LWPOLYLINE" || type == "POLYLINE";
        if (type != "LINE" && type != "ARC" && !polyline)
            continue;
        // Curves out of plan and meshes are named apart.
        if (type != "LINE" && cad::notAPlanCurve(e))
            continue;
        const std::string layer = cad::upper(e.Layer());
        const auto at = std::find_if(kZoneLayers.begin(), kZoneLayers.end(),
                                     [&](const char* l) { return layer == l; });
        // The slot is the layer's place in kZoneLayers, so the sources come layer by layer, lines
        // before curves.
        const auto slot = static_cast<std::size_t>(at - kZoneLayers.begin());
        if (type == "LINE")
            lines[slot].emplace_back(e, DrawnAs::Line);
        else
            curves[slot].emplace_back(e, polyline ? DrawnAs::PolylineSide : DrawnAs::Arc);
    }
    // Reading the curves is the longer part: Esc is read on the way.
    for (std::size_t l = 0; l < kZoneLayers.size(); ++l)
        for (const auto* group : {&lines[l], &curves[l]})
            for (const auto& [e, drawnAs] : *group) {
                if (z.progress.poll())
                    return ZoneEnd::Cancelled;
                // Only a polyline with no length is logged. A line or arc without length is
                // dropped silently.
                if (!addSource(out, e, e.Layer(), drawnAs) && drawnAs == DrawnAs::PolylineSide)
                    z.out.log(notZoneSide(polylineWhere(e)));
            }
    // `aside` has one flag per side and starts all false. It is sized only after every side has
    // been added.
    out.aside.assign(out.sides.size(), false);
    // This runs last, because it needs every side in place to find the touches.
    keepTouchingCurvesApart(out);
    return ZoneEnd::Done;
}

std::vector<model::DrawingMistake> nameUnreadOnZoneLayers(ZoneDrawing& z)
{
    // Mistakes are gathered in the order of kZoneLayers, each layer's list as logUnread returns
    // it.
    std::vector<model::DrawingMistake> found;
    for (const char* layer : kZoneLayers)
        for (model::DrawingMistake& k :
             cad::logUnread(cad::unreadEntities(z.doc, zoneLayerUse(layer)), z.out))
            found.push_back(std::move(k));
    return found;
}

} // namespace site
