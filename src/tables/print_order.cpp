/*
 * Builds the listing order. Heads of laterals are collected and sorted by lateral name. Each head
 * is walked downstream while the next line names the current one as its main upstream line. Lines
 * that no walk reached are appended and logged.
 */
#include "tables/print_order.h"

#include "model/rows.h"
#include "tables/messages.h"

#include <algorithm>

namespace tables {

std::vector<std::int32_t> printOrder(model::Tables& t, model::Sink& out, model::Progress& progress)
{
    const std::int32_t n = model::linesInUse(t);
    std::vector<std::int32_t> heads;
    for (std::int32_t i = 1; i <= n; ++i) {
        // A line is a head when its Up link resolves to no line.
        if (model::lineOrNone(t, model::row(t.Links, i).Up) != 0)
            continue;
        heads.push_back(i);
        progress.show(i, n);
    }
    // stable_sort keeps heads with equal names in line-number order.
    std::stable_sort(heads.begin(), heads.end(), [&t](std::int32_t a, std::int32_t b) {
        return model::row(t.Lines, a).Latral.str() < model::row(t.Lines, b).Latral.str();
    });

    std::vector<std::int32_t> order;
    order.reserve(static_cast<std::size_t>(n));
    std::vector<bool> listed(static_cast<std::size_t>(n) + 1, false);
    for (const std::int32_t head : heads) {
        std::int32_t cur = head;
        // The listed check stops a walk at a line an earlier lateral already placed, and it ends
        // any cycle.
        while (cur != 0 && !listed[static_cast<std::size_t>(cur)]) {
            order.push_back(cur);
            listed[static_cast<std::size_t>(cur)] = true;
            const std::int32_t down = model::lineOrNone(t, model::row(t.Links, cur).Down);
            // Only a downstream line whose main upstream line is cur continues this lateral; a
            // branch that joins there ends the walk.
            cur = down != 0 && model::row(t.Links, down).Up == cur ? down : 0;
        }
    }
    const std::size_t walked = order.size();
    for (std::int32_t i = 1; i <= n; ++i)
        if (!listed[static_cast<std::size_t>(i)])
            order.push_back(i);
    if (order.size() > walked)
        out.log(unreachedText(static_cast<std::int32_t>(order.size() - walked), order[walked]));
    return order;
}

} // namespace tables
