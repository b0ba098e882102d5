/*
 * Turns the boundary list of each pass into zones. Each distinct list is made into region shapes
 * and nested once, and a list equal to an earlier pass's takes that pass's shapes and nestings and
 * records it in madeFor. Zones that isOutline rejects with no loops leave their loop keys. The
 * third pass's zones are then checked against all those keys, and the ones kept become the area
 * zones that inZone tests points against.
 */
#include "site/zone_loops.h"

#include "site/zone_regions.h"
#include "site/zone_values.h"

#include <algorithm>
#include <cmath>

namespace site {

LoopKey loopKeyOf(const ZonePolygon& polygon)
{
    // A loop is keyed by its bounding corners and its area.
    return {polygon.low, polygon.high, loopArea(polygon.vertices)};
}

bool sameLoop(const LoopKey& a, const LoopKey& b)
{
    // Corners must match exactly, while areas may differ by 1e-9 of the larger, or by 1e-9 when
    // both are below 1: 2000 and 2000.000001 differ by 1e-6, within 2e-6, so they match.
    return a.low.x == b.low.x && a.low.y == b.low.y && a.high.x == b.high.x && a.high.y == b.high.y
           && std::fabs(a.area - b.area) <= 1e-9 * std::max(1.0, std::max(a.area, b.area));
}

namespace {

bool samePieces(const std::vector<Piece>& a, const std::vector<Piece>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Piece& p, const Piece& q) {
        // Lists match only with equal length and equal pieces in the same order.
        return p.start == q.start && p.end == q.end;
    });
}

} // namespace

ZoneEnd zonesOfPasses(ZoneDrawing& z, const PassLists& lists, PassZones& out)
{
    bool down = false;
    const cad::geom::Stop stop = escStop(z, down);
    std::array<std::vector<Zone>, 3> regions;
    std::array<std::vector<Nesting>, 3>& nestings = out.nestings;
    for (std::size_t pass = 0; pass < lists.size(); ++pass) {
        // Only earlier passes are searched, and the first equal one is used.
        const auto same =
            std::find_if(lists.begin(), lists.begin() + static_cast<std::ptrdiff_t>(pass),
                         [&](const std::vector<Piece>& l) { return samePieces(l, lists[pass]); });
        if (same == lists.begin() + static_cast<std::ptrdiff_t>(pass)) {
            out.shapes[pass] = regionShapes(lists[pass], stop);
            // When Esc came during regionShapes, nesting is skipped and the run is cancelled.
            if (!down)
                nestings[pass] = nestRegions(out.shapes[pass], stop);
            if (down)
                return ZoneEnd::Cancelled;
        } else {
            out.madeFor[pass] = static_cast<std::size_t>(same - lists.begin());
            out.shapes[pass] = out.shapes[out.madeFor[pass]];
            nestings[pass] = nestings[out.madeFor[pass]];
        }
        const std::vector<RegionShape>& shapes = out.shapes[pass];
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            // Esc is read once per shape.
            if (stop())
                return ZoneEnd::Cancelled;
            Zone zone;
            zone.polygon = shapes[i].polygon;
            zone.islands = nestings[pass][i].islands;
            if (!isOutline(z, nestings[pass][i], zone, {}))
                out.loops.push_back(loopKeyOf(zone.polygon));
            regions[pass].push_back(std::move(zone));
        }
    }
    // Only the third pass's zones can become area zones.
    for (std::size_t i = 0; i < regions[2].size(); ++i) {
        if (stop())
            return ZoneEnd::Cancelled;
        Zone& zone = regions[2][i];
        if (!isOutline(z, nestings[2][i], zone, out.loops))
            out.areaZones.push_back({zone.polygon.vertices, zone.islands});
    }
    return ZoneEnd::Done;
}

bool inZone(const std::vector<ZoneArea>& zones, const cad::Point& at)
{
    return std::any_of(zones.begin(), zones.end(),
                       [&](const ZoneArea& a) { return insideLeft(a.outer, a.islands, at); });
}

} // namespace site
