#include "capture/crossings.h"

#include "cad/selection_sets.h"
#include "capture/coincide.h"
#include "capture/line_data.h"
#include "capture/messages.h"
#include "platform/cad/document.h"

namespace capture {

namespace {

// How a line met by the fence of `line` (from s to e) lies to it.
enum class Meeting { Copy, Joins, Crosses };

Meeting meeting(const cad::Point& s, const cad::Point& e, const cad::Entity& other)
{
    const cad::Point os = other.StartPoint();
    const cad::Point oe = other.EndPoint();
    if ((coincide(os, s) && coincide(oe, e)) || (coincide(os, e) && coincide(oe, s)))
        return Meeting::Copy;
    if (coincide(os, s) || coincide(os, e) || coincide(oe, s) || coincide(oe, e))
        return Meeting::Joins;
    return Meeting::Crosses;
}

void checkLine(Reader& r, const cad::Entity& line, std::int32_t position, const cad::Filter& filter)
{
    const cad::Point s = line.StartPoint();
    const cad::Point e = line.EndPoint();
    cad::SelectionSet met = cad::freshSet(r.doc, "TEST_SS3");
    met.SelectByPolygon(cad::kSelectFence, {s.x, s.y, s.z, e.x, e.y, e.z}, filter);
    bool copyFound = false;
    for (cad::Entity other : met.items()) {
        switch (meeting(s, e, other)) {
        case Meeting::Copy:
            if (copyFound)
                other.setLayer("temp");
            copyFound = true;
            break;
        case Meeting::Joins: break;
        case Meeting::Crosses: {
            const std::vector<double> at = line.IntersectWith(other, 0);
            if (at.size() >= 3)
                r.out.marker({at[0], at[1], at[2]}, kMarkCrossing, kCrossing, 0,
                             model::sewerLineWhere(line, position));
            break;
        }
        }
    }
    met.Delete();
}

} // namespace

ReadEnd checkCrossings(Reader& r, const EditLines& edit)
{
    const std::int32_t n = edit.count();
    r.progress.begin();
    r.out.log(kCheckIntersection);
    r.out.status(kCheckIntersection);
    const cad::Filter filter{{0, "line"}, {8, upperText(edit.layer)}};
    std::int32_t k = 0;
    for (const cad::Entity& line : edit.lines) {
        if (r.progress.step(++k, n)) {
            model::reportCancel(r.out, r.progress);
            return ReadEnd::Cancelled;
        }
        checkLine(r, line, k, filter);
    }
    return ReadEnd::Done;
}

} // namespace capture
