/*
 * Tests the panel's command dispatcher: a click runs a control's handler only while no other
 * command is running, and an error thrown by a handler ends that command with a message box and a
 * log line. The fixture gives each test a fresh model state wired to a recording panel and
 * scripted dialogs, with the standard command set installed on that panel. Further tests pin the
 * pure layout rules: panel height from window height, log height and progress-bar place from panel
 * height, and twip and pixel conversion.
 */
#include "app/commands.h"
#include "app/panel_layout.h"
#include "model/rows.h"
#include "model/state.h"
#include "platform/cad/errors.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

namespace {

// Dialogs must be set on the state before initPanel, so that any error box raised from then on
// reaches the recorder.
struct CommandsTest : ::testing::Test {
    model::State st;
    testsupport::RecorderPanel panel;
    testsupport::ScriptedDialogs dialogs;
    app::Commands commands = app::standardCommands();
    std::vector<std::string> ran;
    void SetUp() override
    {
        st.dialogs = &dialogs;
        app::initPanel(st, panel, commands);
    }
    // Replaces or adds a handler whose only effect is to append its control name to ran, so a test
    // sees which handlers ran and in what order.
    void record(const std::string& name)
    {
        commands.add(name, [this, name](model::State&) { ran.push_back(name); });
    }
};

TEST_F(CommandsTest, aClickWhileACommandRunsStartsNoSecondCommand)
{
    record("Command9");
    bool inner = true;
    commands.add("Command10", [&](model::State& s) {
        EXPECT_TRUE(commands.busy());
        inner = commands.click(s, "Command9");
        // Command12 is refused while Command10 runs, so the guide step checked below stays at 1.
        commands.click(s, "Command12"); // a workflow control: not even the guide moves
    });
    // The outer click returns true, but the inner clicks of Command9 and Command12 start nothing;
    // busy is cleared once Command10 returns.
    EXPECT_TRUE(commands.click(st, "Command10"));
    EXPECT_FALSE(inner);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(st.run.GuideStep, 1);
    EXPECT_FALSE(commands.busy());
    EXPECT_TRUE(commands.click(st, "Command9"));
    EXPECT_EQ(ran, std::vector<std::string>{"Command9"});
}

TEST_F(CommandsTest, aChoiceMadeByTheRunningCommandRunsItsHandlingAtOnce)
{
    record("Combo1");
    commands.add("Command10", [this](model::State& s) {
        s.panel->choose("Combo1", 2);
        ran.push_back("after choice");
        // Choosing the entry that is already chosen runs no handler, so ran holds Combo1 only
        // once.
        s.panel->choose("Combo1", 2); // the same entry again: no new handling
    });
    commands.click(st, "Command10");
    EXPECT_EQ(ran, (std::vector<std::string>{"Combo1", "after choice"}));
    EXPECT_EQ(panel.text("Combo1"), "Medume");
}

TEST_F(CommandsTest, anErrorEndsTheCommandWithItsDescriptionAndFreesThePanel)
{
    commands.add("Command9", [](model::State&) {
        throw cad::Error(cad::kObjectNotSet, cad::kObjectNotSetText);
    });
    record("Command26");
    commands.click(st, "Command9");
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_NE(dialogs.messages[0].find(cad::kObjectNotSetText), std::string::npos);
    // Only one message box is shown, and the busy flag is cleared, so Command26 can still run
    // after the error.
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"KULDO"});
    EXPECT_FALSE(commands.busy());
    commands.click(st, "Command26");
    EXPECT_EQ(ran, std::vector<std::string>{"Command26"});
}

