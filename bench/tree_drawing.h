// A sewer tree of sewer_tree.h drawn as a user's drawing and written as DXF:
// its lines on layer "SEWER" in shuffled order in projected coordinates,
// each with its line data ("SEWER" and "MAA"), the z of each end its ground
// level (falling 3 m per km along the network toward the outlet at the far
// end of the trunk, with the town's gentle wave), and the project carriers
// of town_generator.h (diameter table and settings).
#pragma once

#include "line_data.h"
#include "sewer_tree.h"
#include "town_generator.h"

#include <cmath>
#include <filesystem>
#include <vector>

namespace bench {

// Writes the tree of `side` to `path`; returns the number of lines written.
inline int writeTreeDrawing(const std::filesystem::path& path, int side)
{
    const std::vector<Segment> segs = shuffled(herringbone(side));
    const TownOptions o;
    // The branches of one trunk manhole lie east of it, within one trunk
    // step; the outlet is the trunk's east end.
    const double trunkStep = (side + 1) * 30.0;
    const double outletX = side * trunkStep;
    const auto ground = [&](double x, double y) {
        const double trunkX = std::floor(x / trunkStep + 1e-9) * trunkStep;
        const double along = (outletX - trunkX) + y + (x - trunkX);
        return 100.0 + town::kFall * along + town::wave(x, y);
    };
    cad::Application host;
    cad::Document& doc = host.Documents().Add();
    cad::Block ms = doc.ModelSpace();
    doc.Layers().Add("SEWER");
    doc.Layers().Add("KULDO");
    town::carriers(ms, {o.x0 - 2000, o.y0 - 2000, 0});
    int written = 0;
    for (const Segment& s : segs) {
        cad::Entity e = ms.AddLine({o.x0 + s.x1, o.y0 + s.y1, ground(s.x1, s.y1)},
                                   {o.x0 + s.x2, o.y0 + s.y2, ground(s.x2, s.y2)});
        e.setLayer("SEWER");
        e.SetXData(sewerData(s.from, s.to, s.latral));
        e.SetXData(maaData(++written));
    }
    doc.SaveAs(path);
    return written;
}

} // namespace bench
