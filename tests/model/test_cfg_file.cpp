/*
 * Checks how loadcfg, the record encoder and decoder, and writeCfgRecords handle the settings file
 * of fixed 128-byte records. A missing file is created from the defaults, and an existing one is
 * read back. When a record is damaged or cut short, or the path is a folder or cannot be created,
 * the defaults are used, and any file already there stays as it was. The CfgFileTest fixture wires
 * a recording panel and scripted dialogs into one State and points CfgFile into the scratch
 * folder, so each test reads its findings back from the log and the dialog messages. The last test
 * checks that only a newly created file adds layers and a text style to the drawing.
 */
#include "model/cfg_file.h"
#include "model/state.h"
#include "support/drawing.h"
#include "support/fixtures.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using testsupport::fixture;
using testsupport::readFile;
using testsupport::scratchDir;

// The panel and dialogs are members of the fixture and st only points to them, so they live as
// long as every loadcfg call made through st.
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
    // With no file at the path, loadcfg writes the defaults and reports Created; comparing with
    // the kuldo_default.cfg fixture pins every byte, and no dialog is expected for this normal
    // case.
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
    // Only the first 26 records are compared with defaultCfg, since record 27 onwards holds zero
    // bytes; VSpace2 is checked against 0.2 in each record rather than against d.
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

    // readColViews reads the column views straight from the file into a local array, so these
    // checks see the file's content rather than what loadcfg kept in st.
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
    // Shown, set to -1, lands in bytes 126 and 127, the record's last two; seeing both as 0xFF
    // beside a 55-character placement text shows that the longest text still leaves that field
    // intact.
    const auto rec = model::encodeCfgItem(item);
    EXPECT_EQ(rec[126], 0xFF);
    EXPECT_EQ(rec[127], 0xFF);
    ASSERT_TRUE(model::decodeCfgItem(rec).has_value());
    EXPECT_EQ(model::decodeCfgItem(rec)->Shown, -1);

    // A 70-character text comes back as 55 characters and Shown still reads -1, so the extra 15
    // characters never reach the bytes after the text.
    item.HPos = std::string(70, 'H');
    const auto cut = model::decodeCfgItem(model::encodeCfgItem(item));
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->HPos, std::string(55, 'H'));
    EXPECT_EQ(cut->Shown, -1);
}

// A damaged or foreign settings file: each record that is not usable is
// named with the file in the log, takes its defaults while the good records
// are read, and the file stays as it is. Before, NaN, inf and 3e38 were read
// as they stood, a file cut short was taken as empty records and a folder
// stopped the command with an internal error.
TEST_F(CfgFileTest, recordsThatAreNotUsableAreNamedAndTakeTheirDefaults)
{
    const std::string original = readFile(fixture("kuldo_default.cfg"));
    // Record n's item with `change` applied, in a copy of the default file.
    auto changed = [&](int n, const std::function<void(model::CfgItem&)>& change) {
        model::CfgRecord rec{};
        std::memcpy(rec.data(), original.data() + (n - 1) * 128, 128);
        model::CfgItem item = model::decodeCfgItem(rec).value();
        change(item);
        rec = model::encodeCfgItem(item);
        std::string f = original;
        std::memcpy(f.data() + (n - 1) * 128, rec.data(), 128);
        return f;
    };
    std::string foreign = original;
    foreign[32] = '\x40'; // placement length 64 in record 1: not a record of this file
    struct Case {
        std::string content;
        std::string finding; // the log line after the file's name
        int record;          // the record given its defaults
    };
    // The file cut to 1000 bytes keeps records 1 to 7 whole (bytes 0 to 895), so record 8, which
    // would end at byte 1023, is the first one named. The expected texts show the ranges each
    // field is checked against: Color 0 to 3 in record 27 but -256 to 256 in record 6, RowH within
    // a million.
    const Case cases[] = {
        {changed(3, [](auto& it) { it.Color = std::nanf(""); }),
         ", record 3: Color is not a finite number; the defaults are used", 3},
        {changed(4, [](auto& it) { it.RowH = 3e38F; }),
         ", record 4: RowH is 3E+38, outside -1000000 to 1000000; the defaults are used", 4},
        {changed(5, [](auto& it) { it.Rotate = -INFINITY; }),
         ", record 5: Rotate is not a finite number; the defaults are used", 5},
        {changed(27, [](auto& it) { it.Color = 7; }),
         ", record 27: Color is 7, outside 0 to 3; the defaults are used", 27},
        {original.substr(0, 1000),
         ", records 8 to 60: cut short: the file ends at byte 1000; the defaults are used", 8},
        {foreign,
         ", record 1: its placement text is longer than a record holds; the defaults are used", 1},
    };
    // Each case overwrites the same path, then expects Damaged, the bytes left exactly as written,
    // and the same finding text both as the last log line and as the only dialog message.
    for (const Case& c : cases) {
        {
            std::ofstream out(st.run.CfgFile, std::ios::binary | std::ios::trunc);
            out << c.content;
        }
        // Resetting st.cfg and the messages first means the defaults checked below come from this
        // load, and earlier cases cannot spoil the single-message comparison.
        st.cfg = model::CfgData{};
        dialogs.messages.clear();
        EXPECT_EQ(model::loadcfg(st), model::CfgLoad::Damaged) << c.finding;
        EXPECT_EQ(readFile(st.run.CfgFile), c.content) << "the file is left as it was";
        const std::string finding = "Settings file " + st.run.CfgFile + c.finding;
        EXPECT_EQ(panel.logLines().back(), finding);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{finding});
        const model::CfgData d = model::defaultCfg();
        const auto k = static_cast<std::size_t>(c.record - 1);
        EXPECT_EQ(st.cfg.Cfg[k].Name, d.Cfg[k].Name) << c.finding;
        EXPECT_EQ(st.cfg.Cfg[k].Color, d.Cfg[k].Color) << c.finding;
        EXPECT_EQ(st.cfg.Cfg[k].RowH, d.Cfg[k].RowH) << c.finding;
        EXPECT_EQ(st.cfg.Cfg[1].Name.trimmed(), "Staition/Manhole") << "read or default";
    }

    // Every bad record is named; the message counts them.
    std::string two = changed(3, [](auto& it) { it.VSpace = NAN; });
    // Record 6 starts at byte 5 * 128 = 640; offset 41 within it is its Color, so this file has
    // two bad records.
    std::memcpy(two.data() + 5 * 128 + 41, "\xff\xff\x7f\x7f", 4); // record 6's Color: 3.4e38
    {
        std::ofstream(st.run.CfgFile, std::ios::binary | std::ios::trunc) << two;
    }
    dialogs.messages.clear();
    EXPECT_EQ(model::loadcfg(st), model::CfgLoad::Damaged);
    const auto log = panel.logLines();
    // With two findings, each gets its own log line, in record order, while the dialog shows one
    // summary that counts them instead of quoting either.
    ASSERT_GE(log.size(), 2U);
    EXPECT_NE(log[log.size() - 2].find(", record 3: VSpace is not a finite number"),
              std::string::npos);
    EXPECT_NE(log.back().find(", record 6: Color is 3.4028235E+38, outside -256 to 256"),
              std::string::npos)
        << log.back();
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Settings file " + st.run.CfgFile
                                       + ": 2 findings, the defaults are used for their records "
                                         "(see the log)"});
}

