#include "levels_fixture.h"
#include "model/report.h"
#include "model/state.h"
#include "platform/cad/block.h"
#include "platform/cad/errors.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using sitetest::Levels;

// The sewer lines of gelv.dxf, one per case (make_levels_dxf.py), then the
// line on EDIT and the line on layer 0, which is no sewer line: the z of
// their ends after "Gelv", as python3-ezdxf reads the saved file.
const std::vector<std::string> kLevelled = {
    "SEWER-1 10.0000 10.0000",   // zero length: both ends at the one text
    "SEWER-1 101.2000 100.9000", // plain; a text on another layer is no level text
    "SEWER-1 50.1500 50.0000",   // a start takes a text 0.15 away, an end one 0.08 away
    "SEWER-1 60.0000 0.0000",    // an end takes no text 0.15 or 0.12 away
    "SEWER-1 0.0000 69.9000",    // a start takes no text 0.25 away
    "SEWER-1 80.3000 80.0000",   // two texts 2 mm apart at a start: the later one
    "SEWER-1 102.3500 0.0000",   // " 102.35 m" reads 102.35, "GL 102.35" no level
    "SEWER-1 90.0000 89.9000",   // a "0" after "90.00" does not undo the level
    "SEWER-1 100.0000 100.2000", "SEWER-1 100.0000 100.1000", "SEWER-1 100.0000 100.5000",
    "SEWER-1 100.0000 100.2000", "SEWER-1 100.6000 100.0000",
    "SEWER-1 0.0000 70.0000", // two texts 3 m apart at a start: neither
    "SEWER-1 0.0000 0.0000",  // drawn at z 5 without texts
    "EDIT 30.0000 29.0000",      "0 7.0000 7.0000",
};

// The markers: colour (the marker number) and the point it marks.
const std::vector<std::string> kMarkers = {
    "5 30.000 30.000",   "151 0.000 30.000",  // no level at the end; g = 2
    "5 0.000 40.000",    "151 0.000 40.000",  // no level at the start; g = -2.33
    "5 30.000 60.000",   "151 0.000 60.000",  // "GL 102.35"
    "51 0.000 80.000",                        // g = -0.2
    "151 0.000 100.000",                      // g = -0.5: 151, not 51
    "151 0.000 110.000",                      // g = -0.67
    "151 0.000 120.000",                      // g = 0.6
    "5 0.000 130.000",   "151 0.000 130.000", // texts that disagree; g = -2.33
    "5 20.000 140.000",  "5 0.000 140.000",   // both ends without level, no slope marker
};

// The level texts in drawing order with their colour: 120 where applied.
const std::vector<std::string> kTexts = {
    "10.00|120",  "101.20|120",    "100.90|120",    "50.15|120",  "50.00|120",  "60.00|120",
    "59.50|256",  "59.40|256",     "70.00|256",     "69.90|120",  "80.298|120", "80.30|120",
    "80.00|120",  " 102.35 m|120", "GL 102.35|256", "90.00|120",  "0|256",      "89.90|120",
    "100.00|120", "100.20|120",    "100.00|120",    "100.10|120", "100.00|120", "100.50|120",
    "100.00|120", "100.20|120",    "100.60|120",    "100.00|120", "70.10|256",  "73.10|256",
    "70.00|120",  "30.00|120",     "29.00|120",     "1.00|256",   "1.00|256",
};

std::vector<std::string> colours(const std::vector<std::string>& markers)
{
    std::vector<std::string> out;
    for (const std::string& m : markers)
        out.push_back(m.substr(0, m.find(' ')));
    return out;
}

