// Why "Edit"'s walk from the outlets left a line unreached, so that its
// marker can say what to mend where: an end left short of another line (or
// run onto a line's middle), a copy of a line, a line reached only through
// such a line, or a line apart from the network. Looks around each end of
// an unreached line with one small crossing selection of the sewer layer.
#pragma once

#include "capture/edit_lines.h"
#include "capture/net_walk.h"
#include "capture/reader.h"

#include <cstdint>
#include <vector>

namespace capture {

// Drawing units around a loose end within which a line counts as the one it
// was meant to join: drawn without snapping, ends miss by centimetres or
// decimetres.
inline constexpr double kNearLine = 1.0;

struct LooseLine {
    enum class Why {
        Gap,    // an end lies `gap` from an end of line `other`, reached
        OnLine, // an end lies `gap` from the middle of line `other`, reached
        Copy,   // a copy of line `other` (moved to "temp" by the crossing check)
        CutOff, // joined only to unreached lines, one of which is line `other` with a gap
        Apart,  // neither it nor a line joined to it comes near the reached network
    };
    std::int32_t line = 0;
    Why why = Why::Apart;
    std::int32_t other = 0; // the line it misses, copies, or is cut off with; 0 if none
    double gap = 0.0;       // Gap, OnLine: plan distance, drawing units
    // Where the marker points: the loose end (Gap, OnLine), else the line's
    // end point.
    cad::Point at;
    // Gap, OnLine: the loose end; CutOff: the loose end of line `other`.
    cad::Point gapAt;
};

// The lines of `edit` that `walk` did not reach, in line order. An end of an
// unreached line is loose when no other line of the sewer layer has an end
// at it (capture/coincide.h); a loose end within kNearLine of a reached line
// is a gap to the nearest such line (the smaller of the two ends' gaps).
// Unreached lines joined end to end form a group: a line without a gap of
// its own is cut off with the group's first line that has one, or lies
// apart when none has. A line on layer "temp" is a copy of the line of the
// sewer layer whose ends are its own. Throws cad::Error when the drawing
// fails.
[[nodiscard]] std::vector<LooseLine> looseLines(Reader& r, const EditLines& edit,
                                                const NetWalk& walk, const LineEnds& ends);

} // namespace capture
