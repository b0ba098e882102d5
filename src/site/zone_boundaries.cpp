#include "site/zone_boundaries.h"

#include "cad/selection_sets.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "site/boundary_cuts.h"
#include "site/boundary_ends.h"
#include "site/zone_curves.h"
#include "site/zone_messages.h"
#include "site/zone_mistakes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace site {

namespace {

constexpr double kSameLine = 0.1;   // ends of a duplicate, in x and in y
constexpr double kJoin = kJoinEnds; // an end moved onto a boundary end, in x and in y
constexpr double kShortest = 0.1;   // a shorter line gets no marker 12

bool near(const cad::Point& a, const cad::Point& b, double tolerance)
{
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

std::vector<double> fence(const cad::Point& s, const cad::Point& e)
{
    return {s.x, s.y, s.z, e.x, e.y, e.z};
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

// Whether a line running along `line` or `other` cuts it at `at` though it
// does not touch the line examined (a zone's side 5 cm outside a frame's):
// cutAt with the boundary lines ending near `at` too.
bool cutNear(ZoneDrawing& z, const std::vector<Candidate>& fence, const cad::Entity& line,
             const cad::Entity& other, const cad::Point& at)
{
    std::vector<Candidate> more = fence;
    for (const cad::Entity& e : boundariesNear(z, at, kJoin))
        if (std::none_of(fence.begin(), fence.end(),
                         [&](const Candidate& c) { return c.line == e; }))
            more.push_back({e, {e.StartPoint(), e.EndPoint()}});
    return more.size() > fence.size() && cutAt(more, line, other, at);
}

// Which side of the line from a to b the point p lies: 1 left, -1 right,
// 0 on it (within kSameLine).
int sideOf(const cad::Point& a, const cad::Point& b, const cad::Point& p)
{
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length == 0)
        return 0;
    const double offset = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
    return offset > kSameLine ? 1 : offset < -kSameLine ? -1 : 0;
}

// Where two boundary lines meet at `at` off their ends, whether the zone
// boundary only touches one of them there: two or more lines of the fence
// end at `at`, on the middle of the other, all on one side of it (a zone's
// corner touching a frame's side from inside or outside). Each loop keeps
// its own boundary, so the regions come out as drawn.
bool touchesOnly(const std::vector<Candidate>& fence, const cad::Entity& line,
                 const cad::Entity& other, const cad::Point& at)
{
    const auto endsAt = [&](const Piece& p) {
        return near(p.start, at, kSameLine) || near(p.end, at, kSameLine);
    };
    Piece middle{};
    bool found = false;
    for (const Candidate& c : fence)
        if ((c.line == line || c.line == other) && !endsAt(c.ends)) {
            middle = c.ends;
            found = true;
        }
    if (!found)
        return false;
    int ending = 0;
    int left = 0;
    int right = 0;
    for (const Candidate& c : fence) {
        if (!endsAt(c.ends))
            continue;
        ++ending;
        const cad::Point& far = near(c.ends.start, at, kSameLine) ? c.ends.end : c.ends.start;
        const int side = sideOf(middle.start, middle.end, far);
        left += side > 0 ? 1 : 0;
        right += side < 0 ? 1 : 0;
    }
    return ending >= 2 && (left == ending || right == ending);
}

// One boundary line against the boundary lines its fences return; then its
// ends that none of them joined against the ends of the lines near them.
void examine(ZoneDrawing& z, const CurveSides& curves, const cad::Entity& line)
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
    const std::string where = curves.where(line, s, e);
    for (Candidate& candidate : fence) {
        cad::Entity& c = candidate.line;
        const cad::Point cs = candidate.ends.start;
        const cad::Point ce = candidate.ends.end;
        if (c == line || sameSide(s, e, cs, ce)) {
            setAsideDuplicate(c, j);
            continue;
        }
        if (join(c, s, e, cs, ce, j))
            continue;
        const std::vector<double> hit = line.IntersectWith(c, 0);
        if (hit.size() < 3)
            continue;
        const cad::Point at{hit[0], hit[1], hit[2]};
        if (cutAt(fence, line, c, at) || touchesOnly(fence, line, c, at)
            || cutNear(z, fence, line, c, at))
            continue;
        const Meeting meeting = near(s, at, kSameLine) || near(e, at, kSameLine) ? Meeting::LineEnds
                                : near(cs, at, kSameLine) || near(ce, at, kSameLine)
                                    ? Meeting::OtherEnds
                                    : Meeting::Crossing;
        markZone(z, kMarkCrossing, at, crossingWhere(where, curves.kind(c), at, meeting));
    }
    set.Delete();
    j.start = j.start || closeGap(z, line, true);
    j.end = j.end || closeGap(z, line, false);
    if ((j.start && j.end) || line.Length() <= kShortest)
        return;
    std::vector<OpenEnd> open;
    if (!j.start)
        open.push_back(openEnd(z, curves, line, s));
    if (!j.end)
        open.push_back(openEnd(z, curves, line, e));
    markZone(z, kMarkOpenEnd, open.front().end, openEndsWhere(where, open));
}

// Marker 10 at the first line-number text the boundary line runs through.
void textThrough(ZoneDrawing& z, const CurveSides& curves, const cad::Entity& line)
{
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SS3");
    const cad::Point s = line.StartPoint();
    const cad::Point e = line.EndPoint();
    set.SelectByPolygon(cad::kSelectFence, fence(s, e), {{0, "TEXT"}, {8, z.sewerLayer}});
    if (set.Count() > 0) {
        const cad::Entity text = set.Item(0);
        markZone(
            z, kMarkTextOnBoundary, text.InsertionPoint(),
            throughLineMiddle(curves.where(line, s, e), text.TextString(), text.InsertionPoint()));
    }
    set.Delete();
}

// A check over every boundary line with its log line, status and progress.
ZoneEnd check(ZoneDrawing& z, const CurveSides& curves, const std::vector<cad::Entity>& boundaries,
              const char* log, const char* status,
              void (*each)(ZoneDrawing&, const CurveSides&, const cad::Entity&))
{
    z.progress.begin();
    z.out.log(log);
    z.out.status(status);
    const auto n = static_cast<long long>(boundaries.size());
    for (long long k = 1; k <= n; ++k) {
        if (z.progress.step(k, n))
            return ZoneEnd::Cancelled;
        each(z, curves, boundaries[static_cast<std::size_t>(k - 1)]);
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

ZoneEnd checkTextsOnBoundaries(ZoneDrawing& z, const CurveSides& curves,
                               const std::vector<cad::Entity>& boundaries)
{
    return check(z, curves, boundaries, kCheckPopLog, kCheckPopStatus, textThrough);
}

ZoneEnd checkBoundaryEnds(ZoneDrawing& z, const CurveSides& curves,
                          const std::vector<cad::Entity>& boundaries)
{
    return check(z, curves, boundaries, kCheckDensity, kCheckDensity, examine);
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
    const RegionPieces split = regionPieces(flat, kJoin);
    for (std::size_t i = 0; i < split.pieces.size(); ++i) {
        const std::size_t k = split.owner[i];
        if (split.whole[k])
            out.lines.push_back(boundaries[k]);
        else
            out.lines.push_back(piece(z, split.pieces[i].start, split.pieces[i].end));
    }
    z.acad.ZoomExtents();
    return out;
}

} // namespace site
