// "Project" through the panel: the settings read from the first text on
// layer KULDO with their corrections, the project window shown, and the
// failures that end the command.
#include "program_fixture.h"

#include "app/panel_options.h"
#include "carrier/carrier.h"
#include "platform/cad/errors.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Program;

struct ProjectTest : ::testing::Test {
    Program p;
    testsupport::RecorderWindows windows;
    cad::Document* doc = nullptr;

    // A new drawing after "Start", which gave it the default carriers.
    ProjectTest()
    {
        // The recorder goes in before Start, so every window the commands show is recorded in
        // order.
        p.st.windows = &windows;
        doc = &p.host.Documents().Add();
        // Start leaves exactly one default settings text on KULDO, which the first test relies on.
        p.click("Command10");
    }

    // The texts come in model-space order; the command reads the front one.
    std::vector<cad::Entity> kuldoTexts()
    {
        std::vector<cad::Entity> texts;
        for (const cad::Entity& e : doc->ModelSpace().entities())
            if (e.EntityType() == "TEXT" && e.Layer() == "KULDO")
                texts.push_back(e);
        return texts;
    }
    // The group comes back in the shape SetXData takes, name entry first (as the list passed at
    // 490 shows), so item 1 is the first value after the name. A failed ASSERT returns from
    // setItem only, and the test goes on with the item unchanged.
    static void setItem(cad::Entity text, const std::string& group, std::size_t item,
                        cad::XItem value)
    {
        auto g = text.GetXData(group);
        ASSERT_TRUE(g && item < g->size()) << group << " " << item;
        (*g)[item] = std::move(value);
        text.SetXData(*g);
    }
    // True only when exactly one window, Form1, was shown.
    bool shownWindow() const { return windows.shown == std::vector<std::string>{"Form1"}; }
};

TEST_F(ProjectTest, readsTheFirstTextOnKuldoWithItsCorrectionsAndShowsTheWindow)
{
    ASSERT_EQ(kuldoTexts().size(), 1U) << "the default settings text of Start";
    cad::Entity first = kuldoTexts().front();
    // These values feed the corrections checked below. Title 7 stays the text "0.5" while MinQD
    // reads 0.5, and Title 10 = 3 and Title 11 = 2 give DiaSelect 3 ("Medume") and SysType 2.
    setItem(first, "Criteria", 1, cad::xReal(1040, 160));
    setItem(first, "Criteria", 12, cad::xReal(1040, 0.5));
    setItem(first, "Infiltration", 8, cad::xReal(1040, 3));
    setItem(first, "Infiltration", 9, cad::xReal(1040, 4));
    setItem(first, "Title", 7, cad::xText(1000, "0.5"));
    setItem(first, "Title", 10, cad::xReal(1040, 3));
    setItem(first, "Title", 11, cad::xReal(1040, 2));
    // The second text carries LPCD1 999; reading 160 proves the command stops at the first text.
    cad::Entity second = doc->ModelSpace().AddText("KULDO", {0, 0, 0}, 100);
    second.setLayer("KULDO");
    for (const auto& g : carrier::defaultSettingsGroups())
        second.SetXData(g);
    setItem(second, "Criteria", 1, cad::xReal(1040, 999));
    model::Settings& s = p.st.settings;
    // A value no group sets, used to show that sheet settings survive when there is no
    // "Sheetindex" group.
    s.SheetBaseX = 7;
    // Cleared so that front() is the first status Project sets.
    p.panel.statusHistory.clear();

    p.click("Command11");
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(s.LPCD1, 160) << "only the first text is read";
    EXPECT_EQ(s.LoadFactor, 1) << "0 becomes 1";
    EXPECT_EQ(s.LimitMaxPf, 5) << "0.5 becomes 5";
    EXPECT_EQ(s.InflowOption, 1) << "0.5 becomes 1";
    EXPECT_EQ(s.InflowFirst, 0);
    EXPECT_EQ(s.InflowEnd, 0);
    EXPECT_EQ(s.PeakFactor1, 1);
    EXPECT_EQ(s.PeakFactor2, 1);
    EXPECT_EQ(s.Title7, "0.5");
    EXPECT_EQ(s.MinQD, 0.5);
    EXPECT_EQ(s.DiaSelect, 3);
    EXPECT_EQ(p.panel.text("Combo1"), "Medume");
    EXPECT_EQ(s.SysType, 2);
    EXPECT_EQ(s.SheetBaseX, 7) << "no \"Sheetindex\" group: the sheet settings are kept";
    EXPECT_EQ(p.panel.statusHistory.front(), "Get Criteria ");
    EXPECT_EQ(p.st.run.GuideStep, 11);
    EXPECT_TRUE(shownWindow());

    p.click("Command11");
    EXPECT_TRUE(p.dialogs.messages.empty()) << "the set \"temp\" left by the first run";
    EXPECT_EQ(windows.shown.size(), 2U);
}

