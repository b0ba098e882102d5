// The design run over a network linked and checked as "Solve" does it: the
// ground slopes, both passes over the paths in an order that designs the
// lines entering a junction before the line below it, manhole types and
// sheets, Esc and the stops, and the strategy search of one path.
#include "design/design_run.h"
#include "design/flows.h"
#include "design/messages.h"
#include "design/min_slope.h"
#include "network/checknet.h"
#include "network/network_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using design::RunEnd;

double ground(double x, double y) { return 110 - 0.012 * x - 0.006 * y; }

struct RunNet : networktest::Net {
    RunNet()
    {
        const float dias[] = {200, 250, 300, 400, 500, 600};
        const float mins[] = {0.004F, 0.0035F, 0.003F, 0.002F, 0.0015F, 0.0012F};
        for (int k = 0; k < 6; ++k) {
            model::DiaRow& r = model::row(t.DiaTab, k + 1);
            r.Dia = dias[k];
            r.Mins = mins[k];
            r.n = 0.013F;
            r.HdMax = 0.8F;
            r.Maxvel = 3;
            r.PipeCons = 100;
            r.MhCons = 400;
        }
        t.nDia = 6;
        st.settings.LoadFactor = 1;
        st.settings.DiaSelect = 3;
        st.settings.MhHeadloss = 0.03;
        st.settings.MinVel = 0.6;
        st.settings.MinHD = 0.3;
    }

    std::int32_t pipe(double x1, double y1, double x2, double y2, const std::string& from,
                      const std::string& to, const std::string& latral, float flow)
    {
        const std::int32_t i = add(x1, y1, x2, y2, from, to, latral);
        line(i).GrUp = static_cast<float>(ground(x1, y1));
        line(i).GrDown = static_cast<float>(ground(x2, y2));
        line(i).Qadd = flow;
        return i;
    }

    // A main line M1..M4 to the outlet with two laterals, added main first
    // or laterals first.
    void tree(bool mainFirst)
    {
        auto main = [this] {
            pipe(0, 0, 60, 0, "M1", "M2", "Main", 4);
            pipe(60, 0, 120, 0, "M2", "M3", "Main", 2);
            pipe(120, 0, 180, 0, "M3", "M4", "Main", 3);
        };
        auto sides = [this] {
            pipe(60, 120, 60, 60, "S1", "S2", "South", 6);
            pipe(60, 60, 60, 0, "S2", "M2", "South", 5);
            pipe(120, 70, 120, 0, "T1", "M3", "Tee", 20);
        };
        if (mainFirst) {
            main();
            sides();
        } else {
            sides();
            main();
        }
    }

    design::Context ctx() { return {t, st.settings, model::calculationOf(st.run.CalcMode), false}; }

    // The check, with a progress of its own: Esc is for the design run.
    void check()
    {
        model::Progress quiet(nullptr, nullptr);
        network::Net checked{t,   st.settings, network::Mode::Points, model::Calculation::Design,
                             out, quiet};
        std::int32_t status = 0;
        EXPECT_EQ(network::checknet(checked, status), network::Outcome::Completed);
    }

    design::RunResult run()
    {
        check();
        return design::solveall(ctx(), out, progress, network::SheetOptions{});
    }

    // The line whose upstream manhole is `from`.
    std::int32_t named(const std::string& from)
    {
        for (std::int32_t i = 1; i <= t.nL; ++i)
            if (line(i).From.trimmed() == from)
                return i;
        return 0;
    }
};

TEST(solveall, designsEveryLineMakesManholeTypesAndSheetsAndLogsSolve)
{
    RunNet n;
    n.st.run.CalcMode = "D";
    n.tree(true);
    const design::RunResult r = n.run();
    ASSERT_EQ(r.end, RunEnd::Completed);
    const model::Tables& t = n.t;
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& l = n.line(i);
        EXPECT_GT(model::finddia(t, l.Dia), 0) << i;
        EXPECT_GE(l.Slope + 1e-7, design::minslope(t, n.st.settings, i)) << i;
        EXPECT_GE(l.GrDown - l.InvDown - l.Dia / 1000 + 1e-4, l.CoverMin) << i;
        EXPECT_LE(l.InvDown, l.InvUp) << i;
        if (const std::int32_t d = n.link(i).Down; d > 0) {
            EXPECT_LE(n.line(d).InvUp, l.InvDown + 1e-4) << i;
            EXPECT_GE(n.line(d).Dia, l.Dia) << i;
        }
        EXPECT_FALSE(l.MhType.trimmed().empty() && n.link(i).Up != 0) << i;
    }
    EXPECT_GE(t.nSheet, 1);
    EXPECT_GT(n.link(1).Order + n.link(2).Order, 0) << "drawing positions given";
    const std::vector<std::string> log = n.log();
    const auto invert = std::find(log.begin(), log.end(), "Invert Calculation");
    ASSERT_NE(invert, log.end());
    EXPECT_EQ(log.back(), "Solve...");
    EXPECT_EQ(n.out.lastStatus(), "");
    EXPECT_TRUE(r.pathCost.has_value());
}

