#include "site/zone_boundaries.h"

#include "cad/selection_sets.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "site/zone_messages.h"

#include <cmath>

namespace site {

namespace {

constexpr double kSameLine = 0.1; // ends of a duplicate, in x and in y
constexpr double kJoin = 0.5;     // an end moved onto a boundary end, in x and in y
constexpr double kShortest = 0.1; // a shorter line gets no marker 12

bool near(const cad::Point& a, const cad::Point& b, double tolerance)
{
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

std::vector<double> fence(const cad::Point& s, const cad::Point& e)
{
    return {s.x, s.y, s.z, e.x, e.y, e.z};
}

bool coincide(const cad::Point& s, const cad::Point& e, const cad::Point& cs, const cad::Point& ce)
{
    return (near(s, cs, kSameLine) && near(e, ce, kSameLine))
           || (near(e, cs, kSameLine) && near(s, ce, kSameLine));
}

// What examining one boundary line found so far.
struct Joins {
    bool start = false;
    bool end = false;
    bool duplicateSeen = false;
};

// Moves an end of `c` that lies near S or E onto it; false when none does.
bool join(cad::Entity& c, const cad::Point& s, const cad::Point& e, const cad::Point& cs,
          const cad::Point& ce, Joins& j)
{
    if (near(s, cs, kJoin)) {
        c.setStartPoint(s);
        j.start = true;
    } else if (near(s, ce, kJoin)) {
        c.setEndPoint(s);
        j.start = true;
    } else if (near(e, cs, kJoin)) {
        c.setStartPoint(e);
        j.end = true;
    } else if (near(e, ce, kJoin)) {
        c.setEndPoint(e);
        j.end = true;
    } else {
        return false;
    }
    return true;
}

// One boundary line against the boundary lines its fence returns.
void examine(ZoneDrawing& z, const cad::Entity& line)
{
    const cad::Point s = line.StartPoint();
    const cad::Point e = line.EndPoint();
    z.acad.ZoomWindow(s, e);
    z.acad.ZoomScaled(0.5, 1);
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SS3");
    for (const char* layer : {"AREA-DENSITY", "area", "Density"})
        set.SelectByPolygon(cad::kSelectFence, fence(s, e), {{0, "line"}, {8, layer}});
    Joins j;
    for (cad::Entity c : set.items()) {
        const cad::Point cs = c.StartPoint();
        const cad::Point ce = c.EndPoint();
        if (c == line || coincide(s, e, cs, ce)) {
            if (j.duplicateSeen)
                c.setLayer("temp");
            j.duplicateSeen = true;
            continue;
        }
        if (join(c, s, e, cs, ce, j))
            continue;
        const std::vector<double> at = line.IntersectWith(c, 0);
        if (at.size() >= 3)
            z.out.marker({at[0], at[1], at[2]}, kMarkCrossing.number, kMarkCrossing.text);
    }
    if (!(j.start && j.end) && line.Length() > kShortest)
        z.out.marker(s, kMarkOpenEnd.number, kMarkOpenEnd.text);
    set.Delete();
}

// Marker 10 at the first line-number text the boundary line runs through.
void textThrough(ZoneDrawing& z, const cad::Entity& line)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SS3");
    set.SelectByPolygon(cad::kSelectFence, fence(line.StartPoint(), line.EndPoint()),
                        {{0, "TEXT"}, {8, z.sewerLayer}});
    if (set.Count() > 0)
        z.out.marker(set.Item(0).InsertionPoint(), kMarkTextOnBoundary.number,
                     kMarkTextOnBoundary.text);
    set.Delete();
}

// A check over every boundary line with its log line, status and progress.
ZoneEnd check(ZoneDrawing& z, const std::vector<cad::Entity>& boundaries, const char* log,
              const char* status, void (*each)(ZoneDrawing&, const cad::Entity&))
{
    z.progress.begin();
    z.out.log(log);
    z.out.status(status);
    const auto n = static_cast<long long>(boundaries.size());
    for (long long k = 1; k <= n; ++k) {
        if (z.progress.step(k, n))
            return ZoneEnd::Cancelled;
        each(z, boundaries[static_cast<std::size_t>(k - 1)]);
    }
    return ZoneEnd::Done;
}

} // namespace

ZoneEnd checkTextsOnBoundaries(ZoneDrawing& z, const std::vector<cad::Entity>& boundaries)
{
    return check(z, boundaries, kCheckPopLog, kCheckPopStatus, textThrough);
}

ZoneEnd checkBoundaryEnds(ZoneDrawing& z, const std::vector<cad::Entity>& boundaries)
{
    return check(z, boundaries, kCheckDensity, kCheckDensity, examine);
}

BoundaryList boundaryList(ZoneDrawing& z, const std::vector<cad::Entity>& boundaries)
{
    BoundaryList out;
    z.acad.ZoomExtents();
    const auto n = static_cast<long long>(boundaries.size());
    for (long long k = 0; k < n; ++k) {
        if (z.progress.step(k, n)) {
            out.end = ZoneEnd::Cancelled;
            return out;
        }
        cad::Entity line = boundaries[static_cast<std::size_t>(k)];
        cad::Point s = line.StartPoint();
        cad::Point e = line.EndPoint();
        s.z = 0;
        e.z = 0;
        line.setStartPoint(s);
        line.setEndPoint(e);
        out.lines.push_back(line);
    }
    z.acad.ZoomExtents();
    return out;
}

} // namespace site
