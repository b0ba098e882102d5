// The output configuration window without widgets: which columns it offers
// and lists, how a view is stored from its list, the list buttons, "default"
// and "Apply" with the settings file read back by an independent reader.
#include "support/ezdxf_check.h"
#include "support/fixtures.h"
#include "tables/output_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using tables::OutputConfig;

// Fixture for the window tests: the settings path lies in the scratch directory, and each test
// sets views in cfg before load() so that Form_Load lists them in f.
struct Config : ::testing::Test {
    std::string file = (testsupport::scratchDir() / "kuldo.cfg").string();
    model::CfgData cfg;
    model::Settings settings;
    OutputConfig f;

    // ASSERT_TRUE inside a helper ends only the helper, so a failed load lets the test go on with
    // whatever f holds.
    void load() { ASSERT_TRUE(tables::Form_Load(f, cfg, settings, file).ok()); }
    std::vector<int> codes(int tab) const
    {
        std::vector<int> out;
        for (int j = 1; j <= 20; ++j) {
            // Only views 1 to 20 are read here, because the Apply test keeps the lines per page in
            // view 0's T2.
            const model::ColView& v = cfg.ColViews[static_cast<std::size_t>(j)];
            // Tab 1 reads T1, 4 reads T4, 6 reads Custom and any other tab reads T5. The int cast
            // truncates, so a T4 of 71.6 reads 71.
            const double c = tab == 1 ? v.T1 : tab == 4 ? v.T4 : tab == 6 ? v.Custom : v.T5;
            out.push_back(static_cast<int>(c));
        }
        return out;
    }
    std::vector<int> listed() const
    {
        std::vector<int> out;
        // std::stoi reads the leading code and stops at the '-', so "40-Lenght(m)" gives 40.
        for (const std::string& e : f.List2)
            out.push_back(std::stoi(e));
        return out;
    }
    void pick(const std::string& code)
    {
        for (std::size_t i = 0; i < f.List1.size(); ++i)
            if (f.List1[i].rfind(code + " - ", 0) == 0)
                f.List1Index = static_cast<int>(i);
    }
};

TEST_F(Config, loadingOffersTheCatalogueAndListsTable1WithoutAFile)
{
    cfg.ColViews[1].T1 = 40;
    load();
    // The catalogue runs 59, 5 and 7 entries. Index 59 opens the second run with code 68, and the
    // last entry is code 111.
    ASSERT_EQ(f.List1.size(), 59U + 5U + 7U);
    EXPECT_EQ(f.List1[0], "1 - " + tables::fieldText("Manhole") + " " + tables::fieldText(" From"));
    EXPECT_EQ(f.List1[59].substr(0, 5), "68 - ");
    EXPECT_EQ(f.List1.back().substr(0, 6), "111 - ");
    EXPECT_EQ(f.tab, 1);
    // Views 2 to 20 are zero, so only view 1's code 40 is listed.
    ASSERT_EQ(f.List2.size(), 1U);
    EXPECT_EQ(f.List2[0], "40-" + tables::fieldText("Lenght") + tables::fieldText("(m)"));
}

