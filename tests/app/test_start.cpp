// "Start" as the user runs it: on a new drawing, on a fixture drawing, twice,
// with stored strategies and system types, and without a host or a drawing.
#include "program_fixture.h"

#include "carrier/carrier.h"
#include "platform/cad/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>

namespace {

using testsupport::containing;
using testsupport::Program;

// A carrier circle (so that no default carriers are made) and settings texts
// whose "Title" items 10 and 11 hold the given values.
std::vector<cad::Entity> settingsTexts(cad::Document& doc,
                                       std::vector<std::pair<double, double>> choices)
{
    cad::Block ms = doc.ModelSpace();
    ms.AddCircle({0, 0, 0}, 10).setLayer("KULDO");
    std::vector<cad::Entity> texts;
    // One text per pair: each gets the full default settings groups, with Title items 10 and 11
    // overwritten as 1040 reals holding the strategy and the system type.
    for (const auto& [dia, sys] : choices) {
        cad::Entity t = ms.AddText("KULDO", {0, 0, 0}, 100);
        t.setLayer("KULDO");
        auto groups = carrier::defaultSettingsGroups();
        groups[carrier::kTitleGroup][10] = cad::xReal(1040, dia);
        groups[carrier::kTitleGroup][11] = cad::xReal(1040, sys);
        for (const auto& g : groups)
            t.SetXData(g);
        texts.push_back(t);
    }
    // The texts are returned so a test can read back what Start wrote into each of them.
    return texts;
}

// Reads Title items 10 and 11 back as numbers; the optional is dereferenced unchecked, so the text
// must carry Title xdata.
std::pair<double, double> titleChoices(const cad::Entity& text)
{
    const auto title = text.GetXData("title");
    return {(*title)[10].number(), (*title)[11].number()};
}

TEST(Start, onANewDrawingPreparesItFillsTheListsAndEnablesTheNextCommands)
{
    Program p;
    cad::Document& doc = p.host.Documents().Add();
    // Paper space is made active first so that the switch to model space, 1, can be seen after
    // Start.
    doc.setActiveSpace(0);
    p.click("Command10");

    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(p.panel.logLines().back(), "Start...");
    EXPECT_EQ(p.st.run.GuideStep, 1);
    EXPECT_TRUE(p.panel.frameVisible(0));
    EXPECT_EQ(doc.ActiveSpace(), 1) << "model space";
    EXPECT_EQ(p.panel.entries("Combo4"), std::vector<std::string>{"sewer"});
    EXPECT_EQ(p.panel.LayCombo(), "sewer");
    EXPECT_EQ(p.panel.entries("Combo5"), std::vector<std::string>{doc.Name()});
    EXPECT_EQ(p.panel.text("Combo5"), doc.Name());
    for (const char* on : {"Combo6", "Command1", "Command16", "Command11", "Command15", "Command50",
                           "Command44", "Command37"})
        EXPECT_TRUE(p.panel.enabled(on)) << on;
    EXPECT_FALSE(p.panel.enabled("Combo2"));
    EXPECT_EQ(p.panel.text("Combo2"), "All");
    EXPECT_FALSE(p.panel.enabled("Command12")) << "Solve waits for Get Data";
    EXPECT_EQ(p.panel.StatusPane(), "Get Criteria ");
    EXPECT_TRUE(doc.SelectionSets().exists("temp"));

    // The default strategy 0.5 names entry round(-0.5) = 0, "Low+", and the
    // default system type 4 becomes 0: choosing them writes both back.
    EXPECT_EQ(p.st.settings.DiaSelect, 1);
    EXPECT_EQ(p.st.settings.SysType, 0);
    EXPECT_EQ(p.panel.text("Combo1"), "Low+");
    EXPECT_EQ(p.panel.text("Combo6"), "Conventional");
    // Exactly one TITLE group must be written to the saved drawing, ending with the values chosen
    // above.
    const auto title = containing(p.savedDump(doc), R"("TITLE": )");
    ASSERT_EQ(title.size(), 1U);
    EXPECT_NE(
        title[0].find(
            R"([1000, "1"], [1040, 0.0], [1040, 0.0], [1040, 0.0], [1040, 1.0], [1040, 0.0], [1040, 1.0]]}})"),
        std::string::npos)
        << title[0];
}

TEST(Start, aSecondStartMakesNothingNewAndLogsTheStoredDate)
{
    Program p;
    cad::Document& doc = p.host.Documents().Add();
    p.click("Command10");
    // The drawing is dumped after the first Start and the log emptied, so that the second run's
    // log and dump can be compared on their own.
    const auto first = p.savedDump(doc, "first.dxf");
    const std::string stamp = p.st.run.LastDate;
    p.panel.setLogBox("");

    p.click("Command10");
    EXPECT_TRUE(p.dialogs.messages.empty()) << "the sets TEST3 and temp are made again";
    // An identical dump shows that the second Start added nothing to the drawing.
    EXPECT_EQ(p.savedDump(doc, "second.dxf"), first);
    const auto log = p.panel.logLines();
    ASSERT_GE(log.size(), 2U);
    EXPECT_EQ(log[log.size() - 2], "Last Set date : " + stamp);
    EXPECT_EQ(log.back(), "Start...");
}

TEST(Start, onAFixtureDrawingKeepsWhatItHasAndReadsItsDate)
{
    Program p;
    cad::Document& doc = p.host.Documents().Open(testsupport::fixture("dxf/r2000_network.dxf"));
    p.click("Command10");
    EXPECT_TRUE(p.logged("Last Set date : 12/05/2024 10:3"));
    EXPECT_EQ(p.panel.logLines().back(), "Start...") << "no settings text: nothing to read";
    EXPECT_EQ(p.st.tables.P0.x, 1400);
    EXPECT_EQ(p.st.tables.P0.y, 550);

    const auto path = testsupport::scratchDir() / "network.dxf";
    doc.SaveAs(path);
    // The saved copy must pass an ezdxf audit, and the comparison may hold no line starting with
    // "- ", neither after a newline nor at the very start, so nothing of the fixture is lost.
    EXPECT_EQ(testsupport::ezdxf("audit", path), "errors 0\n");
    const std::string diff =
        testsupport::ezdxf("compare", testsupport::fixture("dxf/r2000_network.dxf"), path);
    EXPECT_EQ(diff.find("\n- "), std::string::npos) << diff;
    EXPECT_NE(diff.rfind("- ", 0), 0U) << diff;
}

TEST(Start, listsEveryLayerWhoseNameBeginsWithSewer)
{
    Program p;
    cad::Document& doc = p.host.Documents().Add();
    // Of these only "Sewer-2" and "SEWER_old" begin with "sewer" in any case; "SEWE" is too short,
    // "MAINSEWER" has it in the middle and "sewe r" has a blank in it.
    for (const char* name : {"Sewer-2", "SEWE", "MAINSEWER", "SEWER_old", "sewe r"})
        doc.Layers().Add(name);
    p.click("Command10");
    EXPECT_EQ(p.panel.entries("Combo4"),
              (std::vector<std::string>{"Sewer-2", "SEWER_old", "sewer"}));
    // The layer box takes the first listed entry.
    EXPECT_EQ(p.panel.LayCombo(), "Sewer-2");
}

TEST(Start, takesTheStrategyAndSystemTypeOfTheFirstSettingsTextAndWritesThemToAll)
{
    struct Case {
        double dia, sys;         // stored in the first text
        double wantDia, wantSys; // read
        const char* dia1Text;
    };
    // Strategy s names Combo1 entry s - 1: 3 gives "Medume", 5 gives "Large+", 2 gives "Low".
    // System types 7 and -1 are read as 0, while 2 is kept.
    for (const Case c :
         {Case{3, 7, 3, 0, "Medume"}, Case{5, -1, 5, 0, "Large+"}, Case{2, 2, 2, 2, "Low"}}) {
        Program p;
        cad::Document& doc = p.host.Documents().Add();
        // The second text's {1, 1} must be overwritten with the first text's values, as the loop
        // over the texts below checks.
        const auto texts = settingsTexts(doc, {{c.dia, c.sys}, {1, 1}});
        p.click("Command10");
        EXPECT_EQ(p.st.settings.DiaSelect, c.wantDia);
        EXPECT_EQ(p.st.settings.SysType, c.wantSys);
        EXPECT_EQ(p.panel.text("Combo1"), c.dia1Text);
        for (const auto& t : texts)
            EXPECT_EQ(titleChoices(t), std::make_pair(c.wantDia, c.wantSys)) << c.dia;
        EXPECT_EQ(p.panel.logLines().back(), "Start...");
    }
}

TEST(Start, aSettingsTextWithoutItsChoicesOrWithAnUnknownStrategyIsReported)
{
    {
        Program p;
        cad::Document& doc = p.host.Documents().Add();
        doc.ModelSpace().AddCircle({0, 0, 0}, 10).setLayer("KULDO");
        // A text on KULDO with no settings xdata: Start stops with one message and logs the same
        // words after "Start stopped: ".
        doc.ModelSpace().AddText("note", {0, 0, 0}, 1).setLayer("KULDO");
        p.st.settings.DiaSelect = 4;
        p.click("Command10");
        ASSERT_EQ(p.dialogs.messages.size(), 1U);
        EXPECT_NE(p.dialogs.messages[0].find("has no strategy and system type"), std::string::npos);
        EXPECT_EQ(p.panel.logLines().back(), "Start stopped: " + p.dialogs.messages[0]);
        EXPECT_EQ(p.st.settings.DiaSelect, 4) << "the former value stays";
        // The stage was applied before the text was read, so Command16 is already enabled though
        // Start stopped.
        EXPECT_TRUE(p.panel.enabled("Command16")) << "the stage was applied before";
    }
    {
        Program p;
        cad::Document& doc = p.host.Documents().Add();
        // Strategy 7 lies past the five entries of Combo1, so no entry is chosen, yet DiaSelect
        // still takes 7.
        settingsTexts(doc, {{7, 1}});
        p.click("Command10");
        const std::string want = "The settings text on layer KULDO names the strategy 7, which "
                                 "\"Dia Select :\" does not list";
        EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{want});
        EXPECT_EQ(p.panel.logLines().back(), "Start stopped: " + want);
        EXPECT_EQ(p.panel.chosen("Combo1"), -1);
        EXPECT_EQ(p.st.settings.DiaSelect, 7);
    }
}

