/*
 * Checks which panel controls each design stage enables, disables, fills or shows, by driving a
 * RecorderPanel through app::initPanel, model::applyStage and clicks on app::Commands. The
 * StageTest fixture registers a recording handler on five lists before initPanel, so a test can
 * tell whether a stage change ran a list's choice handling. enabledButtons reads the enabled state
 * of every Button control that app::panelControls lists. Several tests apply stages one after
 * another and check what an earlier one left, such as a list choice that a later stage keeps.
 */
#include "app/commands.h"
#include "app/guide.h"
#include "app/import_commands.h"
#include "app/panel_layout.h"
#include "exchange/import_form.h"
#include "model/stages.h"
#include "model/state.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using model::Stage;

struct StageTest : ::testing::Test {
    model::State st;
    testsupport::RecorderPanel panel;
    app::Commands commands;
    std::vector<std::string> choices; // list choice handlers run, in order
    void SetUp() override
    {
        // The handlers are added before initPanel so that any choice initPanel made would be
        // recorded; the new-panel test then finds none.
        for (const char* list : {"Combo1", "Combo2", "Combo6", "Combo8", "Combo9"})
            commands.add(list, [this, list](model::State&) { choices.emplace_back(list); });
        app::initPanel(st, panel, commands);
    }
    // Only controls of kind Button count, so enabled lists and check boxes such as Combo4 or
    // Check3 never appear in this set.
    std::set<std::string> enabledButtons() const
    {
        std::set<std::string> on;
        for (const app::PanelControl& c : app::panelControls())
            if (c.kind == app::ControlKind::Button && panel.enabled(std::string(c.name)))
                on.insert(std::string(c.name));
        return on;
    }
};

// The panel once held "Asbuilt", "Asbuilt- dia" and " Depth-Velocity"
// disabled until "Start"; as created it offers them, and they say themselves
// that "Start" must connect the drawing first (gui/test_main_window.cpp).
TEST_F(StageTest, theNewPanelEnablesNineButtonsAndDisablesThePackageAndSystemLists)
{
    EXPECT_EQ(enabledButtons(),
              (std::set<std::string>{"Command10", "Command46", "Command9", "Command42", "Command38",
                                     "Command29", "Command26", "Command39", "Command43"}));
    // The exact total of 49 buttons means adding or removing a Button in panelControls must update
    // this number.
    EXPECT_EQ(std::count_if(
                  app::panelControls().begin(), app::panelControls().end(),
                  [](const app::PanelControl& c) { return c.kind == app::ControlKind::Button; }),
              49);
    EXPECT_FALSE(panel.enabled("Combo2"));
    EXPECT_FALSE(panel.enabled("Combo6"));
    EXPECT_TRUE(panel.enabled("Combo4"));
    EXPECT_TRUE(panel.enabled("Check3"));
}

TEST_F(StageTest, theNewPanelHoldsItsListsAndTextsAndHasRunNoHandler)
{
    EXPECT_EQ(panel.entries("Combo1"),
              (std::vector<std::string>{"Low+", "Low", "Medume", "Large", "Large+"}));
    // A chosen index of -1 with a non-empty text, as on Combo6, shows that the shown text and the
    // chosen entry are kept apart.
    EXPECT_EQ(panel.chosen("Combo1"), -1);
    EXPECT_EQ(panel.entries("Combo6").size(), 4u);
    EXPECT_EQ(panel.chosen("Combo6"), -1);
    EXPECT_EQ(panel.text("Combo6"), "Conventional");
    EXPECT_EQ(panel.text("Combo7"), "Combo7");
    EXPECT_EQ(panel.chosen("Combo7"), -1);
    EXPECT_EQ(panel.entries("Combo8").back(), "Unchange color");
    EXPECT_EQ(panel.text("Combo8"), "Att10101");
    EXPECT_EQ(panel.text("Combo9"), "End Att100");
    EXPECT_EQ(panel.entries("Combo9").size(), 7u);
    EXPECT_EQ(panel.entries("Combo2"), std::vector<std::string>{"All"});
    EXPECT_EQ(panel.chosen("Combo2"), 0);
    EXPECT_EQ(panel.ValBox(), "20");
    EXPECT_EQ(panel.text("Text3"), "0");
    EXPECT_EQ(panel.text("Combo5"), " ");
    EXPECT_EQ(panel.LayCombo(), "");
    EXPECT_EQ(panel.StatusPane(), "KULDO");
    EXPECT_EQ(panel.LogBox(), "");
    EXPECT_EQ(st.panel, &panel);
    EXPECT_FALSE(st.run.CfgFile.empty());
    // Filling the lists and texts above ran no choice handler.
    EXPECT_TRUE(choices.empty());
}

