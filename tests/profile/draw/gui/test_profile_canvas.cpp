// The Qt canvas of the profile window: the first sheet of the solved sample
// drawing drawn on the screen, the widget grabbed as the user sees it, and
// the key plan's frame, pipes and label found at the pixels computed from
// the run's key-plan offsets.
#include "../sample_fixture.h"
#include "pixels.h"
#include "profile/draw/gui/profile_canvas.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testsupport::colouredNear;
using testsupport::SolvedSample;

TEST(ProfileCanvas, showsTheKeyPlanOfTheSheetDrawnOnTheScreen)
{
    SolvedSample s;
    profile::ProfileCanvas canvas;
    constexpr double px = 2; // pixels per user unit
    canvas.resize(1400, 1000);
    canvas.setUserScale(1400 / px, 1000 / px);
    s.ps.PanX = -200;
    s.ps.PanY = 386;
    s.ps.ProfType = 2.0;
    profile::Run run = s.run(canvas);
    run.steps = {}; // the key plan alone: the band would cover parts of its frame
    ASSERT_EQ(profile::RedrawProfile(run), profile::RunEnd::Done);
    canvas.show();
    const QImage shot = canvas.grab().toImage();

    const profile::ProfileState& ps = s.ps;
    const double scale = s.st.run.KeyplanScale;
    auto u = [&](double x) { return px * (x / scale - ps.KpOffX - ps.PanX); };
    auto v = [&](double y) { return px * (ps.PanY - (y / scale - ps.KpOffY)); };
    const QRgb green = qRgb(0, 255, 0); // colour 3
    const double left = u(ps.KpMinX), right = u(ps.KpMaxX);
    const double top = v(ps.KpMaxY), bottom = v(ps.KpMinY);
    ASSERT_GT(left, 0);
    ASSERT_LT(bottom, 1000);
    // Each side of the frame, where no lateral name or label covers it.
    int onRight = 0, onLeft = 0, onTop = 0, onBottom = 0;
    for (int k = 1; k <= 9; ++k) {
        const double f = k / 10.0;
        onRight += colouredNear(shot, right, top + f * (bottom - top), green) ? 1 : 0;
        onLeft += colouredNear(shot, left, top + f * (bottom - top), green) ? 1 : 0;
        onTop += colouredNear(shot, left + f * (right - left), top, green) ? 1 : 0;
        onBottom += colouredNear(shot, left + f * (right - left), bottom, green) ? 1 : 0;
    }
    EXPECT_GE(onRight, 6);
    EXPECT_GE(onLeft, 6);
    EXPECT_GE(onTop, 6);
    EXPECT_GE(onBottom, 6);
    // The first pipe of the sheet, halfway along it on the key plan.
    const model::SewerLine& l =
        model::row(s.st.tables.Lines, model::row(s.st.tables.Links, ps.End2).Order);
    EXPECT_TRUE(colouredNear(shot, u((l.X1 + l.X2) / 2), v((l.Y1 + l.Y2) / 2), green));
    // The label "x=... y=..." in black, 20 mm above the lower-left corner.
    int dark = 0;
    for (int y = static_cast<int>(bottom - 40 * px); y < static_cast<int>(bottom - 10 * px); ++y)
        for (int x = static_cast<int>(left); x < static_cast<int>(left + 100 * px); ++x)
            dark += shot.valid(x, y) && qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 20);
    EXPECT_EQ(shot.size(), canvas.image().size());
}

} // namespace

namespace {

// A pixel of green ink: green text is smoothed towards the white
// background, so its red and blue stay equal and below the paper's.
bool greenInk(QRgb p) { return qGreen(p) == 255 && qRed(p) == qBlue(p) && qRed(p) < 0xA0; }

// The labelled profile of the first sheet on the screen, grabbed and kept
// in the test's scratch folder: the ground label of the first manhole in
// green (drawing item 2) under the band, where no line of the band runs.
TEST(ProfileCanvas, showsTheLabelledProfileWithItsLevelLabels)
{
    SolvedSample s;
    profile::ProfileCanvas canvas;
    constexpr double px = 3; // pixels per user unit
    canvas.resize(1400, 1000);
    canvas.setUserScale(1400 / px, 1000 / px);
    s.ps.PanX = 0;
    s.ps.PanY = 700;
    s.ps.ProfType = 1.0;
    profile::Run run = s.run(canvas);
    double xTo = 0, baseY = 0;
    const profile::StepHooks steps = run.steps;
    run.steps.levelLabels = [&](profile::Run& r) {
        if (xTo == 0) {
            xTo = r.ps.XTo;
            baseY = r.ps.BaseY;
        }
        steps.levelLabels(r);
    };
    ASSERT_EQ(profile::RedrawProfile(run), profile::RunEnd::Done);
    canvas.show();
    const QImage shot = canvas.grab().toImage();
    ASSERT_TRUE(
        shot.save(QString::fromStdString((testsupport::scratchDir() / "type1.png").string())));
    const double u = px * (xTo - 3.6 - s.ps.PanX);
    const double v = px * (s.ps.PanY - 10 * (baseY - 3));
    int green = 0;
    for (int y = static_cast<int>(v - 25 * px); y < static_cast<int>(v); ++y)
        for (int x = static_cast<int>(u - 40 * px); x < static_cast<int>(u + 40 * px); ++x)
            green += shot.valid(x, y) && greenInk(shot.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(green, 20);
}

} // namespace
