// The drawing run: its set-up (text height, strip origins, the sheet
// reference of strip 2), the order of the steps at each position, Esc at a
// strip start, a run into no target, and the errors that end a run with one
// message.
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ProfileRun;

TEST(scrp, setsTheTextHeightOfTheTarget)
{
    struct Case {
        std::int16_t mode;
        std::optional<double> profType;
        const char* style; // drawing item 1's style
        float txtH;
    };
    const Case cases[] = {
        {profile::kScreen, 1.0, "ROMANS", 3},        {profile::kScreen, 2.0, "ROMANS", 3},
        {profile::kScreen, {}, "ROMANS", 2.5},       {profile::kDxfFile, 2.0, "0.35", 2.5},
        {profile::kCadEntities, 2.0, "0.35", 0.35F}, {profile::kCadEntities, 2.0, "0.5", 2.5},
        {profile::kCadEntities, 2.0, "2", 2.5},
    };
    for (const Case& c : cases) {
        ProfileRun p;
        (void)p.dxf.open(testsupport::scratchDir() / "t.dxf");
        p.ps.ProfType = c.profType;
        p.st.cfg.Cfg[1].Style = c.style;
        EXPECT_EQ(p.draw(c.mode), profile::RunEnd::Done);
        EXPECT_FLOAT_EQ(p.ps.TxtH, c.txtH) << c.mode << " " << c.style;
        EXPECT_EQ(p.ps.DrawMode, profile::kScreen) << "a finished run goes back to the screen";
    }
}

TEST(scrp, placesTheStripsByThePlanAndMonoSheetBoxes)
{
    struct Case {
        bool planDraw, mono;
        std::int16_t heightStep;
        float baseY;
    };
    const Case cases[] = {{true, false, 0, 66.2F},  {false, false, 0, 58.2F},
                          {false, false, 1, 66.2F}, {true, false, 1, 70.2F},
                          {true, true, 0, 33},      {false, true, 2, 33}};
    for (const Case& c : cases) {
        ProfileRun p;
        p.st.run.PlanH = 160;
        p.ps.HeightStep = c.heightStep;
        p.ps.BaseY = 33; // what the sheet selection left
        p.controls.check5 = c.planDraw;
        p.controls.check4 = c.mono;
        float seen = 0;
        p.run.steps.tableFrame = [&](profile::Run& r) { seen = r.ps.BaseY; };
        (void)p.draw(profile::kScreen);
        EXPECT_FLOAT_EQ(seen, c.baseY) << c.planDraw << c.mono << c.heightStep;
    }
    ProfileRun p;
    p.ps.Start1 = 3;
    p.ps.Start2 = 1;
    p.ps.End2 = 2;
    std::vector<float> seen;
    p.run.steps.tableFrame = [&](profile::Run& r) { seen.push_back(r.ps.BaseY); };
    (void)p.draw(profile::kScreen);
    EXPECT_EQ(seen, (std::vector<float>{58.2F, 18}));
}

// The sheet reference and package texts stand under strip 2, only while the
// references are shown.
TEST(scrp, writesTheSheetReferenceOnlyWithTheReferencesShownOnASecondStrip)
{
    for (const bool refs : {false, true})
        for (const bool second : {false, true}) {
            ProfileRun p;
            p.ps.ShowRefs = refs;
            p.ps.SheetBase = 3;
            model::row(p.st.tables.Calc, 1).Sheet = 1;
            model::row(p.st.tables.Lines, 1).Package = 7;
            if (second) {
                p.ps.Start1 = 3;
                p.ps.Start2 = 1;
                p.ps.End2 = 2;
            }
            (void)p.draw(profile::kCadEntities);
            std::vector<std::string> refsDrawn;
            for (const cad::Entity& e : p.st.cad.PSpace.entities())
                if (e.EntityType() == "TEXT" && std::abs(e.InsertionPoint().x - 5) < 1e-9) {
                    refsDrawn.push_back(e.TextString());
                    EXPECT_NEAR(e.InsertionPoint().y, e.TextString()[0] == 'D' ? -30 : -60, 1e-5);
                    EXPECT_DOUBLE_EQ(e.Height(), 0.4);
                }
            const std::vector<std::string> want{"DWG#(4)", " 7"};
            EXPECT_EQ(refsDrawn, refs && second ? want : std::vector<std::string>{})
                << refs << second;
            EXPECT_EQ(p.ps.SheetRef, refs && second ? "DWG#(4)" : "");
        }
}

