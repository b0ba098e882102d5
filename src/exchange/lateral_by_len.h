// Lateral names and colours of an imported network, from its shape alone:
// the network is cut into paths that follow, at every junction, the upstream
// line with the largest diameter; outlets are numbered, every branch is named
// after the path it joins and coloured by how far its path lies from an
// outlet. Linking goes through network::connect; walks are bounded (walks.h).
#pragma once

#include "network/net.h"
#include "network/outcome.h"

namespace exchange {

// Links lines 1..nL with connect, then gives every line its lateral name
// (Latral: "01", "02" ... for the outlet paths, the joined path's name & a
// two-digit branch count for a branch, "00" for a line no naming walk
// reaches) and, for every line a walk reaches, the level of its path (1..6,
// or 7 and 8 for the last line of a deep branch) as Color. Path is rebuilt
// with one row per head line (first and last line), ordered by the name of
// the first line; the lines are linked again at the end. A ring of
// downstream links is reported (walks.h) before anything is named and ends
// the routine with Error; a fault of connect ends it with connect's result.
[[nodiscard]] network::Outcome setlatralbylen(network::Net& net);

} // namespace exchange