TEST_F(StageTest, startEnablesThePreparationCommandsAndLocksThePackageFilter)
{
    // PackageScan is applied and Combo2 left unchosen first, so that Start's own choice of entry 0
    // is seen and its one handler run is the only one recorded.
    model::applyStage(panel, Stage::PackageScan);
    panel.choose("Combo2", -1);
    choices.clear();
    model::applyStage(panel, Stage::Start);
    // The exact count of 33 means any change to the buttons Start enables must update this number.
    EXPECT_EQ(enabledButtons().size(), 9u + 24u);
    EXPECT_TRUE(panel.enabled("Command23")); // Latname
    EXPECT_TRUE(panel.enabled("Command44")); // By Len
    EXPECT_FALSE(panel.enabled("Command12"));
    EXPECT_FALSE(panel.enabled("Command49"));
    EXPECT_TRUE(panel.enabled("Combo6"));
    EXPECT_FALSE(panel.enabled("Combo2"));
    EXPECT_EQ(panel.chosen("Combo2"), 0);
    EXPECT_EQ(choices, std::vector<std::string>{"Combo2"}); // the choice ran its handling
}

TEST_F(StageTest, getDataWithOnePackageDisablesSolveAndTextWindow)
{
    model::applyStage(panel, Stage::GetDataAll);
    EXPECT_TRUE(panel.enabled("Command12"));
    EXPECT_TRUE(panel.enabled("Command29"));
    // GetDataPackage applied after GetDataAll switches Command12 and Command29 off again while the
    // commands in the loop stay on.
    model::applyStage(panel, Stage::GetDataPackage);
    EXPECT_FALSE(panel.enabled("Command12"));
    EXPECT_FALSE(panel.enabled("Command29"));
    for (const char* c : {"Command14", "Command24", "Command22"})
        EXPECT_TRUE(panel.enabled(c)) << c;
}

TEST_F(StageTest, editAfterSolveDisablesViewAndOutputButKeepsTheOtherResultCommands)
{
    // networkEdit wraps a handler that does nothing, so what changes here comes from the wrapper's
    // own stage change alone.
    commands.add("Command1", model::networkEdit([](model::State&) {}));
    model::applyStage(panel, Stage::Start);
    model::applyStage(panel, Stage::GetDataAll);
    model::applyStage(panel, Stage::Solve);
    // The focus is put on the clicked button to show that a successful edit moves it to Command10.
    panel.setFocus("Command1");
    commands.click(st, "Command1");
    for (const char* c : {"Command12", "Command13", "Command14", "Command17"})
        EXPECT_FALSE(panel.enabled(c)) << c;
    for (const char* c : {"Command18", "Command48", "Command21", "Command25", "Command41",
                          "Command40", "Command36", "Command45"})
        EXPECT_TRUE(panel.enabled(c)) << c;
    EXPECT_EQ(panel.focused(), "Command10");
    EXPECT_EQ(st.run.GuideStep, 2);
}

TEST_F(StageTest, aNetworkEditThatFailsKeepsTheButtonsDisabledAndTheFocus)
{
    // The wrapped handler throws; Command12 is forced on below to show that the buttons are still
    // disabled and the focus stays on the clicked button.
    commands.add("Command4", model::networkEdit(
                                 [](model::State&) { throw std::runtime_error("Gelv failed"); }));
    model::applyStage(panel, Stage::Solve);
    panel.setEnabled("Command12", true);
    panel.setFocus("Command4");
    commands.click(st, "Command4");
    EXPECT_FALSE(panel.enabled("Command12"));
    EXPECT_FALSE(panel.enabled("Command13"));
    EXPECT_EQ(panel.focused(), "Command4");
}

