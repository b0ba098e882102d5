// Zooms, point picks, SendCommand and AngleFromXAxis through the host API:
// what each changes, and that selections do not depend on the view.
#include "cad_test_util.h"

#include "platform/cad/database.h"
#include "platform/cad/errors.h"
#include "platform/cad/view.h"
#include "support/cad_error.h"
#include "support/drawing.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using cad::Point;

using testsupport::errorOf;

// ZoomExtents has to take in both lines, out to x = 1001, with only a small margin. ZoomWindow
// takes its two corners in either order: (60,40) and (20,10) give the view 20..60 by 10..40,
// stored as min and max.
TEST(Zoom, ChangesTheViewOfTheActiveSpaceButNotWhatSelectionsSee)
{
    testsupport::DrawingState ds;
    auto& doc = ds.doc();
    auto& host = ds.host;
    doc.ModelSpace().AddLine({0, 0, 0}, {100, 50, 0});
    doc.ModelSpace().AddLine({1000, 1000, 0}, {1001, 1000, 0});
    const std::uint32_t model = doc.db().modelBlock;

    host.ZoomExtents();
    auto v = cad::viewOf(doc, model);
    EXPECT_LE(v.minX, 0.0);
    EXPECT_GE(v.maxX, 1001.0);
    EXPECT_LT(v.maxX, 1030.0); // a small margin only

    host.ZoomWindow({60, 40, 0}, {20, 10, 0});
    v = cad::viewOf(doc, model);
    EXPECT_EQ((std::array<double, 4>{v.minX, v.minY, v.maxX, v.maxY}),
              (std::array<double, 4>{20, 10, 60, 40}));
    // The window is 40 by 30 around (40,25). A factor of 0.5 doubles it to 80 by 60 about the same
    // centre, giving 0..80 by -5..55.
    host.ZoomScaled(0.5, 1);
    v = cad::viewOf(doc, model);
    EXPECT_EQ((std::array<double, 4>{v.minX, v.minY, v.maxX, v.maxY}),
              (std::array<double, 4>{0, -5, 80, 55}));
    // A zero in either argument is refused, and the view is left as it was.
    EXPECT_EQ(errorOf([&] { host.ZoomScaled(0.5, 0); }), cad::kInvalidArgument);
    EXPECT_EQ(errorOf([&] { host.ZoomScaled(0, 1); }), cad::kInvalidArgument);

    // The line far outside the view is still found.
    auto set = doc.SelectionSets().Add("TEST2");
    set.Select(cad::kSelectCrossing, {999, 999, 0}, {1002, 1001, 0});
    EXPECT_EQ(set.Count(), 1);

    // With no drawing open in this Application, a zoom fails with kNoDocument rather than acting
    // on nothing.
    cad::Application none;
    EXPECT_EQ(errorOf([&] { none.ZoomExtents(); }), cad::kNoDocument);
}

TEST(Zoom, InAViewportsModelSpaceSetsTheViewportsView)
{
    testsupport::DrawingState ds;
    auto& doc = ds.doc();
    doc.setActiveSpace(0);
    auto vp = doc.PaperSpace().AddPViewport({100, 100, 0}, 200, 50);
    vp.Display(true);
    doc.setMSpace(true);
    // The window is 100 by 10 and the viewport is 200 by 50, so 4 : 1. The width governs, so the
    // view height is 100 / 4 = 25, and the centre is the window's midpoint.
    ds.host.ZoomWindow({1000, 2000, 0}, {1100, 2010, 0});
    EXPECT_EQ(vp.ViewCenter(), (Point{1050, 2005, 0}));
    EXPECT_DOUBLE_EQ(vp.ViewHeight(), 25.0); // 100 wide in a viewport of 4 : 1
    // Scaling by 0.5 doubles the view height from 25 to 50.
    ds.host.ZoomScaled(0.5, 1);
    EXPECT_DOUBLE_EQ(vp.ViewHeight(), 50.0);

    // Only "_.PSPACE " is taken here: it leaves the viewport's model space. Any other command, and
    // an empty one, is refused.
    doc.SendCommand("_.PSPACE ");
    EXPECT_FALSE(doc.MSpace());
    EXPECT_EQ(doc.ActiveSpace(), 0);
    EXPECT_EQ(errorOf([&] { doc.SendCommand("_.ERASE "); }), cad::kInvalidArgument);
    EXPECT_EQ(errorOf([&] { doc.SendCommand(""); }), cad::kInvalidArgument);
}

// A viewport turned and zoomed in its model space keeps its twist (degrees in
// the file), view centre and view height when saved.
TEST(Zoom, ATwistedViewportsViewIsSavedForOtherReaders)
{
    testsupport::DrawingState ds;
    auto& doc = ds.doc();
    doc.setActiveSpace(0);
    auto vp = doc.PaperSpace().AddPViewport({100, 100, 0}, 200, 50);
    vp.Display(true);
    // -3.14159 / 2 falls just short of a right angle, which is why the file holds -89.99992398 and
    // a height a little above 25. Turned this way, the 10-by-100 window is about 100 wide in the
    // view.
    vp.setTwistAngle(-3.14159 / 2);
    doc.setMSpace(true);
    ds.host.ZoomWindow({1000, 2000, 0}, {1010, 2100, 0});
    doc.SendCommand("_.PSPACE ");
    // The viewport is resized only after returning to paper space, and the file must hold the new
    // width, 200 + 25 = 225.
    vp.setWidth(vp.Width() + 25);
    const auto file = testsupport::scratchDir() / "viewport.dxf";
    doc.SaveAs(file);
    const std::string dump = testsupport::ezdxf("dump", file);
    EXPECT_NE(dump.find("\"width\": 225.0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"view_height\": 25.000003317"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"view_twist_angle\": -89.99992398"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"view_center_point\": [1005.0, 2050.0, 0.0]"), std::string::npos) << dump;
}

TEST(GetPoint, ReturnsThePickedPointAndACancelFailsWith80020009)
{
    testsupport::DrawingState ds;
    auto util = ds.doc().Utility();
    // The first pick answers with a point. The nullopt that follows stands for a cancel, and each
    // prompt is recorded in order.
    ds.picks.answers = {Point{10, 20, 0}, std::nullopt};
    EXPECT_EQ(util.GetPoint("Enter Insertion point: "), (Point{10, 20, 0}));
    EXPECT_EQ(errorOf([&] { util.GetPoint("Enter Insertion point: "); }), cad::kPickCancelled);
    EXPECT_EQ(ds.picks.prompts.size(), 2u);
    EXPECT_EQ(ds.picks.prompts[0], "Enter Insertion point: ");

    cadtest::Host alone; // no window, no script: nobody can pick
    EXPECT_EQ(errorOf([&] { alone.doc.Utility().GetPoint("x"); }), cad::kPickCancelled);
}

TEST(AngleFromXAxis, RunsFromZeroToTwoPi)
{
    cadtest::Host host;
    auto util = host.doc.Utility();
    // A point at (1,1) gives pi/4. Straight down gives 3pi/2 rather than -pi/2. Two equal points
    // give 0.
    EXPECT_DOUBLE_EQ(util.AngleFromXAxis({0, 0, 0}, {1, 1, 0}), 0.7853981633974483);
    EXPECT_DOUBLE_EQ(util.AngleFromXAxis({0, 0, 0}, {0, -1, 0}), 4.71238898038469);
    EXPECT_DOUBLE_EQ(util.AngleFromXAxis({5, 5, 0}, {5, 5, 0}), 0.0);
}

} // namespace
