/*
 * Lists, in line order, each line the last pass left undesigned with a single reason, and reports
 * them to the sink.
 */
#include "design/undesigned.h"

#include "design/messages.h"
#include "model/no_number.h"
#include "model/rows.h"

#include <algorithm>

namespace design {

// A line gets the first reason that holds: Failed, then NotReached, then NoDiameter. failed is
// searched linearly, so duplicates in it are harmless, and a NaN diameter counts as none.
// Numbering runs from 1 to the first number isLine refuses.
std::vector<Undesigned> undesignedLines(const model::Tables& t,
                                        const std::vector<std::int32_t>& failed)
{
    using Why = Undesigned::Why;
    std::vector<Undesigned> found;
    for (std::int32_t i = 1; model::isLine(t, i); ++i) {
        if (std::find(failed.begin(), failed.end(), i) != failed.end())
            found.push_back({i, Why::Failed});
        else if (model::row(t.Links, i).Mark == 0.0F)
            found.push_back({i, Why::NotReached});
        else if (!(model::row(t.Lines, i).Dia > 0.0F))
            found.push_back({i, Why::NoDiameter});
    }
    return found;
}

// An empty list still shows a box with no numbers and logs a count of 0.
void reportUndesigned(const model::Tables& t, const std::vector<Undesigned>& lines,
                      model::Sink& out)
{
    std::vector<std::int32_t> numbers;
    for (const Undesigned& u : lines) {
        out.log(notDesignedText(model::linePlace(t, u.line), u.why)); // names the line
        numbers.push_back(u.line);
    }
    out.box(notDesignedBox(numbers));
    out.log(notDesignedCount(static_cast<std::int64_t>(lines.size())));
}

} // namespace design
