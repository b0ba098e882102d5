/*
 * Computes twip positions for the grid control and the grid window from their sizes. Each function
 * changes only fields of the layout struct passed in, reading the width and height already stored
 * there.
 */
#include "tables/grid_layout.h"

namespace tables {

namespace {

constexpr std::int32_t kGridMarginH = 500;
constexpr std::int32_t kGridMarginW = 100;
constexpr std::int32_t kSideBySideTop = 350;
constexpr std::int32_t kSideBySideMinH = 600;
constexpr std::int32_t kSideBySideMarginH = 850;
constexpr std::int32_t kSideBySideMarginW = 400;
constexpr std::int32_t kPreviewMaxH = 6000;
constexpr std::int32_t kFormControlTop = 400;
constexpr std::int32_t kFormMarginH = 1000;
constexpr std::int32_t kFormMarginW = 600;

} // namespace

ControlLayout createdLayout(std::int32_t width, std::int32_t height)
{
    ControlLayout c;
    c.width = width;
    c.height = height;
    // The top is the button row's 375, not the struct default of 360; the width keeps its default.
    c.grid.top = kButtonRowHeight;
    c.grid.height = height - kButtonRowHeight;
    return c;
}

void Resize1(ControlLayout& c)
{
    if (c.height > kGridMarginH)
        c.grid.height = c.height - kGridMarginH;
    if (c.width > kGridMarginW)
        c.grid.width = c.width - kGridMarginW;
}

void UserControl_Resize(ControlLayout& c, bool sideBySide)
{
    if (!sideBySide) {
        // Resize1 leaves the grid's top and left where they were, so a grid moved to top 350 by
        // the side-by-side layout stays there.
        c.previewVisible = false;
        Resize1(c);
        return;
    }
    c.previewVisible = true;
    c.grid.top = kSideBySideTop;
    c.preview.top = kSideBySideTop;
    if (c.height > kSideBySideMinH) {
        c.grid.height = c.height - kSideBySideMarginH;
        c.preview.height = c.height - kSideBySideMarginH;
        if (c.preview.height > kPreviewMaxH)
            c.preview.height = kPreviewMaxH;
    }
    // Integer division applies: W = 8415 gives shared 8015, a grid 6011 wide, and a preview 2003
    // wide at left 6011.
    const std::int32_t shared = c.width - kSideBySideMarginW;
    c.grid.width = shared * 3 / 4;
    c.preview.width = shared / 4;
    c.grid.left = 0;
    c.preview.left = shared * 3 / 4;
}

void Form_Resize(FormLayout& f)
{
    f.control.top = kFormControlTop;
    if (f.height > kFormMarginH)
        f.control.height = f.height - kFormMarginH;
    if (f.width > kFormMarginW)
        f.control.width = f.width - kFormMarginW;
}

} // namespace tables
