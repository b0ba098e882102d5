#include "site/zone_regions.h"

#include "model/numtext.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/geometry/spatial_index.h"
#include "site/area_block.h"
#include "site/zone_messages.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace site {

namespace {

// A region of the pass with its chained boundary.
struct PassRegion {
    cad::Entity region;
    RegionShape shape;
};

// The region's boundary chained loop by loop: the loop enclosing the most is
// the zone polygon, the others are the holes its boundary cuts out.
RegionShape shapeOf(const cad::Entity& region)
{
    std::vector<Piece> pieces;
    for (cad::Entity piece : region.Explode()) {
        piece.setLayer("TEMP");
        pieces.push_back({piece.StartPoint(), piece.EndPoint()});
    }
    RegionShape shape;
    shape.area = region.Area();
    std::vector<ZonePolygon> loops;
    for (std::vector<Piece>& loop : loopsOf(pieces))
        loops.push_back(chainPieces(std::move(loop)));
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

// The regions of the pass with their shapes; empty when Esc stopped it.
std::vector<PassRegion> passRegions(ZoneDrawing& z, int pass,
                                    const std::vector<cad::Entity>& boundaries, bool& cancelled)
{
    z.acad.ZoomExtents();
    const std::vector<cad::Entity> regions = z.space.AddRegion(boundaries);
    z.out.log(analizLog(pass, regions.size()));
    std::vector<PassRegion> out;
    const auto n = static_cast<long long>(regions.size());
    for (long long k = 0; k < n; ++k) {
        cad::Entity region = regions[static_cast<std::size_t>(k)];
        region.setLayer(pass == 3 ? "A-REGION" : "T-REGION");
        if (z.progress.step(k, n)) {
            cancelled = true;
            return {};
        }
        out.push_back({region, shapeOf(region)});
    }
    return out;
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

} // namespace

std::vector<Nesting> nestRegions(const std::vector<RegionShape>& regions)
{
    const std::size_t n = regions.size();
    std::vector<Size> sizes(n);
    cad::geom::SpatialIndex index;
    for (std::size_t i = 0; i < n; ++i) {
        const RegionShape& r = regions[i];
        sizes[i].area = r.area;
        sizes[i].footprint = r.area;
        for (const auto& hole : r.holes)
            sizes[i].footprint += loopArea(hole);
        index.insert(i, cad::geom::Box{r.polygon.low.x, r.polygon.low.y, r.polygon.high.x,
                                       r.polygon.high.y});
    }
    std::vector<Nesting> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i].area = regions[i].area;
        out[i].islands = regions[i].holes;
    }
    std::vector<bool> holdsInner(n, false);
    for (std::size_t q = 0; q < n; ++q) {
        const cad::Point p = insidePoint(regions[q].polygon.vertices, regions[q].holes);
        std::optional<std::size_t> around;
        for (const auto r : index.query(cad::geom::Box{p.x, p.y, p.x, p.y}))
            if (larger(sizes[r], sizes[q])
                && insideLeft(regions[r].polygon.vertices, regions[r].holes, p)
                && (!around || larger(sizes[*around], sizes[r])))
                around = r;
        if (!around)
            continue;
        holdsInner[*around] = true;
        out[q].inside = true;
        out[*around].area -= regions[q].area;
        out[*around].islands.push_back(regions[q].polygon.vertices);
    }
    for (std::size_t i = 0; i < n; ++i)
        out[i].filled = holdsInner[i] && out[i].area < 0.5;
    return out;
}

ZoneEnd regionPhase(ZoneDrawing& z, int pass, const std::vector<cad::Entity>& boundaries,
                    RegionRun& run)
{
    bool cancelled = false;
    const std::vector<PassRegion> regions = passRegions(z, pass, boundaries, cancelled);
    if (cancelled)
        return ZoneEnd::Cancelled;
    std::vector<RegionShape> shapes;
    for (const PassRegion& r : regions)
        shapes.push_back(r.shape);
    const std::vector<Nesting> nesting = nestRegions(shapes);
    z.progress.begin();
    z.out.status(analizStatus(pass));
    const auto n = static_cast<long long>(regions.size());
    for (long long k = 0; k < n; ++k) {
        if (z.progress.step(k, n))
            return ZoneEnd::Cancelled;
        z.out.status(regionOf(static_cast<std::size_t>(k) + 1, regions.size()));
        const auto i = static_cast<std::size_t>(k);
        if (nesting[i].filled)
            continue;
        Zone zone;
        zone.pass = pass;
        zone.number = static_cast<std::int32_t>(k);
        zone.polygon = shapes[i].polygon;
        zone.islands = nesting[i].islands;
        z.acad.ZoomWindow(zone.polygon.high, zone.polygon.low);
        z.acad.ZoomScaled(0.9, 1);
        if (!zone.islands.empty() && !nesting[i].inside && !holdsDensityText(z, zone))
            continue;
        zone.label = labelPoint(zone.polygon.ref, zone.polygon.next, zone.polygon.prev);
        // The zone block goes where it counts for this zone alone.
        if (!insideLeft(zone.polygon.vertices, zone.islands, zone.label))
            zone.label = insidePoint(zone.polygon.vertices, zone.islands);
        zone.area = model::roundHalfEven(nesting[i].area);
        if (pass != 1)
            zone.blocks = outsideIslands(blocksInside(z, flatXyz(zone.polygon.vertices)), zone);
        if (zoneSteps(z, zone, run) != ZoneEnd::Done)
            return ZoneEnd::Cancelled;
    }
    return ZoneEnd::Done;
}

} // namespace site
