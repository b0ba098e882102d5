#include "site/zone_curves.h"

#include "cad/selection_sets.h"
#include "cad/unread_entities.h"
#include "model/report.h"
#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "platform/cad/selection.h"
#include "site/density_text.h"
#include "site/zone_messages.h"
#include "site/zone_polygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace site {

namespace {

constexpr const char* kZoneLayers[] = {"AREA", "DENSITY", "AREA-DENSITY"};

// Whether a curve lies in the drawing's plane, drawn from either side.
bool inPlan(const cad::Point& normal)
{
    return std::fabs(normal.x) < 1e-9 && std::fabs(normal.y) < 1e-9 && normal.z != 0;
}

// A point of a curve's plane in the drawing: a curve drawn from below (its
// plane facing down, as a mirrored one is) has its x the other way round.
cad::Point inDrawing(const cad::Point& p, const cad::Point& normal)
{
    return {normal.z < 0 ? -p.x : p.x, p.y, 0.0};
}

double distance(const cad::Point& a, const cad::Point& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Where a curve of a zone layer lies, for the log: "circle on AREA at
// 100.00,200.00" (a circle's centre, an arc's start, a polyline's first
// vertex); a kind whose points the drawing keeps unread by its handle:
// "spline on AREA (handle 2F)".
std::string curveWhere(const cad::Entity& e, const std::string& kind, const std::string& layer,
                       const cad::Point* at)
{
    const std::string what = kind + " on " + layer;
    if (at != nullptr)
        return what + " at " + model::pointWhere(*at);
    return what + " (handle " + e.Handle() + ")";
}

// The chords of one curve, with what they leave of it.
struct Chords {
    std::vector<Piece> sides;
    int arcs = 0;          // spans that are arcs
    double offCurve = 0.0; // how far the chords run off the arcs at most
};

Chords polylineChords(const cad::Entity& pl, const cad::Point& normal)
{
    Chords out;
    std::vector<cad::Point> v = polylineVertices(pl);
    for (cad::Point& p : v)
        p = inDrawing(p, normal);
    const std::size_t spans = pl.Closed() ? v.size() : v.size() - 1;
    for (std::size_t i = 0; i < spans && v.size() > 1; ++i) {
        const cad::Point& a = v[i];
        const cad::Point& b = v[(i + 1) % v.size()];
        out.sides.push_back({a, b});
        if (const double bulge = pl.GetBulge(static_cast<std::int32_t>(i)); bulge != 0) {
            ++out.arcs;
            out.offCurve = std::max(out.offCurve, std::fabs(bulge) * distance(a, b) / 2);
        }
    }
    return out;
}

Chords arcChord(const cad::Entity& arc, const cad::Point& normal)
{
    const cad::Point c = arc.Center();
    const double r = arc.Radius();
    const double from = arc.StartAngle();
    double sweep = std::fmod(arc.EndAngle() - from, 2 * std::numbers::pi);
    if (sweep <= 0)
        sweep += 2 * std::numbers::pi;
    const auto at = [&](double angle) {
        return inDrawing({c.x + r * std::cos(angle), c.y + r * std::sin(angle), 0.0}, normal);
    };
    Chords out;
    out.sides.push_back({at(from), at(from + sweep)});
    out.arcs = 1;
    out.offCurve = r * (1 - std::cos(sweep / 2));
    return out;
}

// Whether a curve of a zone layer lies in another plane than the drawing's.
bool outOfPlan(const cad::Entity& e) { return !inPlan(e.Normal()); }

// Whether a text on DENSITY gives no density nor population.
bool noDensityText(const cad::Entity& e) { return !densityKey(densityText(e.TextString())); }

// What "Region" reads from a zone layer.
cad::LayerUse zoneLayerUse(const std::string& layer)
{
    const bool density = cad::upper(layer) == "DENSITY";
    cad::LayerUse use{layer, {"LINE", "LWPOLYLINE", "POLYLINE", "ARC"}, kZoneSidesRead};
    if (density) {
        use.types.emplace_back("TEXT");
        use.as = kZoneSidesOrTextsRead;
    }
    for (const char* curve : {"CIRCLE", "ELLIPSE", "SPLINE"})
        use.advice.emplace_back(curve, kZoneCurveAdvice);
    use.advice.emplace_back("TEXT", kZoneTextAdvice);
    use.unusable.push_back(
        {{"LWPOLYLINE", "POLYLINE", "ARC"}, outOfPlan, kZoneSidesRead, kOutOfPlanAdvice});
    if (density)
        use.unusable.push_back({{"TEXT"}, noDensityText, kDensityTextsRead, kNotDensityAdvice});
    return use;
}

} // namespace

CurveSides::~CurveSides()
{
    for (cad::Entity& line : m_lines) {
        try {
            if (!line.erased())
                line.Erase();
        } catch (const cad::Error&) {
            // The drawing is closed: the lines went with it.
        }
    }
}

std::vector<model::DrawingMistake> nameUnreadOnZoneLayers(ZoneDrawing& z)
{
    std::vector<model::DrawingMistake> found;
    for (const char* layer : kZoneLayers)
        for (model::DrawingMistake& k :
             cad::logUnread(cad::unreadEntities(z.doc, zoneLayerUse(layer)), z.out))
            found.push_back(std::move(k));
    return found;
}

void CurveSides::read(ZoneDrawing& z)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SSET2");
    for (const char* layer : kZoneLayers)
        set.Select(cad::kSelectAll, {{8, layer}});
    for (const cad::Entity& e : set.items()) {
        const std::string type = e.EntityType();
        const std::string layer = e.Layer();
        const bool polyline = type == "LWPOLYLINE" || type == "POLYLINE";
        // What else the layers hold, and curves out of plan, are named apart.
        if ((!polyline && type != "ARC") || outOfPlan(e))
            continue;
        const std::string kind = polyline ? "polyline" : "arc";
        const cad::Point normal = e.Normal();
        const Chords chords = polyline ? polylineChords(e, normal) : arcChord(e, normal);
        const cad::Point* first = chords.sides.empty() ? nullptr : &chords.sides.front().start;
        const std::string where = curveWhere(e, kind, layer, first);
        const std::string drawnAs = polyline ? "side of a polyline" : "arc";
        int made = 0;
        for (const Piece& side : chords.sides) {
            if (distance(side.start, side.end) <= kOnSide)
                continue;
            cad::Entity line = z.space.AddLine(side.start, side.end);
            line.setLayer(layer);
            m_lines.push_back(line);
            m_drawnAs.emplace(line.id(), drawnAs);
            ++made;
        }
        if (made == 0)
            z.out.log(notZoneSide(where));
        else if (chords.offCurve > kOnSide)
            z.out.log(readAsChords(where, chords.arcs, chords.offCurve));
    }
    set.Delete();
}

std::string CurveSides::drawnAs(const cad::Entity& line) const
{
    const auto it = m_drawnAs.find(line.id());
    return it == m_drawnAs.end() ? "line" : it->second;
}

std::string CurveSides::where(const cad::Entity& line, const cad::Point& s,
                              const cad::Point& e) const
{
    return boundaryWhere(drawnAs(line), line.Layer(), s, e);
}

std::string CurveSides::kind(const cad::Entity& line) const
{
    return boundaryKind(drawnAs(line), line.Layer());
}

} // namespace site