TEST(Start, withoutAHostOrADrawingSaysWhatToOpenAndWorksOnceADrawingIsOpen)
{
    Program p;
    // With no host, Start only logs its first line, shows one message and enables nothing; the
    // guide still moves to step 1.
    p.st.cad.host = nullptr;
    p.click("Command10");
    EXPECT_EQ(
        p.dialogs.messages,
        std::vector<std::string>{"The drawing window is closed: start KULDO again to open it"});
    EXPECT_EQ(p.panel.logLines(), std::vector<std::string>{"Connect To the drawing window"});
    EXPECT_FALSE(p.panel.enabled("Command16"));
    EXPECT_EQ(p.st.run.GuideStep, 1) << "the guide marks the control used";

    p.st.cad.host = &p.host;
    p.dialogs.messages.clear();
    p.click("Command10");
    // A host with no open document gives two messages, and "Start..." is never logged.
    EXPECT_EQ(p.dialogs.messages,
              (std::vector<std::string>{
                  "No drawing is open in the drawing window\n Please open exist or new file",
                  "Please open a drawing in the drawing window (File > Open or File > New), "
                  "then click \"Start\""}));
    EXPECT_FALSE(p.panel.enabled("Command16"));
    EXPECT_FALSE(p.logged("Start..."));

    p.dialogs.messages.clear();
    // Once a document is added the same click runs through to "Start..." and enables Command16.
    p.host.Documents().Add();
    p.click("Command10");
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(p.panel.logLines().back(), "Start...");
    EXPECT_TRUE(p.panel.enabled("Command16"));
}

