// The profile window's start-up and the reset of "View": the lists filled
// from the settings file, the plan height and key-plan scale rules, the row
// positions of the data table, a repeated start-up, a failing start-up.
#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testsupport::EditorSample;

TEST(ProfileStartup, fillsTheListsFromTheSettingsFile)
{
    EditorSample s;
    s.open();
    const profile::editor::WindowControls& c = s.ed->c;
    EXPECT_EQ(c.Combo2.items, (std::vector<std::string>{"10", "20", "50", "100", "200", "400"}));
    EXPECT_EQ(c.Combo4.text(), "LatName");
    EXPECT_EQ(c.Combo6.text(), "V:100/H:1000");
    EXPECT_EQ(c.Combo6.items.size(), 11U);
    EXPECT_EQ(c.List4.items.size() + c.List3.items.size(), 16U);
    EXPECT_FALSE(c.List2.items.empty());
    EXPECT_EQ(c.Combo1.items.size(), static_cast<std::size_t>(s.st.tables.nSheet));
    EXPECT_EQ(c.Combo1.ListIndex, 0);
    EXPECT_EQ(c.VScroll5Max, s.st.tables.nSheet - 1);
    EXPECT_EQ(c.HScroll1, profile::editor::kWholeSheetLevel);
    EXPECT_EQ(c.Label8, "1");
    EXPECT_GT(s.ed->redraws, 0);
    EXPECT_GT(s.canvas.items.size(), 10U); // the first sheet is drawn
}

TEST(ProfileStartup, plansHeightAndKeyPlanScaleFollowRecord28)
{
    struct Case {
        const char* textH;
        float keyIndex;
        const char* box;
        std::int32_t planH;
        const char* scale;
    };
    for (const Case& k : {Case{"0", 3, "160", 0, "100"}, Case{"10", 5, "10", 10, "400"},
                          Case{"30", 100, "160", 30, "200"}, Case{"6", -2, "6", 6, "200"}}) {
        SCOPED_TRACE(k.textH);
        EditorSample s([&](const std::string& file) {
            EditorSample::edit(file, 28, [&](model::CfgItem& item) {
                item.TextH = k.textH;
                item.Color = k.keyIndex;
            });
        });
        ASSERT_TRUE(s.ed->UserControl_Initialize());
        EXPECT_EQ(s.ed->c.Text10, k.box);
        EXPECT_EQ(s.st.run.PlanH, k.planH);
        EXPECT_EQ(s.ed->c.Combo2.text(), k.scale);
        EXPECT_EQ(s.st.run.KeyplanScale, std::stoi(k.scale));
    }
}

TEST(ProfileStartup, rowPositionsAreTheRunningSumOfTheShownRowHeights)
{
    EditorSample s([](const std::string& file) {
        for (int item = 1; item <= 16; ++item)
            EditorSample::edit(file, item + 1, [&](model::CfgItem& it) {
                it.Shown = item == 3 || item == 5 || item == 6 ? -1 : 0;
                it.RowH = item == 3 ? 8 : item == 5 ? 10 : 12;
                it.RowY = "99";
            });
    });
    ASSERT_TRUE(s.ed->UserControl_Initialize());
    EXPECT_EQ(s.st.cfg.Cfg[3].RowY.trimmed(), "8");
    EXPECT_EQ(s.st.cfg.Cfg[5].RowY.trimmed(), "18");
    EXPECT_EQ(s.st.cfg.Cfg[6].RowY.trimmed(), "30");
    EXPECT_EQ(s.st.cfg.Cfg[4].RowY.trimmed(), "99");
    EXPECT_EQ(s.ed->c.List4.items.size(), 3U);
    EXPECT_EQ(s.ed->c.List4.items[0], s.st.cfg.Cfg[3].Name.str()); // as stored, blanks kept
}

TEST(ProfileStartup, aSecondStartUpLeavesOneEntryPerItem)
{
    EditorSample s;
    s.open();
    const profile::editor::WindowControls first = s.ed->c;
    ASSERT_TRUE(s.ed->UserControl_Initialize());
    const profile::editor::WindowControls& c = s.ed->c;
    EXPECT_EQ(c.List2.items, first.List2.items);
    EXPECT_EQ(c.List3.items, first.List3.items);
    EXPECT_EQ(c.List4.items, first.List4.items);
    EXPECT_EQ(c.Combo2.items.size(), 6U);
    EXPECT_EQ(c.Combo4.items.size(), 6U);
    EXPECT_EQ(c.Combo6.items.size(), 11U);
}

TEST(ProfileStartup, aFailingStartUpAsksToCopyTheProgramAndReportsIt)
{
    EditorSample s;
    s.st.run.CfgFile = "/proc/kuldo-no-such-folder/kuldo.cfg"; // cannot be made
    EXPECT_FALSE(s.ed->UserControl_Initialize());
    EXPECT_EQ(s.dialogs.messages.back(), "Please copy Folder of KULDO to Other Drive (E: or D: ");
}

