/*
 * Tests network::checknet. On a full check (status 0) it validates the diameter table, links the
 * lines into a tree, and validates the criteria, loops and defined diameters. It then clears Calc,
 * sets a design run's line defaults and accumulates areas, populations and added flows down the
 * tree. With status 1 it only accumulates. Each test builds a small network with the fixture, runs
 * the check, and compares the outcome with the Recorder's boxes, log, statuses, markers and the
 * link and calc rows. A fault gives Outcome::Error with status "Error"; an Esc from the scripted
 * keyboard gives Cancelled.
 */
#include "model/rows.h"
#include "network/accumulate.h"
#include "network/checknet.h"
#include "network_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using network::Outcome;
using networktest::Net;

// Fills DiaTab from row 1 in the given order, leaves row 0 alone, and sets nDia to the number of
// rows given.
void table(Net& n, std::initializer_list<std::array<float, 4>> rows) // Dia, Mins, n, HdMax
{
    std::int32_t k = 0;
    for (const auto& r : rows) {
        model::DiaRow& d = model::row(n.t.DiaTab, ++k);
        d.Dia = r[0];
        d.Mins = r[1];
        d.n = r[2];
        d.HdMax = r[3];
    }
    n.t.nDia = k;
}

// Head lines 1 and 2 into line 3, line 3 into outlet line 4.
void fork(Net& n)
{
    n.add(0, 50, 50, 0, "MH1", "MH3", "A");
    n.add(0, -50, 50, 0, "MH2", "MH3", "B");
    n.add(50, 0, 100, 0, "MH3", "MH4", "A");
    n.add(100, 0, 150, 0, "MH4", "MH5", "A");
}

// Runs a full check, starting from status 0.
Outcome check(Net& n)
{
    std::int32_t status = 0;
    return network::checknet(n.net, status);
}

TEST(checknet, refusesABadDiameterTable)
{
    struct Case {
        const char* what;
        std::function<void(Net&)> setUp;
        bool valid;
    };
    // A table is accepted only if its diameters strictly increase, HdMax is at least 0.4 (0.4
    // passes, 0.39 fails), Dia, Mins and n are nonzero, and nDia is at most 20. An empty table
    // passes.
    const std::vector<Case> cases{
        {"no rows", [](Net&) {}, true},
        {"increasing",
         [](Net& n) {
             table(n, {{200, 0.003F, 0.013F, 0.4F}, {250, 0.003F, 0.013F, 0.8F}});
         },
         true},
        {"equal diameters",
         [](Net& n) {
             table(n, {{200, 0.003F, 0.013F, 0.8F},
                       {250, 0.003F, 0.013F, 0.8F},
                       {250, 0.003F, 0.013F, 0.8F}});
         },
         false},
        {"HdMax 0.39",
         [](Net& n) {
             table(n, {{200, 0.003F, 0.013F, 0.39F}});
         },
         false},
        {"no diameter",
         [](Net& n) {
             table(n, {{0, 0.003F, 0.013F, 0.8F}});
         },
         false},
        {"no minimum slope",
         [](Net& n) {
             table(n, {{200, 0, 0.013F, 0.8F}});
         },
         false},
        {"no n",
         [](Net& n) {
             table(n, {{200, 0.003F, 0, 0.8F}});
         },
         false},
        {"more than 20 rows", [](Net& n) { n.t.nDia = 21; }, false},
    };
    for (const Case& c : cases) {
        Net n;
        fork(n);
        c.setUp(n);
        // For a valid table only the outcome is checked.
        EXPECT_EQ(check(n), c.valid ? Outcome::Completed : Outcome::Error) << c.what;
        if (c.valid)
            continue;
        EXPECT_EQ(n.boxes(), std::vector<std::string>{"Error in Diameter data , check data"})
            << c.what;
        EXPECT_EQ(n.log(), (std::vector<std::string>{"Check data", "Error in Diameter data"}))
            << c.what;
        EXPECT_EQ(n.out.statuses(), (std::vector<std::string>{"Check data", "Error"})) << c.what;
        // link(3).Up stays 0, so the table is refused before any linking is done.
        EXPECT_EQ(n.link(3).Up, 0) << c.what << ": not linked";
    }
}