// The log and boxes of "Start" named a commercial CAD product that the
// program neither uses nor needs ("Connect To ...", "... version1.0 is ok",
// "Please Open ..."): the drawing host is the program's own drawing window,
// and they name it.
TEST(Start, itsLogOnTheSampleNamesTheDrawingWindowAndNoCadProduct)
{
    Program p;
    p.host.Documents().Open(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
    p.click("Command10");
    EXPECT_TRUE(p.dialogs.messages.empty());
    const auto log = p.panel.logLines();
    // The sample's log has exactly eight lines; the first six are fixed text, the seventh is
    // matched by pattern and the last is "Start...".
    ASSERT_EQ(log.size(), 8U);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 6),
              (std::vector<std::string>{"Connect To the drawing window",
                                        "Connect to drawing window version 1.0 is ok", "Ok",
                                        "Drawing window version 1.0", "ActiveDocument=sample.dxf",
                                        "Curent layer set to SEWER"}));
    EXPECT_TRUE(
        std::regex_match(log[6], std::regex(R"(Last Set date : \d\d\.\d\d\.\d{4} \d\d:\d\d)")))
        << log[6];
    EXPECT_EQ(log[7], "Start...");
    EXPECT_EQ(p.host.Caption(), "KULDO drawing window - [sample.dxf]");
    std::vector<std::string> shown = log;
    // The status history is searched too, so a text that stood only for a moment in the status
    // pane is also checked.
    shown.insert(shown.end(), p.panel.statusHistory.begin(), p.panel.statusHistory.end());
    for (std::string text : shown) {
        // The text is lowercased so that a name in any mix of capitals is found.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(text.find("acad"), std::string::npos) << text;
        EXPECT_EQ(text.find("autocad"), std::string::npos) << text;
    }
}

} // namespace
