#include "site/zone_regions.h"

#include "model/numtext.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/geometry/regions.h"
#include "platform/cad/geometry/spatial_index.h"
#include "site/area_block.h"
#include "site/label_place.h"
#include "site/zone_messages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace site {

namespace {

// The regions the pieces make, as the drawing host's regions are made: none
// when they close no loop.
std::optional<std::vector<cad::geom::Region>> regionsOf(const std::vector<Piece>& pieces,
                                                        const cad::geom::Stop& stop)
{
    std::vector<cad::geom::Segment> segments;
    segments.reserve(pieces.size());
    for (const Piece& p : pieces)
        segments.push_back({p.start, p.end});
    return cad::geom::makeRegions(segments, stop);
}

// The shape of a region from its boundary.
RegionShape shapeOfRegion(const cad::geom::Region& region, const cad::geom::Stop& stop)
{
    std::vector<Piece> pieces;
    for (const cad::geom::Segment& s : cad::geom::explode(region))
        pieces.push_back({s.a, s.b});
    return shapeOf(pieces, cad::geom::regionArea(region), stop);
}

// A region's size for the nesting: the area within its outermost loop, and
// its own area.
struct Size {
    double footprint = 0.0;
    double area = 0.0;
};

// Whether a is the larger region. One loop measured from two regions (the
// outline of a group and a zone of it cut by a joined island) differs only by
// rounding; then the region with the greater own area is the larger.
bool larger(const Size& a, const Size& b)
{
    const double tolerance = 1e-9 * std::max({1.0, a.footprint, b.footprint});
    if (std::fabs(a.footprint - b.footprint) > tolerance)
        return a.footprint > b.footprint;
    return a.area > b.area + tolerance;
}

// The sides of a closed polygon, each as its two ends in a fixed order.
using Side = std::array<double, 4>;
std::set<Side> sidesOf(const std::vector<cad::Point>& loop)
{
    std::set<Side> sides;
    for (std::size_t i = 0; i + 1 < loop.size(); ++i) {
        const cad::Point& a = loop[i];
        const cad::Point& b = loop[i + 1];
        if (a.x == b.x && a.y == b.y)
            continue;
        sides.insert(std::pair(a.x, a.y) < std::pair(b.x, b.y) ? Side{a.x, a.y, b.x, b.y}
                                                               : Side{b.x, b.y, a.x, a.y});
    }
    return sides;
}

// Whether a region of a group of lines reaches the group's outline: a side
// of its outermost loop is one of the outline's.
bool reaches(const std::vector<cad::Point>& loop, const std::set<Side>& outline)
{
    const std::set<Side> sides = sidesOf(loop);
    return std::any_of(sides.begin(), sides.end(),
                       [&](const Side& s) { return outline.count(s) > 0; });
}

// What lies within what, given the direct nesting (`around`: the region each
// lies directly inside): a region lies within a larger one that is no
// outline when a point of it lies in that one's outermost loop or in a bay
// of its sides, and within its group when it reaches no side of the group's
// outline; a region holds what lies in its bays.
void markWithin(const std::vector<RegionShape>& regions, const std::vector<Size>& sizes,
                const std::vector<cad::Point>& points, const cad::geom::SpatialIndex& index,
                const std::vector<std::optional<std::size_t>>& around, std::vector<Nesting>& out,
                const cad::geom::Stop& stop)
{
    const std::size_t n = regions.size();
    std::vector<std::vector<std::vector<cad::Point>>> bays(n);
    std::vector<Size> closed = sizes;
    cad::geom::StopAsk stopped(stop, 16);
    for (std::size_t i = 0; i < n; ++i) {
        if (out[i].filled)
            continue;
        if (stopped())
            return;
        bays[i] = baysOf(regions[i].polygon.vertices, stop);
        for (const auto& bay : bays[i])
            closed[i].footprint += loopArea(bay);
    }
    std::map<std::size_t, std::set<Side>> outlines;
    for (std::size_t q = 0; q < n; ++q) {
        if (out[q].filled)
            continue;
        if (stopped())
            return;
        const cad::Point& p = points[q];
        for (const auto r : index.query(cad::geom::Box{p.x, p.y, p.x, p.y})) {
            if (r == q || out[r].filled || !larger(closed[r], closed[q]))
                continue;
            if (inside(regions[r].polygon.vertices, p)) {
                out[q].inside = true;
                ++out[r].held;
                continue;
            }
            for (const auto& bay : bays[r])
                if (inside(bay, p)) {
                    out[q].inside = true;
                    out[r].holds = true;
                    ++out[r].held;
                    break;
                }
        }
        if (!around[q] || !out[*around[q]].filled || out[q].inside)
            continue;
        const auto [at, added] = outlines.try_emplace(*around[q]);
        if (added)
            at->second = sidesOf(regions[*around[q]].polygon.vertices);
        out[q].inside = !reaches(regions[q].polygon.vertices, at->second);
    }
}

// A region of the pass: a zone, or an outline (no zone steps) with what is
// left of it.
struct Face {
    Zone zone; // number, polygon, islands; a zone's label point and area
    bool outline = false;
};

// Gives the zone the point where its label and zone block go, or that names
// what is left of an outline (label_place.h), with the room round it: found
// once for the passes sharing the region (`known`); `stop` asked on the way
// (a run it stops keeps nothing of what it found).
void label(Zone& zone, std::optional<Room>& known, const cad::geom::Stop& stop = {})
{
    if (!known)
        known = labelPlace(zone.polygon.ref, zone.polygon.next, zone.polygon.prev,
                           zone.polygon.vertices, zone.islands, kBlockRoom, stop);
    zone.label = known->at;
    zone.room = known->clearance;
}

// The place found for region i of the pass, or none yet.
std::optional<Room>& knownLabel(RegionRun& run, int pass, std::size_t i)
{
    return run.labels[run.madeFor[static_cast<std::size_t>(pass - 1)]][i];
}

// The regions of the pass as zones and outlines, each with its number,
// polygon and islands; a zone with its label point and area. Esc is read on
// the way: `down` once it was down (the faces then incomplete).
std::vector<Face> facesOf(ZoneDrawing& z, int pass, const std::vector<RegionShape>& shapes,
                          const std::vector<Nesting>& nesting, RegionRun& run, bool& down)
{
    const cad::geom::Stop stop = escStop(z, down);
    std::vector<Face> faces(shapes.size());
    for (std::size_t i = 0; i < shapes.size() && !stop(); ++i) {
        Zone& zone = faces[i].zone;
        zone.pass = pass;
        zone.number = static_cast<std::int32_t>(i);
        zone.polygon = shapes[i].polygon;
        zone.islands = nesting[i].islands;
        // A sub-zone lying in an area zone is a zone: the area zone's total
        // holds its area.
        faces[i].outline =
            isOutline(z, nesting[i], zone, run.zoneLoops)
            && (pass != 1 || nesting[i].filled
                || !inZone(run.areaZoneShapes,
                           insidePoint(zone.polygon.vertices, zone.islands, stop)));
        if (faces[i].outline)
            continue;
        label(zone, knownLabel(run, pass, i), stop);
        zone.area = model::roundHalfEven(nesting[i].area);
    }
    return faces;
}

} // namespace