TEST_F(CommandsTest, aHostErrorNamesTheCommandItsNumberAndDescriptionInTheBoxAndTheLog)
{
    struct Case {
        std::string control;
        std::int32_t number;
        std::string want;
    };
    // Large error numbers are written in hexadecimal and small ones such as 91 in decimal; buttons
    // are named by their caption, while Combo6_Change keeps its own name.
    const std::vector<Case> cases{
        {"Command16", cad::kBlockMissing, "Get Data stopped by error 0x80200014: no block"},
        {"Command10", cad::kSetExists, "Start stopped by error 0x8021006D: no block"},
        {"Combo6_Change", cad::kObjectNotSet, "Combo6_Change stopped by error 91: no block"},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        // c is a reference into cases, which outlives every click in this loop, so capturing it by
        // reference is sound.
        commands.add(c.control, [&c](model::State&) { throw cad::Error(c.number, "no block"); });
        commands.click(st, c.control);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.want}) << c.control;
        EXPECT_EQ(panel.logLines().back(), c.want);
    }
}

TEST_F(CommandsTest, aFaultOfTheProgramIsReportedAsAnInternalErrorNotAsTheUsersError)
{
    struct Case {
        std::string control;
        app::Handler handler;
        std::string want;
    };
    // An out-of-range table row and an out-of-range combo index are both faults of the program, so
    // the text does not read as a user error.
    const std::vector<Case> cases{
        {"Command16", [](model::State& s) { (void)model::row(s.tables.Lines, 7); },
         "Get Data stopped by an internal error of the program: row 7 of a table of 1 rows"},
        {"Command10", [](model::State& s) { s.panel->choose("Combo1", 5); },
         "Start stopped by an internal error of the program: Invalid property value"},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        commands.add(c.control, c.handler);
        commands.click(st, c.control);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.want}) << c.control;
        EXPECT_EQ(panel.logLines().back(), c.want);
        EXPECT_FALSE(commands.busy());
    }
    // The refused choice of entry 5 leaves Combo1 with no entry chosen.
    EXPECT_EQ(panel.chosen("Combo1"), -1);
}

TEST_F(CommandsTest, textWindowTogglesTheLogAndAsksForAHeight)
{
    ASSERT_TRUE(commands.has("Command29"));
    commands.click(st, "Command29");
    EXPECT_FALSE(panel.visible("Text2"));
    commands.click(st, "Command29");
    EXPECT_TRUE(panel.visible("Text2"));
    // Each toggle asks the host for a new panel height: 2200 when the log is hidden and 4500 when
    // it is shown again.
    EXPECT_EQ(panel.heightRequests, (std::vector<float>{2200, 4500}));
}

TEST(ResizeRules, mainWindowGivesThePanelItsHeight)
{
    struct Case {
        int window;
        int panel;
    };
    // A window of up to 2000 gives a panel of 2000; a taller window gives a panel 1000 shorter,
    // for example 2500 gives 1500.
    for (const Case c : {Case{1500, 2000}, Case{2000, 2000}, Case{2001, 1001}, Case{2500, 1500},
                         Case{5700, 4700}}) {
        EXPECT_EQ(app::panelHeightFor(c.window), c.panel) << c.window;
    }
}

TEST(ResizeRules, panelGivesTheLogItsHeightAndMovesTheProgressBar)
{
    struct Case {
        int panel;
        int log;
    };
    // A panel of up to 3000 gives a log of 1000; a taller panel gives a log 3000 shorter, for
    // example 4700 gives 1700.
    for (const Case c : {Case{2000, 1000}, Case{3000, 1000}, Case{3500, 500}, Case{4700, 1700}}) {
        const app::PanelFit fit = app::panelFit(c.panel);
        EXPECT_EQ(fit.logHeight, c.log) << c.panel;
        EXPECT_EQ(fit.pbarTop, c.panel - 400);
        EXPECT_EQ(fit.pbarLeft, 2600);
    }
}

TEST(Twips, fifteenTwipsMakeAPixelAt96Dpi)
{
    EXPECT_EQ(app::twipsToPx(1440, 96), 96);
    EXPECT_EQ(app::twipsToPx(615, 96), 41);
    EXPECT_EQ(app::twipsToPx(1440, 192), 192);
    // 2007.5 twips times 96 over 1440 is 133.83 pixels, which rounds to 134.
    EXPECT_EQ(app::twipsToPx(2007.5, 96), 134); // 133.83
    EXPECT_DOUBLE_EQ(app::pxToTwips(10, 96), 150);
}

} // namespace
