// The profile window's output controls as the user meets them: "View" on the
// solved sample drawing opens the window; "Draw" opens its panel with the
// draw mode frame, "Line-Text" greys "Explode Attrib", "Draw" there picks a
// point and draws into paper space, and closing the window asks
// " Setdata to Plan".
#include "profile/output/messages.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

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

TEST_F(OutputWindow, closingTheWindowAsksWhetherToWriteThePlan)
{
    form->close();
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{profile::output::kSetDataToPlan});
}

} // namespace
