// "Latname": the lateral names given in the drawing listed in the message
// log: the attribute "LATRALNAME" of every insert of the lateral-name block
// "Latblock" (the lateral naming places and reads them, network/
// lateral_naming.h), in drawing order, each with its place. A drawing
// without the block's definition gets it. Works on the drawn network's
// working set (network/drawn_net.h).
#pragma once

#include "network/drawn_net.h"
#include "network/outcome.h"

namespace capture {

// Logs "Latname"; defines "Latblock" when the drawing lacks it; selects its
// inserts into the set "LATNAME" made afresh; logs "<name> (Latblock at
// x,y)" for each (the attribute's tag compared trimmed and
// upper-cased; "-" for an insert without it), then "Latname... <count>"; the
// set is deleted. An insert in another plane than the drawing's is not
// listed: it is named at its place in plan (DrawnNet::setAsideUnreadInserts).
// Throws cad::Error when the drawing fails.
[[nodiscard]] network::Outcome listLateralNames(network::DrawnNet& net);

} // namespace capture
