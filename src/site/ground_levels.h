// Ground levels of the sewer lines from the level texts on layer "GELV"
// ("Gelv"): each line end takes the level of the texts standing at it as the
// z of that end point, and every line is checked for missing levels and for
// rising or steep ground, each fault marked with an error marker. Reads the
// texts through level_texts.h; reports through the sink of levels.h.
#pragma once

#include "site/levels.h"

#include <vector>

namespace cad {
class Entity;
}

namespace site {

// Gives both ends of every line of `lines` (sewer LINEs, in selection order)
// a ground level, then checks them.
//
// The help text is logged first, then each level text whose string is not
// read whole (level_texts.h): one that is no number gives no level.
//
// Start pass, then end pass, line by line: the end's z becomes the level of
// the last text, in drawing order, whose insertion point lies within 0.2
// drawing units of the start point (0.1 of the end point) in x and in y,
// strictly; each text applied turns colour 120. A text that is no number, or
// reads 0, is no level and is passed over. Texts whose levels lie more than
// kLevelsAgree apart give the end no level: the two farthest apart are
// named once with their strings and places. An end without a level gets
// z 0. Status "Set GELV [Esc=Cancel]" in both passes.
//
// Check pass (status "Check GELV"): marker 5 "Error Gr.El.=0 (Error #5)" at
// each place where line ends whose z is 0 meet (within 0.1 in x and in y:
// one level text is missing there), once, at the first such end in line
// order (the end point first, then the start point), followed in the log by
// the place, every line end there and why it has no level (no text, a text
// that is no level, texts that disagree); with g = (z start - z end) / plan
// length, marker 51 "Error Gr.Slope <-.1 (error #51)" at the start point
// when -0.5 < g < -0.1, else marker 151 "Gr.Slope <-.1" there when |g| >=
// 0.5, followed by the line, g and the end whose level is missing, if one
// is. A line of no plan length is not slope-checked and is logged with its
// place; the check goes on.
//
// At the end the bar is cleared, the status emptied and "Gelv..." logged.
// Esc before a line of any pass: Cancelled; the levels written so far and
// the markers drawn so far stay. Throws cad::Error when the drawing fails.
[[nodiscard]] LevelsEnd SetGelv(Levels& w, const std::vector<cad::Entity>& lines);

} // namespace site