// "Error in criteria" named no setting: a new drawing's minimum cover of 0
// stopped every "Solve" without a word of what to change. Each setting at
// fault is named with its value, what it must be and where it is set.
TEST(checknet, refusesBadCriteriaAfterLinkingWithoutAccumulatingNamingEachSetting)
{
    struct Case {
        const char* what;
        std::function<void(model::Settings&)> setUp;
        std::vector<std::string> faults; // none: valid
    };
    // A fault in Connect1 alone is accepted. Curve areas are only checked when the option is 3,
    // and 0.4 ha is enough to pass. When several settings are wrong, the minimum cover is named
    // before the population curve.
    const std::vector<Case> cases{
        {"CostK2 0",
         [](model::Settings& s) { s.CostK2 = 0; },
         {"CostK2 = 0: must not be 0 (Get Data sets it to 1)"}},
        {"Connect2 0",
         [](model::Settings& s) { s.Connect2 = 0; },
         {"Connect2 = 0: must be above 0 (Project, Criteria tab)"}},
        {"MinCover negative",
         [](model::Settings& s) { s.MinCover = -1; },
         {"minCover(m) = -1: must be above 0 (Project, Criteria tab)"}},
        {"Connect1 0 alone", [](model::Settings& s) { s.Connect1 = 0; }, {}},
        {"curve from 0 ha",
         [](model::Settings& s) {
             s.Pop2Option = 3;
             s.Pop2Area1 = 0;
             s.Pop2Area2 = 1000;
         },
         {"Population(2) curve areas = 0 and 1000: must be two different areas above 0 "
          "(Project, Population(2) tab)"}},
        {"curve of equal areas and no minimum cover",
         [](model::Settings& s) {
             s.Pop1Option = 3;
             s.Pop1Area1 = 10;
             s.Pop1Area2 = 10;
             s.MinCover = 0;
         },
         {"minCover(m) = 0: must be above 0 (Project, Criteria tab)",
          "Population(1) curve areas = 10 and 10: must be two different areas above 0 "
          "(Project, Population(1) tab)"}},
        {"curve to a negative area",
         [](model::Settings& s) {
             s.Pop2Option = 3;
             s.Pop2Area1 = 10;
             s.Pop2Area2 = -5;
         },
         {"Population(2) curve areas = 10 and -5: must be two different areas above 0 "
          "(Project, Population(2) tab)"}},
        {"bad curve not in use",
         [](model::Settings& s) {
             s.Pop2Option = 1;
             s.Pop2Area1 = 0;
         },
         {}},
        {"curve from 0.4 ha",
         [](model::Settings& s) {
             s.Pop2Option = 3;
             s.Pop2Area1 = 0.4;
             s.Pop2Area2 = 1000;
         },
         {}},
    };
    for (const Case& c : cases) {
        Net n;
        fork(n);
        n.line(1).Area1 = 1;
        c.setUp(n.st.settings);
        const bool valid = c.faults.empty();
        EXPECT_EQ(check(n), valid ? Outcome::Completed : Outcome::Error) << c.what;
        EXPECT_EQ(n.link(3).Up, 1) << c.what << ": linked all the same";
        if (valid)
            continue;
        // The box joins the header and each fault with a newline. The log gives each fault a line
        // of its own.
        std::string box = "Error in criteria";
        std::vector<std::string> log{"Check data", "Error in criteria"};
        for (const std::string& f : c.faults) {
            box += "\n" + f;
            log.push_back(f);
        }
        EXPECT_EQ(n.boxes(), std::vector<std::string>{box}) << c.what;
        EXPECT_EQ(n.log(), log) << c.what;
        EXPECT_EQ(n.out.lastStatus(), "Error") << c.what;
        EXPECT_EQ(n.calc(1).Area1Tot, 0) << c.what << ": nothing accumulated";
    }
}

