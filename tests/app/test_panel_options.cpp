// The panel's options as the user works them: strategy and system type
// written into every settings text, "Up to Down", the package filter, and
// the open-drawings list switching the host's active drawing.
#include "platform/cad/errors.h"
#include "program_fixture.h"

#include "carrier/carrier.h"

#include <gtest/gtest.h>

namespace {

using testsupport::containing;
using testsupport::Program;

// A drawing with a carrier circle, `n` settings texts and a note of the
// user's on layer KULDO; returns the settings texts.
std::vector<cad::Entity> withSettingsTexts(cad::Document& doc, int n)
{
    // The circle and the note share layer KULDO with the settings texts, so a test using this can
    // check that only texts carrying the settings groups are changed; the note gets no xdata and
    // must stay without it.
    cad::Block ms = doc.ModelSpace();
    ms.AddCircle({0, 0, 0}, 10).setLayer("KULDO");
    std::vector<cad::Entity> texts;
    for (int i = 0; i < n; ++i) {
        // Each settings text sits 100 above the one before it, and all of them are above the note
        // at -100.
        cad::Entity t = ms.AddText("KULDO", {0, 100.0 * i, 0}, 100);
        t.setLayer("KULDO");
        // Every group of carrier::defaultSettingsGroups goes onto each text, so each one carries a
        // full set of settings.
        for (const auto& g : carrier::defaultSettingsGroups())
            t.SetXData(g);
        texts.push_back(t);
    }
    ms.AddText("note", {0, -100, 0}, 10).setLayer("KULDO");
    return texts;
}

TEST(PanelOptions, aChosenStrategyOrSystemTypeIsWrittenIntoEverySettingsText)
{
    Program p;
    cad::Document& doc = p.host.Documents().Add();
    const auto texts = withSettingsTexts(doc, 3);
    p.click("Command10");

    // Combo1 at index 2 gives DiaSelect 3 (one more than the index), while Combo6 at index 2 gives
    // SysType 2 (the index itself), as the two checks below show.
    p.userChooses("Combo1", 2); // "Medume"
    p.userChooses("Combo6", 2); // "SDGS"
    EXPECT_EQ(p.st.settings.DiaSelect, 3);
    EXPECT_EQ(p.st.settings.SysType, 2);
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(p.panel.StatusPane(), "Get Criteria ");

    const auto dump = p.savedDump(doc);
    const auto titles = containing(dump, R"("TITLE": )");
    ASSERT_EQ(titles.size(), 3U);
    for (const auto& t : titles)
        EXPECT_NE(t.find(R"([1040, 3.0], [1040, 2.0], [1040, 1.0]]}})"), std::string::npos) << t;
    const auto notes = containing(dump, R"("text": "note")");
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_EQ(notes[0].find("xdata"), std::string::npos) << "the user's note stays as it was";
}

TEST(PanelOptions, beforeStartAStrategyChoiceShowsTheUnsetObjectAndASystemChoiceNothing)
{
    Program p;
    // No drawing was started yet, so the strategy choice raises the unset-object message, while
    // the system choice after it adds no second message.
    p.userChooses("Combo1", 1);
    EXPECT_EQ(p.st.settings.DiaSelect, 2) << "the setting takes the choice all the same";
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{cad::kObjectNotSetText});
    p.userChooses("Combo6", 3);
    EXPECT_EQ(p.st.settings.SysType, 3);
    EXPECT_EQ(p.dialogs.messages.size(), 1U);
}

TEST(PanelOptions, aClosedDrawingIsNotFound)
{
    Program p;
    cad::Document& doc = p.host.Documents().Add();
    p.click("Command10");
    // The drawing is closed after Start, so the next choice finds no document; only the second of
    // the two messages is checked.
    p.host.Documents().Close(doc);
    p.userChooses("Combo6", 1);
    ASSERT_EQ(p.dialogs.messages.size(), 2U);
    EXPECT_EQ(p.dialogs.messages[1], "Not found document");
}

TEST(PanelOptions, typingIntoTheSystemListPutsBackTheStoredChoice)
{
    Program p;
    p.host.Documents().Add();
    p.click("Command10");
    p.userChooses("Combo6", 1);
    // Typing leaves partial text in the box; the change event must put back the full entry of the
    // stored index 1.
    p.panel.setText("Combo6", "Simp");
    p.click("Combo6_Change");
    EXPECT_EQ(p.panel.text("Combo6"), "Simplified");
    EXPECT_EQ(p.panel.chosen("Combo6"), 1);
}

