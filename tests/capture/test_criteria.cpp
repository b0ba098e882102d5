/*
 * Tests that Get Data reads the project settings from the second TEXT on layer KULDO in the
 * capture fixture. The first case presets a few fields to show which ones the reading leaves
 * alone. It then checks the parsed values, the diameter strategy chosen in Combo1, the insertion
 * point stored in P0 and the status history. The other cases cover a text that is not taken as the
 * settings text, and a strategy value that stops the reading with a message.
 */
#include "capture_fixture.h"
#include "model/state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using capturetest::CaptureTest;

// The second TEXT on layer KULDO is the text whose groups carry the settings in the cases below.
cad::Entity settingsText(capturetest::Capture& c) { return c.entityOn("KULDO", 2, "TEXT"); }

TEST_F(CaptureTest, theSettingsTextGivesTheProjectSettingsAndTheDiameterStrategy)
{
    // These presets mark fields the reading should not overwrite: MinQD is not taken by Get Data,
    // SysType comes from an item that is not read, and the Infiltration option survives because
    // the text has no such group.
    model::Settings& s = d.st.settings;
    s.MinQD = 0.25;
    s.SysType = 1;
    s.InfiltOption = 2;
    s.InflowOption = 0.3;
    getData();
    EXPECT_EQ(s.LPCD1, 150) << "the text \"KULDO \" is not the settings text";
    EXPECT_EQ(s.Connect2, 80);
    EXPECT_EQ(s.LoadFactor, 1) << "0 becomes 1";
    EXPECT_EQ(s.LimitMaxPf, 5) << "0.5 becomes 5";
    EXPECT_EQ(s.MinVel, 0.7);
    EXPECT_EQ(s.nVariable, "Y");
    EXPECT_EQ(s.ReturnPeriod, 5);
    EXPECT_EQ(s.AreaCoef, 0.9);
    EXPECT_EQ(s.InfiltOption, 2) << "no Infiltration group: kept";
    EXPECT_EQ(s.InflowOption, 0.3);
    EXPECT_EQ(s.Pop2Density2, 200);
    EXPECT_EQ(s.Pop1Option, 1);
    EXPECT_FLOAT_EQ(s.SheetBaseX, 1000.5F);
    EXPECT_FLOAT_EQ(s.SheetCols, 3);
    EXPECT_EQ(s.ProjTitle, "Town sewer");
    EXPECT_EQ(s.Title4, "0");
    EXPECT_EQ(s.Title7, " .5");
    EXPECT_EQ(s.MinQD, 0.25) << "not taken by Get Data";
    EXPECT_EQ(s.PeakFactor1, 2.5);
    EXPECT_EQ(s.SysType, 1) << "item 11 is not read";
    EXPECT_EQ(s.DiaSelect, 3);
    EXPECT_EQ(d.panel.chosen("Combo1"), 2);
    EXPECT_EQ(d.st.tables.P0.x, 500) << "the text's insertion point";
    // The search is for an exact element, so the trailing space in "Get Criteria " must match.
    const auto& status = d.panel.statusHistory;
    EXPECT_NE(std::find(status.begin(), status.end(), "Get Criteria "), status.end());
}

TEST_F(CaptureTest, withoutASettingsTextTheSettingsKeepTheirValues)
{
    // Adding " 2" to the text string stops it being the settings text. The LPCD1 preset of 42 then
    // survives, and Combo1 is left with no choice (-1).
    settingsText(*this).setTextString("KULDO 2");
    // P0 is preset to values no line end has, so a result of 130 can only come from the reading
    // recomputing it from the lines.
    d.st.tables.P0 = {-5, -6, 0};
    d.st.settings.LPCD1 = 42;
    getData();
    EXPECT_EQ(d.st.settings.LPCD1, 42);
    EXPECT_EQ(d.st.settings.MinVel, 0.6) << "as the reset left it";
    EXPECT_EQ(d.st.settings.DiaSelect, 3) << "the command's default";
    EXPECT_EQ(d.panel.chosen("Combo1"), -1);
    EXPECT_EQ(d.st.tables.P0.x, 130) << "moved by the lines only";
    EXPECT_TRUE(logged("Get data..."));
}

TEST_F(CaptureTest, aStrategyTheListLacksEndsTheReading)
{
    // Item 10 of the Title group is set to 7, a strategy the list lacks. The reading stops with
    // "Invalid property value" before any sewer line is read.
    setItem(settingsText(*this), "Title", 10, cad::xReal(1040, 7));
    getData();
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{"Invalid property value"});
    EXPECT_FALSE(logged("Get sewer data 5 Line"));
    EXPECT_TRUE(d.panel.enabled("Command49")) << "Set Excel follows the return";
}

} // namespace