// Each line is designed after every line entering its manhole, whatever the
// numbers of the paths: the design does not depend on the drawing's order.
TEST(solveall, theDesignDoesNotDependOnTheOrderOfThePaths)
{
    RunNet mainFirst;
    RunNet sidesFirst;
    mainFirst.st.run.CalcMode = sidesFirst.st.run.CalcMode = "D";
    mainFirst.tree(true);
    sidesFirst.tree(false);
    ASSERT_EQ(mainFirst.run().end, RunEnd::Completed);
    ASSERT_EQ(sidesFirst.run().end, RunEnd::Completed);
    for (const char* from : {"M1", "M2", "M3", "S1", "S2", "T1"}) {
        const model::SewerLine& a = mainFirst.line(mainFirst.named(from));
        const model::SewerLine& b = sidesFirst.line(sidesFirst.named(from));
        EXPECT_EQ(a.Dia, b.Dia) << from;
        EXPECT_EQ(a.Slope, b.Slope) << from;
        EXPECT_EQ(a.InvUp, b.InvUp) << from;
        EXPECT_EQ(a.InvDown, b.InvDown) << from;
    }
    // The line below the laterals starts below their crowns.
    const model::SewerLine& m2 = mainFirst.line(mainFirst.named("M2"));
    const model::SewerLine& s2 = mainFirst.line(mainFirst.named("S2"));
    EXPECT_LE(m2.InvUp + m2.Dia / 1000, s2.InvDown + s2.Dia / 1000 + 1e-4);
}

// Starting slopes on very steep or rising ground; Esc at the first line of
// the design keeps them.
TEST(solveall, givesStartingSlopesOnVerySteepOrRisingGround)
{
    struct Case {
        float grDown; // 100 m from 140
        const char* status;
        const char* mode;
        float slope;
        bool workbook;
        bool marker;
        float after;
    };
    const Case cases[] = {
        {100, "", "D", 0.002F, false, false, 0.002F},    // 0.4 itself
        {99.96F, "", "D", 0.002F, false, false, 0.002F}, // 0.4004 rounds to 0.4
        {99.94F, "", "D", 0.002F, false, true, 0.401F},  // 0.4006 rounds to 0.401
        {150, "", "D", 0.002F, false, false, 0.002F},    // -0.1 itself
        {151, "", "D", 0.002F, false, true, 0.001F},     // rising more: a small fall
        {90, "E", "D", 0.002F, false, true, 0.002F},     // an existing line keeps its slope
        {90, "S", "D", 0.002F, false, true, 0.002F},     // a given slope too
        {90, "S", "D", 0.0F, false, true, 0.5F},         // unless it is 0
        {90, "", "S", 0.003F, false, true, 0.003F},      // simulation: only slopes of 0 or less
        {90, "", "S", -0.01F, false, true, 0.5F},
        {90, "", "D", 0.002F, true, false, 0.5F}, // no marker for a workbook network
    };
    for (const Case& c : cases) {
        RunNet n;
        n.st.run.CalcMode = c.mode;
        const std::int32_t i = n.pipe(0, 0, 100, 0, "A", "B", "A", 5);
        n.line(i).GrUp = 140;
        n.line(i).GrDown = c.grDown;
        n.line(i).Status = c.status;
        n.line(i).Slope = c.slope;
        n.d.keyboard.escAtRead = 2; // the ground slopes read it once, the design then
        n.check();
        design::Context ctx = n.ctx();
        ctx.fromWorkbook = c.workbook;
        EXPECT_EQ(design::solveall(ctx, n.out, n.progress, {}).end, RunEnd::Cancelled);
        EXPECT_EQ(n.markers().size(), c.marker ? 1U : 0U) << c.grDown << c.status << c.mode;
        EXPECT_FLOAT_EQ(n.line(i).Slope, c.after) << c.grDown << c.status << c.mode;
        EXPECT_EQ(n.out.lastStatus(), "Ready");
    }
    // A design of one line, 100 m long, on ground from `grUp` to `grDown`.
    const auto designOn = [](RunNet& n, float grUp, float grDown) {
        n.pipe(0, 0, 100, 0, "A", "B", "A", 5);
        n.line(1).GrUp = grUp;
        n.line(1).GrDown = grDown;
        n.st.run.CalcMode = "D";
        (void)n.run();
    };
    RunNet steep;
    designOn(steep, 150, 100);
    EXPECT_EQ(steep.log()[1], "Error #151 :Gr-Slope= 0.5");
    // The marker's line is named with its start point, as every other
    // message about a line names it (it once gave the number alone).
    EXPECT_EQ(steep.wheres().front(), "sewer line 1 (A - B) at 0.00,0.00");

    // A ground level of 0 at one end (no level text there) is named as the
    // cause of the slope, which shows to two decimals.
    RunNet bare;
    designOn(bare, 0, 96.618F);
    EXPECT_EQ(bare.log()[1], "Error #151 :Gr-Slope= -0.97 (ground level 0 at its upstream end: "
                             "put a GELV text there and run Gelv)");
}

