// The path table. A path (lateral) starts at a head line, a line without a
// main upstream line or one whose main upstream line carries the flag "F",
// and runs downstream for as long as the lateral name stays the same.
// makepath numbers the paths in the order of their head lines, gives every
// line its path number and its chainage (the length from its upstream end to
// the downstream end of its path's last line). The path criteria reuse its
// walk and its chainage pass.
#pragma once

#include "network/net.h"
#include "network/outcome.h"
#include "network/walks.h"

#include <cstdint>

namespace network {

// Rebuilds Path (rows 0..nPath + 2, every cell empty before the build),
// nPath, Links PathNo of every line on a path, Calc Chainage of every line
// (0 for a line on no path walk), and stores each line's Status in upper
// case. nPath counts the head lines (own "F" or no upstream line) plus the
// lines whose main upstream line lies in another package; rows left without
// a path stay empty. A walk along the main upstream links re-points them at
// the lines walked. Reports nothing but a loop (walks.h): a walk in a loop,
// or a ring of downstream links that no walk reached (its lines would be in
// no path). Result: Completed, or Error after a loop.
[[nodiscard]] Outcome makepath(Net& net);

// The walk of path p from line `from` downstream: every line walked gets
// path number p; a line whose downstream line bears its lateral name becomes
// that line's main upstream line; the walk ends at the last line of the name
// (an outlet line included), which becomes Path(p, 2). A walk of more than
// nL steps stops there and goes to `loop`.
void walkPath(model::Tables& t, std::int32_t p, std::int32_t from, std::int32_t nL,
              LoopReport& loop);

// The lateral name a line defined by "Edit" carries until the laterals are
// named.
inline constexpr const char* kUnnamedLateral = "0";

// The lines 1..nL without a lateral name: blank, or kUnnamedLateral. A path
// runs on for as long as the name stays the same, so lines without names run
// into one another's paths, and the sheets drawn of those paths leave lines
// out.
std::int32_t linesWithoutLateralName(const model::Tables& t);

// Chainage and path numbers of rows 1..nPath: each non-empty row is walked
// from its last line up the main upstream links to its first line; every line
// walked gets the row's number and its chainage, its own length plus the
// chainage of its downstream line. A walk of more than nL steps stops there
// and goes to `loop`.
void pathChainage(model::Tables& t, std::int32_t nL, LoopReport& loop);

} // namespace network
