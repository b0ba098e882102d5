#include "site/boundary_ends.h"

#include "cad/selection_sets.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/selection.h"
#include "site/zone_boundaries.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace site {

namespace {

constexpr double kSameLine = 0.1;  // ends of a duplicate, in x and in y
constexpr double kGapSearch = 5.0; // how far the log looks for the line an open end stops short of

bool near(const cad::Point& a, const cad::Point& b, double tolerance)
{
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

// The distance from p to the line from a to b, and the nearest point on it.
double distanceTo(const cad::Point& p, const cad::Point& a, const cad::Point& b, cad::Point& at)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    at = {a.x + t * dx, a.y + t * dy, 0.0};
    return std::hypot(at.x - p.x, at.y - p.y);
}

} // namespace

bool sameSide(const cad::Point& s, const cad::Point& e, const cad::Point& cs, const cad::Point& ce)
{
    return (near(s, cs, kSameLine) && near(e, ce, kSameLine))
           || (near(e, cs, kSameLine) && near(s, ce, kSameLine));
}

bool onBoundaryLayer(const std::string& layer)
{
    const std::vector<const char*> layers = boundaryLayers(1);
    return std::any_of(layers.begin(), layers.end(),
                       [&](const char* l) { return cad::sameName(l, layer); });
}

std::vector<cad::Entity> boundariesNear(ZoneDrawing& z, const cad::Point& at, double half)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SS4");
    set.Select(cad::kSelectCrossing, {at.x - half, at.y - half, 0.0},
               {at.x + half, at.y + half, 0.0}, {{0, "LINE"}});
    std::vector<cad::Entity> out = set.items();
    set.Delete();
    std::erase_if(out, [](const cad::Entity& e) { return !onBoundaryLayer(e.Layer()); });
    return out;
}

bool closeGap(ZoneDrawing& z, cad::Entity line, bool atStart)
{
    const cad::Point s = line.StartPoint();
    const cad::Point e = line.EndPoint();
    const cad::Point end = atStart ? s : e;
    std::optional<cad::Point> to;
    double best = 0.0;
    for (const cad::Entity& other : boundariesNear(z, end, kJoinEnds)) {
        const cad::Point os = other.StartPoint();
        const cad::Point oe = other.EndPoint();
        if (other == line || sameSide(s, e, os, oe))
            continue;
        for (const cad::Point& q : {os, oe}) {
            const double gap = std::hypot(q.x - end.x, q.y - end.y);
            if (near(q, end, kJoinEnds) && (!to || gap < best)) {
                to = q;
                best = gap;
            }
        }
    }
    if (!to)
        return false;
    if (atStart)
        line.setStartPoint(*to);
    else
        line.setEndPoint(*to);
    return true;
}

OpenEnd openEnd(ZoneDrawing& z, const CurveSides& curves, const cad::Entity& line,
                const cad::Point& end)
{
    OpenEnd out;
    out.end = end;
    const cad::Point s = line.StartPoint();
    const cad::Point e = line.EndPoint();
    double best = kGapSearch;
    for (const cad::Entity& other : boundariesNear(z, end, kGapSearch)) {
        const cad::Point os = other.StartPoint();
        const cad::Point oe = other.EndPoint();
        if (other == line || sameSide(s, e, os, oe))
            continue;
        cad::Point at;
        const double gap = distanceTo(end, os, oe, at);
        if (gap >= best)
            continue;
        best = gap;
        out.gap = gap;
        out.other = curves.kind(other);
        out.toEnd = (at.x == os.x && at.y == os.y) || (at.x == oe.x && at.y == oe.y);
        out.at = at;
    }
    return out;
}

} // namespace site
