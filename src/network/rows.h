// Table rows as the network operations use them: the number of lines in use
// and link values read as line numbers. Every link that names no line of
// 1..nL reads as 0 ("none"), so that a stale or damaged link cannot send a
// walk outside the tables.
#pragma once

#include "model/tables.h"

#include <cstdint>

namespace network {

// nL limited to the rows of Lines; Links and Calc grown to rows 0..nL at least
// (new rows empty).
std::int32_t linesInUse(model::Tables& t);

// A link value as a line number: the value when it names a line 1..nL, else 0.
inline std::int32_t lineOrNone(std::int32_t link, std::int32_t nL)
{
    return link > 0 && link <= nL ? link : 0;
}

} // namespace network
