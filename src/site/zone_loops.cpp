#include "site/zone_loops.h"

#include "site/zone_regions.h"
#include "site/zone_values.h"

#include <algorithm>
#include <cmath>

namespace site {

LoopKey loopKeyOf(const ZonePolygon& polygon)
{
    return {polygon.low, polygon.high, loopArea(polygon.vertices)};
}

bool sameLoop(const LoopKey& a, const LoopKey& b)
{
    return a.low.x == b.low.x && a.low.y == b.low.y && a.high.x == b.high.x && a.high.y == b.high.y
           && std::fabs(a.area - b.area) <= 1e-9 * std::max(1.0, std::max(a.area, b.area));
}

PassZones zonesOfPasses(ZoneDrawing& z, const PassLists& lists)
{
    PassZones out;
    std::array<std::vector<Zone>, 3> regions;
    std::array<std::vector<Nesting>, 3> nestings;
    for (std::size_t pass = 0; pass < lists.size(); ++pass) {
        const std::vector<RegionShape> shapes = regionShapes(lists[pass]);
        nestings[pass] = nestRegions(shapes);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            Zone zone;
            zone.polygon = shapes[i].polygon;
            zone.islands = nestings[pass][i].islands;
            if (!isOutline(z, nestings[pass][i], zone, {}))
                out.loops.push_back(loopKeyOf(zone.polygon));
            regions[pass].push_back(std::move(zone));
        }
    }
    for (std::size_t i = 0; i < regions[2].size(); ++i) {
        const Zone& zone = regions[2][i];
        if (!isOutline(z, nestings[2][i], zone, out.loops))
            out.areaZones.push_back({zone.polygon.vertices, zone.islands});
    }
    return out;
}

bool inZone(const std::vector<ZoneArea>& zones, const cad::Point& at)
{
    return std::any_of(zones.begin(), zones.end(),
                       [&](const ZoneArea& a) { return insideLeft(a.outer, a.islands, at); });
}

} // namespace site
