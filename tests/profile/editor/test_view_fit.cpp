// The geometry of the profile window's view: the widths of the zoom levels
// against the drawn sheet, the least pan that brings a box onto the canvas,
// where a control over the canvas stands clear of the texts, and the box a
// drawn text takes.
#include "profile/editor/view_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using profile::editor::Box;
using profile::editor::Shift;

Box box(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2, false}; }

// Level 50 and 100 are both stored for the whole sheet.
TEST(ViewFit, theZoomLevelsShowTheStripAtThirtyTheSheetAtFiftyAndGrowEvenlyByRatio)
{
    const profile::editor::ZoomFrame f{400, 1600};
    struct Case {
        int level;
        double width;
    };
    for (const Case& c : {Case{0, 200}, Case{15, 200 * 1.4142135623730951}, Case{30, 400},
                          Case{40, 800}, Case{50, 1600}, Case{75, 1760}, Case{100, 1920}}) {
        SCOPED_TRACE(c.level);
        EXPECT_NEAR(profile::editor::zoomWidth(c.level, f), c.width, 1e-9);
    }
    // A sheet no wider than its strip: the levels above 30 never show less.
    EXPECT_DOUBLE_EQ(profile::editor::zoomWidth(40, {400, 300}), 400);
    for (int v = 1; v <= 100; ++v)
        EXPECT_GT(profile::editor::zoomWidth(v, f), profile::editor::zoomWidth(v - 1, f)) << v;
}

// The strip fits wholly, however small the canvas: on a screen of 1280 by
// 1024 its band's foot and labels stood under the canvas (the zoom kept the
// labels 8 pixels high).
TEST(ViewFit, theZoomFrameFitsTheSheetAndTheStripWholly)
{
    profile::editor::DrawnSheet sheet;
    sheet.strips[0] = box(-100, 400, 900, 700); // 1000 x 300
    sheet.strips[1] = box(-100, 0, 900, 200);   // 1000 x 200
    struct Case {
        const char* what;
        int strip;
        double aspect;
        double stripWidth, sheetWidth;
    };
    const Case cases[] = {
        // A wide canvas: the sheet's height decides (720 / 0.5), the upper
        // strip's 320 / 0.5, however few pixels the canvas has.
        {"upper strip, wide canvas", 0, 0.5, 640, 1440},
        {"lower strip, tall canvas", 1, 1.0, 220, 1020},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto f = profile::editor::zoomFrame(sheet, c.strip, c.aspect, 10);
        EXPECT_NEAR(f.strip, c.stripWidth, 1e-9);
        EXPECT_NEAR(f.sheet, c.sheetWidth, 1e-9);
    }
    // Nothing drawn yet: a nominal sheet.
    const auto none = profile::editor::zoomFrame({}, 0, 1.0, 10);
    EXPECT_DOUBLE_EQ(none.sheet, 1020);
    EXPECT_DOUBLE_EQ(none.strip, 320);
}

TEST(ViewFit, theLeastPanBringsABoxOntoTheViewItsLeftAndTopFirstWhenTooLarge)
{
    const Box view = box(0, 0, 100, 50); // y upwards: the top is 50
    struct Case {
        const char* what;
        Box want;
        Shift shift;
    };
    const Case cases[] = {
        {"inside", box(20, 10, 40, 30), {0, 0}},
        {"off the right", box(95, 10, 120, 30), {25, 0}},
        {"off the left and below", box(-30, -20, -10, -5), {-35, -25}},
        {"wider than the view: its left side", box(50, 10, 250, 20), {45, 0}},
        {"higher than the view: its top", box(10, -100, 20, 80), {0, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Shift s = profile::editor::panToHold(view, c.want, 5);
        EXPECT_DOUBLE_EQ(s.dx, c.shift.dx);
        EXPECT_DOUBLE_EQ(s.dy, c.shift.dy);
    }
    EXPECT_TRUE(profile::editor::panToHold(view, {}, 5).none());
}

TEST(ViewFit, aControlMovesToTheNearestPlaceClearOfTheTexts)
{
    const Box canvas = box(0, 0, 200, 100); // canvas units, y downwards
    const Box at = box(50, 50, 54, 66);     // 4 wide, 16 high
    const std::vector<Box> texts{box(30, 55, 80, 60)};
    struct Case {
        const char* what;
        std::vector<Box> taken;
        bool upDown;
        Shift shift;
    };
    const Case cases[] = {
        {"clear where it is", {box(0, 0, 10, 10)}, true, {0, 0}},
        {"upwards, its own height", texts, true, {0, -16}},
        {"sideways only: in steps of its width, to the left", texts, false, {-24, 0}},
        {"nowhere clear within reach: where it is", {box(0, 0, 200, 100)}, true, {0, 0}},
        {"taken above: down", {box(30, 40, 80, 60)}, true, {0, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Shift s = profile::editor::freePlace(at, c.taken, canvas, c.upDown, 40);
        EXPECT_DOUBLE_EQ(s.dx, c.shift.dx);
        EXPECT_DOUBLE_EQ(s.dy, c.shift.dy);
    }
    // A control off the canvas goes with the drawing.
    EXPECT_TRUE(profile::editor::freePlace(box(190, 50, 210, 60), texts, canvas, true, 40).none());
    // A control small against its reach steps by a two-hundredth of it (by
    // its own size, a million steps each way ran out of memory).
    const Box wide = box(0, 0, 1e6, 1e6);
    const Shift far = profile::editor::freePlace(box(5e5, 5e5, 5e5 + 1, 5e5 + 1),
                                                 {box(4e5, 4e5, 6e5, 6e5)}, wide, true, 1e6);
    EXPECT_DOUBLE_EQ(far.dx, 1e6 / 200 * 20); // touching the taken box's right side
    EXPECT_DOUBLE_EQ(far.dy, 0);
}

// Names padded with blanks to their field's width stood 50 mm above the
// band they were written in.
TEST(ViewFit, aTextTakesTheBoxOfItsInkTurnedAboutItsCellsTopLeftCorner)
{
    struct Case {
        const char* what;
        std::string text;
        double degrees;
        Box box;
    };
    // Four characters in a cell of 10 take 22.
    const Case cases[] = {
        {"level", "M457", 0, box(100, 40, 122, 50)},
        {"turned upwards", "M457", 90, box(100, 50, 110, 72)},
        {"blanks after it take nothing", "M457            ", 90, box(100, 50, 110, 72)},
        {"blanks before it move it along", "  M457", 0, box(111, 40, 133, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Box b = profile::editor::textBox(100, 50, c.text, 10, c.degrees);
        EXPECT_NEAR(b.x1, c.box.x1, 1e-9);
        EXPECT_NEAR(b.x2, c.box.x2, 1e-9);
        EXPECT_NEAR(b.y1, c.box.y1, 1e-9);
        EXPECT_NEAR(b.y2, c.box.y2, 1e-9);
    }
    EXPECT_TRUE(profile::editor::textBox(100, 50, "   ", 10, 0).empty);
}

} // namespace
