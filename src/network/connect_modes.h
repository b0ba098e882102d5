// The two modes of the linking (connect.h) and what they share.
#pragma once

#include "network/net.h"
#include "network/outcome.h"

#include <cstdint>

namespace network::detail {

// Records `line` as another line ending where the owner of `link` ends: in
// Join2, else in Join3; false when both are taken (a fourth line).
inline bool addJoin(model::LineLink& link, std::int32_t line)
{
    if (link.Join2 == 0)
        link.Join2 = line;
    else if (link.Join3 == 0)
        link.Join3 = line;
    else
        return false;
    return true;
}

[[nodiscard]] Outcome connectByPoints(Net& net, std::int32_t nL);
[[nodiscard]] Outcome connectByNames(Net& net, std::int32_t nL);

} // namespace network::detail
