// Storing the project settings into the drawing (setacad), checked in the
// saved file with ezdxf, and the settings text read back by "Get Data".
#include "app/commands.h"
#include "carrier/carrier.h"
#include "model/stages.h"
#include "platform/cad/errors.h"
#include "settings/store.h"
#include "support/drawing.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <sstream>

namespace {

using settings::StoreEnd;

// What check_store.py prints about the texts on layer KULDO of a saved file:
// the text lines, and per group its items as "CODE VALUE".
struct Stored {
    std::vector<std::string> texts;
    std::vector<std::string> groups; // "NAME ENTRIES" in stored order
    std::map<std::string, std::vector<std::string>> items;

    std::string item(const std::string& group, std::size_t k) const
    {
        const auto it = items.find(group);
        return it != items.end() && k >= 1 && k <= it->second.size() ? it->second[k - 1] : "";
    }
};

Stored readStored(const std::filesystem::path& file)
{
    std::istringstream out(
        testsupport::pythonScript("tests/settings/check_store.py", {file.string()}));
    Stored s;
    for (std::string line; std::getline(out, line);) {
        std::istringstream words(line);
        std::string kind, name;
        words >> kind;
        if (kind == "text") {
            s.texts.push_back(line);
        } else if (kind == "group") {
            s.groups.push_back(line.substr(6));
        } else if (kind == "item") {
            std::size_t k = 0;
            words >> name >> k;
            std::string rest;
            std::getline(words, rest);
            s.items[name].push_back(rest.substr(1));
        } else {
            ADD_FAILURE() << line;
        }
    }
    return s;
}

struct StoreTest : ::testing::Test {
    testsupport::DrawingState d{testsupport::fixture("project.dxf")};

    StoreTest() { d.st.tables.P0 = {1000, 2000, 0}; }

