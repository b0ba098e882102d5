/*
 * Checks the conversion of project settings and diameter rows to XData groups and back.
 * settingsGroups turns a Settings into kSettingsGroups groups of 13 entries each, with the group
 * name at entry 0. It also corrects the settings it is given, setting a load factor of 0 to 1.
 * readSettingsGroup reads one group back by its index; the GetData reader leaves some fields as
 * they were, while the Project reader takes them. diameterGroup and readDiameterGroup do the same
 * for one 11-entry diameter row, and the default builders give the values that a drawing with no
 * stored data reads as.
 */
#include "carrier/carrier.h"

#include <gtest/gtest.h>

namespace {

using carrier::CarrierReader;

// Gives the fields distinct values so that each value read back can be traced to its field.
model::Settings sample()
{
    model::Settings s;
    s.LPCD1 = 150;
    s.LPCD2 = 80;
    s.Connect1 = 90;
    s.LoadFactor = 0; // stored as 1
    s.MinCover = 1.2;
    s.nVariable = "Y";
    s.LimitMaxPf = 4;
    s.ReturnPeriod = 5;
    s.AreaCoef = 0.8;
    s.InfiltOption = 2;
    s.InflowOption = 3;
    s.QmaxOption = 4;
    s.Pop2Option = 3;
    s.Pop1Density2 = 120;
    s.ProjTitle = "North Town";
    s.FirstSheet = "7";
    s.MinQD = 0.5;
    s.PeakFactor1 = 2.5;
    s.DiaSelect = 4;
    s.SysType = 2;
    s.SheetBaseX = 1000.5F;
    s.SheetCols = 6;
    return s;
}

// Entry 0 of each group is the group name with code 1001. Items are then found by position: the
// corrected load factor sits at criteria item 6, and nVariable is stored as text at item 11.
TEST(SettingsCarrier, storesThirteenEntriesPerGroupRepeatingWhatTheGroupBeforeLeft)
{
    model::Settings s = sample();
    const auto groups = carrier::settingsGroups(s);
    EXPECT_EQ(s.LoadFactor, 1) << "a load factor of 0 is set to 1";
    // Every group has 13 entries, even one with fewer items of its own, because the trailing
    // entries carry over.
    for (int g = 0; g < carrier::kSettingsGroups; ++g) {
        const auto& group = groups[static_cast<std::size_t>(g)];
        ASSERT_EQ(group.size(), 13U);
        EXPECT_EQ(group[0].code, 1001);
        EXPECT_EQ(group[0].text(), carrier::kGroupNames[static_cast<std::size_t>(g)]);
    }
    const auto& criteria = groups[0];
    EXPECT_EQ(criteria[6].number(), 1);
    EXPECT_EQ(criteria[11].code, 1000);
    EXPECT_EQ(criteria[11].text(), "Y");
    const auto& title = groups[carrier::kTitleGroup];
    EXPECT_EQ(title[7].code, 1000);
    EXPECT_EQ(title[7].text(), " .5");
    EXPECT_EQ(title[11].number(), 2);
    // entries after a group's last item repeat the group before it
    EXPECT_EQ(groups[2][12].number(), 0.8) << "Infiltration 12 as Runoff 12";
    EXPECT_EQ(groups[3][11].number(), 4) << "Population 11 as Infiltration 11";
    EXPECT_EQ(groups[3][12].number(), 0.8);
    EXPECT_EQ(groups[4][12].number(), 0.8) << "Title 12 as Runoff 12";
    EXPECT_EQ(groups[5][8].number(), 2.5) << "Sheetindex 8 as Title 8";
    EXPECT_EQ(groups[5][11].number(), 2);
    EXPECT_EQ(groups[5][12].number(), 0.8);
}

// Stores the sample and reads every group back into fresh settings with each reader in turn.
TEST(SettingsCarrier, readsBackWhatWasStored)
{
    model::Settings stored = sample();
    const auto groups = carrier::settingsGroups(stored);
    model::Settings project;
    // Text typed before the read must be cleared once the number is read.
    project.PeakFactor1Text = "typed before";
    for (int g = 0; g < carrier::kSettingsGroups; ++g)
        carrier::readSettingsGroup(project, g, groups[static_cast<std::size_t>(g)],
                                   CarrierReader::Project);
    EXPECT_EQ(project.LPCD1, 150);
    EXPECT_EQ(project.LoadFactor, 1);
    EXPECT_EQ(project.nVariable, "Y");
    EXPECT_EQ(project.InfiltOption, 2);
    EXPECT_EQ(project.QmaxOption, 4);
    EXPECT_EQ(project.Pop2Option, 3);
    EXPECT_EQ(project.Pop1Density2, 120);
    EXPECT_EQ(project.ProjTitle, "North Town");
    EXPECT_EQ(project.Title7, " .5");
    EXPECT_EQ(project.MinQD, 0.5);
    EXPECT_EQ(project.SysType, 2);
    EXPECT_EQ(project.PeakFactor1, 2.5);
    EXPECT_FALSE(project.PeakFactor1Text) << "the number read replaces the text typed";
    EXPECT_EQ(project.SheetBaseX, 1000.5F);
    EXPECT_EQ(project.SheetCols, 6.0F);

    // Preset to values unlike the stored ones (3 against 0.5, 1 against 2), so that the GetData
    // reader leaving them is visible.
    model::Settings getData;
    getData.MinQD = 3;
    getData.SysType = 1;
    for (int g = 0; g < carrier::kSettingsGroups; ++g)
        carrier::readSettingsGroup(getData, g, groups[static_cast<std::size_t>(g)],
                                   CarrierReader::GetData);
    EXPECT_EQ(getData.Title7, " .5");
    EXPECT_EQ(getData.MinQD, 3) << "Get Data leaves the minimum design flow";
    EXPECT_EQ(getData.SysType, 1) << "Get Data leaves the system type";
    EXPECT_EQ(getData.DiaSelect, 4);
}

// Only groups 0 to 4 are read. MinVel and MinHD are preset to values other than the defaults, so
// the overwrite can be seen.
TEST(SettingsCarrier, defaultGroupsReadAsTheDefaultSettings)
{
    const auto groups = carrier::defaultSettingsGroups();
    for (const auto& g : groups)
        EXPECT_EQ(g.size(), 13U);
    model::Settings s;
    s.MinVel = 0.6;
    s.MinHD = 0.3;
    for (int g = 0; g < 5; ++g)
        carrier::readSettingsGroup(s, g, groups[static_cast<std::size_t>(g)],
                                   CarrierReader::GetData);
    EXPECT_EQ(s.Connect1, 100);
    EXPECT_EQ(s.MinVel, 0) << "a default carrier sets the minimum velocity to 0";
    EXPECT_EQ(s.MinHD, 1);
    EXPECT_EQ(s.LoadFactor, 1);
    EXPECT_EQ(s.LimitMaxPf, 5);
    EXPECT_EQ(s.InterConTime, 180);
    EXPECT_EQ(s.InfiltOption, 1);
    EXPECT_EQ(s.InflowOption, 1) << "an option of 0.5 is below 1";
    EXPECT_EQ(s.QmaxOption, 4);
    EXPECT_EQ(s.Title7, "0");
    EXPECT_EQ(s.DiaSelect, 0.5);
    EXPECT_EQ(s.Title4, "0") << "items 4 to 6 are texts holding 0, 0 and 1";
    EXPECT_EQ(s.Title5, "0");
    EXPECT_EQ(s.FirstSheet, "1");
    EXPECT_EQ(s.ProjTitle, "");
}

// A short Infiltration group with 11 numbers after its name. Nonzero values in its later items
// show that the zeros read back come from the clearing, not from the input.
TEST(SettingsCarrier, anInflowOptionBelowOneClearsTheInflowValues)
{
    model::Settings s;
    cad::XData g{cad::xText(1001, "Infiltration")};
    for (double v : {1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 7.0, 9.0, 0.0, 2.0})
        g.push_back(cad::xReal(1040, v));
    carrier::readSettingsGroup(s, 2, g, CarrierReader::GetData);
    EXPECT_EQ(s.InflowOption, 1);
    EXPECT_EQ(s.InflowFirst, 0);
    EXPECT_EQ(s.InflowEnd, 0);
}

// A cost factor of 2 is kept, while 7 and 0.5 read back as 1. The other fields pass through
// unchanged.
TEST(DiameterCarrier, keepsTheRowAndCorrectsTheCostFactor)
{
    model::DiaRow row;
    row.Dia = 300;
    row.Mins = 0.003F;
    row.Maxvel = 3;
    row.n = 0.013F;
    row.HdMax = 0.7F;
    row.Pipeprice = 45;
    row.PipeCons = 30;
    row.MhCons = 900;
    row.BaseDepth = 2;
    // Each pair is the stored factor and the factor expected back.
    for (const auto& [factor, read] : {std::pair{2.0F, 2.0F}, {7.0F, 1.0F}, {0.5F, 1.0F}}) {
        row.CostFactor = factor;
        const auto group = carrier::diameterGroup(row);
        ASSERT_EQ(group.size(), 11U);
        EXPECT_EQ(group[4].number(), row.HdMax) << "item 4 is the filling ratio";
        const model::DiaRow back = carrier::readDiameterGroup(group);
        EXPECT_EQ(back.Dia, 300);
        EXPECT_EQ(back.n, row.n);
        EXPECT_EQ(back.MhCons, 900);
        EXPECT_EQ(back.CostFactor, read);
    }
}

// In both calls the diameter read back is ten times the argument: 40 gives 400 and 50 gives 500.
// The minimum slope differs between the two sizes, 0.004 against 0.002.
TEST(DiameterCarrier, defaultCirclesGiveTheDefaultTable)
{
    const model::DiaRow small = carrier::readDiameterGroup(carrier::defaultDiameterGroup(40));
    const model::DiaRow large = carrier::readDiameterGroup(carrier::defaultDiameterGroup(50));
    EXPECT_EQ(small.Dia, 400);
    EXPECT_EQ(small.Mins, 0.004F);
    EXPECT_EQ(large.Dia, 500);
    EXPECT_EQ(large.Mins, 0.002F);
    EXPECT_EQ(large.Maxvel, 3);
    EXPECT_EQ(large.HdMax, 0.7F);
    EXPECT_EQ(large.n, 0.013F);
    EXPECT_EQ(large.BaseDepth, 2);
    EXPECT_EQ(large.CostFactor, 1);
}

} // namespace
