// What the profile window says under its canvas about its view: the sheet
// shown whole, or how much of each strip is on the canvas and on which side
// the rest of it lies, with the key that shows the other view. Boxes are in
// the sheet's units (drawn_sheet.h).
#pragma once

#include "profile/editor/drawn_sheet.h"

#include <string>

namespace profile::editor {

// The note for the sheet `name` (its number in the sheet list, where it is
// the `position`-th of `of`) drawn as `sheet` and seen through `view`:
// "Sheet 3 (4 of 12): the whole sheet. Space: the selected pipe close up."
// when every strip
// drawn lies wholly in the view, else each strip drawn as "upper strip
// whole", "upper strip 40 % (more to the right)" or "lower strip below",
// and "`wholeKey`: the whole sheet." when a key (`wholeKey`, none when
// empty) shows it. Empty when nothing was drawn.
[[nodiscard]] std::string viewNote(const std::string& name, int position, int of,
                                   const DrawnSheet& sheet, const Box& view,
                                   const std::string& wholeKey);

} // namespace profile::editor
