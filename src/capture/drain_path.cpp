/*
 * Decides whether water leaving one point reaches another by a depth-first walk over the sewer
 * layer's lines: each popped point is tested against the target, then the lines starting there are
 * found by a small crossing window and their end points are pushed.
 */
#include "capture/drain_path.h"

#include "cad/selection_sets.h"
#include "capture/coincide.h"
#include "platform/cad/document.h"

#include <unordered_set>
#include <vector>

namespace capture {

bool drainsTo(cad::Document& doc, const std::string& layer, const cad::Point& from,
              const cad::Point& to, const cad::Entity& skip)
{
    // Seeding the set with `skip` keeps that line out of the walk, and a line's end is pushed only
    // on its first insertion, so a loop of lines cannot be walked forever.
    std::unordered_set<std::uint32_t> followed{skip.id()};
    std::vector<cad::Point> points{from};
    while (!points.empty()) {
        const cad::Point p = points.back();
        points.pop_back();
        if (coincide(p, to))
            return true;
        cad::SelectionSet near = cad::freshSet(doc, "Edit2");
        near.Select(cad::kSelectCrossing, {p.x - kCoincide, p.y - kCoincide, 0},
                    {p.x + kCoincide, p.y + kCoincide, 0}, {{0, "LINE"}, {8, layer}});
        for (const cad::Entity& line : near.items())
            if (coincide(line.StartPoint(), p) && followed.insert(line.id()).second)
                points.push_back(line.EndPoint());
        near.Delete();
    }
    return false;
}

} // namespace capture
