// The sheet panel: the custom sheet length and its limits, "Mono sheet",
// the panel's open, save and close, the key-plan scale and the key-plan
// marker dragged on the canvas, each as the settings file keeps it.
#include "editor_fixture.h"
#include "model/rows.h"

#include <gtest/gtest.h>

namespace {

using testsupport::EditorSample;

TEST(ProfileSheetPanel, enterStoresTheCustomLengthWithinItsLimits)
{
    // The text typed into the box, the length it must store in record 27, and the text then shown
    // back in the box and in the custom option's caption.
    struct Case {
        const char* typed;
        float stored;
        const char* shown;
    };
    EditorSample s;
    s.open();
    // Enter keeps the length between 300 and 8000, and text that is not a number ends at 300. Each
    // time, record 27's Color is set to 3.
    for (const Case& k : {Case{"9000", 8000, "8000"}, Case{"12", 300, "300"},
                          Case{"abc", 300, "300"}, Case{"2500", 2500, "2500"}}) {
        SCOPED_TRACE(k.typed);
        s.ed->c.Text6 = k.typed;
        s.ed->Text6_Enter();
        const model::CfgItem r = s.record(27);
        EXPECT_EQ(r.Rotate, k.stored);
        EXPECT_EQ(r.Color, 3);
        EXPECT_EQ(s.ed->c.Text6, k.shown);
        EXPECT_EQ(s.ed->c.Option1Caption3, k.shown);
    }
}

TEST(ProfileSheetPanel, aClickOnTheCustomOptionStoresTheBoxWithoutLimits)
{
    EditorSample s;
    s.open();
    // A click stores 12 with no limit, selects option 3 and sets zoom 2 to 100.
    ASSERT_NE(s.ed->c.Option1, 3);
    s.ed->c.Text6 = "12";
    s.ed->Text6_Click();
    EXPECT_EQ(s.record(27).Rotate, 12);
    EXPECT_EQ(s.record(27).Color, 3);
    EXPECT_EQ(s.ed->c.Option1, 3);
    EXPECT_EQ(s.ed->m.Zoom2, 100);
}

TEST(ProfileSheetPanel, monoSheetRecutsEveryStripIntoTheLowerSlotAndResetsTheLists)
{
    EditorSample s;
    s.open();
    // After the lists are changed, "Mono sheet" sets DivLen to 1 and resets them to "LatName" and
    // H:1000. Every sheet then starts its first slot at 0 and has a strip in the second one.
    s.ed->setCombo4(2);
    s.ed->setCombo6(7);
    s.ed->setCheck4(1);
    EXPECT_EQ(s.record(27).DivLen, 1);
    EXPECT_EQ(s.ed->c.Combo4.text(), "LatName");
    EXPECT_EQ(s.ed->c.Combo6.text(), "V:100/H:1000");
    EXPECT_FLOAT_EQ(s.ed->ps.HScale, 1);
    const model::Tables& t = s.st.tables;
    ASSERT_GT(t.nSheet, 1);
    for (std::int32_t i = 0; i < t.nSheet; ++i) {
        EXPECT_EQ(model::row(t.Sheets, i).Start1, 0) << i;
        EXPECT_GT(model::row(t.Sheets, i).Start2, 0) << i;
    }
    EXPECT_EQ(s.ed->ps.SelStrip, 2);
}

TEST(ProfileSheetPanel, sheetSavesTheKeyPlanFieldsAndCloseWritesNothing)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    ed.Command17_Click();
    ASSERT_TRUE(ed.c.Frame2);
    ed.c.Text8 = "99";
    // The cancel button closes the panel without storing, so the sample's "72" stays.
    ed.Command34_Click();
    EXPECT_FALSE(ed.c.Frame2);
    EXPECT_EQ(s.record(28).HPos, "72");

    ed.Command17_Click();
    EXPECT_EQ(ed.c.Text8, "72"); // opening reads the record again
    ed.c.Text8 = "99";
    ed.c.Text9 = "41";
    ed.setCombo2(1);
    // Pressing "Sheet" again while it is open stores the boxes and the key-plan scale: list index
    // 1 gives Color 1 and a scale of 20.
    ed.Command17_Click();
    EXPECT_FALSE(ed.c.Frame2);
    const model::CfgItem r = s.record(28);
    EXPECT_EQ(r.HPos, "99");
    EXPECT_EQ(r.RowY.trimmed(), "41");
    EXPECT_EQ(r.Color, 1);
    EXPECT_EQ(s.st.run.KeyplanScale, 20);

    // "Sheet" does nothing while the item editor is open, "Config" nothing
    // while the sheet panel is.
    ed.Command14_Click();
    ASSERT_TRUE(ed.c.Frame1);
    ed.Command17_Click();
    EXPECT_FALSE(ed.c.Frame2);
    ed.Command14_Click();
    ed.Command17_Click();
    ed.Command14_Click();
    EXPECT_FALSE(ed.c.Frame1);
    EXPECT_TRUE(ed.c.Frame2);
}

// While the panel is hidden a scale is only stored (index 5 is 400). Once the panel is open, each
// choice redraws once.
TEST(ProfileSheetPanel, aKeyPlanScaleChosenWhileThePanelIsHiddenIsStoredNotRedrawn)
{
    EditorSample s;
    s.open();
    const std::int32_t redraws = s.ed->redraws;
    s.ed->setCombo2(5);
    EXPECT_EQ(s.record(28).Color, 5);
    EXPECT_EQ(s.st.run.KeyplanScale, 400);
    EXPECT_EQ(s.ed->redraws, redraws);
    s.ed->Command17_Click();
    s.ed->setCombo2(2);
    EXPECT_EQ(s.ed->redraws, redraws + 1);
}

TEST(ProfileSheetPanel, theDraggedMarkerStoresItsPlaceRoundedHalfToEven)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    ed.ps.PanX = 0;
    ed.ps.PanY = 400;
    ed.ps.BaseY = 18;
    // The marker shown where the drawing put it, not moved off the strips.
    ed.c.pplanShift = {};
    ed.pplan_MouseDown();
    ed.pplan_MouseUp(7.5, 223.5); // x 4.5, y 2.5
    model::CfgItem r = s.record(28);
    EXPECT_EQ(r.HPos, "4");
    EXPECT_EQ(r.RowY.trimmed(), "2");
    EXPECT_EQ(ed.c.Text8, "4");
    ed.c.pplanShift = {};
    ed.pplan_MouseUp(8.5, 222.5); // x 5.5, y 3.5
    r = s.record(28);
    EXPECT_EQ(r.HPos, "6");
    EXPECT_EQ(r.RowY.trimmed(), "4");
}

TEST(ProfileSheetPanel, planHeightIsStoredWithoutARedraw)
{
    EditorSample s;
    s.open();
    const std::int32_t redraws = s.ed->redraws;
    // The plan height stops at 32767, while the record keeps the typed text, up to seven
    // characters.
    for (const auto& [typed, planH] : {std::pair{"200", 200}, {"99999", 32767}}) {
        s.ed->c.Text10 = typed;
        s.ed->Text10_Click();
        EXPECT_EQ(s.st.run.PlanH, planH);
        EXPECT_EQ(s.record(28).TextH.trimmed(), std::string(typed).substr(0, 7));
    }
    EXPECT_EQ(s.ed->redraws, redraws);
}

} // namespace
