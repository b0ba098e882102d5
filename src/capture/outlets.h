// The outlets of the drawn network: every insert of the block "Endblock".
// The sewer lines through an outlet's insertion point flow into it: a line
// drawn from the outlet upstream is turned to end there, each takes the
// outlet's manhole name as its downstream name, and each starts the walk
// that defines the network (capture/net_define.h).
#pragma once

#include "capture/edit_lines.h"
#include "capture/net_walk.h"
#include "capture/reader.h"
#include "model/drawing_mistakes.h"

#include <optional>
#include <string>
#include <vector>

namespace capture {

// The manhole name an outlet block carries: the text of its last attribute
// whose tag, trimmed and in any case, is "Mh Name" or "MhName" (the drawing
// keeps tags upper-cased); none without such an attribute.
[[nodiscard]] std::optional<std::string> outletName(const cad::Entity& block);

// "Endblock count = " logged, of the outlets in plan: one in another plane
// than the drawing's is named at its place in plan (cad::unreadInserts) and
// comes into `found`, not read; for each outlet in selection order its place
// ("Endblock X= 1200 Y=850"), then each sewer line through its insertion
// point I: turned when it starts at I (start := its end, end := I with I's
// z), given the outlet's name as "SEWER" item 2 (a group too short for it is
// logged and left), and queued in `walk` as a line of that outlet
// (NetWalk::outlets, NetWalk::OutletOf). Marker 4 "Endpoint Error #4" at an
// outlet that no line passes through, and for a line queued at an earlier
// outlet: an Endblock on a line another drains, which the closing check of
// a design counts, comes into `found`. A turned line's ends are read again
// into `ends`. Throws cad::Error when the drawing fails.
void queueOutlets(Reader& r, const EditLines& edit, NetWalk& walk, LineEnds& ends,
                  std::vector<model::DrawingMistake>& found);

} // namespace capture