RegionShape shapeOf(const std::vector<Piece>& pieces, double area, const cad::geom::Stop& stop)
{
    RegionShape shape;
    shape.area = area;
    std::vector<ZonePolygon> loops;
    cad::geom::StopAsk stopped(stop, 1);
    for (std::vector<Piece>& loop : loopsOf(pieces)) {
        if (stopped())
            return shape;
        loops.push_back(chainPieces(std::move(loop)));
    }
    if (loops.empty())
        return shape;
    std::size_t outer = 0;
    for (std::size_t i = 1; i < loops.size(); ++i)
        if (loopArea(loops[i].vertices) > loopArea(loops[outer].vertices))
            outer = i;
    for (std::size_t i = 0; i < loops.size(); ++i)
        if (i != outer)
            shape.holes.push_back(loops[i].vertices);
    shape.polygon = std::move(loops[outer]);
    return shape;
}

std::vector<RegionShape> regionShapes(const std::vector<Piece>& boundaries,
                                      const cad::geom::Stop& stop)
{
    std::vector<RegionShape> out;
    cad::geom::StopAsk stopped(stop, 1);
    if (const auto regions = regionsOf(boundaries, stop))
        for (const cad::geom::Region& r : *regions) {
            if (stopped())
                break;
            out.push_back(shapeOfRegion(r, stop));
        }
    return out;
}