TEST(checknet, refusesLoopsRingsAndDefinedDiametersBeyondTheTable)
{
    struct Case {
        const char* what;
        std::function<void(Net&)> setUp;
        const char* box;
        std::vector<std::string> where; // logged after the box: the line and its start
    };
    // Each case gives the box text and the places named after it. The loop is reported at the
    // first line of the ring in line-number order, even when a head line leads into the ring.
    const std::vector<Case> cases{
        {"a line meeting itself",
         [](Net& n) {
             fork(n);
             n.add(500, 500, 500.05, 500.05, "X", "Y");
         },
         " Error : loop In Line5",
         // a short line, then the loop: it is its own downstream line
         {"sewer line 5 (X - Y) at 500.00,500.00", "sewer line 5 (X - X) at 500.00,500.00"}},
        {"a ring of three",
         [](Net& n) {
             fork(n);
             n.add(500, 0, 510, 0, "R1", "R2");
             n.add(510, 0, 505, 10, "R2", "R3");
             n.add(505, 10, 500, 0, "R3", "R1");
         },
         " Error : loop In Line5",
         {"sewer line 5 (R1 - R2) at 500.00,0.00"}},
        {"a ring entered by a head line",
         [](Net& n) {
             n.add(490, -10, 500, 0, "H", "R1");
             n.add(510, 0, 505, 10, "R2", "R3");
             n.add(500, 0, 510, 0, "R1", "R2");
             n.add(505, 10, 500, 0, "R3", "R1");
         },
         " Error : loop In Line2",
         {"sewer line 2 (R2 - R3) at 510.00,0.00"}},
        {"a defined diameter above the table",
         [](Net& n) {
             // Status "d" in lower case still marks a defined diameter. 1200 is above the table's
             // largest row of 1000, so it is refused.
             fork(n);
             table(n, {{200, 0.003F, 0.013F, 0.8F}, {1000, 0.001F, 0.013F, 0.8F}});
             n.line(3).Status = "d";
             n.line(3).Dia = 1200;
         },
         " Error :Diameter data not include defined Diameter in line 3",
         {"sewer line 3 (MH3 - MH4) at 50.00,0.00"}},
    };
    for (const Case& c : cases) {
        Net n;
        c.setUp(n);
        EXPECT_EQ(check(n), Outcome::Error) << c.what;
        EXPECT_EQ(n.boxes(), std::vector<std::string>{c.box}) << c.what;
        EXPECT_EQ(n.wheres(), c.where) << c.what;
        // The log opens with "Check data", and the box text never appears among the log lines.
        EXPECT_EQ(n.log().front(), "Check data") << c.what;
        for (const std::string& line : n.log())
            EXPECT_NE(line, c.box) << c.what << ": the box is not logged";
        EXPECT_EQ(n.out.lastStatus(), "Error") << c.what;
    }

    // A defined diameter of 250 lies between the 200 and 300 rows, and the check completes.
    Net between;
    fork(between);
    table(between, {{200, 0.003F, 0.013F, 0.8F}, {300, 0.003F, 0.013F, 0.8F}});
    between.line(3).Status = "D";
    between.line(3).Dia = 250;
    EXPECT_EQ(check(between), Outcome::Completed);
}

