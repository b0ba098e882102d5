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

// Both profiles: with level labels under the band (as the window opens) and
// with the data table (Alt+T).
TEST(ReadableSheets, theSampleSheetsReadAsTheyStandInEveryFileAndAtEveryScale)
{
    Sheets s(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
    std::vector<testsupport::Request> calls;
    profile::editor::EditPanel keys(*s.ed, std::make_unique<testsupport::RecordedRedesign>(calls));
    const int scales = static_cast<int>(s.ed->c.Combo6.items.size());
    for (const double type : {1.0, 2.0}) {
        if (s.ed->ps.ProfType != type)
            (void)keys.prof1_KeyDown('T', profile::editor::kAlt);
        ASSERT_EQ(s.ed->ps.ProfType, type);
        for (int k = 0; k < scales; ++k) {
            s.ed->setCombo6(k);
            const std::string name =
                std::to_string(static_cast<int>(type)) + "-" + std::to_string(k);
            const std::string scale =
                s.ed->c.Combo6.items[static_cast<std::size_t>(k)] + " profile " + name;
            const std::string shown = s.check(s.dxf("shown" + name + ".dxf", false));
            const std::string every = s.check(s.dxf("all" + name + ".dxf", true));
            if (k == 3) { // 1:1000, as the window opens
                expectReadable(shown, "shown sheet " + scale);
                expectReadable(every, "every sheet " + scale);
            } else { // smaller and larger scales: texts may crowd, levels may not
                for (const std::string& r : {shown, every}) {
                    EXPECT_EQ(r.find("level label"), std::string::npos) << scale << '\n' << r;
                    EXPECT_EQ(r.find("twice"), std::string::npos) << scale << '\n' << r;
                    EXPECT_EQ(r.find("layer "), std::string::npos) << scale << '\n' << r;
                    EXPECT_EQ(r.find("levels 0\n"), std::string::npos) << scale;
                }
            }
        }
    }
}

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
