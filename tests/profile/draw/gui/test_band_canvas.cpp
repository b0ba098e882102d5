// The profile band on the profile window's canvas: the first sheet of
// profile.dxf (tests/fixtures/make_profile_dxf.py) after "Start", "Get
// Data" and "Solve" drawn on the screen, the widget grabbed as the user sees
// it, and the ground line of every pipe and the as-built invert line found
// at the pixels computed from the values the run drew with (the datum of
// the break in force after it).
#include "../band_recorder.h"
#include "../sample_fixture.h"
#include "pixels.h"
#include "profile/draw/gui/profile_canvas.h"
#include "profile/draw/items.h"
#include "support/fixtures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using testsupport::aci;
using testsupport::colouredNear;

TEST(BandCanvas, showsTheGroundOfEveryPipeAndTheAsBuiltInvertAtTheirComputedPixels)
{
    const auto file = testsupport::scratchDir() / "profile.dxf";
    std::filesystem::copy_file(testsupport::fixture("profile.dxf"), file);
    testsupport::SolvedSample s(file, "1", -1, 0);
    ASSERT_EQ(s.st.run.Solved, 2);
    profile::ProfileCanvas canvas;
    canvas.resize(1400, 1000);
    canvas.setUserScale(1400, 1000); // one user unit per pixel
    s.ps.PanX = 0;
    s.ps.PanY = 900;
    s.ps.DrawMode = profile::kScreen;
    s.ps.ProfType.reset(); // the band alone: no labels or table texts over the lines
    std::ostringstream values;
    profile::Run run = testsupport::recordingBand(s.run(canvas), values);
    ASSERT_EQ(profile::RedrawProfile(run), profile::RunEnd::Done);
    canvas.show();
    const QImage shot = canvas.grab().toImage();

    auto u = [&](double x) { return x - s.ps.PanX; };
    auto v = [&](double level, double datum) { return s.ps.PanY - 10 * (level - datum); };
    const QRgb ground = aci(s.st.cfg.Cfg[profile::kGroundItem].Color);
    std::istringstream in(values.str());
    int pipes = 0, asbuilts = 0;
    for (std::string kind; in >> kind;) {
        std::string rest;
        std::getline(in, rest);
        std::istringstream f(rest);
        double d = 0, xf = 0, xt = 0, gu = 0, gd = 0;
        f >> d >> xf >> xt >> gu >> gd;
        const double mx = (xf + xt) / 2;
        if (kind == "pipe") {
            ++pipes;
            // A quarter along the ground line, away from the texts at its middle.
            EXPECT_TRUE(colouredNear(shot, u(xf + (xt - xf) / 4), v(gu + (gd - gu) / 4, d), ground))
                << "ground of the pipe at " << xf;
        } else if (kind == "asbuilt") {
            ++asbuilts;
            double iu = 0, idn = 0;
            f >> iu >> idn;
            EXPECT_TRUE(colouredNear(shot, u(mx), v((iu + idn) / 2, d), aci(1)))
                << "as-built invert at " << mx;
        }
    }
    EXPECT_GE(pipes, 6);
    EXPECT_EQ(asbuilts, 1);
}

} // namespace