TEST(Gelv, setsEveryLineEndFromTheTextsAtItAndMarksMissingLevelsAndSteepGround)
{
    Levels l("gelv.dxf");
    model::applyStage(l.d.panel, model::Stage::Solve);
    l.gelv();

    EXPECT_TRUE(l.d.dialogs.messages.empty());
    EXPECT_EQ(l.check("lines"), kLevelled);
    EXPECT_EQ(l.check("markers"), kMarkers) << "the old marker is erased";
    EXPECT_EQ(l.check("texts"), kTexts);
    EXPECT_EQ(testsupport::ezdxf("audit", l.d.save()), "errors 0\n");

    // The line of no length is reported and passed over; the lines after it
    // are checked. Every message names its line (the markers' messages once
    // did not): a missing level the end the marker stands at, a slope marker
    // its line, the slope to two decimals and the missing level it comes
    // from (the level markers once named the line by its start point, the
    // marker pointing at its other end). A text not read whole is named at
    // its place first (" 102.35 m" once read 102.35 and "GL 102.35" 0 in
    // silence), texts that disagree when they are met (the later one once
    // gave the level; once named, the pair was kept as references to ids
    // already gone, read at the next end: the sanitized build stops there).
    // A level text standing just too far off a line end is named with how
    // far (the marker once said "no level text" beside it).
    const std::vector<std::string> log = l.log();
    ASSERT_EQ(log.size(), 37U);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 12),
              (std::vector<std::string>{
                  "Active Document =gelv.dxf",
                  "Set Ground elevation From Gelv Text ",
                  "Gelv Text is a text in `Gelv` Layer that inserted end of each sewer Line ",
                  R"(level text " 102.35 m" at 0.00,60.06 is read as 102.35: "m" is not read)",
                  R"(level text "GL 102.35" at 30.04,60.00 is no number: Gelv skipped it)",
                  R"(level texts "70.10" at 0.03,130.00 and "73.10" at -0.03,130.01 disagree )"
                  R"(by 3 m: Gelv took neither: check them against the survey)",
                  "Gr.Slope not checked: the line has no length in plan",
                  "sewer line 1 at 0.00,0.00",
                  "Error Gr.El.=0 (Error #5)",
                  R"(no level at 30.00,30.00 for the end of sewer line 4: the level text "59.40" )"
                  R"(at 29.88,30.00 stands 0.12 m off: move it there (Gelv reads a level text )"
                  R"(whose insertion point lies within 0.1 of a line's end and 0.2 of its start, )"
                  R"(in x and in y))",
                  "Gr.Slope <-.1",
                  "sewer line 4 at 0.00,30.00: ground slope 2 (no level at its end)",
              }));
    EXPECT_EQ(log[13], R"(no level at 0.00,40.00 for the start of sewer line 5: the level text )"
                       R"("70.00" at 0.25,40.00 stands 0.25 m off: move it there (Gelv reads a )"
                       R"(level text whose insertion point lies within 0.1 of a line's end and )"
                       R"(0.2 of its start, in x and in y))");
    EXPECT_EQ(log[15], "sewer line 5 at 0.00,40.00: ground slope -2.33 (no level at its start)");
    EXPECT_EQ(log[17], R"(no level at 30.00,60.00 for the end of sewer line 7: its level text )"
                       R"("GL 102.35" is no level: write the level there in figures)");
    EXPECT_EQ(log[20], "Error Gr.Slope <-.1 (error #51)");
    EXPECT_EQ(log[21], "sewer line 9 at 0.00,80.00: ground slope -0.2");
    EXPECT_EQ(log[25], "sewer line 12 at 0.00,110.00: ground slope -0.67");
    EXPECT_EQ(log[29], R"(no level at 0.00,130.00 for the start of sewer line 14: its level )"
                       R"(texts "70.10" at 0.03,130.00 and "73.10" at -0.03,130.01 disagree: )"
                       R"(check them against the survey)");
    for (std::size_t k = 8; k + 1 < log.size(); k += 2)
        EXPECT_NE(log[k + 1].find("sewer line "), std::string::npos) << log[k];
    EXPECT_EQ(log[36], "Gelv...");
    l.expectEditEnded();
}

// The level texts that gave no level at a line end were named by the
// markers only, and the check that ends a design said "no level text there"
// beside them. What Gelv found is now counted for that check, with what
// stands at each end without a level; a stopped Gelv keeps what the last
// complete one found and adds its stop.
TEST(Gelv, countsTheLevelTextsThatGaveNoLevelAndNotesWhatStandsAtEachEnd)
{
    Levels l("gelv.dxf");
    l.gelv();
    std::vector<std::string> counted;
    for (const model::DrawingMistake& m : l.d.st.run.mistakes.in(&l.d.doc()))
        counted.push_back(m.command + ": " + m.text);
    EXPECT_EQ(counted,
              (std::vector<std::string>{
                  R"(Gelv: 2 level texts standing off their manholes ("59.40" at 29.88,30.00 )"
                  R"(and "70.00" at 0.25,40.00))",
                  R"(Gelv: 1 level text that is no level ("GL 102.35" at 30.04,60.00))",
                  "Gelv: 1 manhole whose level texts disagree (at 0.00,130.00)"}));
    std::vector<std::string> notes;
    for (const model::EndNote& n : l.d.st.run.mistakes.notesIn(&l.d.doc()))
        notes.push_back(model::pointWhere(n.at) + " " + n.why);
    EXPECT_EQ(notes, (std::vector<std::string>{
                         R"(30.00,30.00 the level text "59.40" at 29.88,30.00 stands 0.12 m off)",
                         R"(0.00,40.00 the level text "70.00" at 0.25,40.00 stands 0.25 m off)",
                         R"(30.00,60.00 its level text "GL 102.35" is no level)",
                         R"(0.00,130.00 its level texts "70.10" at 0.03,130.00 and "73.10" at )"
                         R"(-0.03,130.01 disagree: check them against the survey)"}))
        << "none where no text stands (20,140 and 0,140)";

    l.d.keyboard.escAtRead = 5;
    l.gelv();
    EXPECT_EQ(l.log().back(), "Cancel");
    const auto after = l.d.st.run.mistakes.in(&l.d.doc());
    ASSERT_EQ(after.size(), 4U);
    EXPECT_EQ(after.back().text, "Gelv did not finish: the ground levels of the lines may be "
                                 "partly read");
    EXPECT_EQ(l.d.st.run.mistakes.notesIn(&l.d.doc()).size(), 4U);
}

