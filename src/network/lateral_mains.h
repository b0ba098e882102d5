// The main upstream line at each node of the naming's work table
// (lateral_scan.h): along the line colours ("Set-lateral") or along the
// longest upstream run ("By Len"). Each line is visited a bounded number of
// times however deep the network: the longest runs are summed down the tree
// in drain order, the colours spread down from each head only as far as
// they lower a line's, and the walks of the main chains are made at once
// (colour_walks.h). A head whose walk runs into a ring is walked as far as
// the walks' bound and the ring reported (walks.h).
#pragma once

#include "network/lateral_scan.h"

namespace network {

// "Set-lateral": the colour of each head line spread down its downstream
// walk to every line of a larger colour, then the main upstream line at each
// node set along each head's walk for as long as the colours do not rise
// ("Set Data"). Esc: "Cancel", Cancelled; a walk in a loop: Error.
[[nodiscard]] Outcome mainByColour(Laterals& w);

// "By Len": "Set Latral By Length", "Set max len"; the main upstream line at
// each node becomes the first or second further upstream line whose longest
// upstream run (line lengths in drawing units, rounded) is longer than the
// main one's. A walk in a loop: Error.
[[nodiscard]] Outcome mainByLength(Laterals& w);

} // namespace network