bool isOutline(ZoneDrawing& z, const Nesting& nesting, Zone& zone,
               const std::vector<LoopKey>& zoneLoops)
{
    if (nesting.filled)
        return true;
    if (!nesting.holds || nesting.inside)
        return false;
    const LoopKey key = loopKeyOf(zone.polygon);
    if (std::any_of(zoneLoops.begin(), zoneLoops.end(),
                    [&](const LoopKey& k) { return sameLoop(k, key); }))
        return false;
    z.acad.ZoomWindow(zone.polygon.high, zone.polygon.low);
    z.acad.ZoomScaled(0.9, 1);
    indexZone(zone);
    return !holdsDensityText(z, zone);
}

std::vector<Nesting> nestRegions(const std::vector<RegionShape>& regions,
                                 const cad::geom::Stop& stop)
{
    cad::geom::StopAsk stopped(stop, 16);
    const std::size_t n = regions.size();
    std::vector<Size> sizes(n);
    std::vector<cad::Point> points(n);
    cad::geom::SpatialIndex index;
    for (std::size_t i = 0; i < n; ++i) {
        if (stopped())
            return {};
        const RegionShape& r = regions[i];
        sizes[i].area = r.area;
        sizes[i].footprint = r.area;
        for (const auto& hole : r.holes)
            sizes[i].footprint += loopArea(hole);
        points[i] = insidePoint(r.polygon.vertices, r.holes, stop);
        index.insert(i, cad::geom::Box{r.polygon.low.x, r.polygon.low.y, r.polygon.high.x,
                                       r.polygon.high.y});
    }
    std::vector<Nesting> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i].area = regions[i].area;
        out[i].islands = regions[i].holes;
    }
    std::vector<std::optional<std::size_t>> around(n);
    std::vector<bool> holdsInner(n, false);
    for (std::size_t q = 0; q < n; ++q) {
        if (stopped())
            return {};
        const cad::Point& p = points[q];
        for (const auto r : index.query(cad::geom::Box{p.x, p.y, p.x, p.y}))
            if (larger(sizes[r], sizes[q])
                && insideLeft(regions[r].polygon.vertices, regions[r].holes, p)
                && (!around[q] || larger(sizes[*around[q]], sizes[r])))
                around[q] = r;
        if (!around[q])
            continue;
        holdsInner[*around[q]] = true;
        out[*around[q]].area -= regions[q].area;
        out[*around[q]].islands.push_back(regions[q].polygon.vertices);
    }
    for (std::size_t i = 0; i < n; ++i)
        out[i].filled = holdsInner[i] && out[i].area < 0.5;
    markWithin(regions, sizes, points, index, around, out, stop);
    for (Nesting& region : out)
        region.holds = region.holds || !region.islands.empty();
    return out;
}

ZoneEnd regionPhase(ZoneDrawing& z, int pass, const std::vector<RegionShape>& shapes,
                    const std::vector<Nesting>& nesting, RegionRun& run)
{
    z.acad.ZoomExtents();
    bool down = false;
    std::vector<Face> faces = facesOf(z, pass, shapes, nesting, run, down);
    if (down)
        return ZoneEnd::Cancelled;
    const auto zoneCount = static_cast<std::size_t>(
        std::count_if(faces.begin(), faces.end(), [](const Face& f) { return !f.outline; }));
    z.out.log(analizLog(pass, shapes.size(), zoneCount));
    z.progress.begin();
    z.out.status(analizStatus(pass));
    const auto n = static_cast<long long>(shapes.size());
    for (long long k = 0; k < n; ++k) {
        if (z.progress.step(k, n))
            return ZoneEnd::Cancelled;
        z.out.status(regionOf(static_cast<std::size_t>(k) + 1, shapes.size()));
        const auto i = static_cast<std::size_t>(k);
        Zone& zone = faces[i].zone;
        // Only the area pass gives the lines their values: there the lines
        // left in an outline keep theirs, and the run names them.
        if (faces[i].outline) {
            if (pass == 3 && !nesting[i].filled) {
                label(zone, knownLabel(run, pass, i));
                indexZone(zone);
                noteOutline(z, zone, nesting[i].held, run);
            }
            continue;
        }
        z.acad.ZoomWindow(zone.polygon.high, zone.polygon.low);
        z.acad.ZoomScaled(0.9, 1);
        if (pass != 1) {
            indexZone(zone);
            if (z.progress.poll())
                return ZoneEnd::Cancelled;
            zone.blocks = outsideIslands(blocksInside(z, *zone.index), zone);
        }
        if (zoneSteps(z, zone, run) != ZoneEnd::Done)
            return ZoneEnd::Cancelled;
    }
    return ZoneEnd::Done;
}

} // namespace site