TEST(checknet, reportsAFailedCheckInTheOrderTheUserMeetsIt)
{
    // Bad criteria, and a network whose linking has its own faults: a short
    // line and a fourth line into one manhole.
    Net n;
    n.add(-50, 0, 0, 0, "A", "MH0");
    n.add(0, 50, 0, 0, "B", "MH0");
    n.add(500, 0, 503, 0, "C", "MH9");
    n.add(50, 0, 0, 0, "D", "MH0");
    n.add(0, -50, 0, 0, "E", "MH0");
    n.st.settings.CostK1 = 0;
    EXPECT_EQ(check(n), Outcome::Error);

    using Kind = model::Report::Kind;
    struct Want {
        Kind kind;
        std::string text;
        std::int32_t line;
    };
    // The criteria fault comes first, with its box and logs and an "Error" status. The linking
    // faults follow, each carrying its line number. The marker's text is logged, and its number
    // (checked at 950) matches Error#44.
    const std::vector<Want> want{
        {Kind::Status, "Check data", 0},
        {Kind::Log, "Check data", 0},
        {Kind::Box, "Error in criteria\nCostK1 = 0: must not be 0 (Get Data sets it to 1)", 0},
        {Kind::Log, "Error in criteria", 0},
        {Kind::Log, "CostK1 = 0: must not be 0 (Get Data sets it to 1)", 0},
        {Kind::Status, "Error", 0},
        {Kind::Log, "  Error :Lenght in line 3<4   Press any key ...", 3},
        {Kind::Box, "Error#44,Many Bransh To " + networktest::padded("MH0") + "(Maximum = 3)", 4},
        {Kind::Marker, "Many Bransh (Error#44) ", 4},
        {Kind::Status, "Error", 0},
        {Kind::Status, "Error", 0},
    };
    const auto& got = n.out.items();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(got[k].kind, want[k].kind) << k;
        EXPECT_EQ(got[k].text, want[k].text) << k;
        EXPECT_EQ(got[k].line, want[k].line) << k;
    }
    EXPECT_EQ(got[8].number, 44);
}

TEST(checknet, escDuringTheLinkingLeavesErrorForTheCheck)
{
    Net n;
    fork(n);
    n.line(1).Area1 = 1;
    n.d.keyboard.escAtRead = 2;
    EXPECT_EQ(check(n), Outcome::Cancelled);
    // Cancelling sets "Ready", and the check then ends with "Error". No accumulation took place,
    // so Area1Tot stays 0.
    EXPECT_EQ(n.out.statuses(), (std::vector<std::string>{"Check data", "Ready", "Error"}));
    EXPECT_EQ(n.log(), std::vector<std::string>{"Check data"});
    EXPECT_EQ(n.link(1).Down, 3); // the links made before Esc stay
    EXPECT_EQ(n.link(2).Down, 0);
    EXPECT_EQ(n.calc(1).Area1Tot, 0);
    EXPECT_EQ(n.d.keyboard.starts, 1); // the command's progress prepares the keyboard once
}

TEST(checknet, escDuringTheAccumulationLeavesError)
{
    Net n;
    fork(n);
    n.d.keyboard.escAtRead = 5; // four reads in the linking, the fifth in the accumulation
    std::int32_t status = 0;
    EXPECT_EQ(network::checknet(n.net, status), Outcome::Cancelled);
    // status 1 here shows that the checks had passed before the Esc came in the accumulation.
    EXPECT_EQ(status, 1); // the checks had passed
    EXPECT_EQ(n.out.statuses(), (std::vector<std::string>{"Check data", "Ready", "Error"}));
}

TEST(checknet, accumulatesAreasPopulationsAndAddedFlowsDownTheTree)
{
    Net n;
    fork(n);
    n.st.settings.Pop1Option = 1; // density input
    n.st.settings.Pop2Option = 4; // total population input
    n.line(1).Area1 = 2;
    n.line(1).Pop1 = 50.4F;
    n.line(3).Area1 = 1;
    n.line(3).Pop1 = 10.5F;
    n.line(2).Area1 = 2;
    n.line(4).Area1 = 3;
    n.line(2).Area2 = 0.5F;
    n.line(3).Pop2 = 700;
    n.line(1).Qadd = 5;
    EXPECT_EQ(check(n), Outcome::Completed);
    EXPECT_EQ(n.out.statuses(), std::vector<std::string>{"Check data"});

    struct Row {
        float area1;
        float area2;
        float pop1;
        float pop2;
        float qadd;
    };
    const std::array<Row, 4> want{{
        {2, 0, 100.8F, 0, 5},
        {2, 0.5F, 0, 0, 0},
        {5, 0.5F, 110.8F, 700, 5}, // 1 ha x 10.5 rounds to 10
        {8, 0.5F, 110.8F, 0, 5},
    }};
    for (std::int32_t i = 1; i <= 4; ++i) {
        const Row& w = want[static_cast<std::size_t>(i - 1)];
        EXPECT_FLOAT_EQ(n.calc(i).Area1Tot, w.area1) << i;
        EXPECT_FLOAT_EQ(n.calc(i).Area2Tot, w.area2) << i;
        EXPECT_FLOAT_EQ(n.calc(i).Pop1Tot, w.pop1) << i;
        EXPECT_FLOAT_EQ(n.calc(i).Pop2Tot, w.pop2) << i;
        EXPECT_FLOAT_EQ(n.calc(i).QaddTot, w.qadd) << i;
    }
    // The path table is built on the way; record 0 stays blank.
    EXPECT_EQ(n.t.nPath, 2);
    EXPECT_FLOAT_EQ(n.calc(1).Chainage, n.line(1).Length + 100);
    EXPECT_EQ(n.calc(0).Area1Tot, 0);
    EXPECT_EQ(n.calc(0).Pop1Tot, 0);
}