TEST_F(ProjectTest, withoutATextOnKuldoTheSettingsStayAndTheWindowOpens)
{
    // With no settings text the settings stay as they were, yet DiaTab[0].Dia is still reset from
    // 5 to 0.
    for (cad::Entity t : kuldoTexts())
        t.Erase();
    p.st.settings.LPCD1 = 42;
    p.st.tables.DiaTab[0].Dia = 5;
    p.click("Command11");
    EXPECT_EQ(p.st.settings.LPCD1, 42);
    EXPECT_EQ(p.st.tables.DiaTab[0].Dia, 0);
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_TRUE(shownWindow());
}

TEST_F(ProjectTest, aStepThatFailsForAPassingReasonIsShownAndDoneOnTheNewTry)
{
    // Title 10 = 3 is what the redone Combo1 step must turn into DiaSelect 3.
    setItem(kuldoTexts().front(), "Title", 10, cad::xReal(1040, 3));
    int calls = 0;
    // The replaced step fails once with a passing error and calls the real handler on the retry.
    // Its message is shown once, the retry succeeds, and the window still opens.
    p.commands.add("Combo1", [&calls](model::State& st) {
        if (++calls == 1)
            throw cad::Error(cad::kCallFailed, "The drawing is busy");
        app::Combo1_Click(st);
    });
    p.click("Command11");
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"The drawing is busy"});
    EXPECT_EQ(p.st.settings.DiaSelect, 3);
    EXPECT_TRUE(shownWindow());
}

// Regression: a lasting cause made the command repeat the failing step after
// every message, without end; it is shown, tried once more, and the command
// ends with the message.
TEST_F(ProjectTest, aTextLackingAGroupOrAnItemIsShownTriedOnceMoreAndEndsTheCommand)
{
    // The new text has only the Criteria group. Criteria is read (LPCD1 160), then the missing
    // Runoff group is shown once on the first try and again with "Project stopped" after the
    // single retry.
    kuldoTexts().front().Erase();
    cad::Entity text = doc->ModelSpace().AddText("KULDO", {0, 0, 0}, 100);
    text.setLayer("KULDO");
    text.SetXData(carrier::defaultSettingsGroups()[0]); // "Criteria" only
    setItem(text, "Criteria", 1, cad::xReal(1040, 160));
    p.click("Command11");
    const std::string lacks = "The settings text on layer KULDO has no \"Runoff\" group";
    EXPECT_EQ(p.dialogs.messages, (std::vector<std::string>{lacks, "Project stopped: " + lacks}));
    EXPECT_TRUE(p.logged("Project stopped: " + lacks));
    EXPECT_EQ(p.st.settings.LPCD1, 160) << "the groups before it stay read";
    EXPECT_TRUE(windows.shown.empty());

    p.dialogs.messages.clear();
    // A Runoff group with a single value: the group is now found, but its item 12 is missing, and
    // that too ends the command without a window.
    text.SetXData({cad::xText(1001, "Runoff"), cad::xReal(1040, 5)});
    p.click("Command11");
    EXPECT_EQ(p.dialogs.messages.back(), "Project stopped: The \"Runoff\" group of the settings "
                                         "text on layer KULDO has no item 12");
    EXPECT_TRUE(windows.shown.empty());
}

TEST_F(ProjectTest, whenTheDrawingIsGoneTheCommandSaysSoAndEnds)
{
    // With the drawing closed, the second of the two messages names the missing document and no
    // window opens.
    p.host.Documents().Close(*doc);
    p.click("Command11");
    ASSERT_EQ(p.dialogs.messages.size(), 2U);
    EXPECT_EQ(p.dialogs.messages[1], "Not found document");
    EXPECT_TRUE(windows.shown.empty());
}

} // namespace
