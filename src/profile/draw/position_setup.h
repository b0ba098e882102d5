// The first steps at each drawing position of a strip: which pipe it draws,
// the diameter slider, the pipe and its lateral name on the key plan, the
// sheet-index marks that tie the plan to the sheet (block target), the base
// shift of the run, the ground of a path start and the level datum and
// station of the pipe.
#pragma once

#include "profile/draw/run.h"

namespace profile {

// CurLine, XFrom = RunX, BaseShift = the path's stored shift; the slider
// takes the diameter-selection setting of the pipe at SelHigh.
void startPosition(Run& r);

// The pipe on the key plan, in the colour and linetype of drawing item 20.
void keyplanPipe(Run& r);

// The lateral name at the pipe's start on the key plan, moved up by its
// height as often as it takes to stand clear of the names the strip's key
// plan holds already (r.keyplanNames); that place is kept in r.keyplanName.
void keyplanName(Run& r, std::int16_t mode);

// The sheet-index marks of a path start: the lateral name in paper space at
// its key-plan place (height 2.5), the text "Prf-" S "-(" n ")" in model
// space six units beside the plan line's midpoint on layer "sheet-index"
// with its leader from the line's start, and the same text in paper space
// above the pipe's station (height 5). Numbers count on through the run's
// strips.
void sheetMarks(Run& r);

// The base shift from the highest ground along the run downstream of the
// position (stopping where a pipe does not drain into the next position's):
// the rise truncated to whole metres when it lies in (1, 4 HeightStep + 9]
// and the inverts fall no more than 12 m; else the path's stored shift.
void scanBaseShift(Run& r);

// The level a pipe's profile stands on: its upstream ground, or where that
// is no number (a level text "1e308") its first level that is one
// (downstream ground, upstream invert, downstream invert), so that the rest
// of the path is drawn and its scale read; 0 where none is.
[[nodiscard]] double standingLevel(const model::SewerLine& l);

// GroundY of a path start: BaseY + 14 + 4 HeightStep + the fraction of the
// pipe's standing level - BaseShift, BaseShift first made small enough that
// the pipe's inverts stand over the band's foot (BaseY).
void startGround(Run& r);

// Datum = the pipe's standing level - GroundY; VLineX and the
// line's Station = XFrom.
void setDatum(Run& r);

} // namespace profile
