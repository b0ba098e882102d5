#include "platform/cad/geometry/bulge.h"

#include <cmath>

namespace cad::geom {

std::optional<BulgeArc> bulgeArc(const Point& a, const Point& b, double bulge)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double d = std::hypot(dx, dy);
    if (bulge == 0.0 || d == 0.0)
        return std::nullopt;
    // The centre lies off the chord's middle by (1 - bulge^2) / (4 bulge) of
    // the chord, to the left for a positive bulge.
    const double off = d * 0.5 * (1.0 - bulge * bulge) / (2.0 * bulge);
    const Point centre{(a.x + b.x) * 0.5 + (-dy / d) * off, (a.y + b.y) * 0.5 + (dx / d) * off,
                       a.z};
    return BulgeArc{centre, d * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge)),
                    std::atan2(a.y - centre.y, a.x - centre.x), 4.0 * std::atan(bulge)};
}

} // namespace cad::geom
