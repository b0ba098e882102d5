// The profile window opened as the user opens it: the solved sample drawing
// (or the one `drawing` gives: "Start", "Get Data", "Solve"), the settings
// file copied into the test's scratch folder `scratch`, and "View" clicked
// through the program's windows. Point picks in the drawing are answered by
// `picks`. Helpers work the canvas with the mouse at drawing positions.
#pragma once

#include "app/gui/program_windows.h"
#include "app/program_fixture.h"
#include "model/rows.h"
#include "profile/draw/gui/profile_canvas.h"
#include "profile/editor/gui/profile_window.h"
#include "support/picks.h"
#include "town_generator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

namespace testsupport {

struct ProfileWindowTest : ::testing::Test, Program {
    app::gui::ProgramWindows windows{st};
    ScriptedPicks picks;
    profile::editor::gui::Form2* form = nullptr;
    std::filesystem::path scratch;

    // The drawing to open (it may be written into `scratch`).
    virtual std::filesystem::path drawing()
    {
        return std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf";
    }

    void SetUp() override
    {
        scratch = scratchDir();
        host.Documents().Open(drawing());
        host.setPickSource(&picks);
        click("Command10");
        click("Command16");
        click("Command12");
        const auto cfg = scratch / "kuldo.cfg";
        std::filesystem::copy_file(fixture("kuldo_default.cfg"), cfg);
        st.run.CfgFile = cfg.string();
        st.windows = &windows;
        click("Command13");
        form = windows.form2();
        ASSERT_NE(form, nullptr);
        QApplication::processEvents();
    }

    template <typename W> W* child(const char* name)
    {
        auto* w = form->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // A press of `button` on `w` at `down` and its release at `up`, in the
    // widget's pixels (a drag when they differ).
    static void mouse(QWidget* w, Qt::MouseButton button, QPointF down, QPointF up)
    {
        QMouseEvent press(QEvent::MouseButtonPress, down, w->mapToGlobal(down), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        if (up != down) {
            QMouseEvent move(QEvent::MouseMove, up, w->mapToGlobal(up), Qt::NoButton, button,
                             Qt::NoModifier);
            QApplication::sendEvent(w, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, up, w->mapToGlobal(up), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }

    // Canvas pixels per unit of the drawing (x) and per unit of the canvas
    // (y, ten per level metre).
    double pxPerX() const { return form->canvas().width() / form->canvas().scaleWidth(); }
    double pxPerV() const { return form->canvas().height() / form->canvas().scaleHeight(); }

    // The canvas pixel of drawing x at level y.
    QPointF pixelOf(double x, double y)
    {
        const profile::ProfileState& ps = form->editor().ps;
        return {(x - ps.PanX) * pxPerX(), (ps.PanY - 10 * y) * pxPerV()};
    }

    // Where the pipe at drawing position `pos` starts and ends on the canvas
    // (pixels, left to right).
    std::pair<double, double> pipeSpan(std::int32_t pos)
    {
        const model::Tables& t = st.tables;
        const std::int32_t line = model::row(t.Links, pos).Order;
        const double s = model::row(t.Calc, line).Station;
        const double len = model::row(t.Lines, line).Length / form->editor().ps.HScale;
        const double a = pixelOf(s, 0).x();
        const double b = pixelOf(form->editor().ps.DrawDir == 2 ? s - len : s + len, 0).x();
        return {std::min(a, b), std::max(a, b)};
    }

    // The base line of the strip that holds drawing position `pos` (level
    // units: 58.2 for the upper strip, 18 for the lower, at the first
    // height step).
    double baseOf(std::int32_t pos)
    {
        const profile::ProfileState& ps = form->editor().ps;
        return pos >= ps.Start1 && pos <= ps.End1 ? 58.2 : 18;
    }

    // A right click halfway along the pipe at `pos`, 2 m above its strip's
    // base line.
    void pick(std::int32_t pos)
    {
        const auto [a, b] = pipeSpan(pos);
        const QPointF at((a + b) / 2, pixelOf(0, baseOf(pos) + 2).y());
        mouse(&form->canvas(), Qt::RightButton, at, at);
    }

    // Types `text` over the whole contents of `box`, key by key.
    static void typeText(QLineEdit* box, const std::string& text)
    {
        box->selectAll();
        for (const char ch : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(ch)));
            QApplication::sendEvent(box, &key);
        }
    }
};

// The same on the solved sample (parameter 0) or on a generated town of as
// many lines as the parameter (the benchmarks' generator, written to a DXF
// file and opened from disk).
struct SampleOrTown : ProfileWindowTest, ::testing::WithParamInterface<int> {
    std::filesystem::path drawing() override
    {
        if (GetParam() == 0)
            return ProfileWindowTest::drawing();
        const auto town = scratch / "town.dxf";
        bench::TownOptions o;
        o.lines = GetParam();
        bench::writeTown(town, o);
        return town;
    }

    // The test's name: "sample" or "town" and the number of lines.
    static std::string name(const ::testing::TestParamInfo<int>& info)
    {
        return info.param == 0 ? std::string("sample") : "town" + std::to_string(info.param);
    }
};

} // namespace testsupport