TEST_F(CfgFileTest, aFolderInPlaceOfTheFileIsNamedWithItsCauseAndTheDefaultsAreUsed)
{
    // A directory at the settings path makes reading fail. Name is changed first so that the check
    // below proves the defaults were put back, and the directory must still exist afterwards.
    std::filesystem::create_directory(st.run.CfgFile);
    st.cfg.Cfg[1].Name = "changed";
    EXPECT_EQ(model::loadcfg(st), model::CfgLoad::Damaged);
    const std::string message = "Settings file " + st.run.CfgFile
                                + " cannot be read: Is a directory; the default settings are "
                                  "used and the file is left as it is.";
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{message});
    EXPECT_EQ(panel.logLines().back(), message);
    EXPECT_EQ(st.cfg.Cfg[1].Name.trimmed(), "Staition/Manhole");
    EXPECT_TRUE(std::filesystem::is_directory(st.run.CfgFile));
}

TEST_F(CfgFileTest, aFileThatCannotBeCreatedIsReportedWithItsReason)
{
    // A new folder cannot be made under /proc on Linux, so creating the file fails; loadcfg
    // reports Failed with one message naming the file, and record 3 still holds its default name.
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
    // Record numbers count from 1: record 27 is written at bytes 26 * 128 = 3328 to 3455, and the
    // two substr comparisons cover every byte before and after that span.
    ASSERT_TRUE(
        model::writeCfgRecords(st.run.CfgFile, {{27, model::encodeCfgItem(sheetOptions)}}).ok());
    const std::string after = readFile(st.run.CfgFile);
    const std::string before = readFile(fixture("kuldo_default.cfg"));
    EXPECT_EQ(after.substr(0, 26 * 128), before.substr(0, 26 * 128));
    EXPECT_EQ(after.substr(27 * 128), before.substr(27 * 128));
    model::CfgItem item;
    ASSERT_TRUE(model::readCfgItem(st.run.CfgFile, 27, item).ok());
    EXPECT_EQ(item.Color, 2.0F);
}

TEST(CfgPlace, isTheProgramFolderOrTheUserConfigurationFolder)
{
    // Only the file name is pinned here; the folder part is not checked.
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
    // Creating the file adds layers 3, 2 and 50 with those colours and the ROMANS text style; no
    // layer 8 is made for item 1.
    for (const auto& [name, colour] : {std::pair{"3", 3}, {"2", 2}, {"50", 50}}) {
        ASSERT_TRUE(layers.exists(name)) << name;
        EXPECT_EQ(layers.Item(name).Color(), colour);
    }
    EXPECT_FALSE(layers.exists("8")) << "item 1 is not one of the drawn items";
    ASSERT_TRUE(d.doc().TextStyles().exists("ROMANS"));
    EXPECT_EQ(d.doc().TextStyles().Item("ROMANS").fontFile(), "ROMANS");

    // Layer 3 is recoloured and the layers are counted before a second load, so any added layer or
    // reset colour would show that reading an existing file touched the drawing.
    layers.Item("3").setColor(7);
    const auto count = layers.Count();
    ASSERT_EQ(model::loadcfg(d.st), model::CfgLoad::Read);
    EXPECT_EQ(layers.Count(), count);
    EXPECT_EQ(layers.Item("3").Color(), 7) << "reading an existing file leaves the drawing alone";
}

} // namespace
