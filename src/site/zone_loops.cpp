#include "site/zone_loops.h"

#include "platform/cad/database.h"
#include "platform/cad/geometry/regions.h"
#include "site/boundary_cuts.h"
#include "site/zone_boundaries.h"
#include "site/zone_regions.h"
#include "site/zone_values.h"

#include <algorithm>
#include <cmath>

namespace site {

namespace {

// The lines of `boundaries` on the boundary layers of `pass`, flattened.
std::vector<Piece> passLines(const std::vector<cad::Entity>& boundaries, int pass)
{
    const std::vector<const char*> layers = boundaryLayers(pass);
    std::vector<Piece> out;
    for (const cad::Entity& line : boundaries) {
        const std::string layer = line.Layer();
        if (std::none_of(layers.begin(), layers.end(),
                         [&](const char* l) { return cad::sameName(l, layer); }))
            continue;
        const cad::Point s = line.StartPoint();
        const cad::Point e = line.EndPoint();
        out.push_back({{s.x, s.y, 0.0}, {e.x, e.y, 0.0}});
    }
    return out;
}

// The shapes of the regions the lines make.
std::vector<RegionShape> shapesOf(const std::vector<Piece>& lines)
{
    std::vector<cad::geom::Segment> segments;
    for (const Piece& p : regionPieces(lines, kJoinEnds).pieces)
        segments.push_back({p.start, p.end});
    const auto regions = cad::geom::makeRegions(segments);
    std::vector<RegionShape> out;
    if (!regions)
        return out;
    for (const cad::geom::Region& r : *regions) {
        std::vector<Piece> pieces;
        for (const cad::geom::Segment& s : cad::geom::explode(r))
            pieces.push_back({s.a, s.b});
        out.push_back(shapeOf(pieces, cad::geom::regionArea(r)));
    }
    return out;
}

} // namespace

LoopKey loopKeyOf(const ZonePolygon& polygon)
{
    return {polygon.low, polygon.high, loopArea(polygon.vertices)};
}

bool sameLoop(const LoopKey& a, const LoopKey& b)
{
    return a.low.x == b.low.x && a.low.y == b.low.y && a.high.x == b.high.x && a.high.y == b.high.y
           && std::fabs(a.area - b.area) <= 1e-9 * std::max(1.0, std::max(a.area, b.area));
}

std::vector<LoopKey> zoneLoopsOf(ZoneDrawing& z, const std::vector<cad::Entity>& boundaries)
{
    std::vector<LoopKey> out;
    for (int pass = 1; pass <= 3; ++pass) {
        const std::vector<RegionShape> shapes = shapesOf(passLines(boundaries, pass));
        const std::vector<Nesting> nesting = nestRegions(shapes);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            Zone zone;
            zone.polygon = shapes[i].polygon;
            zone.islands = nesting[i].islands;
            if (!isOutline(z, nesting[i], zone, {}))
                out.push_back(loopKeyOf(zone.polygon));
        }
    }
    return out;
}

} // namespace site
