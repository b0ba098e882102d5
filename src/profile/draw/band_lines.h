// The profile proper of the pipe at a drawing position: the depth check that
// ends a strip with "Out of Range", then the manhole walls, the ground line,
// the as-built lines, the drop wall, crown and invert lines, the work level
// of an existing pipe and the filled drop at the downstream manhole, each in
// the colour and linetype of its drawing item (18 ground, 20 pipe).
#pragma once

#include "profile/draw/run.h"

namespace profile {

// When the pipe is deeper than 12 + 4 HeightStep m (GrUp - InvDown): "Out of
// Range" at (XFrom + Length / (2 HScale) - 1, BaseY + 13), SelY = BaseY + 20
// when the position is selected, XFrom = XTo of the pipe; true: the strip
// ends here.
[[nodiscard]] bool outOfRange(Run& r);

// The lines of the pipe between XFrom and XTo (XTo laid out): PipeAng,
// GrDownRel, InvUpRel, InvDownRel, CrownUpRel, CrownDownRel, NextInvRel and
// the fill corners; walls 1 mm inside each manhole on the pipe's side
// (mirrored for DrawDir 2). SysType 3 draws no walls, only the plain crown
// and invert lines and the drop wall; the work-level line of an existing
// pipe with an upstream pipe is drawn for SysType above 1. The fill, in the
// drawing only, when the pipe arrives above the leaving invert.
void profileLines(Run& r);

} // namespace profile
