#include "network/line_points.h"

#include "platform/cad/errors.h"

namespace network {

namespace {

const cad::Entity* entityOf(const model::State& st, std::int32_t line)
{
    const auto& ent = st.tables.Ent;
    if (line <= 0 || static_cast<std::size_t>(line) >= ent.size())
        return nullptr;
    const cad::Entity& e = ent[static_cast<std::size_t>(line)];
    return e.isNull() ? nullptr : &e;
}

const model::SewerLine& lineOf(const model::State& st, std::int32_t line)
{
    const auto& lines = st.tables.Lines;
    const auto k = static_cast<std::size_t>(line);
    return k < lines.size() ? lines[k] : lines[0];
}

} // namespace

cad::Point markerStart(const model::State& st, std::int32_t line)
{
    // A marker is a hint to the user; an entity that cannot be read (erased,
    // closed drawing) must not stop the operation that reports the fault.
    if (const cad::Entity* e = entityOf(st, line)) {
        try {
            return e->StartPoint();
        } catch (const cad::Error&) {
        }
    }
    const model::SewerLine& l = lineOf(st, line);
    return {l.X1, l.Y1, l.GrUp};
}

cad::Point markerEnd(const model::State& st, std::int32_t line)
{
    if (const cad::Entity* e = entityOf(st, line)) {
        try {
            return e->EndPoint();
        } catch (const cad::Error&) {
        }
    }
    const model::SewerLine& l = lineOf(st, line);
    return {l.X2, l.Y2, l.GrDown};
}

} // namespace network
