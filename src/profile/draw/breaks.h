// Profile breaks: where the ground of the next manhole rises above the band
// or the invert leaving it falls below, the profile is cut at the upstream
// manhole of the pipe being drawn: cut marks on the pipe (old datum), a new
// datum that puts its ground 10 (ground break) or 15 (invert break) above the
// band's foot plus the ground's fraction and 4 HeightStep, a short elevation
// scale, cut marks on the upstream pipe (new datum) and, in the drawing, the
// filled drop.
#pragma once

#include "profile/draw/run.h"

namespace profile {

enum class BreakKind {
    Ground, // the ground rises above the band
    Invert, // the invert falls below it
};

// The break at x0 = XTo (the previous pipe's far end) for CurLine with the
// previous pipe's downstream invert y InvDownRel: sets GroundY, Datum and
// InvUpRel on the new datum and draws the marks and the scale.
void profileBreak(Run& r, BreakKind kind);

// The break decisions before a pipe (never at the first line of a path):
// the ground break when the ground at the downstream manhole (the next
// line's GrUp, or the pipe's GrDown) lies more than 18 + 4 HeightStep above
// BaseY; then, on the datum that left, the invert break (invertBreaks) with
// the invert leaving the pipe's far manhole (the next line's InvUp, or the
// pipe's InvDown). At the strip's first position the cut stands at the
// pipe's own station and the upstream pipe's downstream invert is taken
// from the table, since no previous pipe is drawn on the strip.
void breaks(Run& r);

// Whether the profile breaks for the invert before `pipe`: when the pipe or
// the drop wall at its far manhole down to `leaving` (m) would pass under
// the band's foot (BaseY) on the datum as it stands, through the data
// table. A drop too deep to draw with the pipe even after a break does not
// break before the pipe unless the pipe itself passes under the foot: the
// drop wall is cut at the foot (bandFoot) and the next pipe breaks at the
// drop's manhole.
[[nodiscard]] bool invertBreaks(const ProfileState& ps, const model::SewerLine& pipe,
                                double leaving);

} // namespace profile
