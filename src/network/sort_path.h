// The paths of a network that came from a workbook, renumbered after its
// design: the main line at every junction is the one of the larger diameter,
// the paths are named by their place in the tree (the outlet paths 01, 02
// ..., a path joining another that path's name and a two-digit number) and
// coloured by their branching level, lines without a lateral name take their
// path's name, the path table is ordered by name and the line records are
// put in path order and linked again (connect.h, name mode). Every per-line
// table moves with its line, so that each still shows that line's values.
#pragma once

#include "network/net.h"
#include "network/outcome.h"

namespace network {

// Links the lines (connect), chooses the main upstream lines by diameter
// (a negative diameter counting as 0; equal diameters keep the linking's
// choice), builds the paths from the head lines in number order, names them
// level by level up to level 6 ("00" beyond; Color = the level of every line
// named), gives the names to lines whose Latral is blank, orders Path rows
// 1..nPath descending by the name of their head line (name_order.h), and
// puts the line records in the order of the rows from the last row up, each
// path from its head down; then links them again.
// What moves with a line: its Lines, Calc and Ent records and Links Mark;
// Links PathNo is the row its path ends in; Path columns 1 and 2 and the
// drawing order (Links Order) name the lines by their new numbers; Path
// columns 3 and 4 are the first drawing position and the sheet of the row's
// last line (0 when the sheets did not place it); the sheets keep their
// positions. Result: how the first linking ended when it did not complete
// (nothing reordered), Error after a walk in a loop, else how the second
// linking ended.
[[nodiscard]] Outcome sortpath(Net& net);

} // namespace network
