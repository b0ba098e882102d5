/*
 * Links the loop reporter and the ring and drain searches of walks.h to the Links table. In each
 * search, the line after k is the one that row k's Down link names, or 0. The reporter turns the
 * first ring that an operation's walks meet into a message box and a marker.
 */
#include "network/walks.h"

#include "model/line_points.h"
#include "model/report.h"
#include "model/rows.h"
#include "network/messages.h"

#include <vector>

namespace network {

void LoopReport::operator()(std::int32_t line)
{
    // Only the first call reports. Later calls return at once, so one ring gives one box and one
    // marker, and found() stays true.
    if (m_found)
        return;
    m_found = true;
    const std::string text = walkLoopText(line);
    m_out.box(text, line);
    // Table mode names the marker's place after the start of the line in Lines. Drawn mode names
    // it by line number and point alone, with empty names.
    const cad::Point at = model::markerStart(m_t, line);
    m_out.marker(at, kMarkLoop, text, line,
                 m_lines == Lines::Table ? lineStartWhere(m_t, line)
                                         : model::lineAtWhere(line, "", "", at));
}

std::int32_t firstLineOnRing(const model::Tables& t, std::int32_t nL)
{
    const std::vector<WalkEnd> end = walkEnds(
        nL, [&t](std::int32_t k) { return model::lineOrNone(t, model::row(t.Links, k).Down); });
    for (std::int32_t i = 1; i <= nL; ++i)
        if (end[static_cast<std::size_t>(i)] == WalkEnd::OnRing)
            return i;
    return 0;
}

DrainOrder drainOrder(const model::Tables& t, std::int32_t nL, const std::vector<char>& starts)
{
    return drainOrderBy(nL, starts, [&t](std::int32_t k) {
        return model::lineOrNone(t, model::row(t.Links, k).Down);
    });
}

} // namespace network
