#include "site/zone_regions.h"

#include "model/numtext.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/geometry/spatial_index.h"
#include "site/area_block.h"
#include "site/zone_messages.h"

namespace site {

namespace {

// A region of the pass with its chained boundary.
struct PassRegion {
    cad::Entity region;
    ZonePolygon polygon;
    double area = 0.0;
};

ZonePolygon chained(const cad::Entity& region)
{
    std::vector<Piece> pieces;
    for (cad::Entity piece : region.Explode()) {
        piece.setLayer("TEMP");
        pieces.push_back({piece.StartPoint(), piece.EndPoint()});
    }
    return chainPieces(std::move(pieces));
}

// The regions of the pass with their polygons; empty when Esc stopped it.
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
        out.push_back({region, chained(region), region.Area()});
    }
    return out;
}

} // namespace

std::vector<bool> outerRegions(const std::vector<ZonePolygon>& polygons,
                               const std::vector<double>& areas)
{
    cad::geom::SpatialIndex index;
    for (std::size_t i = 0; i < polygons.size(); ++i)
        index.insert(i, cad::geom::Box{polygons[i].low.x, polygons[i].low.y, polygons[i].high.x,
                                       polygons[i].high.y});
    std::vector<bool> outer(polygons.size(), false);
    for (std::size_t q = 0; q < polygons.size(); ++q) {
        const cad::Point p = insidePoint(polygons[q].vertices);
        for (const auto r : index.query(cad::geom::Box{p.x, p.y, p.x, p.y}))
            if (r != q && areas[r] > areas[q] && inside(polygons[r].vertices, p))
                outer[r] = true;
    }
    return outer;
}

ZoneEnd regionPhase(ZoneDrawing& z, int pass, const std::vector<cad::Entity>& boundaries,
                    RegionRun& run)
{
    bool cancelled = false;
    const std::vector<PassRegion> regions = passRegions(z, pass, boundaries, cancelled);
    if (cancelled)
        return ZoneEnd::Cancelled;
    std::vector<ZonePolygon> polygons;
    std::vector<double> areas;
    for (const PassRegion& r : regions) {
        polygons.push_back(r.polygon);
        areas.push_back(r.area);
    }
    const std::vector<bool> outer = outerRegions(polygons, areas);
    z.progress.begin();
    z.out.status(analizStatus(pass));
    const auto n = static_cast<long long>(regions.size());
    for (long long k = 0; k < n; ++k) {
        if (z.progress.step(k, n))
            return ZoneEnd::Cancelled;
        z.out.status(regionOf(static_cast<std::size_t>(k) + 1, regions.size()));
        const auto i = static_cast<std::size_t>(k);
        if (outer[i])
            continue;
        Zone zone;
        zone.pass = pass;
        zone.number = static_cast<std::int32_t>(k);
        zone.polygon = regions[i].polygon;
        zone.label = labelPoint(zone.polygon.ref, zone.polygon.next, zone.polygon.prev);
        zone.area = model::roundHalfEven(regions[i].area);
        z.acad.ZoomWindow(zone.polygon.high, zone.polygon.low);
        z.acad.ZoomScaled(0.9, 1);
        if (pass != 1)
            zone.blocks = blocksInside(z, flatXyz(zone.polygon.vertices));
        if (zoneSteps(z, zone, run) != ZoneEnd::Done)
            return ZoneEnd::Cancelled;
    }
    return ZoneEnd::Done;
}

} // namespace site
