// The fixed framework of a profile strip: the axis line through a manhole
// across the band (VLine), and per path on the strip the band frame (top
// line, end lines, a level line every metre, an "RL" level-mark block per
// level in the block target) with, for the profile with data table, the
// table's frame, its row lines and, once per strip, the row-label column.
#pragma once

#include "profile/draw/run.h"

namespace profile {

// The top of a band whose foot is at `baseY`: baseY + 16 + 4 HeightStep.
[[nodiscard]] double bandTop(const ProfileState& ps, double baseY);

// The height of the data table: the rows of drawing items 1..16 shown.
[[nodiscard]] double tableHeight(const Run& r);

// The axis line at VLineX from the band's top (BaseY + 16 + 4 HeightStep)
// down to BaseY, or to BaseY - 3 for ProfType 1, in the colour and linetype
// of drawing item 19; AxisY0 = BaseY.
void VLine(Run& r);

// The band and table frame of the path starting at CurLine (its station
// already set). FrameX1 and FrameX2: left to right from the pipe's station -
// 10 to its Chainage / HScale + station + 20, or, when the strip ends inside
// the path, to the far end of the strip's last pipe + 20; right to left from
// RunX + 10 to the far end of the strip's last pipe - 20. The row labels
// (drawing items 1..16 shown, height 4, colour 3, style "S"; in the block
// target once more as plain text) stand only at the strip's first pipe.
void TableFrame(Run& r);

} // namespace profile
