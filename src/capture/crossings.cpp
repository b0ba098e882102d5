#include "capture/crossings.h"

#include "cad/selection_sets.h"
#include "capture/coincide.h"
#include "capture/line_data.h"
#include "capture/messages.h"
#include "platform/cad/document.h"
#include "platform/cad/geometry/intersect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace capture {

namespace {

// How a line met by the fence of a line from s to e lies to it.
enum class Meeting { Copy, Overlaps, Joins, Crosses };

double planLength(const Ends& l) { return std::hypot(l.e.x - l.s.x, l.e.y - l.s.y); }

// Where two lines run along one another: the length of the stretch and its
// middle; none when they only cross or touch end to end.
struct Overlap {
    double length = 0.0;
    cad::Point middle;
};

// The stretch of `base` along which `other` lies, when both ends of `other`
// lie within kCoincide of the straight line through `base`.
std::optional<Overlap> alongBase(const Ends& base, const Ends& other)
{
    const double length = planLength(base);
    if (!(length > 0.0))
        return std::nullopt;
    const double ux = (base.e.x - base.s.x) / length;
    const double uy = (base.e.y - base.s.y) / length;
    const auto off = [&](const cad::Point& p) {
        return std::fabs((p.x - base.s.x) * uy - (p.y - base.s.y) * ux);
    };
    if (off(other.s) >= kCoincide || off(other.e) >= kCoincide)
        return std::nullopt;
    const auto station = [&](const cad::Point& p) {
        return (p.x - base.s.x) * ux + (p.y - base.s.y) * uy;
    };
    const double from = std::max(0.0, std::min(station(other.s), station(other.e)));
    const double to = std::min(length, std::max(station(other.s), station(other.e)));
    if (!(to - from > kCoincide))
        return std::nullopt;
    const double mid = (from + to) / 2.0;
    return Overlap{to - from, {base.s.x + ux * mid, base.s.y + uy * mid, 0.0}};
}

std::optional<Overlap> overlap(const Ends& line, const Ends& other)
{
    if (auto o = alongBase(line, other))
        return o;
    return alongBase(other, line);
}

Meeting meeting(const Ends& line, const Ends& other)
{
    const cad::Point& s = line.s;
    const cad::Point& e = line.e;
    if (sameEnds(line, other))
        return Meeting::Copy;
    if (overlap(line, other))
        return Meeting::Overlaps;
    if (coincide(other.s, s) || coincide(other.s, e) || coincide(other.e, s)
        || coincide(other.e, e))
        return Meeting::Joins;
    return Meeting::Crosses;
}

// A line lying over part of another, named once for the pair: from the
// shorter of the two (of two as long, from the later one), at the middle of
// the stretch they share.
void nameOverlap(Reader& r, const EditLines& edit, const cad::Entity& line, std::int32_t k,
                 const Ends& own, const cad::Entity& other, const Ends& theirs)
{
    const std::int32_t m = edit.numberOf(other);
    const double mine = planLength(own);
    const double longer = planLength(theirs);
    if (m != 0 && (mine > longer || (mine == longer && k < m)))
        return;
    const Overlap o = *overlap(own, theirs);
    r.out.marker(o.middle, kMarkCrossing, kCrossing, 0,
                 overlapWhere(model::sewerLineWhere(line, k), model::sewerLineName(other, m),
                              o.length, o.length / longer));
}

// The fence takes the lines of the sewer layer, then those of "EDIT" (the
// order of "ss4"): on a drawing fresh from the pen every line lies on "EDIT"
// by now, and a fence of the sewer layer alone would find no crossing.
void checkLine(Reader& r, const EditLines& edit, const LineEnds& ends, const cad::Entity& line,
               std::int32_t k, const std::array<cad::Filter, 2>& filters)
{
    const Ends& own = ends.of(k);
    const cad::Point& s = own.s;
    const cad::Point& e = own.e;
    cad::SelectionSet met = cad::freshSet(r.doc, "TEST_SS3");
    for (const cad::Filter& filter : filters)
        met.SelectByPolygon(cad::kSelectFence, {s.x, s.y, s.z, e.x, e.y, e.z}, filter);
    bool copyFound = false;
    for (cad::Entity other : met.items()) {
        const Ends theirs = ends.of(other);
        switch (meeting(own, theirs)) {
        case Meeting::Copy:
            if (copyFound)
                other.setLayer("temp");
            copyFound = true;
            break;
        case Meeting::Overlaps: nameOverlap(r, edit, line, k, own, other, theirs); break;
        case Meeting::Joins: break;
        case Meeting::Crosses: {
            // Where the drawing's IntersectWith puts it, from the ends held.
            const std::vector<cad::Point> at =
                cad::geom::intersectWith({own.s, own.e}, {theirs.s, theirs.e});
            if (at.empty())
                break;
            const cad::Point& p = at.front();
            const bool atAnEnd = coincide(p, own.s) || coincide(p, own.e) || coincide(p, theirs.s)
                                 || coincide(p, theirs.e);
            r.out.marker(p, kMarkCrossing, kCrossing, 0,
                         crossingWhere(model::sewerLineName(line, k),
                                       model::sewerLineName(other, edit.numberOf(other)), p,
                                       atAnEnd));
            break;
        }
        }
    }
    met.Delete();
}

} // namespace

ReadEnd checkCrossings(Reader& r, const EditLines& edit, const LineEnds& ends)
{
    const std::int32_t n = edit.count();
    r.progress.begin();
    r.out.log(kCheckIntersection);
    r.out.status(kCheckIntersection);
    const std::array<cad::Filter, 2> filters{cad::Filter{{0, "line"}, {8, upperText(edit.layer)}},
                                             cad::Filter{{0, "line"}, {8, "EDIT"}}};
    std::int32_t k = 0;
    for (const cad::Entity& line : edit.lines) {
        if (r.progress.step(++k, n)) {
            model::reportCancel(r.out, r.progress);
            return ReadEnd::Cancelled;
        }
        checkLine(r, edit, ends, line, k, filters);
    }
    return ReadEnd::Done;
}

} // namespace capture