TEST(scrp, escAtAStripStartStopsTheRunAndKeepsTheTarget)
{
    for (const int escAt : {1, 2}) {
        ProfileRun p;
        p.ps.Start1 = 3;
        p.ps.Start2 = 1;
        p.ps.End2 = 2;
        p.keyboard.escAtRead = escAt;
        int strips = 0;
        p.run.steps.planStrip = [&](profile::Run&) { ++strips; };
        EXPECT_EQ(p.draw(profile::kCadEntities), profile::RunEnd::Cancelled);
        EXPECT_EQ(strips, escAt - 1);
        EXPECT_EQ(p.st.cad.PSpace.entities().empty(), escAt == 1);
        EXPECT_EQ(p.out.statuses(), std::vector<std::string>{"Ready"});
        EXPECT_EQ(p.out.logs(), std::vector<std::string>{"Cancel"});
        EXPECT_EQ(p.panel.PBar(), 0);
        EXPECT_EQ(p.ps.DrawMode, profile::kCadEntities);
    }
}

// After a block insertion Esc ends the run with only the bar reset.
TEST(escAfterBlock, endsTheRunWithTheBarResetOnly)
{
    ProfileRun p;
    p.run.cfgplot = [&] { p.doc().Blocks().Add({0, 0, 0}, "Keyplan"); };
    int blocks = 0;
    p.run.steps.tableBlocks = [&](profile::Run& r) {
        ++blocks;
        profile::escAfterBlock(r);
    };
    p.keyboard.escAtRead = 3; // the strip start, the first block, then Esc
    p.panel.setPBar(40);
    EXPECT_EQ(p.draw(profile::kCadBlocks), profile::RunEnd::Cancelled);
    EXPECT_EQ(blocks, 2);
    EXPECT_EQ(p.panel.PBar(), 0);
    EXPECT_TRUE(p.out.statuses().empty());
    EXPECT_TRUE(p.out.logs().empty());
    EXPECT_EQ(p.ps.DrawMode, profile::kCadBlocks);
}

// The profile window's silent pass before it shows a chosen line's sheet:
// nothing is drawn, the stations are stored.
TEST(scrp, aRunIntoNoTargetDrawsNothingAndStoresTheStations)
{
    ProfileRun p;
    p.ps.HScale = 0.5F;
    EXPECT_EQ(p.draw(0), profile::RunEnd::Done);
    EXPECT_TRUE(p.canvas.items.empty());
    EXPECT_TRUE(p.st.cad.PSpace.entities().empty());
    EXPECT_EQ(p.ps.DrawMode, 0);
    const auto& calc = p.st.tables.Calc;
    EXPECT_FLOAT_EQ(model::row(calc, 1).Station, 10);
    EXPECT_FLOAT_EQ(model::row(calc, 2).Station, 31);
    EXPECT_FLOAT_EQ(model::row(calc, 3).Station, 52);
    EXPECT_FLOAT_EQ(p.ps.RunX, 73 + 100) << "the run's end leaves the gap of 50 m";
}

// The later steps hang into the loop in their order and on their conditions:
// the first pipe heads its path, the last one ends the run.
TEST(scrp, callsTheStepsOfEachPositionInTheirOrder)
{
    ProfileRun p;
    p.ps.ProfType = 2.0;
    std::vector<std::string> calls;
    auto note = [&](const char* name) {
        return [&calls, name](profile::Run& r) {
            calls.push_back(std::to_string(static_cast<int>(r.ps.DrawPos)) + name);
        };
    };
    profile::StepHooks& s = p.run.steps;
    s.elv = note("elv");
    s.vline = note("vline");
    s.tableFrame = note("frame");
    s.breaks = note("breaks");
    s.lines = note("lines");
    s.pipeLabels = note("labels");
    s.fromSheet = note("from");
    s.lastStation = note("last");
    s.headWall = note("head");
    s.outerFrom = note("outerFrom");
    s.runEnd = note("end");
    s.outerDown = note("outerDown");
    s.levelLabels = note("levels");
    s.tableRows = note("rows");
    s.tableBlocks = note("blocks");
    s.notes = note("notes");
    s.planStrip = note("plan");
    s.frame = note("kadr");
    (void)p.draw(profile::kScreen);
    std::vector<std::string> want{"3elv",    "3vline", "3frame", "3breaks", "3vline", "3lines",
                                  "3labels", "3last",  "3head",  "3levels", "3rows",  "3notes"};
    for (const char* pos : {"2", "1"})
        for (const char* step : {"vline", "breaks", "vline", "lines", "labels"})
            want.push_back(pos + std::string(step));
    want.insert(want.begin() + 17, {"2levels", "2rows", "2notes"});
    for (const char* step : {"vline", "end", "levels", "rows", "notes", "plan"})
        want.push_back("1" + std::string(step));
    EXPECT_EQ(calls, want);
}

