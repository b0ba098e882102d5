// Ground levels of the network nodes interpolated from the spot elevations on
// layer "ELEVATION" ("Elv-set"): every node without a level (a sewer line's
// start point or an outlet block "endblock" at z 0) gets one by the quadrant
// rule of level_interpolation.h, and every node gets a new level text on
// layer "GELV" for "Gelv" to read back. Reads the texts through
// level_texts.h; reports through the sink of levels.h.
#pragma once

#include "site/levels.h"

#include <cstdint>

namespace cad {
class SelectionSet;
}

namespace site {

struct SpotCounts {
    std::int32_t total = 0;   // nodes
    std::int32_t noLevel = 0; // nodes found at level 0
    std::int32_t found = 0;   // nodes given a level
};

struct SpotRun {
    LevelsEnd end = LevelsEnd::Done;
    SpotCounts counts;
};

// Levels the nodes of `nodes` (the sewer lines, then the "endblock"
// inserts, in set order; a line's node is its start point, an insert's its
// insertion point) from the spot elevations whose insertion points lie in
// the square of half-size `half` (drawing units) around each node.
//
// Logs the help text, takes the level texts on "GELV" (set "temp", left in
// the drawing) and the spot elevations. Level pass (status "Set GELV
// [Esc=Cancel]"): a node at z 0 is counted as without level and levelled:
// Near and Mean levels go into a line's start point; a Single level too, and
// a level text with the level as it is (height 0.4, layer "GELV") is added at
// the node at once. An outlet keeps the level found for its text. Text pass
// (status "SEt Glv Text"): every node gets a level text with its level to
// two decimals, at the node with the level as z, height 0.4, layer "GELV",
// colour by layer. Only then are the level texts taken at the start erased
// (status "Clear GELV Layer [Esc=Cancel]"). Then the bar is cleared, the
// status emptied, the counts shown in a box ("Total =", "Gelv0 =", "Find
// Gelv ="), the set `nodes` deleted and "Elv set..." logged.
//
// Esc in the level pass or the erasing: Cancelled; the levels and texts
// written so far stay, and the old level texts not yet erased. Throws
// cad::Error when the drawing fails.
[[nodiscard]] SpotRun ElvSet(Levels& w, cad::SelectionSet& nodes, double half);

} // namespace site
