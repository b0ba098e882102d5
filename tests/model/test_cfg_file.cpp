#include "model/cfg_file.h"
#include "model/state.h"
#include "support/drawing.h"
#include "support/fixtures.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using testsupport::fixture;
using testsupport::readFile;
using testsupport::scratchDir;

struct CfgFileTest : ::testing::Test {
    model::State st;
    testsupport::RecorderPanel panel;
    testsupport::ScriptedDialogs dialogs;
    std::filesystem::path dir = scratchDir();
    void SetUp() override
    {
        st.panel = &panel;
        st.dialogs = &dialogs;
        st.run.CfgFile = (dir / "kuldo.cfg").string();
    }
};

TEST_F(CfgFileTest, aMissingFileIsCreatedByteForByteWithTheDefaults)
{
    EXPECT_EQ(model::loadcfg(st), model::CfgLoad::Created);
    EXPECT_EQ(readFile(st.run.CfgFile), readFile(fixture("kuldo_default.cfg")));
    EXPECT_EQ(st.run.SheetOpt, 1);
    EXPECT_EQ(st.cfg.Cfg[1].Name.trimmed(), "Staition/Manhole");
    EXPECT_EQ(st.cfg.ColViews[3].T5, 41);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CfgFileTest, readingBackGivesTheDefaultRecordsAndViews)
{
    std::filesystem::copy_file(fixture("kuldo_default.cfg"), st.run.CfgFile);
    EXPECT_EQ(model::loadcfg(st), model::CfgLoad::Read);
    const model::CfgData d = model::defaultCfg();
    for (int k = 0; k < 26; ++k) {
        const auto& got = st.cfg.Cfg[static_cast<std::size_t>(k)];
        const auto& want = d.Cfg[static_cast<std::size_t>(k)];
        EXPECT_EQ(got.Name, want.Name) << k;
        EXPECT_EQ(got.HPos, want.HPos) << k;
        EXPECT_EQ(got.Color, want.Color) << k;
        EXPECT_EQ(got.Shown, want.Shown) << k;
        EXPECT_EQ(got.Rotate, want.Rotate) << k;
        EXPECT_FLOAT_EQ(got.VSpace2, 0.2F) << k;
    }
    // record 27 was never written: zero bytes read as an empty record
    EXPECT_EQ(st.cfg.Cfg[26].HPos, "");
    EXPECT_EQ(st.cfg.Cfg[26].Color, 0.0F);
    EXPECT_EQ(st.cfg.Cfg[26].Name.str(), std::string(18, '\0'));

    std::array<model::ColView, model::kColViews> views{};
    ASSERT_TRUE(model::readColViews(st.run.CfgFile, views).ok());
    EXPECT_EQ(views[0].T1, 0);
    EXPECT_EQ(views[1].T1, 1);
    EXPECT_EQ(views[10].T1, 54);
    EXPECT_EQ(views[12].T2, 32);
    EXPECT_EQ(views[13].T3, 29);
    EXPECT_EQ(views[12].T4, 44.0F);
    EXPECT_EQ(views[8].T5, 109);
    EXPECT_EQ(views[9].T5, 0);
}

TEST(CfgRecord, aPlacementTextOf55CharactersFillsTheRecordAndLongerIsCut)
{
    model::CfgItem item;
    item.HPos = std::string(55, 'H');
    item.Shown = -1;
    const auto rec = model::encodeCfgItem(item);
    EXPECT_EQ(rec[126], 0xFF);
    EXPECT_EQ(rec[127], 0xFF);
    ASSERT_TRUE(model::decodeCfgItem(rec).has_value());
    EXPECT_EQ(model::decodeCfgItem(rec)->Shown, -1);

    item.HPos = std::string(70, 'H');
    const auto cut = model::decodeCfgItem(model::encodeCfgItem(item));
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->HPos, std::string(55, 'H'));
    EXPECT_EQ(cut->Shown, -1);
}

