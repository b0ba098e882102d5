#include "network/rows.h"

#include <algorithm>

namespace network {

std::int32_t linesInUse(model::Tables& t)
{
    const auto rows = static_cast<std::int32_t>(t.Lines.size()) - 1;
    const std::int32_t nL = std::clamp(t.nL, 0, std::max(rows, 0));
    const auto need = static_cast<std::size_t>(nL) + 1;
    if (t.Links.size() < need)
        t.Links.resize(need);
    if (t.Calc.size() < need)
        t.Calc.resize(need);
    return nL;
}

} // namespace network
