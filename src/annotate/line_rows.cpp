/*
 * Maps entity ids to table rows once, so rowOf finds a LINE's row with one hash lookup instead of
 * a scan of Ent.
 */
#include "annotate/line_rows.h"

#include "model/rows.h"

#include <algorithm>

namespace annotate {

LineRows::LineRows(const model::Tables& t, const cad::Document& doc)
{
    // Ent is 1-based, so for example nL 10 with Ent size 6 gives rows 1..5.
    const std::int32_t n =
        std::min<std::int32_t>(t.nL, static_cast<std::int32_t>(t.Ent.size()) - 1);
    m_rows.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (std::int32_t i = 1; i <= n; ++i) {
        const cad::Entity& e = t.Ent[static_cast<std::size_t>(i)];
        // Entities of another document are kept out even where their ids coincide.
        if (model::isLine(t, i) && !e.isNull() && &e.Document() == &doc)
            m_rows.emplace(e.id(), i);
    }
}

std::int32_t LineRows::rowOf(const cad::Entity& line) const
{
    const auto it = m_rows.find(line.id());
    return it == m_rows.end() ? 0 : it->second;
}

} // namespace annotate
