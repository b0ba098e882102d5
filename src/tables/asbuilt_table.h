// The as-built table: one row per line with the as-built copy of its data
// (codes 112 to 122, edits stored into the line's "asbilt" data), shown
// beside the pipe sketch. The grid control's "Asbuilt" button shows it in
// its own grid; the as-built window Form5, made once by the panel's
// "Asbuilt" and kept, shows it in its control and builds it again at every
// resize (its Qt side is gui/asbuilt_window.h).
#pragma once

#include "tables/grid_window_data.h"
#include "tables/grid_tables.h"

#include <memory>

namespace tables {

inline constexpr const char* kForm5 = "Form5";

// Command16_Click: the as-built table of lines 1..nL (TableMode 5) with the
// preview beside the grid (the control laid out again); recorded cell
// (0, 0); the bar at the nearest whole percent of the columns (9, 18, ...,
// 100), then 0.
void asBuiltView(FLEX1& c, GridBuild& b);

// The as-built window's data: a grid window without header labels.
struct Form5 : Form3 {
    Form5() { Caption = kForm5; }
};

// A new as-built window (hidden) at its design size of 7755 x 4515 twips,
// its control created (UserControl_Initialize) and laid out.
[[nodiscard]] std::unique_ptr<Form5> loadForm5(const model::Settings& settings, model::CfgData& cfg,
                                               const std::string& cfgFile, model::Sink& out);

// The window resized (the caller builds the table again: mnuasbilt): the
// control fills it; grid and preview side by side at top 350, above a
// height of 600 both H - 850 high with the preview at most 4000.
void resizeForm5(Form5& f, std::int32_t width, std::int32_t height);

} // namespace tables
