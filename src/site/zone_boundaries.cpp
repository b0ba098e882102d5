#include "site/zone_boundaries.h"

#include "cad/selection_sets.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "site/boundary_cuts.h"
#include "site/zone_messages.h"

#include <algorithm>
#include <cmath>
#include <string>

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
    std::vector<std::string> duplicateLayers; // of the lines coinciding with it, kept so far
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

// Whether a boundary on `kept` bounds the zones of every pass that one on
// `layer` bounds.
bool serves(const std::string& kept, const std::string& layer)
{
    for (int pass = 1; pass <= 3; ++pass) {
        const std::vector<const char*> layers = boundaryLayers(pass);
        const auto on = [&](const std::string& name) {
            return std::any_of(layers.begin(), layers.end(),
                               [&](const char* l) { return cad::sameName(l, name); });
        };
        if (on(layer) && !on(kept))
            return false;
    }
    return true;
}

// A line coinciding with the examined one is set aside ("temp", erased at the
// end of the pass) once a line kept before it bounds the zones of every pass
// it bounds; a line on a layer of its own passes stays, or those passes
// would lose a side.
void setAsideDuplicate(cad::Entity& c, Joins& j)
{
    const std::string layer = c.Layer();
    if (std::any_of(j.duplicateLayers.begin(), j.duplicateLayers.end(),
                    [&](const std::string& kept) { return serves(kept, layer); }))
        c.setLayer("temp");
    else
        j.duplicateLayers.push_back(layer);
}

// A candidate of the fence with its ends as the fence found it.
struct Candidate {
    cad::Entity line;
    Piece ends;
};

// Whether `at` is a point where a line running along `line` or along
// `other` cuts it: the regions are made as if it had been drawn in pieces
// there, so two lines meeting there are joined, not crossing.
bool cutAt(const std::vector<Candidate>& fence, const cad::Entity& line, const cad::Entity& other,
           const cad::Point& at)
{
    std::vector<Piece> pieces;
    for (const Candidate& c : fence)
        pieces.push_back(c.ends);
    const std::vector<std::vector<cad::Point>> cuts = cutsAlong(pieces, kJoin);
    for (std::size_t i = 0; i < fence.size(); ++i) {
        if (!(fence[i].line == line) && !(fence[i].line == other))
            continue;
        for (const cad::Point& cut : cuts[i])
            if (near(cut, at, kSameLine))
                return true;
    }
    return false;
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
    std::vector<Candidate> fence;
    for (const cad::Entity& c : set.items())
        fence.push_back({c, {c.StartPoint(), c.EndPoint()}});
    Joins j;
    for (Candidate& candidate : fence) {
        cad::Entity& c = candidate.line;
        const cad::Point cs = candidate.ends.start;
        const cad::Point ce = candidate.ends.end;
        if (c == line || coincide(s, e, cs, ce)) {
            setAsideDuplicate(c, j);
            continue;
        }
        if (join(c, s, e, cs, ce, j))
            continue;
        const std::vector<double> at = line.IntersectWith(c, 0);
        if (at.size() >= 3 && !cutAt(fence, line, c, {at[0], at[1], at[2]}))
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

// A piece of a boundary line cut where another runs along it, on "TEMP"
// (erased at the end of the pass).
cad::Entity piece(ZoneDrawing& z, const cad::Point& from, const cad::Point& to)
{
    cad::Entity line = z.space.AddLine(from, to);
    line.setLayer("TEMP");
    return line;
}

} // namespace

std::vector<const char*> boundaryLayers(int pass)
{
    if (pass == 1)
        return {"AREA", "DENSITY", "AREA-DENSITY"};
    if (pass == 2)
        return {"DENSITY", "AREA-DENSITY"};
    return {"AREA", "AREA-DENSITY"};
}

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
    std::vector<Piece> flat;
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
        flat.push_back({s, e});
    }
    const std::vector<std::vector<cad::Point>> cuts = cutsAlong(flat, kJoin);
    for (std::size_t k = 0; k < boundaries.size(); ++k) {
        if (cuts[k].empty()) {
            out.lines.push_back(boundaries[k]);
            continue;
        }
        cad::Point from = flat[k].start;
        for (const cad::Point& to : cuts[k]) {
            out.lines.push_back(piece(z, from, to));
            from = to;
        }
        out.lines.push_back(piece(z, from, flat[k].end));
    }
    z.acad.ZoomExtents();
    return out;
}

} // namespace site