    std::size_t textsOnKuldo()
    {
        std::size_t n = 0;
        for (const cad::Entity& e : d.st.cad.MdlSpace.entities())
            n += e.EntityType() == "TEXT" && e.Layer() == "KULDO" ? 1 : 0;
        return n;
    }
};

TEST_F(StoreTest, writesOneSettingsTextWithSixGroupsOfThirteenEntriesInPlaceOfEveryTextOnKuldo)
{
    model::Settings& s = d.st.settings;
    s.LPCD1 = 160;
    s.LoadFactor = 0;
    s.nVariable = "y";
    s.LimitMaxPf = 4;
    s.AreaCoef = 0.9;
    s.InfiltOption = 2;
    s.QmaxOption = 3;
    s.Pop1Density2 = 120;
    s.ProjTitle = "North Town";
    s.Title4 = "four";
    s.MinQD = 0.5;
    s.Title7 = "ignored: item 7 is MinQD";
    s.PeakFactor1 = 1.5;
    s.PeakFactor1Text = "1.5 ";
    s.DiaSelect = 4;
    s.SysType = 2;
    s.SheetBaseX = 1000.5F;
    s.SheetCols = 6;
    ASSERT_EQ(settings::setacad(d.st), StoreEnd::Stored);
    EXPECT_EQ(s.LoadFactor, 1);
    EXPECT_TRUE(d.dialogs.messages.empty());

    const Stored out = readStored(d.save());
    EXPECT_EQ(out.texts, std::vector<std::string>{"text KULDO height 100 align 4 0 at 1000 2000"})
        << "the two settings texts and the user's note are gone";
    EXPECT_EQ(out.groups, (std::vector<std::string>{"Criteria 13", "Runoff 13", "Infiltration 13",
                                                    "Population 13", "Title 13", "Sheetindex 13"}));
    EXPECT_EQ(out.item("Criteria", 1), "1040 160.0");
    EXPECT_EQ(out.item("Criteria", 6), "1040 1.0") << "a load factor of 0 is stored as 1";
    EXPECT_EQ(out.item("Criteria", 11), "1000 y");
    EXPECT_EQ(out.item("Runoff", 12), "1040 0.9");
    EXPECT_EQ(out.item("Infiltration", 1), "1040 2.0");
    EXPECT_EQ(out.item("Infiltration", 11), "1040 3.0");
    EXPECT_EQ(out.item("Title", 1), "1000 North Town");
    EXPECT_EQ(out.item("Title", 4), "1000 four");
    EXPECT_EQ(out.item("Title", 7), "1000  .5") << "MinQD in print form";
    EXPECT_EQ(out.item("Title", 8), "1040 1.5") << "the typed peak factor's number";
    EXPECT_EQ(out.item("Title", 10), "1040 4.0");
    EXPECT_EQ(out.item("Title", 11), "1040 2.0");
    EXPECT_EQ(out.item("Sheetindex", 1), "1040 1000.5");
    EXPECT_EQ(out.item("Sheetindex", 7), "1040 6.0");
    // The entries after a group's last item repeat the group before.
    const std::pair<const char*, std::pair<const char*, std::size_t>> repeats[] = {
        {"Infiltration", {"Runoff", 12}},
        {"Population", {"Infiltration", 11}},
        {"Title", {"Runoff", 12}},
        {"Sheetindex", {"Title", 8}},
    };
    for (const auto& [group, from] : repeats)
        EXPECT_EQ(out.item(group, from.second), out.item(from.first, from.second)) << group;
    for (std::size_t k = 8; k <= 11; ++k)
        EXPECT_EQ(out.item("Sheetindex", k), out.item("Title", k)) << k;
    EXPECT_EQ(out.item("Population", 12), "1040 0.9");
    EXPECT_EQ(out.item("Sheetindex", 12), "1040 0.9");
    EXPECT_NE(testsupport::ezdxf("audit", d.save("audit.dxf")).find("errors 0"), std::string::npos);
}

// Regression: the old texts were erased before the new one was complete, so
// that a failure left a drawing without settings or with some groups.
TEST_F(StoreTest, aGroupTheDrawingRefusesIsShownAndLeavesTheOldTexts)
{
    // No number the file can hold (a title too long for an item is cut to fit).
    d.st.settings.ReturnPeriod = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(settings::setacad(d.st), StoreEnd::Failed);
    ASSERT_EQ(d.dialogs.messages.size(), 1U);
    EXPECT_EQ(textsOnKuldo(), 3U);
    const Stored out = readStored(d.save());
    EXPECT_EQ(out.item("Criteria", 1), "1040 150.0") << "the first text is the old one";
    EXPECT_EQ(out.groups.size(), 12U) << "two settings texts, six groups each";
}

TEST_F(StoreTest, withoutAConnectionNothingIsWrittenAndTheFailureIsShown)
{
    d.st.cad.doc = nullptr;
    EXPECT_EQ(settings::setacad(d.st), StoreEnd::Failed);
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{cad::kObjectNotSetText});
    EXPECT_EQ(textsOnKuldo(), 3U);
}

// Regression: "Get Data" took P0 from the insertion point of the settings
// text, which a drawing saved by another CAD program holds at the computed
// start point of the middle-aligned text: every store moved the carriers.
TEST_F(StoreTest, getDataAndStoreTenTimesOverLeaveTheCarriersInPlace)
{
    app::Commands commands = app::standardCommands();
    app::initPanel(d.st, d.panel, commands);
    model::applyStage(d.panel, model::Stage::Start);
    d.panel.setEntries("Combo4", {"SEWER"});
    d.panel.choose("Combo4", 0);
    d.st.tables.P0 = {0, 0, 0};
    for (int cycle = 1; cycle <= 10; ++cycle) {
        commands.click(d.st, "Command16");
        ASSERT_EQ(d.st.tables.P0.x, 1000) << cycle;
        ASSERT_EQ(d.st.tables.P0.y, 2000) << cycle;
        ASSERT_EQ(settings::setacad(d.st), StoreEnd::Stored) << cycle;
    }
    EXPECT_TRUE(d.dialogs.messages.empty());
    EXPECT_EQ(d.st.settings.LPCD1, 150) << "read back every time";
    const Stored out = readStored(d.save());
    EXPECT_EQ(out.texts, std::vector<std::string>{"text KULDO height 100 align 4 0 at 1000 2000"});
}

} // namespace
