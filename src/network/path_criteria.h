// Path criteria of the profile editor: how the network is cut into paths and
// in which order the paths are numbered, and so how the profiles follow each
// other on the sheets. Each builder rewrites the first and last lines of the
// paths, the path numbers and the chainage (makepath.h) and cuts new sheets
// (setsheet.h). The editor redraws afterwards. Each reports a walk in a loop
// (walks.h) and a path it could not place on the sheets (setsheet.h), and
// ends with Error after either; otherwise Completed.
#pragma once

#include "model/tables.h"
#include "network/net.h"
#include "network/outcome.h"

#include <array>

namespace network {

// The editor's criterion list, in order.
inline constexpr std::array<const char*, 6> kPathCriteria{"LatName", "Depth", "Dia",
                                                          "Length",  "Color", "Package"};

// "Depth": at every junction the entering line with the lowest downstream
// invert becomes the main upstream line; the paths are rebuilt and numbered
// by the downstream invert of their last lines, lowest first (equal inverts:
// the lower row first; rows at 9,000,000 or more are not placed).
[[nodiscard]] Outcome makepathinv(Net& net, const SheetOptions& sheets);

// "Dia": the same by diameter, largest first; paths whose last line has no
// diameter come last.
[[nodiscard]] Outcome PathByDia(Net& net, const SheetOptions& sheets);

// "Color": the same by the lateral level (item 7 of the "MAA" data of each
// line's drawing entity), lowest first, equal levels the higher row first.
// Does nothing for a network from a workbook (Mode::Names): Completed. Throws
// cad::Error (type mismatch) when a line's entity carries no level; nothing
// has changed then.
[[nodiscard]] Outcome PathByLatral(Net& net, const SheetOptions& sheets);

// "LatName" and "Sheet By Lat": the paths rebuilt, sorted by the trimmed
// lateral name of their first lines (stable, ascending by character code,
// empty names last) and walked again in that order.
[[nodiscard]] Outcome makepathname(Net& net, const SheetOptions& sheets);

// "Length": the longest run from a head downstream to the outlet becomes path
// 1; each further path is the longest remaining run from a head down to the
// network already taken (equal lengths: the later row first). The status
// ends as 22 blanks.
[[nodiscard]] Outcome PathByLen(Net& net, const SheetOptions& sheets);

// Runs the builder of criterion `position` 0..4 of kPathCriteria ("Package",
// 5, is the editor's own: a redraw when line 1 carries package data);
// Completed for any other position.
[[nodiscard]] Outcome runPathCriterion(Net& net, const SheetOptions& sheets, int position);

// Whether the drawing entity of line 1 (Ent) carries "PACKAGE" data.
bool hasPackageData(const model::Tables& t);

} // namespace network