TEST(checknet, areaTotalsDoNotDependOnTheLineNumbers)
{
    // The same fork is entered in two orders. The trunk's total is 1 + 2 + 3 = 6 either way.
    for (const bool headsFirst : {true, false}) {
        Net n;
        if (headsFirst) {
            n.add(0, 50, 50, 0, "MH1", "MH3", "A");
            n.add(0, -50, 50, 0, "MH2", "MH3", "B");
            n.add(50, 0, 100, 0, "MH3", "MH4", "A");
        } else {
            n.add(50, 0, 100, 0, "MH3", "MH4", "A");
            n.add(0, -50, 50, 0, "MH2", "MH3", "B");
            n.add(0, 50, 50, 0, "MH1", "MH3", "A");
        }
        const std::int32_t trunk = headsFirst ? 3 : 1;
        n.line(headsFirst ? 1 : 3).Area1 = 1;
        n.line(2).Area1 = 2;
        n.line(trunk).Area1 = 3;
        EXPECT_EQ(check(n), Outcome::Completed);
        EXPECT_FLOAT_EQ(n.calc(trunk).Area1Tot, 6) << headsFirst;
    }
}

TEST(checknet, takesDensityCurvePopulationsFromTheAccumulatedArea)
{
    const network::DensityCurve curve{10, 100, 1000, 50};
    // Density falls linearly in log area between the two points. At 50 ha that is 100 − 50 ×
    // log(50/10) / log(1000/10) ≈ 82.53, and 50 × 82.53 gives 4126. Below 10 ha the first density
    // applies (5 × 100 = 500); above 1000 ha the last one does (2000 × 50 = 100000).
    EXPECT_NEAR(network::curveDensity(curve, 50), 82.53, 0.005);
    EXPECT_EQ(network::curvePopulation(curve, 50), 4126);
    EXPECT_EQ(network::curvePopulation(curve, 5), 500);
    EXPECT_EQ(network::curvePopulation(curve, 2000), 100000);

    struct Case {
        double area1;
        float pop2Tot;
    };
    for (const Case c : {Case{10, 4126}, Case{0.4, 0}}) {
        Net n;
        n.add(0, 0, 50, 0, "MH1", "MH2");
        n.add(50, 0, 100, 0, "MH2", "MH3");
        n.line(1).Area2 = 20;
        n.line(2).Area2 = 30;
        model::Settings& s = n.st.settings;
        s.Pop2Option = 3;
        s.Pop2Area1 = c.area1;
        s.Pop2Density1 = 100;
        s.Pop2Area2 = 1000;
        s.Pop2Density2 = 50;
        EXPECT_EQ(check(n), Outcome::Completed);
        EXPECT_EQ(n.calc(2).Pop2Tot, c.pop2Tot) << c.area1;
    }
}

