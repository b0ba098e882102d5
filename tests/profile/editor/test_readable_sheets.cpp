// The profile sheets as a contractor reads them: the shown sheet and every
// sheet of the solved sample drawing and of a generated town of 1,000 lines
// written through the DXF buttons of the profile window ("DXF" of the window
// and of the draw panel), and drawn by "Draw All" into the drawing; each file
// read with python3-ezdxf by check_readable.py: level labels on the lines of
// their levels at every profile scale, no label twice, no texts over each
// other, nothing but the row labels in the row-label column, the key plan
// clear of the bands and tables, every layer declared.
#include "sheets_fixture.h"
#include "town_generator.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Sheets;

// The verdict line of a check, and that it read level labels at all.
void expectReadable(const std::string& report, const std::string& what)
{
    EXPECT_EQ(report.substr(report.rfind('\n', report.size() - 2) + 1), "ok\n") << what << '\n'
                                                                                << report;
    EXPECT_EQ(report.find("levels 0\n"), std::string::npos) << what;
}

// The window shows profile type `type`: 1 with level labels under the band
// (as it opens), 2 with the data table (Alt+T).
void showType(Sheets& s, profile::editor::EditPanel& keys, double type)
{
    if (s.ed->ps.ProfType != type)
        (void)keys.prof1_KeyDown('T', profile::editor::kAlt);
    ASSERT_EQ(s.ed->ps.ProfType, type);
}

// Every scale the window offers, in either profile (the parameter). Below
// 1:1000 the level numbers of a path stood over the end texts of the run
// before it ("120" over "TO A4" at 1:2000), and the texts of neighbouring
// manholes over each other ("I.E." over "FROM" at a junction).
class ReadableSample : public ::testing::TestWithParam<double> {};

TEST_P(ReadableSample, theSheetsReadAsTheyStandInEveryFileAndAtEveryScale)
{
    const double type = GetParam();
    Sheets s(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
    std::vector<testsupport::Request> calls;
    profile::editor::EditPanel keys(*s.ed, std::make_unique<testsupport::RecordedRedesign>(calls));
    showType(s, keys, type);
    const int scales = static_cast<int>(s.ed->c.Combo6.items.size());
    for (int k = 0; k < scales; ++k) {
        s.ed->setCombo6(k);
        const std::string name = std::to_string(static_cast<int>(type)) + "-" + std::to_string(k);
        const std::string scale =
            s.ed->c.Combo6.items[static_cast<std::size_t>(k)] + " profile " + name;
        expectReadable(s.check(s.dxf("shown" + name + ".dxf", false)), "shown sheet " + scale);
        expectReadable(s.check(s.dxf("all" + name + ".dxf", true)), "every sheet " + scale);
    }
}

INSTANTIATE_TEST_SUITE_P(ReadableSheets, ReadableSample, ::testing::Values(1.0, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "profile" + std::to_string(static_cast<int>(info.param));
                         });

// "Draw" of each sheet at a point of its own, as lines and texts and as
// attribute blocks.
TEST(ReadableSheets, drawPutsTheSampleSheetsIntoTheDrawingAsReadableAsTheFile)
{
    for (const bool lineText : {true, false}) {
        Sheets s(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
        if (lineText)
            s.output->Option6_Click();
        s.stations.str("");
        const int sheets = static_cast<int>(s.ed->c.Combo1.items.size());
        for (int k = 0; k < sheets; ++k) {
            s.ed->setCombo1(k);
            s.picks.answers = {cad::Point{0, 1000.0 * k, 0}};
            s.output->Command37_Click();
        }
        const auto saved = s.folder() / "drawn.dxf";
        s.doc.SaveAs(saved);
        const std::string report = s.check(saved, s.doc.ActiveLayout().Name());
        if (lineText)
            expectReadable(report, "Line-Text");
        else { // the attribute blocks carry the table; the level numbers are plain texts
            EXPECT_EQ(report.find("level label"), std::string::npos) << report;
            EXPECT_EQ(report.find("levels 0\n"), std::string::npos) << report;
        }
        EXPECT_EQ(report.find("layer "), std::string::npos) << report;
        EXPECT_EQ(report.find("twice"), std::string::npos) << report;
    }
}

struct Town {
    std::filesystem::path file = testsupport::scratchDir() / "town.dxf";
    Town()
    {
        bench::TownOptions o;
        o.lines = 1000;
        o.x0 = 1000;
        o.y0 = 2000;
        bench::writeTown(file, o);
    }
};

// A scale the window offers (its index in the scale list) and a profile type.
struct ScaleAndType {
    int scale = 0;
    double type = 1;
};

class ReadableTown : public ::testing::TestWithParam<ScaleAndType> {};

// Every sheet of the town at each scale the window offers, each scale in
// one profile type and the smallest in both (1:1000 in both below).
TEST_P(ReadableTown, everySheetReadsAsItStandsAtTheScale)
{
    const Town town;
    Sheets s(town.file);
    std::vector<testsupport::Request> calls;
    profile::editor::EditPanel keys(*s.ed, std::make_unique<testsupport::RecordedRedesign>(calls));
    showType(s, keys, GetParam().type);
    s.ed->setCombo6(GetParam().scale);
    expectReadable(s.check(s.dxf("town.dxf", true)),
                   s.ed->c.Combo6.items[static_cast<std::size_t>(GetParam().scale)]);
}

INSTANTIATE_TEST_SUITE_P(ReadableSheets, ReadableTown,
                         ::testing::Values(ScaleAndType{0, 1}, ScaleAndType{1, 2},
                                           ScaleAndType{2, 1}, ScaleAndType{4, 2},
                                           ScaleAndType{5, 1}, ScaleAndType{6, 2},
                                           ScaleAndType{7, 1}, ScaleAndType{8, 2},
                                           ScaleAndType{9, 1}, ScaleAndType{10, 2},
                                           ScaleAndType{10, 1}),
                         [](const ::testing::TestParamInfo<ScaleAndType>& info) {
                             return "scale" + std::to_string(info.param.scale) + "profile"
                                    + std::to_string(static_cast<int>(info.param.type));
                         });

TEST(ReadableSheets, theSheetsOfAThousandLinesReadAsTheyStand)
{
    const Town town;
    Sheets s(town.file);
    ASSERT_GT(s.ed->c.Combo1.items.size(), 5U);
    std::vector<testsupport::Request> calls;
    profile::editor::EditPanel keys(*s.ed, std::make_unique<testsupport::RecordedRedesign>(calls));
    for (const char* type : {"1", "2"}) {
        if (s.ed->ps.ProfType != std::stod(type))
            (void)keys.prof1_KeyDown('T', profile::editor::kAlt);
        expectReadable(s.check(s.dxf("town-shown" + std::string(type) + ".dxf", false)),
                       "town, shown sheet, profile " + std::string(type));
        expectReadable(s.check(s.dxf("town-all" + std::string(type) + ".dxf", true)),
                       "town, every sheet, profile " + std::string(type));
    }
}

} // namespace
