// The network check before a design run: the diameter table, the design
// criteria (density curves included) and the topology (loops, rings and
// defined diameters beyond the table) are checked, the network is linked
// (connect.h), and then the areas, populations and added flows are
// accumulated down the tree (accumulate.h), with the path table built on the
// way (makepath.h). Looks the defined diameters up in the diameter table
// (model::finddia). Everything it has to say goes to net.out, in order.
#pragma once

#include "network/net.h"
#include "network/outcome.h"

#include <cstdint>

namespace network {

// With status below 1 the full check: Calc is made anew for lines 0..nL
// (all zero), every line's InvUp is cleared unless the calculation is
// Simulate, the status and the log read "Check data", the checks run, the
// network is linked, and status becomes 1 when all passed. With status 1 or
// more only the accumulation runs. Result: Completed; Error after a failed
// check (box; the diameter table and the criteria are logged too), a failed
// linking or a loop met by the accumulation; Cancelled after Esc (during the
// linking too). Every result but Completed ends with the status "Error".
[[nodiscard]] Outcome checknet(Net& net, std::int32_t& status);

} // namespace network
