// "Set Sheet": the sheet index laid over the plan. Each sheet is one
// reference of the block "Sheetblock" (insertion point the lower-left
// corner; attributes "NAME", "LENGTH=", "HEIGHT="). Without any, a regular
// layout is made from the "Sheetindex" settings; with them, the user's
// blocks are kept. Every sheet gets a frame on "sheet-index", a grid when
// the grid spacing is above 0, and its name as "MAA" item 8 of each sewer
// line that starts on it; the settings are stored back on the settings
// text.
#pragma once

#include "annotate/plan.h"

#include <string>

namespace annotate {

inline constexpr const char* kSheetBlock = "Sheetblock";
inline constexpr const char* kSheetLayer = "sheet-index";

// Runs the sheet index over the lines of `sewerLayer` (and "EDIT" for the
// base point). Logs "Setsheet", "sheetlock count = " with the number of
// sheet blocks in plan (one in another plane than the drawing's is named
// at its place in plan and not read), ends with "Setsheet...". Reads the
// settings from the first text on "KULDO", derives a zero base point once
// over all lines (the lower left corner, rounded to hundreds), replaces zero
// sizes by 600 x 400 and zero counts by 1; a drawing without the block gets
// the program's "sheetBlock" first. A sheet block whose size reads 0 or
// less is logged and skipped. A line that starts on a sheet but has no "MAA"
// data goes to layer "EDIT" and is logged; the others keep "MAA" items 1 to
// 7, 9 and 10 and get the sheet name as item 8 (11 entries). Throws
// cad::Error when the drawing fails.
PlanEnd setSheetIndex(Plan& p, const std::string& sewerLayer);

} // namespace annotate