// A strip that starts inside a path continuing from another sheet; a pipe
// too deep for the band ends its strip, but the plan strip, the frame and
// the second strip still follow. The elevation scale of such a strip's
// first station is drawn once: it was drawn a second time over the first.
TEST(scrp, endsAStripAtAPipeOutOfRangeAndGoesOnWithTheNext)
{
    ProfileRun p;
    p.ps.Start1 = 2;
    p.ps.End1 = 2;
    p.ps.Start2 = 1;
    p.ps.End2 = 1;
    std::vector<std::string> calls;
    p.run.steps.outOfRange = [&](profile::Run& r) {
        calls.push_back("range" + std::to_string(static_cast<int>(r.ps.DrawPos)));
        return r.ps.DrawPos == 2;
    };
    p.run.steps.elv = [&](profile::Run&) { calls.push_back("elv"); };
    p.run.steps.fromSheet = [&](profile::Run&) { calls.push_back("from"); };
    p.run.steps.lines = [&](profile::Run&) { calls.push_back("lines"); };
    p.run.steps.planStrip = [&](profile::Run&) { calls.push_back("plan"); };
    p.run.steps.frame = [&](profile::Run&) { calls.push_back("kadr"); };
    p.run.cfgplot = [&] { p.doc().Blocks().Add({0, 0, 0}, "Keyplan"); };
    EXPECT_EQ(p.draw(profile::kCadBlocks), profile::RunEnd::Done);
    EXPECT_EQ(calls, (std::vector<std::string>{"elv", "range2", "plan", "kadr", "elv", "range1",
                                               "lines", "from", "plan", "kadr"}));
}

// A missing "Keyplan" block has the blocks defined once and the insertion
// tried again; missing twice, the run ends with one message.
TEST(scrp, definesAMissingBlockOnceAndEndsTheRunWhenItIsStillMissing)
{
    for (const bool defines : {true, false}) {
        ProfileRun p;
        int calls = 0;
        p.run.cfgplot = [&] {
            ++calls;
            if (defines)
                p.doc().Blocks().Add({0, 0, 0}, "KEYPLAN");
        };
        EXPECT_EQ(p.draw(profile::kCadBlocks),
                  defines ? profile::RunEnd::Done : profile::RunEnd::Failed);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(p.out.boxes().size(), defines ? 0U : 1U);
        if (!defines) {
            EXPECT_EQ(p.out.boxes()[0].rfind("Err#", 0), 0U) << p.out.boxes()[0];
            EXPECT_EQ(p.out.logs(), p.out.boxes());
            EXPECT_EQ(p.ps.DrawMode, profile::kCadBlocks);
        }
    }
}

// A closed drawing, or none bound: one message, the run ends.
TEST(scrp, aClosedOrMissingDrawingEndsTheRunWithOneMessage)
{
    for (const bool closed : {true, false}) {
        ProfileRun p;
        if (closed)
            p.host.Documents().Close(p.doc());
        else
            p.st.cad.PSpace = {};
        EXPECT_EQ(p.draw(profile::kCadEntities), profile::RunEnd::Failed);
        EXPECT_EQ(p.out.boxes().size(), 1U) << closed;
        EXPECT_EQ(p.out.logs().size(), 1U);
    }
}

// A table row out of range (a sheet position beyond the tables) ends the run
// with one message.
TEST(scrp, aPositionOutsideTheTablesEndsTheRunWithOneMessage)
{
    ProfileRun p;
    p.ps.End1 = 1000;
    EXPECT_EQ(p.draw(profile::kScreen), profile::RunEnd::Failed);
    EXPECT_EQ(p.out.boxes().size(), 1U);
}

TEST(RedrawProfile, clearsTheCanvasAndOverlaysAndRecordsTheScrollBars)
{
    ProfileRun p;
    p.controls.loadOverlay(2);
    p.controls.setOverlay(profile::Overlay::pcover, 2, {"9", 1, 2, true});
    p.canvas.line(0, 0, 1, 1, 0);
    p.controls.vScroll1 = 4;
    p.controls.vScroll2 = -2;
    (void)p.draw(profile::kScreen);
    EXPECT_EQ(p.canvas.clears, 1);
    EXPECT_EQ(p.controls.overlay(profile::Overlay::pcover, 2).tag, "");
    EXPECT_FALSE(p.controls.overlay(profile::Overlay::pcover, 2).visible);
    EXPECT_EQ(p.ps.Scroll1Ref, 4);
    EXPECT_EQ(p.ps.Scroll2Ref, -2);
}

} // namespace