// Esc or a stop in any path, the last one of the second pass included, ends
// the run: no manhole types, no sheets, no "Solve..." (the last path used to
// go unnoticed and the run was marked solved). So does Esc pressed after the
// last path's poll, before the manhole types and the sheets: such a press
// was never read.
TEST(solveall, escOrAStopInAnyPathEndsTheRunUnsolved)
{
    RunNet counted;
    counted.st.run.CalcMode = "D";
    counted.tree(true);
    ASSERT_EQ(counted.run().end, RunEnd::Completed);
    const int reads = counted.d.keyboard.reads;

    // The last path of the second pass, then the step after the passes.
    for (const int at : {reads - 1, reads}) {
        RunNet n;
        n.st.run.CalcMode = "D";
        n.tree(true);
        n.d.keyboard.escAtRead = at;
        const design::RunResult r = n.run();
        EXPECT_EQ(r.end, RunEnd::Cancelled) << at;
        EXPECT_EQ(n.out.lastStatus(), "Ready") << at;
        EXPECT_EQ(n.t.nSheet, 0) << at;
        for (std::int32_t i = 1; i <= n.t.nL; ++i)
            EXPECT_TRUE(n.line(i).MhType.trimmed().empty()) << at << " line " << i;
        const std::vector<std::string> log = n.log();
        EXPECT_EQ(std::find(log.begin(), log.end(), "Solve..."), log.end()) << at;
        EXPECT_EQ(log.back(), design::kRunCancelled) << at;
    }

    RunNet stop;
    stop.st.run.CalcMode = "D";
    stop.tree(true);
    stop.st.settings.Pop1Option = 2; // a peak flow of group 1 on line T1, above its design flow
    stop.st.settings.LPCD1 = 2000;
    stop.st.settings.Connect1 = 100;
    stop.line(stop.named("T1")).Pop1 = 500;
    const design::RunResult stopped = stop.run();
    EXPECT_EQ(stopped.end, RunEnd::Stopped);
    EXPECT_EQ(stopped.stoppedAt, 6);
    EXPECT_EQ(stop.boxes(), std::vector<std::string>{"Qmax(end) < Qmax(beg)6"});
    EXPECT_EQ(stop.log().back(), design::runStoppedText(6));
    EXPECT_EQ(stop.out.lastStatus(), "Not solved");
    EXPECT_EQ(stop.t.nSheet, 0);
}

// A line no table row can carry is designed again and again (in the slope
// steps, in both passes), each time with another Q/Qf: the run gathers them
// into one box at its end, before "Solve...", naming every such line with
// its last Q/Qf, and gives each of them one marker.
TEST(solveall, showsOneBoxNamingTheLinesNoRowCarriesAndMarksEachOnce)
{
    RunNet n;
    n.st.run.CalcMode = "D";
    n.tree(true);
    n.line(n.named("T1")).Qadd = 2000;
    ASSERT_EQ(n.run().end, RunEnd::Completed);
    const std::vector<std::string> boxes = n.boxes();
    ASSERT_EQ(boxes.size(), 1U);
    const std::vector<model::Report> markers = n.out.markers();
    ASSERT_GT(markers.size(), 1U);
    EXPECT_EQ(boxes[0].rfind(std::to_string(markers.size())
                                 + " lines cannot carry their design "
                                   "flow:\nQ/Qf = ",
                             0),
              0U)
        << boxes[0];
    std::set<std::int32_t> lines;
    for (const model::Report& m : markers) {
        EXPECT_EQ(m.number, 49);
        EXPECT_TRUE(lines.insert(m.line).second) << m.line << " marked twice";
        EXPECT_NE(boxes[0].find(m.text), std::string::npos) << "its last Q/Qf: " << m.text;
    }
    EXPECT_EQ(n.log().back(), "Solve...");
}

TEST(solveall, aNetworkWithoutPathsIsSolvedWithStrategyThree)
{
    RunNet n;
    n.st.run.CalcMode = "D";
    n.st.settings.DiaSelect = 0;
    EXPECT_EQ(n.run().end, RunEnd::Completed);
    EXPECT_EQ(n.log().back(), "Solve...");
    EXPECT_EQ(n.st.settings.DiaSelect, 0); // no path: never set

    RunNet m;
    m.st.run.CalcMode = "D";
    m.st.settings.DiaSelect = 0;
    m.tree(true);
    EXPECT_EQ(m.run().end, RunEnd::Completed);
    EXPECT_EQ(m.st.settings.DiaSelect, 3);
    EXPECT_EQ(m.line(1).DiaSel, 3);
}

TEST(beststrat, keepsTheCheapestStrategyAndTheLaterOfEqualOnes)
{
    RunNet n;
    n.st.run.CalcMode = "D";
    n.pipe(0, 0, 60, 0, "A", "B", "A", 5);
    n.check();
    for (std::int32_t i = 1; i <= n.t.nL; ++i)
        design::calcflow(n.t, n.st.settings, i);
    n.st.settings.DiaSelect = 4;
    EXPECT_EQ(design::beststrat(n.ctx(), n.out, 1), 1); // one pipe: every strategy costs the same
    EXPECT_EQ(n.st.settings.DiaSelect, 4);
    EXPECT_EQ(n.line(1).DiaSel, 1);
}

} // namespace