TEST_F(Config, aViewListsValidCodesWithoutSignOrGapsAndStoresThemPositiveInOrder)
{
    // Zero is skipped, -12 is listed as 12, and 72 and 200 are not listed. After update, 105 is
    // not stored although it was listed, and the stored view is padded with zeros to 20.
    const std::int16_t view[] = {5, 0, 7, -12, 72, 105, 200, 120};
    for (std::size_t j = 0; j < std::size(view); ++j)
        cfg.ColViews[j + 1].T5 = view[j];
    // T4 keeps fractions: 71.6 and 0.5 are listed with their decimals and stored back exactly.
    cfg.ColViews[1].T4 = 71.6F;
    cfg.ColViews[2].T4 = 0.5F;
    load();
    tables::TabStrip1_Click(f, cfg, 5);
    EXPECT_EQ(listed(), (std::vector<int>{5, 7, 12, 105, 120}));
    tables::update(f, cfg, 5);
    EXPECT_EQ(codes(5),
              (std::vector<int>{5, 7, 12, 120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    tables::TabStrip1_Click(f, cfg, 4);
    ASSERT_EQ(f.List2.size(), 2U);
    EXPECT_EQ(f.List2[0].substr(0, 5), "71.6-");
    EXPECT_EQ(f.List2[1].substr(0, 4), "0.5-");
    tables::update(f, cfg, 4);
    EXPECT_EQ(cfg.ColViews[1].T4, 71.6F);
    EXPECT_EQ(cfg.ColViews[2].T4, 0.5F);
}

TEST_F(Config, addStopsAtTwentyAndTheMoveButtonsStopAtTheEnds)
{
    load();
    EXPECT_EQ(tables::Command1_Click(f), tables::AddEnd::NoneSelected);
    pick("72");
    EXPECT_EQ(tables::Command1_Click(f), tables::AddEnd::Added);
    pick("105");
    EXPECT_EQ(tables::Command1_Click(f), tables::AddEnd::Added);
    // The same code may be added again; eighteen copies of 3 fill the list to 20 after 72 and 105.
    pick("3");
    while (f.List2.size() < 20)
        ASSERT_EQ(tables::Command1_Click(f), tables::AddEnd::Added);
    EXPECT_EQ(tables::Command1_Click(f), tables::AddEnd::Full);
    EXPECT_EQ(f.List2.size(), 20U);
    // 72 and 105 are dropped when storing, so the 18 copies of 3 take positions 0 to 17, and
    // positions 18 and 19 stay zero.
    tables::update(f, cfg, 1);
    EXPECT_EQ(codes(1)[0], 3) << "72 and 105 are not stored";
    EXPECT_EQ(codes(1)[17], 3);
    EXPECT_EQ(codes(1)[18], 0);

    const std::vector<std::string> before = f.List2;
    // No selection, moving the first entry up and moving the last entry down each leave the list
    // unchanged.
    f.List2Index = -1;
    tables::Command4_Click(f);
    f.List2Index = 0;
    tables::Command3_Click(f);
    f.List2Index = 19;
    tables::Command4_Click(f);
    EXPECT_EQ(f.List2, before);
    EXPECT_EQ(f.List2Index, 19);
    // Moving up carries the selection along, from 19 to 18.
    tables::Command3_Click(f);
    EXPECT_EQ(f.List2Index, 18);
    EXPECT_EQ(f.List2[18], before[19]);
    tables::Command4_Click(f);
    EXPECT_EQ(f.List2, before);
}

TEST_F(Config, removeSelectsTheEntryAtItsPlaceOrTheNewLast)
{
    cfg.ColViews[1].T1 = 1;
    cfg.ColViews[2].T1 = 2;
    cfg.ColViews[3].T1 = 3;
    load();
    // Removing index 0 of three keeps index 0; removing the last of two selects the new last;
    // removing the only entry leaves -1.
    f.List2Index = 0;
    tables::Command2_Click(f);
    EXPECT_EQ(listed(), (std::vector<int>{2, 3}));
    EXPECT_EQ(f.List2Index, 0);
    f.List2Index = 1;
    tables::Command2_Click(f);
    EXPECT_EQ(f.List2Index, 0) << "the new last";
    tables::Command2_Click(f);
    EXPECT_TRUE(f.List2.empty());
    EXPECT_EQ(f.List2Index, -1);
}

TEST_F(Config, defaultWritesTheFirstColumnsAndKeepsTheRest)
{
    for (int j = 1; j <= 15; ++j)
        cfg.ColViews[static_cast<std::size_t>(j)].T1 = static_cast<std::int16_t>(40 + j);
    load();
    // On tab 1 the first ten entries become 1, 2, 37, 38, 39, 40, 7, 5, 9, 54, and entries 11 to
    // 15 keep 51 to 55 from T1.
    tables::Command6_Click(f, cfg);
    EXPECT_EQ(listed(), (std::vector<int>{1, 2, 37, 38, 39, 40, 7, 5, 9, 54, 51, 52, 53, 54, 55}));
    f.tab = 4;
    tables::Command6_Click(f, cfg);
    EXPECT_EQ(f.List2[0].substr(0, 4), "106-");
    // f.tab is set without a tab click; on tab 6 the list becomes the stored Custom view, here the
    // single code 9.
    f.tab = 6;
    cfg.ColViews[1].Custom = 9;
    tables::Command6_Click(f, cfg);
    EXPECT_EQ(listed(), (std::vector<int>{9}));
}

TEST_F(Config, applyKeepsEveryViewAndALinesPerPageAboveTenInTheSettingsFile)
{
    struct Case {
        const char* typed;
        std::int16_t stored;
    };
    // Lines per page: 60 and 32767, the int16 maximum, are stored; 10, 8 and a non-number keep the
    // 50 set before.
    const Case cases[] = {{"60", 60}, {"10", 50}, {"8", 50}, {"lines", 50}, {"32767", 32767}};
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        cfg.ColViews[0].T2 = 50;
        load();
        // The 0 entry is not stored, so the reader shows 5 and 7 in rows 1 and 2 and 0 in row 3.
        f.List2 = {"5-x", "0-y", "7-z"};
        f.Text1 = c.typed;
        f.Check1 = true;
        const tables::ApplyResult r = tables::Command5_Click(f, cfg, file);
        EXPECT_EQ(r.end, tables::ApplyEnd::Applied) << r.message;
        EXPECT_EQ(cfg.ColViews[0].T2, c.stored) << c.typed;
        std::istringstream read(testsupport::pythonScript("tests/tables/check_views.py", {file}));
        std::string line;
        std::getline(read, line);
        EXPECT_EQ(line, "0 1 " + std::to_string(c.stored) + " 0 0 0 0") << c.typed;
        std::getline(read, line);
        EXPECT_EQ(line.substr(0, 4), "1 5 ");
        std::getline(read, line);
        EXPECT_EQ(line.substr(0, 4), "2 7 ");
        std::getline(read, line);
        EXPECT_EQ(line.substr(0, 4), "3 0 ");
    }
}

TEST_F(Config, applyRefusesTooManyLinesAndReportsAFileItCannotWrite)
{
    load();
    f.List2.clear();
    // 40000 exceeds the int16 range: Apply refuses it, stores nothing and writes no file.
    f.Text1 = "40000";
    cfg.ColViews[0].T2 = 50;
    cfg.ColViews[1].T1 = 3;
    const tables::ApplyResult refused = tables::Command5_Click(f, cfg, file);
    EXPECT_EQ(refused.end, tables::ApplyEnd::LinesRefused);
    EXPECT_FALSE(refused.message.empty());
    EXPECT_EQ(cfg.ColViews[0].T2, 50);
    EXPECT_EQ(cfg.ColViews[1].T1, 3) << "nothing stored";
    EXPECT_FALSE(std::filesystem::exists(file));

    f.Text1 = "60";
    // A path under /proc whose directory does not exist cannot be written, and the message names
    // that path.
    const tables::ApplyResult failed = tables::Command5_Click(f, cfg, "/proc/kuldo-none/kuldo.cfg");
    EXPECT_EQ(failed.end, tables::ApplyEnd::Failed);
    EXPECT_NE(failed.message.find("/proc/kuldo-none/kuldo.cfg"), std::string::npos);
}

} // namespace
