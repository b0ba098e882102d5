// The first sheet of the solved sample drawing drawn as the export commands
// draw it: as plain entities and as attribute blocks into paper space at
// (0, 0), saved, and into a DXF file; python3-ezdxf reads each back and
// tests/profile/draw/check_profile.py recomputes the key plan, its label,
// the lateral names, the "Keyplan" insert and the sheet-index marks, and
// tests/profile/draw/check_band.py the ground, crown and invert lines of every
// pipe, the level lines of every band frame, the elevation scales and the
// "RL" level marks from the values the run drew them with.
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

// The run with the values of each drawn pipe, band frame and elevation
// scale written to `file` as check_band.py reads them.
profile::Run recordingBand(SolvedSample& s, std::ofstream& o)
{
    profile::Run run = s.run(s.noCanvas);
    o.precision(17);
    const profile::StepHooks steps = run.steps;
    run.steps.lines = [&o, steps](profile::Run& r) {
        const profile::ProfileState& ps = r.ps;
        const model::SewerLine& l =
            model::row(r.st.tables.Lines, static_cast<std::int32_t>(ps.CurLine));
        o << "pipe " << ps.Datum << ' ' << ps.XFrom << ' ' << ps.XTo << ' ' << l.GrUp << ' '
          << l.GrDown << ' ' << l.InvUp << ' ' << l.InvDown << ' ' << l.Dia << ' ' << l.Slope << ' '
          << ps.DrawDir << '\n';
        steps.lines(r);
    };
    run.steps.tableFrame = [&o, steps](profile::Run& r) {
        steps.tableFrame(r);
        o << "frame " << r.ps.FrameX1 << ' ' << r.ps.FrameX2 << ' ' << r.ps.BaseY << ' '
          << r.ps.HeightStep << '\n';
    };
    run.steps.elv = [&o, steps](profile::Run& r) {
        const model::SewerLine& l =
            model::row(r.st.tables.Lines, static_cast<std::int32_t>(r.ps.CurLine));
        o << "scale " << r.ps.XFrom << ' ' << r.ps.GroundY << ' ' << l.GrUp << ' ' << r.ps.TxtH
          << '\n';
        steps.elv(r);
    };
    return run;
}

TEST(SampleProfile, drawsTheProfileBandOfTheFirstSheetToEachTarget)
{
    for (const char* mode : {"entities", "blocks", "dxf"}) {
        SolvedSample s;
        const auto dir = testsupport::scratchDir();
        const auto file = dir / (std::string(mode) + "-band.dxf");
        const auto inputs = dir / "band.txt";
        const bool dxf = std::string(mode) == "dxf";
        if (dxf) {
            ASSERT_TRUE(s.dxf.open(file));
        }
        s.ps.DrawMode = dxf                             ? profile::kDxfFile
                        : std::string(mode) == "blocks" ? profile::kCadBlocks
                                                        : profile::kCadEntities;
        {
            std::ofstream o(inputs);
            profile::Run run = recordingBand(s, o);
            EXPECT_EQ(profile::RedrawProfile(run), profile::RunEnd::Done) << mode;
        }
        if (dxf) {
            ASSERT_TRUE(s.dxf.finish());
        } else {
            s.doc.SaveAs(file);
        }
        EXPECT_TRUE(s.out.boxes().empty()) << mode;
        EXPECT_EQ(testsupport::pythonScript("tests/profile/draw/check_band.py",
                                            {mode, file.string(), inputs.string()}),
                  "ok\n")
            << mode;
    }
}

} // namespace
