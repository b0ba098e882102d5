// The main lines of "Set-lateral" along the colours, made at once. Each head
// line in ascending order walks down for as long as the colours do not rise,
// every line it reaches taking the line it comes from as its main upstream
// line (swapped with the further upstream item that holds it). Where a walk
// goes depends on the colours alone, and a line's items change only as the
// walks through it arrive, so each line's items are worked out from the
// order in which the walks arrive through each of its upstream lines: the
// heads above it, merged smaller into larger, each head moved a few times
// however deep the tree. A head is still a head at its turn unless an
// earlier walk made one of its further upstream lines its main one.
#pragma once

#include "network/lateral_scan.h"

#include <cstdint>
#include <vector>

namespace network {

// The walks of the head lines 1..n of `rows` (a head has no main upstream
// line) by the colours `colour` (indexed 0..n), as the walks one after the
// other leave the items of `rows`; every walk from a head must end at an
// outlet. Returns the heads that walk (those still heads at their turn), in
// ascending order.
std::vector<std::int32_t> walkColourChains(std::vector<AddrRow>& rows,
                                           const std::vector<std::int32_t>& colour, std::int32_t n);

} // namespace network
