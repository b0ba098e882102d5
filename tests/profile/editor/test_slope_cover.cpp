// The slope and cover boxes, the spinners scaled by the edit step, the step
// label, the per-pipe slope bars and the cover handles of the profile window,
// with a recording stand-in for the re-design.
#include "edit_fixture.h"
#include "model/numtext.h"

#include <gtest/gtest.h>

namespace {

using testsupport::EditSample;
using testsupport::Request;

// Text2 is in thousandths: "3.5" stores 0.0035 on both selected pipes. There is a single re-design
// request, for the upper pipe p, with 3.
TEST(SlopeBox, clickAndEnterStoreBelowTheLimitAndLeavingStoresAnyValue)
{
    EditSample s;
    const std::int32_t hi = s.ed->ps.End1;
    s.select(hi, hi - 1);
    const std::int32_t p = s.lineAt(hi);
    const std::int32_t q = s.lineAt(hi - 1);
    s.edits->c.Text2 = "3.5";
    s.edits->Text2_Click();
    EXPECT_FLOAT_EQ(s.line(p).Slope, 0.0035F);
    EXPECT_FLOAT_EQ(s.line(q).Slope, 0.0035F);
    EXPECT_EQ(s.calls, (std::vector<Request>{{p, 3}}));
    EXPECT_EQ(s.edits->c.Text2, "3.5");

    s.calls.clear();
    // The stored 0.00344 shows as "3.4". Enter with 600, above the limit of 500, rewrites the box
    // from the pipe and asks for no re-design.
    s.line(p).Slope = 0.00344F;
    s.edits->c.Text2 = "600";
    s.edits->Text2_Enter();
    EXPECT_EQ(s.edits->c.Text2, "3.4");
    EXPECT_TRUE(s.calls.empty());
    s.edits->c.Text2 = "500"; // at the limit Enter does nothing
    s.edits->Text2_Enter();
    EXPECT_EQ(s.edits->c.Text2, "500");
    s.edits->Text2_Click(); // Click rewrites it
    EXPECT_EQ(s.edits->c.Text2, "3.4");

    // LostFocus stores even 600, as 0.6, on p alone; q keeps 0.0035. It makes one request again,
    // since the calls were cleared before the rejected Enters.
    s.edits->c.Text2 = "600";
    s.edits->Text2_LostFocus();
    EXPECT_FLOAT_EQ(s.line(p).Slope, 0.6F);
    EXPECT_FLOAT_EQ(s.line(q).Slope, 0.0035F);
    EXPECT_EQ(s.calls, (std::vector<Request>{{p, 3}}));

    // Text with no leading number is read as 0.
    s.edits->c.Text2 = "abc"; // no number: slope 0
    s.edits->Text2_Enter();
    EXPECT_EQ(s.line(p).Slope, 0.0F);
}

// Both 25 and 20 are turned back to the stored "2.25", so only values below 20 are kept by Space
// and Click. LostFocus takes 30.
TEST(CoverBox, spaceAndClickStoreBelowTwentyMetresAndEnterIsNoKeyOfIt)
{
    EditSample s;
    const std::int32_t p = s.lineAt(s.ed->ps.SelHigh);
    s.line(p).CoverMin = 1.2F;
    s.edits->c.Text3 = "2.25";
    s.edits->Text3_Space();
    EXPECT_FLOAT_EQ(s.line(p).CoverMin, 2.25F);
    EXPECT_EQ(s.calls, (std::vector<Request>{{p, 3}}));
    s.edits->c.Text3 = "25";
    s.edits->Text3_Space();
    EXPECT_EQ(s.edits->c.Text3, "2.25");
    s.edits->c.Text3 = "20";
    s.edits->Text3_Click();
    EXPECT_EQ(s.edits->c.Text3, "2.25");
    s.edits->c.Text3 = "1.5";
    s.edits->Text3_Click();
    EXPECT_FLOAT_EQ(s.line(p).CoverMin, 1.5F);
    s.edits->c.Text3 = "30";
    s.edits->Text3_LostFocus();
    EXPECT_FLOAT_EQ(s.line(p).CoverMin, 30.0F);
}

TEST(Spinners, oneClickIsOneStepScaledByTheEditStepWithOneRedesign)
{
    EditSample s;
    const std::int32_t hi = s.ed->ps.End1;
    s.select(hi, hi - 1);
    const std::int32_t p = s.lineAt(hi);
    const std::int32_t q = s.lineAt(hi - 1);
    // EditStep 3 scales every click. VScroll1 adds 0.003 and VScroll3 adds 0.0003 to each selected
    // slope. VScroll2 adds 0.03 m and VScroll4 0.3 m to the selected cover.
    s.ed->m.EditStep = 3;
    struct Case {
        const char* name;
        void (profile::editor::EditPanel::*set)(int);
        int index;
        double slope; // growth of each selected slope
        double cover; // growth of the selected cover, m
    };
    profile::editor::EditPanel& e = *s.edits;
    for (const Case& c : {Case{"VScroll1", &profile::editor::EditPanel::setVScroll1, 0, 0.003, 0},
                          Case{"VScroll3", &profile::editor::EditPanel::setVScroll3, 2, 0.0003, 0},
                          Case{"VScroll2", &profile::editor::EditPanel::setVScroll2, 1, 0, 0.03},
                          Case{"VScroll4", &profile::editor::EditPanel::setVScroll4, 3, 0, 0.3}}) {
        SCOPED_TRACE(c.name);
        s.line(p).Slope = 0.005F;
        s.line(q).Slope = 0.004F;
        s.line(p).CoverMin = 1.0F;
        s.line(q).CoverMin = 1.0F;
        s.calls.clear();
        // The setters take the new value, so the current value less one is one click of the upper
        // arrow. Afterwards bars 1 and 3 must agree, as must 2 and 4.
        const int values[4] = {e.c.VScroll1, e.c.VScroll2, e.c.VScroll3, e.c.VScroll4};
        (e.*c.set)(values[c.index] - 1); // the upper arrow
        EXPECT_NEAR(s.line(p).Slope, 0.005 + c.slope, 1e-7);
        EXPECT_NEAR(s.line(q).Slope, 0.004 + c.slope, 1e-7);
        EXPECT_NEAR(s.line(p).CoverMin, 1.0 + c.cover, 1e-6);
        EXPECT_FLOAT_EQ(s.line(q).CoverMin, 1.0F); // the cover is the selected pipe's
        EXPECT_EQ(s.calls, (std::vector<Request>{{p, 3}}));
        EXPECT_EQ(e.c.VScroll1, e.c.VScroll3);
        EXPECT_EQ(e.c.VScroll2, e.c.VScroll4);
        if (c.slope != 0)
            EXPECT_EQ(e.c.Text2, profile::editor::EditPanel::slopeText(s.line(p).Slope));
        else
            EXPECT_EQ(e.c.Text3, model::FormatNum(s.line(p).CoverMin, 2));
    }

    // At the end of its range a spinner gives nothing more.
    e.setVScroll1(0);
    s.calls.clear();
    const float slope = s.line(p).Slope;
    // At 0, a move to -1 changes no slope and sends no request.
    e.setVScroll1(-1);
    EXPECT_EQ(s.line(p).Slope, slope);
    EXPECT_TRUE(s.calls.empty());
}

TEST(EditStep, theStepLabelCyclesOneToTen)
{
    EditSample s;
    std::string seen;
    // Ten clicks from 1 walk 2 to 10, then wrap back to 1.
    for (int i = 0; i < 10; ++i) {
        s.edits->Label8_Click();
        seen += s.ed->c.Label8 + " ";
    }
    EXPECT_EQ(seen, "2 3 4 5 6 7 8 9 10 1 ");
}

// The shared spinner reference made a bar's first click no step (the other
// bar had moved it there) or two steps; each bar now steps by its own move.
TEST(SlopeBars, eachBarStepsItsPipeByItsOwnMovement)
{
    EditSample s;
    const std::int32_t hi = s.ed->ps.End1;
    s.select(hi, hi - 1);
    s.ed->RedrawProfile();
    const std::int32_t a = 1;
    const std::int32_t b = 2;
    // The leading number of a slope bar's tag is the line that bar edits.
    const auto pipe = [&](std::int32_t k) {
        return model::toInt(
            model::leadingNumber(s.ed->draw.overlay(profile::Overlay::VSlope, k).tag));
    };
    const std::int32_t pa = pipe(a);
    const std::int32_t pb = pipe(b);
    ASSERT_GT(pa, 0);
    ASSERT_GT(pb, 0);
    s.line(pa).Slope = 0.005F;
    s.line(pb).Slope = 0.005F;
    // A move to 249 raises a's pipe from 0.005 to 0.006.
    s.edits->setVSlope(a, 249);
    EXPECT_NEAR(s.line(pa).Slope, 0.006, 1e-7);
    EXPECT_EQ(s.calls.front(), (Request{pa, 3}));
    // Bar b steps once on its own first move to 249, though bar a already stood there. Moving it
    // back to 250 steps it down and leaves a's pipe as it was.
    s.edits->setVSlope(b, 249);
    EXPECT_NEAR(s.line(pb).Slope, 0.006, 1e-7);
    s.edits->setVSlope(b, 250);
    EXPECT_NEAR(s.line(pb).Slope, 0.005, 1e-7);
    EXPECT_NEAR(s.line(pa).Slope, 0.006, 1e-7);
}

TEST(CoverHandles, aDragStoresTheCoverMoveByMoveAndTheReleaseRedesigns)
{
    EditSample s;
    s.ed->RedrawProfile();
    const std::int32_t k = 1;
    // The leading number of the cover handle's tag is the line r that it edits.
    const std::int32_t r =
        model::toInt(model::leadingNumber(s.ed->draw.overlay(profile::Overlay::pcover, k).tag));
    ASSERT_GT(r, 0);
    s.line(r).CoverMin = 1.2F;
    // Pressing the handle shows Text19 with the pipe's GrUp in place of the sheet list and makes
    // overlay 0 visible.
    s.edits->pcover_MouseDown(k);
    EXPECT_TRUE(s.edits->c.Text19Visible);
    EXPECT_FALSE(s.edits->c.Combo1Visible);
    EXPECT_EQ(s.edits->c.Text19, model::singleText(s.line(r).GrUp));
    EXPECT_TRUE(s.ed->draw.overlay(profile::Overlay::pcover, 0).visible);
    // A move of 5 units adds 0.5 m, so 1.2 becomes 1.7. The box shows two decimals during the
    // drag, and no re-design is asked yet.
    s.edits->pcover_MouseMove(k, 0, 5);
    EXPECT_NEAR(s.line(r).CoverMin, 1.7, 1e-6);
    EXPECT_EQ(s.edits->c.Text3, "1.70");
    EXPECT_TRUE(s.calls.empty());
    // The release sends the single request, and the box then shows "1.7".
    s.edits->pcover_MouseUp(k);
    EXPECT_EQ(s.calls, (std::vector<Request>{{r, 3}}));
    EXPECT_EQ(s.edits->c.Text3, "1.7");
    // The redraw after the drag gives the sheet list back.
    EXPECT_TRUE(s.edits->c.Combo1Visible);
    EXPECT_FALSE(s.edits->c.Text19Visible);
    EXPECT_FALSE(s.ed->draw.overlay(profile::Overlay::pcover, 0).visible);
}

} // namespace