TEST(checknet, setsTheLineDefaultsOfADesignRun)
{
    Net n;
    fork(n);
    n.line(1).Status = "FS N.02";
    n.line(3).Status = "E";
    n.line(3).Slope2 = 0.001F;
    n.line(4).Status = "E";
    n.line(4).Slope2 = 0.009F;
    // A CoverMin of 0 or below takes the criteria's MinCover of 1.2 set by the fixture. A positive
    // value is kept.
    n.line(1).CoverMin = 0;
    n.line(2).CoverMin = -1;
    n.line(3).CoverMin = 2;
    n.line(2).CT = 12;
    n.line(2).InvUp = 99;
    n.link(2).Mark = 3;
    EXPECT_EQ(check(n), Outcome::Completed);
    EXPECT_EQ(n.line(1).Status.trimmed(), "S N.02"); // the head keeps all but "F"
    EXPECT_FLOAT_EQ(n.line(4).Slope2, 0.001F);       // an existing line below an existing line
    EXPECT_FLOAT_EQ(n.line(1).CoverMin, 1.2F);
    EXPECT_FLOAT_EQ(n.line(2).CoverMin, 1.2F);
    EXPECT_FLOAT_EQ(n.line(3).CoverMin, 2);
    // A design run clears CT, InvUp and Mark. The simulate run below keeps InvUp and CT.
    EXPECT_EQ(n.line(2).CT, 0);
    EXPECT_EQ(n.line(2).InvUp, 0);
    EXPECT_EQ(n.link(2).Mark, 0);

    Net simulate;
    fork(simulate);
    simulate.net.calc = model::Calculation::Simulate;
    simulate.line(2).InvUp = 99;
    simulate.line(2).CT = 12;
    EXPECT_EQ(check(simulate), Outcome::Completed);
    EXPECT_EQ(simulate.line(2).InvUp, 99);
    EXPECT_EQ(simulate.line(2).CT, 12);
}

TEST(checknet, statusOneOnlyAccumulates)
{
    Net n;
    fork(n);
    ASSERT_EQ(check(n), Outcome::Completed);
    n.calc(1).Qd = 7;         // a later stage's value
    n.link(1).OutDown = 7;    // not linked again
    n.st.settings.CostK1 = 0; // not checked again
    n.line(1).Area1 = 4;
    std::int32_t status = 1;
    EXPECT_EQ(network::checknet(n.net, status), Outcome::Completed);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(n.calc(1).Qd, 7);
    EXPECT_EQ(n.link(1).OutDown, 7);
    EXPECT_FLOAT_EQ(n.calc(4).Area1Tot, 4);
}

TEST(checknet, aFullCheckStartsFromClearedResults)
{
    Net n;
    fork(n);
    n.calc(2).Qd = 7;
    n.calc(2).Vd = 1;
    n.calc(2).Sheet = 3;
    n.calc(0).Qd = 5;
    // A full check zeroes every Calc row, row 0 included, and leaves nL + 1 = 5 rows.
    EXPECT_EQ(check(n), Outcome::Completed);
    EXPECT_EQ(n.calc(2).Qd, 0);
    EXPECT_EQ(n.calc(2).Vd, 0);
    EXPECT_EQ(n.calc(2).Sheet, 0);
    EXPECT_EQ(n.calc(0).Qd, 0);
    EXPECT_EQ(n.t.Calc.size(), 5U);
}

TEST(checknet, aLoopMetByTheAccumulationIsReportedOnce)
{
    // Links left in a ring (no full check), then only the accumulation.
    Net n;
    n.add(0, 0, 10, 0, "A", "B");
    n.add(10, 0, 20, 0, "B", "C");
    n.add(20, 0, 30, 0, "C", "D");
    n.add(-10, 0, 0, 0, "H", "A");
    n.link(1).Down = 2;
    n.link(2).Down = 3;
    n.link(3).Down = 1;
    n.link(4).Down = 1;
    n.link(1).Up = 4;
    n.link(2).Up = 1;
    n.link(3).Up = 2;
    n.line(4).Qadd = 1;
    std::int32_t status = 1;
    EXPECT_EQ(network::checknet(n.net, status), Outcome::Error);
    EXPECT_EQ(n.out.lastStatus(), "Error");
    ASSERT_FALSE(n.boxes().empty());
    EXPECT_EQ(n.boxes()[0].rfind("Error: Check line", 0), 0U);
    EXPECT_NE(n.boxes()[0].find(" is in a loop"), std::string::npos);
    bool marked = false;
    for (const auto& m : n.markers())
        marked = marked || m.code == 42;
    EXPECT_TRUE(marked);
}

} // namespace
