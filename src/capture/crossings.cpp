#include "capture/crossings.h"

#include "cad/selection_sets.h"
#include "capture/coincide.h"
#include "capture/line_data.h"
#include "capture/messages.h"
#include "platform/cad/document.h"
#include "platform/cad/geometry/intersect.h"

#include <array>
#include <string>
#include <vector>

namespace capture {

namespace {

// How a line met by the fence of a line from s to e lies to it.
enum class Meeting { Copy, Joins, Crosses };

Meeting meeting(const Ends& line, const Ends& other)
{
    const cad::Point& s = line.s;
    const cad::Point& e = line.e;
    if (sameEnds(line, other))
        return Meeting::Copy;
    if (coincide(other.s, s) || coincide(other.s, e) || coincide(other.e, s)
        || coincide(other.e, e))
        return Meeting::Joins;
    return Meeting::Crosses;
}

// The fence takes the lines of the sewer layer, then those of "EDIT" (the
// order of "ss4"): on a drawing fresh from the pen every line lies on "EDIT"
// by now, and a fence of the sewer layer alone would find no crossing.
void checkLine(Reader& r, const LineEnds& ends, const cad::Entity& line, std::int32_t k,
               const std::array<cad::Filter, 2>& filters)
{
    const Ends& own = ends.of(k);
    const cad::Point& s = own.s;
    const cad::Point& e = own.e;
    cad::SelectionSet met = cad::freshSet(r.doc, "TEST_SS3");
    for (const cad::Filter& filter : filters)
        met.SelectByPolygon(cad::kSelectFence, {s.x, s.y, s.z, e.x, e.y, e.z}, filter);
    bool copyFound = false;
    // Where the line lies, named once for all its crossings.
    std::string where;
    for (cad::Entity other : met.items()) {
        const Ends theirs = ends.of(other);
        switch (meeting(own, theirs)) {
        case Meeting::Copy:
            if (copyFound)
                other.setLayer("temp");
            copyFound = true;
            break;
        case Meeting::Joins: break;
        case Meeting::Crosses: {
            // Where the drawing's IntersectWith puts it, from the ends held.
            const std::vector<cad::Point> at =
                cad::geom::intersectWith({own.s, own.e}, {theirs.s, theirs.e});
            if (at.empty())
                break;
            if (where.empty())
                where = model::sewerLineWhere(line, k);
            r.out.marker(at.front(), kMarkCrossing, kCrossing, 0, where);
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
        checkLine(r, ends, line, k, filters);
    }
    return ReadEnd::Done;
}

} // namespace capture
