/*
 * Checks the panel's guide: clicking a workflow control sets the run's GuideStep and shows only
 * that step's frame, frame step minus 1, while other controls leave it alone. commands.click
 * routes each control both to its command and to the guide, and it moves the frame even when the
 * command throws; the error then reaches the dialogs. The helpers torstepmatch and shapevisible
 * are tested at the edges of their range, and guideFrameRect for where the frames sit.
 */
#include "app/commands.h"
#include "app/guide.h"
#include "model/state.h"
#include "platform/cad/errors.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

namespace {

struct GuideTest : ::testing::Test {
    model::State st;
    testsupport::RecorderPanel panel;
    testsupport::ScriptedDialogs dialogs;
    app::Commands commands;
    void SetUp() override
    {
        // The dialogs are set on the state so that a failing command's message is recorded, which
        // the failing-command test reads.
        st.dialogs = &dialogs;
        app::initPanel(st, panel, commands);
    }
    std::vector<int> visibleFrames() const
    {
        std::vector<int> v;
        // Frame k belongs to step k + 1.
        for (int k = 0; k < model::kGuideFrames; ++k)
            if (panel.frameVisible(k))
                v.push_back(k);
        return v;
    }
};

TEST_F(GuideTest, eachWorkflowControlMovesTheFrameToItsStep)
{
    struct Case {
        const char* control;
        int step;
    };
    const Case cases[] = {
        {"Command10", 1},  {"Command1", 2},   {"Command2", 3},   {"Command33", 3},
        {"Command44", 4},  {"Command3", 5},   {"Command6", 6},   {"Command5", 7},
        {"Command4", 8},   {"Command8", 9},   {"Command16", 10}, {"Command11", 11},
        {"Command15", 12}, {"Command14", 13}, {"Command12", 14}, {"Command13", 15},
        {"Command17", 16}, {"Command50", 17}, {"Command46", 18}, {"Command47", 19},
        {"Command49", 20}, {"Check3", 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_TRUE(commands.click(st, c.control));
        EXPECT_EQ(st.run.GuideStep, c.step);
        EXPECT_EQ(visibleFrames(), std::vector<int>{c.step - 1});
    }
    // Each click counts as one change, 22 in all, even though Command2 and Command33 both lead to
    // step 3.
    EXPECT_EQ(panel.stepChanges, 22);
}

TEST_F(GuideTest, otherControlsLeaveTheGuideAlone)
{
    // The guide starts at step 14, so any control that moved it would show.
    commands.click(st, "Command12");
    for (const char* other :
         {"Command9", "Command29", "Command24", "Command22", "Check1", "Combo1", "Command28"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(app::guideStepOf(other), 0);
        commands.click(st, other);
        EXPECT_EQ(st.run.GuideStep, 14);
        EXPECT_EQ(visibleFrames(), std::vector<int>{13});
    }
}

TEST_F(GuideTest, torstepmatchIgnoresStepsBelowOne)
{
    app::torstepmatch(panel, 5);
    const int changes = panel.stepChanges;
    // Steps 0 and -3 change nothing: frame 4, shown for step 5, stays.
    app::torstepmatch(panel, 0);
    app::torstepmatch(panel, -3);
    EXPECT_EQ(visibleFrames(), std::vector<int>{4});
    EXPECT_EQ(panel.stepChanges, changes);
}

TEST_F(GuideTest, shapevisibleOutsideTheFramesHidesThemAll)
{
    app::shapevisible(panel, 3);
    // Frame 21 lies past the last frame, so even frame 3, shown just before, is hidden.
    app::shapevisible(panel, 21);
    EXPECT_TRUE(visibleFrames().empty());
}

TEST_F(GuideTest, theFrameMarksTheControlUsedEvenWhenItsCommandFails)
{
    // Command11's command is replaced by one that throws the host's no-document error.
    commands.add("Command11",
                 [](model::State&) { throw cad::Error(cad::kNoDocument, "no drawing"); });
    commands.click(st, "Command11");
    EXPECT_EQ(st.run.GuideStep, 11);
    EXPECT_EQ(visibleFrames(), std::vector<int>{10});
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_TRUE(dialogs.messages[0].ends_with(": no drawing")) << dialogs.messages[0];
}

TEST_F(GuideTest, framesSurroundTheirControls)
{
    EXPECT_EQ(app::guideFrameRect(0).left, 100);
    EXPECT_EQ(app::guideFrameRect(14).left, 4920);
    EXPECT_EQ(app::guideFrameRect(20).width, 1155);
    EXPECT_EQ(app::guideFrameRect(21).width, 0);
}

} // namespace
