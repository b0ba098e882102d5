// The reduced network of the main lines on layer "SEWER-Main": "C" gives
// the lines of 400 mm or more the main colour 7; "Main" copies every line of
// colour 7 to "SEWER-Main" with its package, its network address and its
// line data, into which it folds the load of the non-main branches entering
// its upstream node (branch_loads.h). Both work on the line table as "Get
// Data" and the design left it (Lines, Links, Calc, Ent) and on the drawn
// network's working set (network/drawn_net.h).
#pragma once

#include "model/settings.h"
#include "network/drawn_net.h"
#include "network/outcome.h"

namespace capture {

inline constexpr const char* kMainLayer = "SEWER-Main";
inline constexpr std::int32_t kMainColour = 7;

// "C": zooms to the extents, makes layer "SEWER-Main", logs how to use it;
// every line 1..nL whose Dia is 400 or more gets colour 7 on Ent(i) (a line
// whose entity is gone is logged and passed over); then "Main color Changed
// to 7 ". Throws cad::Error when the drawing fails.
[[nodiscard]] network::Outcome markMainLines(network::DrawnNet& net);

// "Main": zooms, makes the layer and logs as "C"; then for every line
// 1..nL of colour 7 a new line with its end points on "SEWER-Main" in its
// colour, carrying its "PACKAGE" (when it has one), its "SEWER" with the
// branches folded in (when Links(i).Up is a line: the main upstream line x1
// and the lines Join2 and Join3 of x1, each unless coloured 7) and its
// "maa", all under their codes. A line without "SEWER" (items 1 to 7) or
// "maa", or whose entity is gone, is logged and not copied; a density fold
// left out is logged naming the line. Throws cad::Error when the drawing
// fails.
[[nodiscard]] network::Outcome copyMainLines(network::DrawnNet& net,
                                             const model::Settings& settings);

} // namespace capture
