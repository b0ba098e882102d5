#include "model/line_points.h"

#include "model/rows.h"
#include "platform/cad/errors.h"

namespace model {

const cad::Entity* lineEntity(const Tables& t, std::int32_t line)
{
    if (line <= 0 || static_cast<std::size_t>(line) >= t.Ent.size())
        return nullptr;
    const cad::Entity& e = row(t.Ent, line);
    return e.isNull() ? nullptr : &e;
}

namespace {

// The line's record; the blank row 0 for a number outside Lines.
const SewerLine& lineOf(const Tables& t, std::int32_t line)
{
    const bool inTable = line > 0 && static_cast<std::size_t>(line) < t.Lines.size();
    return row(t.Lines, inTable ? line : 0);
}

} // namespace

cad::Point markerStart(const Tables& t, std::int32_t line)
{
    // A marker is a hint to the user; an entity that cannot be read (erased,
    // closed drawing) must not stop the operation that reports the fault.
    if (const cad::Entity* e = lineEntity(t, line)) {
        try {
            return e->StartPoint();
        } catch (const cad::Error&) {
        }
    }
    const SewerLine& l = lineOf(t, line);
    return {l.X1, l.Y1, l.GrUp};
}

cad::Point markerEnd(const Tables& t, std::int32_t line)
{
    if (const cad::Entity* e = lineEntity(t, line)) {
        try {
            return e->EndPoint();
        } catch (const cad::Error&) {
        }
    }
    const SewerLine& l = lineOf(t, line);
    return {l.X2, l.Y2, l.GrDown};
}

} // namespace model
