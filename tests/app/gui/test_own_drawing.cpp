// A network of one's own, drawn as the README's "Your own drawing" tells a
// new user and nothing else (tests/app/own_drawing.py): lines on "SEWER" in
// any direction, an "Endblock" outlet, manhole names on "MH-TEXT" and ground
// levels on "GELV" beside the manholes, two zones drawn with lines on
// "AREA-DENSITY" and their "D2=" texts. The README's commands in its order,
// through the handlers the panel's buttons run and the real project window,
// design it: every line named, levelled, given its zone's share and density,
// and designed with the cover asked for; the saved drawing stays valid.
#include "model/rows.h"
#include "program_with_windows.h"
#include "settings/gui/project_window.h"
#include "settings/gui/project_window_input.h"
#include "support/ezdxf_check.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace {

struct OwnDrawing : testsupport::ProgramWithWindows, ::testing::Test {
    std::vector<std::string> boxes; // every box shown, in order

    void run(const char* control)
    {
        click(control);
        QApplication::processEvents();
        boxes.insert(boxes.end(), dialogs.messages.begin(), dialogs.messages.end());
        dialogs.messages.clear();
    }
    settings::gui::Form1& project() { return *windows.form1(); }
};

// The ground level the drawing script gives a manhole at (x, y), metres from
// the network's origin.
double ground(double x, double y)
{
    return std::nearbyint((96.0 - 0.012 * x + 0.006 * std::fabs(y) + 0.3 * std::sin(y / 70.0))
                          * 100)
           / 100;
}

TEST_F(OwnDrawing, theReadmesRoadDesignsANetworkDrawnWithNothingPrepared)
{
    const auto dxf = scratch / "own.dxf";
    ASSERT_EQ(testsupport::pythonScript("tests/app/own_drawing.py", {dxf.string()}), "");
    host.Documents().Open(dxf);
    for (const char* command : {"Command10", "Command1", "Command2", "Command33", "Command4",
                                "Command8", "Command44"}) // Start .. By Len
        run(command);
    EXPECT_EQ(boxes, std::vector<std::string>{});
    for (const char* done : {"EDIT...", "Match...", "Get Mhname...", "Gelv...", "Region..."})
        EXPECT_TRUE(logged(done)) << done;

    // "Project": the criteria the first "Solve" needs, stored by "Close".
    run("Command11");
    ASSERT_NE(windows.form1(), nullptr);
    projecttest::clickTab(project(), 2);                  // Criteria
    for (const auto& [row, text] : {std::pair{1, "150"},  // LPCD2
                                    std::pair{6, "1.2"},  // minCover(m)
                                    std::pair{7, "0.6"},  // minVelocity
                                    std::pair{8, "0.3"}}) // min H/D
        projecttest::typeInto(project().Text2[static_cast<std::size_t>(row)], text);
    project().Command8->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    run("Command16"); // Get Data
    run("Command12"); // Solve
    EXPECT_EQ(boxes, std::vector<std::string>{});
    ASSERT_EQ(st.run.Solved, 2);
    EXPECT_EQ(panel.logLines().back(), "0 lines outside the criteria (levels within 5 mm, h/D, "
                                       "velocities and flows within 0.01 %)");

    const model::Tables& t = st.tables;
    ASSERT_EQ(t.nL, 29);
    constexpr double x0 = 512000, y0 = 4307000;
    std::map<std::string, int> outlets;
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        const std::string what = "line " + std::to_string(i) + " " + l.From.trimmed();
        EXPECT_FALSE(l.From.trimmed().empty()) << what;
        EXPECT_NE(l.From.trimmed(), "OUT") << what;
        if (l.To.trimmed() == "OUT")
            ++outlets[l.From.trimmed()];
        EXPECT_FALSE(l.Latral.trimmed().empty()) << what;
        EXPECT_NEAR(l.GrUp, ground(l.X1 - x0, l.Y1 - y0), 1e-4) << what;
        EXPECT_NEAR(l.GrDown, ground(l.X2 - x0, l.Y2 - y0), 1e-4) << what;
        // The zones west and east of x = 200: 17.16 ha over 12 lines of
        // 60 m, 22.44 ha over 17.
        const bool west = (l.X1 + l.X2) / 2 - x0 < 200;
        EXPECT_NEAR(l.Area2, west ? 1.43 : 1.32, 1e-4) << what;
        EXPECT_EQ(l.Pop2, west ? 150 : 220) << what;
        EXPECT_GE(l.Dia, 200) << what;
        EXPECT_LE(l.InvUp + l.Dia / 1000, l.GrUp - 1.2 + 1e-3) << what;
        EXPECT_GT(model::row(t.Calc, i).Qd, 0) << what;
    }
    EXPECT_EQ(outlets, (std::map<std::string, int>{{"T8", 1}}));

    const auto saved = scratch / "own-designed.dxf";
    host.ActiveDocument().SaveAs(saved);
    EXPECT_EQ(testsupport::ezdxf("audit", saved), "errors 0\n");
}

} // namespace
