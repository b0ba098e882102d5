#include "network/walks.h"

#include "model/line_points.h"
#include "model/report.h"
#include "model/rows.h"
#include "network/messages.h"

#include <vector>

namespace network {

void LoopReport::operator()(std::int32_t line)
{
    if (m_found)
        return;
    m_found = true;
    const std::string text = walkLoopText(line);
    m_out.box(text, line);
    const cad::Point at = model::markerStart(m_t, line);
    m_out.marker(at, kMarkLoop, text, line,
                 m_lines == Lines::Table ? lineStartWhere(m_t, line)
                                         : model::lineAtWhere(line, "", "", at));
}

std::int32_t firstLineOnRing(const model::Tables& t, std::int32_t nL)
{
    enum : std::uint8_t { kNew, kOnWalk, kDone };
    std::vector<std::uint8_t> state(static_cast<std::size_t>(nL) + 1, kNew);
    std::vector<bool> onRing(static_cast<std::size_t>(nL) + 1, false);
    std::vector<std::int32_t> walk;
    for (std::int32_t s = 1; s <= nL; ++s) {
        walk.clear();
        std::int32_t k = s;
        while (k != 0 && state[static_cast<std::size_t>(k)] == kNew) {
            state[static_cast<std::size_t>(k)] = kOnWalk;
            walk.push_back(k);
            k = model::lineOrNone(t, model::row(t.Links, k).Down);
        }
        // Reaching a line of this same walk closes a ring: the lines from it
        // to the walk's end lie on the ring.
        if (k != 0 && state[static_cast<std::size_t>(k)] == kOnWalk) {
            for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
                onRing[static_cast<std::size_t>(*it)] = true;
                if (*it == k)
                    break;
            }
        }
        for (const std::int32_t w : walk)
            state[static_cast<std::size_t>(w)] = kDone;
    }
    for (std::int32_t i = 1; i <= nL; ++i)
        if (onRing[static_cast<std::size_t>(i)])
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