TEST(PanelOptions, upToDownFollowsTheBox)
{
    Program p;
    // A checked box stores -1 and an unchecked box stores 0; each change takes effect only through
    // the Check1 click.
    p.panel.setChecked("Check1", true);
    p.click("Check1");
    EXPECT_EQ(p.st.run.UpDown, -1);
    p.panel.setChecked("Check1", false);
    p.click("Check1");
    EXPECT_EQ(p.st.run.UpDown, 0);
}

TEST(PanelOptions, aPackageNamedLikeATextStyleMakesItTheActiveStyle)
{
    Program p;
    cad::Document& doc = p.host.Documents().Add();
    doc.TextStyles().Add("P7");
    p.click("Command10");
    p.panel.setEntries("Combo2", {"All", "P7"});
    p.userChooses("Combo2", 1);
    EXPECT_EQ(doc.ActiveTextStyle().Name(), "P7");
    // Going back to "All" keeps the active style P7, because no style has that name.
    p.userChooses("Combo2", 0);
    EXPECT_EQ(doc.ActiveTextStyle().Name(), "P7") << "no style named All";
    EXPECT_TRUE(p.dialogs.messages.empty());
}

TEST(PanelOptions, choosingAnOpenDrawingMakesItActiveAndStartsOnIt)
{
    Program p;
    cad::Document& first = p.host.Documents().Add();
    cad::Document& second = p.host.Documents().Open(testsupport::fixture("dxf/r2000_network.dxf"));
    p.click("Command10");
    ASSERT_EQ(p.panel.entries("Combo5"),
              (std::vector<std::string>{first.Name(), "r2000_network.dxf"}));
    // Start ran on the drawing opened last, which the host made active, not on the first entry of
    // the list.
    EXPECT_EQ(p.st.cad.doc, &second);

    // The log is emptied and frame 0 hidden, so the checks below see only what choosing the
    // drawing did, Start's guide mark included.
    p.panel.setLogBox("");
    p.panel.setFrameVisible(0, false);
    p.userChooses("Combo5", 0);
    EXPECT_EQ(&p.host.ActiveDocument(), &first);
    EXPECT_EQ(p.st.cad.doc, &first);
    EXPECT_EQ(p.st.cad.MdlSpace, first.ModelSpace());
    EXPECT_TRUE(p.panel.frameVisible(0)) << "the guide marks Start";
    EXPECT_TRUE(p.logged("ActiveDocument=" + first.Name()));
    const auto log = p.panel.logLines();
    EXPECT_EQ(log[log.size() - 2], "Start...");
    EXPECT_EQ(log.back(), "Last Set date : " + p.st.run.LastDate);
    EXPECT_TRUE(first.Layers().exists("GELV")) << "the chosen drawing was prepared";
}

TEST(PanelOptions, focusingTheDrawingListAfterADrawingWasOpenedListsThemAnewAndStartsOnTheFirst)
{
    Program p;
    cad::Document& first = p.host.Documents().Add();
    p.click("Command10");
    cad::Document& second = p.host.Documents().Add();
    p.panel.setLogBox("");

    // A second drawing was added after Start, so focusing the list must build it again with both
    // names, activate the first drawing and run Start on it.
    p.click("Combo5_GotFocus");
    EXPECT_EQ(p.panel.entries("Combo5"), (std::vector<std::string>{first.Name(), second.Name()}));
    EXPECT_EQ(&p.host.ActiveDocument(), &first);
    EXPECT_EQ(p.panel.text("Combo5"), first.Name());
    EXPECT_TRUE(p.logged("ActiveDocument=" + first.Name()));
    EXPECT_TRUE(p.logged("Start..."));
    EXPECT_FALSE(second.Layers().exists("GELV")) << "Start ran on the first drawing only";

    // Switched in the drawing window; focusing the list goes back to the
    // drawing it names, without a new Start.
    p.host.setActiveDocument(second);
    p.panel.setLogBox("");
    p.click("Combo5_GotFocus");
    EXPECT_EQ(&p.host.ActiveDocument(), &first);
    EXPECT_EQ(p.st.cad.doc, &first);
    EXPECT_TRUE(p.panel.logLines().empty());
}

TEST(PanelOptions, focusingTheDrawingListWithoutAHostChangesNothing)
{
    Program p;
    // Without a host, focusing the list must neither show a message nor log anything.
    p.st.cad.host = nullptr;
    p.click("Combo5_GotFocus");
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_TRUE(p.panel.logLines().empty());
}

} // namespace