// A level text standing 1.5 m off both ends of a short line, neither with a
// level: each end names it, and it was counted at each, as two texts.
TEST(Gelv, aLevelTextStandingOffTwoPlacesIsCountedOnce)
{
    Levels l("gelv.dxf");
    l.d.st.cad.MdlSpace.AddLine({300, 0, 0}, {303, 0, 0}).setLayer("SEWER-1");
    l.d.st.cad.MdlSpace.AddText("80.00", {301.5, 0.3, 0}, 1).setLayer("GELV");
    l.gelv();
    std::vector<std::string> notes;
    for (const model::EndNote& n : l.d.st.run.mistakes.notesIn(&l.d.doc()))
        if (n.at.x >= 300)
            notes.push_back(model::pointWhere(n.at) + " " + n.why);
    EXPECT_EQ(notes, (std::vector<std::string>{
                         R"(303.00,0.00 the level text "80.00" at 301.50,0.30 stands 1.5 m off)",
                         R"(300.00,0.00 the level text "80.00" at 301.50,0.30 stands 1.5 m off)"}));
    std::vector<std::string> counted;
    for (const model::DrawingMistake& m : l.d.st.run.mistakes.in(&l.d.doc()))
        counted.push_back(m.command + ": " + m.text);
    EXPECT_EQ(counted.front(),
              R"(Gelv: 3 level texts standing off their manholes ("59.40" at 29.88,30.00; )"
              R"("70.00" at 0.25,40.00 and "80.00" at 301.50,0.30))");
}

TEST(Gelv, aDrawingInProjectedCoordinatesGetsTheSameLevelsAsNearTheOrigin)
{
    Levels near("gelv.dxf");
    Levels far("gelv_far.dxf");
    near.gelv();
    far.gelv();
    EXPECT_EQ(far.check("lines"), near.check("lines"));
    EXPECT_EQ(far.check("texts"), near.check("texts"));
    EXPECT_EQ(colours(far.check("markers")), colours(near.check("markers")));
}

TEST(Gelv, runTwiceGivesTheSameLevelsFromTheTextsItColoured)
{
    Levels l("gelv.dxf");
    l.gelv();
    l.gelv();
    EXPECT_EQ(l.check("lines"), kLevelled);
    EXPECT_EQ(l.check("markers"), kMarkers);
}

TEST(Gelv, escInTheEndPassKeepsTheLevelsWrittenAndDrawsNoMarker)
{
    Levels l("gelv.dxf");
    // 16 sewer lines, each a new percent: one key read per line; the fifth
    // line of the end pass finds Esc down.
    l.d.keyboard.escAtRead = 16 + 5;
    l.gelv();

    std::vector<std::string> expected = kLevelled;
    for (std::size_t k = 4; k < 16; ++k) {
        const std::string drawn = k == 14 ? "5.0000" : "0.0000";
        expected[k] = expected[k].substr(0, expected[k].rfind(' ') + 1) + drawn;
    }
    EXPECT_EQ(l.check("lines"), expected);
    EXPECT_TRUE(l.check("markers").empty());
    EXPECT_EQ(l.log().back(), "Cancel");
    EXPECT_EQ(l.d.panel.StatusPane(), "Ready");
    EXPECT_EQ(l.d.panel.PLabel(), "");
    EXPECT_EQ(l.d.panel.focused(), "Command10");
}

TEST(LevelCommands, withoutAConnectedDrawingSayWhyInABoxAndStillEndAsNetworkEdits)
{
    for (const char* button : {"Command4", "Command5"}) {
        model::State st;
        testsupport::RecorderPanel panel;
        testsupport::ScriptedDialogs dialogs;
        st.dialogs = &dialogs;
        app::Commands commands = app::standardCommands();
        app::initPanel(st, panel, commands);
        model::applyStage(panel, model::Stage::Start);
        model::applyStage(panel, model::Stage::Solve);
        commands.click(st, button);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{cad::kObjectNotSetText}) << button;
        EXPECT_FALSE(panel.enabled("Command12")) << button;
        EXPECT_EQ(panel.focused(), "Command10") << button;
    }
}

} // namespace

namespace {

// Level texts written mirrored (extrusion 0,0,-1, at (-x, y) of their own
// plane, as CAD programs write a mirrored drawing) were read at their own
// coordinates, at no line end: every end was marked without a level. The
// drawing with its texts written mirrored (gelv_texts_mirrored.dxf) gives
// every line end the level its plain twin gives, the same markers and log,
// and saves what its twin saves, as an independent reader reads it.
TEST(Gelv, levelTextsWrittenMirroredGiveTheLevelsOfTheirPlainTwins)
{
    Levels plain("gelv.dxf");
    plain.gelv();
    const std::vector<std::string> plainSaved = testsupport::sortedDump(plain.d.save());
    Levels mirrored("gelv_texts_mirrored.dxf");
    mirrored.gelv();
    EXPECT_EQ(mirrored.d.panel.logOfRun(), plain.d.panel.logOfRun());
    EXPECT_EQ(testsupport::sortedDump(mirrored.d.save()), plainSaved);
}

} // namespace
