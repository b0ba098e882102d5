// The layout rules of the grid control and of the grid window, in twips: the
// grid below the button row, fitted to the control when it is resized (and,
// for the as-built view, side by side with the sketch preview), and the
// control fitted to the window. The thresholds are strict: a size at or below
// one leaves the corresponding size as it was.
#pragma once

#include <cstdint>

namespace tables {

struct TwipBox {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

inline constexpr std::int32_t kButtonRowHeight = 375; // the "EDIT" button's height

// The control's size and the places of its grid and sketch preview.
struct ControlLayout {
    std::int32_t width = 0;
    std::int32_t height = 0;
    TwipBox grid{0, 360, 8415, 3255};
    TwipBox preview;
    bool previewVisible = false;
};

// A new control of that size: the grid top at the button row's height, its
// height the rest of the control.
[[nodiscard]] ControlLayout createdLayout(std::int32_t width, std::int32_t height);

// The control resized to its new width and height (in `c`). Showing the
// as-built view (`sideBySide`): the preview shown, grid and preview at top
// 350; above a height of 600 both H - 850 high (the preview at most 6000);
// the grid (W - 400) x 3/4 wide at left 0, the preview (W - 400) / 4 beside
// it. Other tables: the preview hidden; grid height H - 500 when H > 500, its
// width W - 100 when W > 100, its place unchanged.
void UserControl_Resize(ControlLayout& c, bool sideBySide);

// The grid fitted to the control without touching the preview: height
// H - 500 when H > 500, width W - 100 when W > 100.
void Resize1(ControlLayout& c);

// The grid window's size and the place of its grid control.
struct FormLayout {
    std::int32_t width = 12000;
    std::int32_t height = 8000;
    TwipBox control{0, 400, 11400, 7000};
};

// The window resized to its new width and height (in `f`): the control at
// top 400, its height the window's less 1000 when the window is above 1000
// high, its width the window's less 600 when the window is above 600 wide.
// The caller lays the control out again for its new size.
void Form_Resize(FormLayout& f);

} // namespace tables
