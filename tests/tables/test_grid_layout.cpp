// The layout rules of the grid control and the grid window, and a new grid
// window: its catalogue, its settings file read or missing.
#include "model/cfg_file.h"
#include "support/fixtures.h"
#include "tables/grid_window_data.h"
#include "tables/grid_layout.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using tables::ControlLayout;
using tables::TwipBox;

// The box is checked one field at a time so a failure names the field that differs.
void expectBox(const TwipBox& b, TwipBox want, const char* what)
{
    EXPECT_EQ(b.left, want.left) << what;
    EXPECT_EQ(b.top, want.top) << what;
    EXPECT_EQ(b.width, want.width) << what;
    EXPECT_EQ(b.height, want.height) << what;
}

TEST(GridLayout, theGridFollowsTheControlAboveStrictThresholds)
{
    struct Case {
        std::int32_t width, height;
        TwipBox grid;
    };
    // From a new control of 8415 x 3615: its grid 8415 x 3240 at top 375.
    const Case cases[] = {
        {8415, 500, {0, 375, 8315, 3240}},
        {8415, 501, {0, 375, 8315, 1}},
        {100, 3615, {0, 375, 8415, 3115}},
        {5100, 3615, {0, 375, 5000, 3115}},
    };
    // A resize takes 100 off the width and 500 off the height, but only when the width is above
    // 100 and the height above 500. Otherwise the grid keeps its size from creation, which took
    // 375 off the height, so 3615 gives 3115 on a resize but 3240 when created.
    for (const Case& c : cases) {
        ControlLayout l = tables::createdLayout(8415, 3615);
        l.width = c.width;
        l.height = c.height;
        tables::UserControl_Resize(l, false);
        expectBox(l.grid, c.grid, "grid");
        EXPECT_FALSE(l.previewVisible);
    }
}

TEST(GridLayout, theAsBuiltViewPutsGridAndSketchSideBySide)
{
    ControlLayout l = tables::createdLayout(4400, 10000);
    tables::UserControl_Resize(l, true);
    EXPECT_TRUE(l.previewVisible);
    // Side by side, the grid is 3000 wide and 850 shorter than the control, so 10000 gives 9150.
    // The preview starts at 3000, is 1000 wide, and its height stops at 6000.
    expectBox(l.grid, {0, 350, 3000, 9150}, "grid");
    expectBox(l.preview, {3000, 350, 1000, 6000}, "preview, its height capped");

    l.height = 5000;
    tables::UserControl_Resize(l, true);
    // At a height of 5000 both take 5000 - 850 = 4150, which is under the preview's cap.
    EXPECT_EQ(l.grid.height, 4150);
    EXPECT_EQ(l.preview.height, 4150);

    // Another table: the preview goes, the grid keeps its place.
    tables::UserControl_Resize(l, false);
    EXPECT_FALSE(l.previewVisible);
    EXPECT_EQ(l.grid.top, 350);
    EXPECT_EQ(l.grid.left, 0);
    // With the grid alone again, its height is 5000 - 500 = 4500, and its top stays at 350, not
    // the 375 of a new control.
    EXPECT_EQ(l.grid.height, 4500);
}

TEST(GridLayout, theWindowPlacesItsControlBelowTheHeaderLabels)
{
    tables::FormLayout f;
    f.width = 12000;
    f.height = 8000;
    tables::Form_Resize(f);
    // The control sits 400 down and is 600 narrower and 1000 shorter than the window.
    expectBox(f.control, {0, 400, 11400, 7000}, "control");
    f.height = 1000;
    f.width = 600;
    tables::Form_Resize(f);
    // A window too small for these margins leaves the control as it was.
    EXPECT_EQ(f.control.height, 7000);
    EXPECT_EQ(f.control.width, 11400);
}

TEST(GridWindow, aNewWindowReadsTheViewsOfAnExistingSettingsFileOnly)
{
    model::Settings settings;
    model::CfgData cfg;
    cfg.ColViews[1].T1 = 77;
    model::Recorder out;
    const std::filesystem::path missing = testsupport::scratchDir() / "kuldo.cfg";
    const auto f = tables::loadForm3(settings, cfg, missing.string(), out);
    EXPECT_TRUE(out.items().empty()) << "a missing settings file is no fault";
    EXPECT_EQ(cfg.ColViews[1].T1, 77);
    EXPECT_EQ(f->FLEX11.mode, tables::TableMode::None);
    EXPECT_EQ(f->Caption, "Form3");
    EXPECT_EQ(f->Label1[21], " ");
    EXPECT_EQ(f->FLEX11.table[1].Title1, tables::fieldText("Manhole"));
    // These sizes follow the rules above for a 12000 x 8000 window: the control is 11400 x 7000,
    // and the grid inside it is 11300 x 6500.
    expectBox(f->layout.control, {0, 400, 11400, 7000}, "control");
    expectBox(f->FLEX11.layout.grid, {0, 375, 11300, 6500}, "grid");

    const auto g =
        tables::loadForm3(settings, cfg, testsupport::fixture("kuldo_default.cfg").string(), out);
    EXPECT_TRUE(out.items().empty());
    // An existing settings file replaces the views set before with its own.
    EXPECT_EQ(cfg.ColViews[1].T1, model::defaultCfg().ColViews[1].T1);
}

} // namespace
