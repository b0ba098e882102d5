// The profile band of a drawing that needs a break, end to end: profile.dxf
// (tests/fixtures/make_profile_dxf.py: a path with a steep stretch, an
// existing pipe and an as-built pipe) after "Start", "Get Data" and "Solve",
// its first sheet drawn as the profile window draws it into a DXF file, as
// entities and as attribute blocks (with the "RL" level marks) into the
// drawing, saved; tests/profile/draw/check_band.py recomputes with
// python3-ezdxf, from the values the run drew with, every pipe's ground,
// crown and invert lines on the datum in force, the level lines, the
// elevation scales, the cut marks and fresh scale of the break, the as-built
// lines with the as-built diameter and the existing pipe's work level.
#include "band_recorder.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(BandEndToEnd, drawsTheBreakTheAsBuiltPipeAndTheWorkLevelToTheFileAndTheDrawing)
{
    for (const char* mode : {"dxf", "entities", "blocks"}) {
        const auto dir = testsupport::scratchDir();
        const auto drawing = dir / "profile.dxf";
        std::filesystem::copy_file(testsupport::fixture("profile.dxf"), drawing);
        testsupport::SolvedSample s(drawing, "1", -1, 0);
        ASSERT_EQ(s.st.run.Solved, 2) << s.panel.LogBox();
        ASSERT_GT(s.ps.Start1, 0);
        EXPECT_EQ(testsupport::drawnBand(s, mode, dir, {"all"}), "ok\n") << mode;
    }
}

} // namespace
