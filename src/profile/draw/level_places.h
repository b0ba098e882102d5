// Where the numbers of the level scales of a strip stand, placed at the
// strip's end before its values and labels: each number where it stands clear
// of the texts drawn. The numbers of a scale after a break stand over the
// profile before the break, among its lines: they stand together, at their
// places or beside the break's station over the pipe after it, wherever most
// of them stand clear of the sloping lines; beside it no further than the
// next manhole and short of the place of the next scale where that lies
// ahead, never where another manhole's scale stands, so that every pipe reads
// its levels on the scale it is drawn against. Only where none of them would
// stand clear of the lines do they stand clear of the texts alone: a break
// without its scale has its profile read metres off, against the scale before
// it. A break's scale none of whose numbers stands is counted as left out
// (left_out.h).
#pragma once

#include "profile/draw/run.h"

#include <functional>
#include <span>

namespace profile {

// Places the waiting level numbers `numbers` (each scale's numbers
// together, in the order they came), drawing each that stands with `draw`
// at the x it stands at.
void placeLevels(Run& r, std::span<const WaitingText> numbers,
                 const std::function<void(const WaitingText&, double)>& draw);

} // namespace profile
