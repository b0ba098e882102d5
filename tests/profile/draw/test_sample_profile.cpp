// The first sheet of the solved sample drawing drawn as the export commands
// draw it: as plain entities and as attribute blocks into paper space at
// (0, 0), saved, and into a DXF file; python3-ezdxf reads each back and
// tests/profile/draw/check_profile.py recomputes the key plan, its label,
// the lateral names, the "Keyplan" insert and the sheet-index marks, and
// tests/profile/draw/check_band.py the ground, crown and invert lines of every
// pipe, the level lines of every band frame, the elevation scales and the
// "RL" level marks from the values the run drew them with.
#include "band_recorder.h"
#include "profile/draw/driver.h"
#include "sample_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using testsupport::SolvedSample;

std::string checked(const char* mode, const std::filesystem::path& file, SolvedSample& s)
{
    const auto inputs = s.writeInputs(file.parent_path() / "inputs.txt");
    return testsupport::pythonScript("tests/profile/draw/check_profile.py",
                                     {mode, file.string(), inputs.string()});
}

TEST(SampleProfile, drawsTheKeyPlanAndMarksOfTheFirstSheetIntoTheDrawing)
{
    for (const std::int16_t mode : {profile::kCadEntities, profile::kCadBlocks}) {
        SolvedSample s;
        ASSERT_EQ(s.st.run.Solved, 2);
        ASSERT_GT(s.ps.Start1, 0);
        s.ps.DrawMode = mode;
        profile::Run run = s.run(s.noCanvas);
        EXPECT_EQ(profile::RedrawProfile(run), profile::RunEnd::Done);
        EXPECT_TRUE(s.out.boxes().empty()) << s.out.boxes().front();
        const auto file = testsupport::scratchDir() / "sheet.dxf";
        s.doc.SaveAs(file);
        EXPECT_EQ(checked(mode == profile::kCadBlocks ? "blocks" : "entities", file, s), "ok\n");
    }
}

TEST(SampleProfile, writesTheKeyPlanOfTheFirstSheetIntoADxfFile)
{
    SolvedSample s;
    const auto file = testsupport::scratchDir() / "sheet-profile.dxf";
    ASSERT_TRUE(s.dxf.open(file));
    s.ps.DrawMode = profile::kDxfFile;
    profile::Run run = s.run(s.noCanvas);
    EXPECT_EQ(profile::RedrawProfile(run), profile::RunEnd::Done);
    ASSERT_TRUE(s.dxf.finish());
    EXPECT_EQ(checked("dxf", file, s), "ok\n");
}

TEST(SampleProfile, drawsTheProfileBandOfTheFirstSheetToEachTarget)
{
    for (const char* mode : {"entities", "blocks", "dxf"}) {
        SolvedSample s;
        EXPECT_EQ(testsupport::drawnBand(s, mode, testsupport::scratchDir()), "ok\n") << mode;
    }
}

} // namespace