// A settings file that is a folder, or whose sheet and key-plan records hold
// numbers that are not finite or out of range: the window opens on the
// defaults and the log names the file and the record. Before, the folder
// stopped the window and the sheet option 3e38 gave "Invalid property value"
// naming neither file nor record.
TEST(ProfileStartup, aSettingsFileNotUsableIsNamedAndTheWindowOpensOnTheDefaults)
{
    {
        EditorSample s;
        std::filesystem::remove(s.st.run.CfgFile);
        std::filesystem::create_directory(s.st.run.CfgFile);
        s.open();
        // Told once each, though the start-up reads and writes it again.
        EXPECT_EQ(s.dialogs.messages,
                  (std::vector<std::string>{
                      "Settings file " + s.st.run.CfgFile
                          + " cannot be read: Is a directory; the default settings are used and "
                            "the file is left as it is.",
                      "Cannot read " + s.st.run.CfgFile + ": Is a directory"}));
        EXPECT_EQ(s.ed->c.List4.items.size() + s.ed->c.List3.items.size(), 16U);
    }
    EditorSample s([](const std::string& file) {
        EditorSample::edit(file, 27, [](model::CfgItem& it) { it.Color = 3e38F; });
        EditorSample::edit(file, 28, [](model::CfgItem& it) { it.DivLen = INFINITY; });
    });
    s.open();
    const std::string named = "Settings file " + s.st.run.CfgFile;
    EXPECT_TRUE(
        s.logged(named + ", record 28: DivLen is not a finite number; the defaults are used"))
        << s.panel.LogBox();
    EXPECT_TRUE(
        s.logged(named + ", record 27: Color is 3E+38, outside 0 to 3; the defaults are used"));
    EXPECT_EQ(s.dialogs.messages,
              std::vector<std::string>{named
                                       + ", record 27: Color is 3E+38, outside 0 to 3; the "
                                         "defaults are used"});
    EXPECT_EQ(s.ed->c.Option1, 0);
    EXPECT_EQ(s.st.cfg.Cfg[27].DivLen, 50.0F);
}

// The view opens on the whole sheet from its top left corner (it showed
// the selection's strip from the sheet's left side, the rest of the sheet
// off the canvas); the first preset's offset is measured from the top of
// the selection's strip as drawn.
TEST(ProfileReset, placesTheSelectionAndTheViewOnTheFirstSheet)
{
    // Two strips: the upper one selected; "Mono sheet": the lower one only.
    for (const bool mono : {false, true}) {
        SCOPED_TRACE(mono);
        EditorSample s([&](const std::string& file) {
            EditorSample::edit(file, 27, [&](model::CfgItem& it) { it.DivLen = mono ? 1 : 0; });
        });
        s.open();
        const profile::ProfileState& ps = s.ed->ps;
        EXPECT_FLOAT_EQ(s.ed->m.BaseY, mono ? 18.0F : 58.2F);
        const profile::editor::DrawnSheet& drawn = s.ed->drawn();
        EXPECT_DOUBLE_EQ(s.ed->m.StripY, drawn.strip(mono ? 1 : 0).y2 / 10);
        EXPECT_DOUBLE_EQ(ps.PanY, drawn.sheet().y2 + profile::editor::kViewMargin);
        EXPECT_DOUBLE_EQ(ps.PanX, drawn.sheet().x1 - profile::editor::kViewMargin);
        EXPECT_EQ(s.ed->c.HScroll1, profile::editor::kWholeSheetLevel);
        EXPECT_DOUBLE_EQ(s.ed->c.scaleWidth, s.ed->levelWidth(profile::editor::kWholeSheetLevel));
        EXPECT_TRUE(s.ed->viewBox().holds(drawn.sheet()));
        // The first preset then shows the selection's strip from its top,
        // from the sheet's left side still.
        const double left = ps.PanX;
        s.ed->Command2_Click();
        EXPECT_NEAR(ps.PanY, 10 * s.ed->m.StripY + 4, 1e-9); // its offset -4
        EXPECT_DOUBLE_EQ(ps.PanX, left);
        EXPECT_EQ(ps.SelHigh, mono ? ps.End2 : ps.End1);
        EXPECT_EQ(ps.SelLow, ps.SelHigh);
        EXPECT_EQ(ps.SelStrip, mono ? 2 : 1);
        EXPECT_EQ(s.ed->c.Check4, mono ? 1 : 0);
    }
}

TEST(ProfileForm, theControlFollowsTheFormAboveItsLeastSize)
{
    EditorSample s;
    profile::editor::WindowControls& c = s.ed->c;
    struct Case {
        double width, height, controlWidth, controlHeight;
    };
    for (const Case& k :
         {Case{9000, 9500, 8500, 8500}, Case{500, 8500, 8500, 8500}, Case{501, 8501, 1, 7501}}) {
        s.ed->Form_Resize(k.width, k.height);
        EXPECT_EQ(c.controlWidthTwips, k.controlWidth) << k.width;
        EXPECT_EQ(c.controlHeightTwips, k.controlHeight) << k.height;
    }
    s.ed->Form_Resize(12000, 11000);
    s.ed->Resize1(); // the canvas takes the control's height at the next layout only
    EXPECT_EQ(c.canvasHeightTwips, 9900);
    EXPECT_EQ(c.canvasWidthTwips, 9100);
}

TEST(ProfileReset, theAutomaticKeyPlanScaleHasNoGap)
{
    using profile::editor::autoKeyplanScale;
    const std::pair<double, std::int32_t> cases[] = {{999, 10},     {1000, 100},  {5000, 100},
                                                     {9999, 100},   {10000, 200}, {100000, 200},
                                                     {100001, 400}, {-1e6, 10}};
    for (const auto& [width, scale] : cases)
        EXPECT_EQ(autoKeyplanScale(width), scale) << width;
}

} // namespace
