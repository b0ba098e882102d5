// The profile window's output controls as the user meets them: "View" on the
// solved sample drawing opens the window; "Draw" opens its panel with the
// draw mode frame, "Line-Text" greys "Explode Attrib", "Draw" there picks a
// point and draws into paper space, "Draw All" every sheet into layout
// "Profile", and closing the window asks " Setdata to Plan".
#include "platform/cad/gui/drawing_canvas.h"
#include "platform/cad/view.h"
#include "profile/output/messages.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using OutputWindow = testsupport::ProfileWindowTest;

TEST_F(OutputWindow, theDrawPanelDrawsTheSheetAtThePickedPoint)
{
    auto* frame6 = child<QGroupBox>("Frame6");
    EXPECT_FALSE(frame6->isVisible());
    child<QPushButton>("Command21")->click();
    EXPECT_TRUE(frame6->isVisible());
    EXPECT_TRUE(child<QCheckBox>("Check3")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("Check2")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("Option7")->isChecked());
    for (const char* name : {"Command37", "Command44", "Command40", "Command45", "Command47",
                             "Command38", "Command39"})
        EXPECT_EQ(child<QPushButton>(name)->parentWidget(), frame6) << name;
    for (const char* name : {"Command20", "Command15", "Command16", "Command35", "Command36"})
        EXPECT_NE(child<QPushButton>(name), nullptr);

    child<QRadioButton>("Option6")->click();
    EXPECT_FALSE(child<QCheckBox>("Check2")->isEnabled());
    picks.answers = {cad::Point{10, 20, 0}};
    child<QPushButton>("Command37")->click();
    EXPECT_EQ(picks.prompts.size(), 1U);
    EXPECT_GT(st.cad.doc->PaperSpace().Count(), 0);
    child<QPushButton>("Command38")->click();
    EXPECT_FALSE(frame6->isVisible());
    EXPECT_EQ(st.cad.doc->ActiveSpace(), 1);
}

// With KULDO_SCREENSHOTS naming a folder, the lowest sheet is also written
// there as the drawing window shows it (docs/profile_sheet.png).
TEST_F(OutputWindow, drawAllPutsEverySheetIntoTheProfileLayoutOneAboveTheOther)
{
    child<QPushButton>("Command21")->click(); // "Draw"
    child<QRadioButton>("Option6")->click();  // "Line-Text"
    picks.answers = {cad::Point{0, 0, 0}};
    child<QPushButton>("Command44")->click(); // "Draw All"
    ASSERT_EQ(dialogs.messages, std::vector<std::string>{});

    // Each strip of each sheet has its data table with its row labels.
    cad::Document& doc = *st.cad.doc;
    int strips = 0;
    for (std::int32_t k = 0; k < st.tables.nSheet; ++k) {
        const model::SheetRec& s = st.tables.Sheets[static_cast<std::size_t>(k)];
        strips += (s.Start1 > 0 ? 1 : 0) + (s.Start2 > 0 ? 1 : 0);
    }
    int labels = 0;
    double lowest = 1e9, highest = -1e9;
    for (const cad::Entity& e : doc.Layouts().Item("Profile").block().entities())
        if (e.ObjectName() == "AcDbText" && e.TextString() == "Drop") {
            ++labels;
            lowest = std::min(lowest, e.InsertionPoint().y);
            highest = std::max(highest, e.InsertionPoint().y);
        }
    EXPECT_EQ(labels, strips);
    EXPECT_GT(highest - lowest, 600.0 * (st.tables.nSheet - 1));

    const QString shots = qEnvironmentVariable("KULDO_SCREENSHOTS");
    if (shots.isEmpty())
        return;
    doc.setActiveLayout(doc.Layouts().Item("Profile"));
    doc.setActiveSpace(0);
    const cad::geom::Box all = cad::spaceExtents(doc, cad::shownSpace(doc));
    // The sheets stand 600 and the plan height apart.
    const double top = all.minY + 600 + st.run.PlanH - 5;
    doc.application().ZoomWindow({all.minX, all.minY, 0}, {all.maxX, top, 0});
    cad::gui::DrawingCanvas sheet;
    sheet.resize(1200, 960);
    sheet.setDocument(&doc);
    EXPECT_TRUE(sheet.grab().save(shots + QStringLiteral("/profile_sheet.png")));
}

TEST_F(OutputWindow, closingTheWindowAsksWhetherToWriteThePlan)
{
    form->close();
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{profile::output::kSetDataToPlan});
}

} // namespace