TEST_F(StageTest, qsolveEnablesFewerResultCommandsThanSolve)
{
    model::applyStage(panel, Stage::Qsolve);
    EXPECT_TRUE(panel.enabled("Command40"));
    for (const char* c : {"Command21", "Command48", "Command45"})
        EXPECT_FALSE(panel.enabled(c)) << c;
}

TEST_F(StageTest, getExcelLeavesSetLateralDisabledAndChoosesAll)
{
    model::applyStage(panel, Stage::Start);
    model::applyStage(panel, Stage::PackageScan);
    // Entry 1, "P1", is chosen so that GetExcel's switch back to "All" shows in the text.
    panel.setEntries("Combo2", {"All", "P1"});
    panel.choose("Combo2", 1);
    model::applyStage(panel, Stage::GetExcel);
    EXPECT_FALSE(panel.enabled("Command3"));
    EXPECT_FALSE(panel.enabled("Command1"));
    EXPECT_TRUE(panel.enabled("Command12"));
    EXPECT_TRUE(panel.enabled("Command47"));
    EXPECT_TRUE(panel.enabled("Command50")); // Get Excel keeps its state
    EXPECT_TRUE(panel.enabled("Combo2"));    // the filter keeps its state
    EXPECT_EQ(panel.text("Combo2"), "All");
}

// "Import  Syncron" through its own handler: it once showed the system list
// instead of enabling it, so that after an import the system type could not
// be chosen until "Start".
TEST_F(StageTest, importSyncronWithImportEnablesTheSystemListAndShowsTheViewFrame)
{
    commands.add("Command46", app::Command46_Click);
    ASSERT_FALSE(panel.enabled("Combo6"));
    commands.click(st, "Command46");
    EXPECT_EQ(app::form7(st).mode, exchange::SyncMode::Import) << "a new window imports";
    EXPECT_TRUE(panel.frameVisible(17));
    EXPECT_TRUE(panel.frameVisible(14));
    EXPECT_TRUE(panel.enabled("Combo6"));
    for (const char* c : {"Command14", "Command45", "Command47", "Command13"})
        EXPECT_TRUE(panel.enabled(c)) << c;
    // Clicking Command50 afterwards hides frames 17 and 14 and shows frame 16.
    commands.click(st, "Command50");
    EXPECT_FALSE(panel.frameVisible(17));
    EXPECT_FALSE(panel.frameVisible(14));
    EXPECT_TRUE(panel.frameVisible(16));
}

TEST_F(StageTest, importSyncronWithAnotherChoiceDisablesSolve)
{
    commands.add("Command46", app::Command46_Click);
    // A mode other than Import is set before the click so that Command46 takes its other branch;
    // Command12 is forced on to show that this branch disables it.
    app::form7(st).mode = exchange::SyncMode::X1Y1;
    panel.setEnabled("Command12", true);
    commands.click(st, "Command46");
    EXPECT_FALSE(panel.enabled("Command12"));
    EXPECT_FALSE(panel.frameVisible(14));
    EXPECT_FALSE(panel.enabled("Combo6"));
    for (const char* c : {"Command14", "Command45", "Command47", "Command13"})
        EXPECT_TRUE(panel.enabled(c)) << c;
}

TEST_F(StageTest, everyControlNamedInAStageIsOnThePanel)
{
    for (Stage s : {Stage::Start, Stage::PackageScan, Stage::GetDataAll, Stage::GetDataPackage,
                    Stage::GetDataReturned, Stage::Solve, Stage::Qsolve, Stage::NetworkEdit,
                    Stage::ImportSyncronImport, Stage::ImportSyncronOther, Stage::GetExcel})
        for (const model::StageChange& c : model::stageChanges(s)) {
            // Changes that show a frame are not looked up as controls; every other change must
            // name a control panelControl finds, so a misspelt name in a stage's changes fails
            // here.
            if (c.act != model::StageChange::Act::ShowFrame) {
                EXPECT_NE(app::panelControl(c.control), nullptr) << c.control;
            }
        }
}

} // namespace