TEST_F(CfgFileTest, aTruncatedOrForeignFileGivesAMessageAndTheDefaultsAndIsKept)
{
    const std::string original = readFile(fixture("kuldo_default.cfg"));
    const std::string foreign = [&] {
        std::string f = original;
        f[32] = '\x40'; // placement length 64 in record 1: not a record of this file
        return f;
    }();
    for (const std::string& content : {original.substr(0, 1000), foreign}) {
        {
            std::ofstream out(st.run.CfgFile, std::ios::binary | std::ios::trunc);
            out << content;
        }
        st.cfg.Cfg[1].Name = "changed";
        dialogs.messages.clear();
        EXPECT_EQ(model::loadcfg(st), model::CfgLoad::Damaged);
        EXPECT_EQ(readFile(st.run.CfgFile), content) << "the file is left as it was";
        ASSERT_EQ(dialogs.messages.size(), 1U);
        EXPECT_NE(dialogs.messages[0].find(st.run.CfgFile), std::string::npos);
        EXPECT_EQ(panel.logLines().back(), dialogs.messages[0]);
        EXPECT_EQ(st.cfg.Cfg[1].Name.trimmed(), "Staition/Manhole");
    }
}

TEST_F(CfgFileTest, aFileThatCannotBeCreatedIsReportedWithItsReason)
{
    st.run.CfgFile = "/proc/kuldo-no-such-folder/kuldo.cfg";
    EXPECT_EQ(model::loadcfg(st), model::CfgLoad::Failed);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_NE(dialogs.messages[0].find("kuldo.cfg"), std::string::npos);
    EXPECT_EQ(st.cfg.Cfg[2].Name.trimmed(), "Ground.Elevation");
}

TEST_F(CfgFileTest, writingOneRecordLeavesTheOthersAsTheyAre)
{
    std::filesystem::copy_file(fixture("kuldo_default.cfg"), st.run.CfgFile);
    model::CfgItem sheetOptions;
    sheetOptions.Color = 2;
    ASSERT_TRUE(model::writeCfgRecord(st.run.CfgFile, 27, model::encodeCfgItem(sheetOptions)).ok());
    const std::string after = readFile(st.run.CfgFile);
    const std::string before = readFile(fixture("kuldo_default.cfg"));
    EXPECT_EQ(after.substr(0, 26 * 128), before.substr(0, 26 * 128));
    EXPECT_EQ(after.substr(27 * 128), before.substr(27 * 128));
    model::CfgRecord rec{};
    ASSERT_TRUE(model::readCfgRecord(st.run.CfgFile, 27, rec).ok());
    EXPECT_EQ(model::decodeCfgItem(rec)->Color, 2.0F);
}

TEST(CfgPlace, isTheProgramFolderOrTheUserConfigurationFolder)
{
    const std::string path = model::defaultCfgFile();
    EXPECT_EQ(std::filesystem::path(path).filename(), "kuldo.cfg");
}

} // namespace

namespace {

TEST(CfgDrawing, aNewSettingsFileAddsTheItemLayersAndTextStyleOnceOnly)
{
    testsupport::DrawingState d;
    d.st.run.CfgFile = (testsupport::scratchDir() / "kuldo.cfg").string();
    ASSERT_EQ(model::loadcfg(d.st), model::CfgLoad::Created);
    auto layers = d.doc().Layers();
    for (const auto& [name, colour] : {std::pair{"3", 3}, {"2", 2}, {"50", 50}}) {
        ASSERT_TRUE(layers.exists(name)) << name;
        EXPECT_EQ(layers.Item(name).Color(), colour);
    }
    EXPECT_FALSE(layers.exists("8")) << "item 1 is not one of the drawn items";
    ASSERT_TRUE(d.doc().TextStyles().exists("ROMANS"));
    EXPECT_EQ(d.doc().TextStyles().Item("ROMANS").fontFile(), "ROMANS");

    layers.Item("3").setColor(7);
    const auto count = layers.Count();
    ASSERT_EQ(model::loadcfg(d.st), model::CfgLoad::Read);
    EXPECT_EQ(layers.Count(), count);
    EXPECT_EQ(layers.Item("3").Color(), 7) << "reading an existing file leaves the drawing alone";
}

} // namespace
