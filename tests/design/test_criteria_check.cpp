// The check of a designed network against the criteria on two 300 mm lines
// in a row, laid soundly and then broken one criterion at a time; the
// mistakes of the drawing and the settings a design stands on; the log
// lines that name what was found.
#include "design/capacity.h"
#include "design/criteria_check.h"
#include "design/line_params.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using design::Criterion;
using designtest::Fixture;

// Line 1, 200 mm carrying 5 l/s (Q/Qf 0.22), above line 2, 300 mm carrying
// 20 l/s (Q/Qf 0.29 of 68.37 l/s), crowns level; both 50 m at 0.005, their
// crowns at 1 m cover at both ends on ground falling 0.25 m a line.
struct TwoPipes : Fixture {
    TwoPipes() : Fixture(2)
    {
        table({{200}, {300}, {400}});
        link(1).Down = 2;
        link(2).Up = 1;
        for (std::int32_t i = 1; i <= 2; ++i) {
            model::SewerLine& l = line(i);
            l.Dia = 100.0F + 100.0F * static_cast<float>(i);
            l.Slope = 0.005F;
            l.Length = 50;
            l.CoverMin = 1;
            l.GrUp = 103.25F - 0.25F * static_cast<float>(i);
            l.GrDown = l.GrUp - 0.25F;
            l.InvUp = l.GrUp - 1 - l.Dia / 1000;
            l.InvDown = l.GrDown - 1 - l.Dia / 1000;
            calc(i).Qd = 5.0F + 15.0F * static_cast<float>(i - 1);
        }
    }
    std::vector<design::CriteriaFinding> check() const
    {
        return design::checkCriteria(t, st, fromWorkbook);
    }
    // Line 2 starts `m` metres higher, its cover there kept.
    void raiseStart(float m)
    {
        line(2).InvUp += m;
        line(2).GrUp += m;
    }
    // Line 1 a 400 mm pipe laid `m` metres deeper under ground 0.2 m
    // higher: line 2 starts 0.1 - m below its end, its crown below line 1's.
    void largerAndDeeperUpstream(float m)
    {
        line(1).Dia = 400;
        line(1).InvUp -= m;
        line(1).InvDown -= m;
        line(1).GrUp += 0.2F;
        line(1).GrDown += 0.2F;
    }
};

struct Case {
    const char* what;
    std::function<void(TwoPipes&)> change;
    std::vector<Criterion> found; // on line 2
};

TEST(checkCriteria, findsEachCriterionALineBreaksAndNothingOnASoundDesign)
{
    const Case cases[] = {
        {"sound", [](TwoPipes&) {}, {}},
        {"cover 4 mm short: levels within 5 mm",
         [](TwoPipes& f) { f.line(2).InvDown += 0.004F; },
         {}},
        {"cover 5 mm short", [](TwoPipes& f) { f.line(2).InvDown += 0.005F; }, {Criterion::Cover}},
        {"crown 4 mm above the crown upstream: levels within 5 mm",
         [](TwoPipes& f) { f.raiseStart(0.004F); },
         {}},
        {"crown 5 mm above the crown upstream",
         [](TwoPipes& f) { f.raiseStart(0.005F); },
         {Criterion::Crown}},
        {"invert 4 mm above the end of a larger pipe upstream: levels within 5 mm",
         [](TwoPipes& f) { f.largerAndDeeperUpstream(0.104F); },
         {}},
        {"invert 5 mm above the end of a larger pipe upstream",
         [](TwoPipes& f) { f.largerAndDeeperUpstream(0.105F); },
         {Criterion::InvertRise}},
        {"both above the line upstream",
         [](TwoPipes& f) { f.raiseStart(0.11F); },
         {Criterion::Crown, Criterion::InvertRise}},
        {"a lift station lifts",
         [](TwoPipes& f) {
             f.largerAndDeeperUpstream(0.3F);
             f.line(2).Status = "L";
         },
         {}},
        {"a lift station starts where it must",
         [](TwoPipes& f) {
             f.line(2).InvUp += 0.1F;
             f.line(2).GrUp += 0.1F;
             f.line(2).Status = "L";
         },
         {}},
        {"over its capacity", [](TwoPipes& f) { f.calc(2).Qd = 70; }, {Criterion::Capacity}},
        // Running full at 70 l/s over its section: 0.990 m/s.
        {"over its capacity, running full within its velocities",
         [](TwoPipes& f) {
             f.calc(2).Qd = 70;
             f.t.DiaTab[2].Maxvel = 1;
         },
         {Criterion::Capacity}},
        {"over its capacity, running full faster than the maximum",
         [](TwoPipes& f) {
             f.calc(2).Qd = 70;
             f.t.DiaTab[2].Maxvel = 0.98F;
         },
         {Criterion::Capacity, Criterion::MaxVelocity}},
        {"over its capacity, running full slower than the minimum",
         [](TwoPipes& f) {
             f.calc(2).Qd = 70;
             f.st.MinVel = 1;
             f.st.MinHD = 0.99;
         },
         {Criterion::Capacity, Criterion::MinVelocity}},
        {"filled above the limit of its row",
         [](TwoPipes& f) { f.t.DiaTab[2].HdMax = 0.3F; },
         {Criterion::Filling}},
        {"faster than the maximum of its row",
         [](TwoPipes& f) { f.t.DiaTab[2].Maxvel = 0.5F; },
         {Criterion::MaxVelocity}},
        {"slower than the minimum, filled to MinHD",
         [](TwoPipes& f) {
             f.st.MinVel = 5;
             f.st.MinHD = 0.35;
         },
         {Criterion::MinVelocity}},
        {"slower than the minimum, filled less",
         [](TwoPipes& f) {
             f.st.MinVel = 5;
             f.st.MinHD = 0.5;
         },
         {}},
        {"no diameter: nothing else judged",
         [](TwoPipes& f) { f.line(2).Dia = 0; },
         {Criterion::NoDiameter}},
        {"a full line: cover only",
         [](TwoPipes& f) {
             f.line(2).Status = "F";
             f.t.DiaTab[2].Maxvel = 0.5F;
             f.line(2).InvDown += 0.1F;
         },
         {Criterion::Cover}},
        {"a water system: diameter and cover only",
         [](TwoPipes& f) {
             f.st.SysType = 3;
             f.calc(2).Qd = 70;
             f.line(2).InvUp += 0.002F;
         },
         {}},
    };
    for (const Case& c : cases) {
        TwoPipes f;
        c.change(f);
        std::vector<Criterion> found;
        for (const design::CriteriaFinding& x : f.check()) {
            EXPECT_EQ(x.line, 2) << c.what;
            found.push_back(x.criterion);
        }
        EXPECT_EQ(found, c.found) << c.what;
    }

    TwoPipes f;
    f.line(2).InvDown += 0.007F;
    f.raiseStart(0.01F);
    f.calc(2).Qd = 70;
    const auto found = f.check();
    ASSERT_EQ(found.size(), 3U);
    EXPECT_NEAR(found[0].value, 0.993, 1e-5);
    EXPECT_EQ(found[0].limit, 1.0);
    EXPECT_FALSE(found[0].upstream);
    EXPECT_NEAR(found[1].value - found[1].limit, 0.01, 1e-5);
    EXPECT_EQ(found[1].other, 1);
    EXPECT_NEAR(found[2].limit, 68.37, 1e-9) << "the rounded full capacity";
}

// h/D 0.700014 against 0.7 and 0.80002 against 0.8 were reported on a
// town of 100,000 lines: filling, velocity and flow are now judged within
// 0.01 % of their limit (the curves are single-precision fits), and a
// value 0.02 % beyond is still found.
TEST(checkCriteria, judgesFillingVelocityAndFlowWithinAHundredthOfAPercent)
{
    struct Case {
        const char* what;
        double beyond; // the value over its limit
    };
    const Case cases[] = {{"0.0014 % beyond", 1.000014}, {"0.02 % beyond", 1.0002}};
    for (const Case& c : cases) {
        const bool found = c.beyond > 1.0001;
        {
            TwoPipes f;
            const float h = design::hdq(design::qfull(f.t, f.calc(2).Qd, 2).ratio.value());
            f.t.DiaTab[2].HdMax = static_cast<float>(h / c.beyond);
            EXPECT_EQ(f.check().size(), found ? 1U : 0U) << "filling " << c.what;
        }
        {
            TwoPipes f;
            const double v =
                design::lineparOf(f.t, f.st, f.calc(2).Qd, 2, 0.005F, 300).velocity.value();
            f.t.DiaTab[2].Maxvel = static_cast<float>(v / c.beyond);
            EXPECT_EQ(f.check().size(), found ? 1U : 0U) << "velocity " << c.what;
        }
        {
            TwoPipes f;
            f.calc(2).Qd = static_cast<float>(68.37 * c.beyond); // full capacity 68.37 l/s
            const auto all = f.check();
            EXPECT_EQ(all.size(), found ? 1U : 0U) << "capacity " << c.what;
        }
    }
}

// A missing level text (ground 0), a line cut off from the network (its
// water ending in manhole "0"), a zone without a density text and LPCD 0
// each gave a design that ended "0 lines outside the criteria": every pipe
// 200 mm, lines 46 m deep, the outlet carrying a fifth of the town. The
// check now names the lines standing on each.
TEST(checkCriteria, namesTheLinesADesignStandsOnAMistakeWith)
{
    using Found = std::pair<std::int32_t, Criterion>;
    struct Case {
        const char* what;
        std::function<void(TwoPipes&)> change;
        std::vector<Found> found;
    };
    const Case cases[] = {
        {"no level text where line 1 ends and line 2 starts",
         [](TwoPipes& f) { f.line(1).GrDown = f.line(2).GrUp = 0; },
         {{1, Criterion::GroundZero},
          {1, Criterion::Cover},
          {2, Criterion::GroundZero},
          {2, Criterion::Cover}}},
        {"line 2 ends in manhole 0: no outlet below either line",
         [](TwoPipes& f) { f.line(2).To = "0"; },
         {{1, Criterion::NoOutlet}, {2, Criterion::NoOutlet}}},
        {"line 2 drains into a line of another package",
         [](TwoPipes& f) {
             f.line(2).To = "0";
             f.link(2).OutDown = 1;
         },
         {}},
        {"a network from a workbook names its outlets as it likes",
         [](TwoPipes& f) {
             f.line(2).To = "0";
             f.fromWorkbook = true;
         },
         {}},
        {"the outlet at the head of a branch: both lines climb 1.85 m to it",
         [](TwoPipes& f) {
             f.line(1).GrDown = f.line(2).GrUp = 104.85F;
             f.line(2).GrDown = 106.7F;
         },
         {{2, Criterion::OutletHigh}}},
        {"an outlet under a bank: line 1 falls toward it, line 2 alone climbs 1.85 m",
         [](TwoPipes& f) { f.line(2).GrDown = 104.6F; },
         {{2, Criterion::UnderBank}}},
        {"line 1 climbing a ridge at 0.125 per m: the ground as drawn, noted",
         [](TwoPipes& f) { f.line(2).GrUp = f.line(1).GrDown = 109.25F; },
         {{1, Criterion::SteepGround}}},
        {"line 2 starting at a level 100 m too high",
         [](TwoPipes& f) { f.line(2).GrUp = f.line(1).GrDown = 202.75F; },
         {{1, Criterion::MistypedLevel}, {2, Criterion::MistypedLevel}}},
        {"an outlet 1.25 m above the lowest ground: within a 300 mm pipe at 1 m cover",
         [](TwoPipes& f) { f.line(2).GrDown = 104.0F; },
         {}},
        {"a lift station pumps line 1 up to the outlet",
         [](TwoPipes& f) {
             f.line(2).GrDown = 104.6F;
             f.line(2).GrUp = 104.2F;
             f.line(1).Status = "L";
         },
         {}},
        {"line 1 in a zone without population",
         [](TwoPipes& f) { f.line(1).Area2 = 0.5F; },
         {{1, Criterion::NoDensity}}},
        {"a zone with a density",
         [](TwoPipes& f) {
             f.line(1).Area2 = 0.5F;
             f.line(1).Pop2 = 150;
         },
         {}},
        {"a zone with a density of group 1 only",
         [](TwoPipes& f) {
             f.line(1).Area2 = 0.5F;
             f.line(1).Pop1 = 150;
         },
         {}},
        {"a density curve gives the area its population",
         [](TwoPipes& f) {
             f.line(1).Area2 = 0.5F;
             f.st.Pop2Option = 3;
         },
         {}},
        {"a storm design: an area carries flow without population",
         [](TwoPipes& f) {
             f.line(1).Area2 = 0.5F;
             f.st.A1Coef = 300;
             f.st.B1Coef = 0.8;
         },
         {}},
        {"population and no design flow (LPCD2 0)",
         [](TwoPipes& f) {
             f.calc(2).Qd = 0;
             f.calc(2).Pop2Tot = 2625;
         },
         {{2, Criterion::NoFlow}}},
        {"population method 5: the design flow is the added flow",
         [](TwoPipes& f) {
             f.line(1).Area2 = 0.5F;
             f.calc(2).Qd = 0;
             f.calc(2).Pop2Tot = 2625;
             f.st.Pop2Option = 5;
         },
         {}},
    };
    for (const Case& c : cases) {
        TwoPipes f;
        c.change(f);
        std::vector<Found> found;
        for (const design::CriteriaFinding& x : f.check())
            found.emplace_back(x.line, x.criterion);
        EXPECT_EQ(found, c.found) << c.what;
    }
    TwoPipes f;
    f.line(2).To = "0";
    EXPECT_EQ(f.check().front().other, 2) << "the line that ends at no outlet";
    TwoPipes high;
    high.line(1).GrDown = high.line(2).GrUp = 104.85F;
    high.line(2).GrDown = 106.7F;
    const design::CriteriaFinding outlet = high.check().front();
    EXPECT_EQ(outlet.other, 1) << "the line of the lowest ground";
    EXPECT_EQ(std::tuple(outlet.below, outlet.length), std::tuple(50.0, 50.0))
        << "line 1, all of the network but the outlet line, lies below the outlet";
}

// Two lines drawn across one another without a manhole were designed each
// as if the other were not there, and the check ended sound although their
// pipes could clash where they cross. The crossing is now a mistake of the
// drawing, once for the pair, with how the pipes lie to one another there.
TEST(checkCriteria, countsLinesCrossingWithoutAManholeWithHowTheirPipesLieThere)
{
    // Line 1 from (0,0) to (50,0), its invert 101.675 at the middle; line 2
    // (300 mm) across it from (25,-25) to (25,25), its invert 101.325 there.
    const auto across = [](TwoPipes& f) {
        f.line(1).X2 = 50;
        f.line(2).X1 = f.line(2).X2 = 25;
        f.line(2).Y1 = -25;
        f.line(2).Y2 = 25;
    };
    struct Case {
        const char* what;
        std::function<void(TwoPipes&)> change;
        std::vector<design::CriteriaFinding> found; // line, other, levels, value, limit, at
    };
    const auto crossing = [](bool levels, double apart, double clash) {
        design::CriteriaFinding f{1, Criterion::Crossing, apart, clash};
        f.other = 2;
        f.levels = levels;
        f.at = {25, 0, 0};
        return f;
    };
    const Case cases[] = {
        {"line 2 under line 1, its crown 0.05 m below line 1's invert",
         across,
         {crossing(true, 0.35, -0.05)}},
        {"line 2 laid 0.2 m higher: the pipes clash by 0.15 m",
         [&](TwoPipes& f) {
             across(f);
             f.line(2).InvUp += 0.2F;
             f.line(2).InvDown += 0.2F;
         },
         {crossing(true, 0.15, 0.15)}},
        {"line 2 without a diameter: the crossing without levels",
         [&](TwoPipes& f) {
             across(f);
             f.line(2).Dia = 0;
         },
         {crossing(false, 0, 0)}},
        {"line 2 ending on the middle of line 1 (Edit names it): no crossing",
         [&](TwoPipes& f) {
             across(f);
             f.line(2).Y2 = 0;
         },
         {}},
        {"line 2 beside line 1",
         [&](TwoPipes& f) {
             across(f);
             f.line(2).Y1 = 5;
         },
         {}},
        {"a network from a workbook has no plan",
         [&](TwoPipes& f) {
             across(f);
             f.fromWorkbook = true;
         },
         {}},
    };
    for (const Case& c : cases) {
        TwoPipes f;
        c.change(f);
        std::vector<design::CriteriaFinding> found;
        for (const design::CriteriaFinding& x : f.check())
            if (x.criterion == Criterion::Crossing)
                found.push_back(x);
        ASSERT_EQ(found.size(), c.found.size()) << c.what;
        for (std::size_t k = 0; k < found.size(); ++k) {
            const design::CriteriaFinding& a = found[k];
            const design::CriteriaFinding& b = c.found[k];
            EXPECT_EQ(std::tuple(a.line, a.other, a.levels, a.at.x, a.at.y),
                      std::tuple(b.line, b.other, b.levels, b.at.x, b.at.y))
                << c.what;
            EXPECT_NEAR(a.value, b.value, 1e-4) << c.what;
            EXPECT_NEAR(a.limit, b.limit, 1e-4) << c.what;
        }
    }

    for (const auto& [k, names] :
         {std::pair(0, "their inverts 0.350 m apart there: the pipes pass 0.050 m apart"),
          std::pair(1, "their inverts 0.150 m apart there: the pipes clash by 0.150 m")}) {
        TwoPipes f;
        cases[k].change(f);
        design::reportCriteria(f.t, f.check(), f.out, true);
        std::vector<model::Report> marked = f.out.markers();
        std::erase_if(marked, [](const model::Report& r) {
            return r.number != design::criterionMarker(Criterion::Crossing);
        });
        ASSERT_EQ(marked.size(), 1U) << k;
        EXPECT_EQ(std::pair(marked[0].at.x, marked[0].at.y), std::pair(25.0, 0.0))
            << "where the lines cross";
        EXPECT_EQ(marked[0].text, std::string("Line 1: crosses line 2 at 25.00,0.00 without a "
                                              "manhole, ")
                                      + names
                                      + ": lines join only at their ends: put a manhole there "
                                        "and split both lines, or move one (Edit)");
        EXPECT_TRUE(f.out.logs().back().starts_with(
            "2 lines outside the criteria (levels within 5 mm, h/D, velocities and flows within "
            "0.01 %), 2 of them crossing a line without a manhole"))
            << "both lines cross: " << f.out.logs().back();
        EXPECT_EQ(f.out.statuses(), std::vector<std::string>{"Not sound: see the log"});
    }
}

// The closing line counted lines outside the criteria only, and a design on
// a mistake of the drawing read as sound: it now counts the lines on each
// mistake, and the status says that the design is not sound.
TEST(reportCriteria, countsTheLinesOnEachMistakeAndSaysTheDesignIsNotSound)
{
    TwoPipes f;
    f.line(1).From = "M1";
    f.line(1).To = "M2";
    f.line(1).GrDown = 0;
    f.calc(2).Qd = 0;
    f.calc(2).Pop2Tot = 2625;
    design::reportCriteria(f.t, f.check(), f.out, false);
    EXPECT_EQ(f.out.logs(),
              (std::vector<std::string>{
                  "Line 1 (M1 - M2): ground level 0 at its downstream end: no level text there "
                  "(Gelv)",
                  "Line 1 (M1 - M2): cover -101.750 m at the downstream end, below the minimum 1 m",
                  "Line 2: population 2625 and design flow 0 (LPCD2 = 0, Project, Criteria tab)",
                  "2 lines outside the criteria (levels within 5 mm, h/D, velocities and flows "
                  "within 0.01 %), 1 of them on ground level 0, 1 with population and no design "
                  "flow (LPCD2 = 0, Project, Criteria tab)"}));
    EXPECT_EQ(f.out.statuses(), std::vector<std::string>{"Not sound: see the log"});

    model::Recorder sound;
    design::reportCriteria(f.t, {{2, Criterion::Cover}}, sound, false);
    EXPECT_EQ(sound.statuses(), std::vector<std::string>{""})
        << "outside a criterion, not on a mistake: the status of an earlier check taken back";
}

TEST(reportCriteria, namesEachLineWithItsLimitsThenTheirNumber)
{
    TwoPipes f;
    f.line(1).Latral = "Main";
    f.line(1).From = "M1";
    f.line(1).To = "M2";
    f.line(2).From = "M2";
    f.line(1).InvUp += 0.02F;
    f.line(2).Dia = 0;
    design::reportCriteria(f.t, f.check(), f.out, false);
    EXPECT_EQ(f.out.logs(),
              (std::vector<std::string>{
                  "Line 1 (Main, M1 - M2): cover 0.980 m at the upstream end, below the minimum "
                  "1 m",
                  "Line 2 (M2 - ): diameter 0",
                  "2 lines outside the criteria (levels within 5 mm, h/D, velocities and "
                  "flows within 0.01 %)"}));

    model::Recorder one;
    design::reportCriteria(f.t, {{2, Criterion::NoDiameter}}, one, false);
    EXPECT_EQ(one.logs().back().rfind("1 line outside the criteria (", 0), 0U);
    model::Recorder none;
    design::reportCriteria(f.t, {}, none, true);
    EXPECT_EQ(none.logs(), std::vector<std::string>{"0 lines outside the criteria (levels within "
                                                    "5 mm, h/D, velocities and flows within "
                                                    "0.01 %)"});
}

// An outlet standing above the ground its lines drain from names how far
// the outlet line's start stands above that ground only where the start has
// a level: a line without one read "its start -90.24 m above it".
TEST(reportCriteria, namesTheOutletLinesStartOnlyWhereItHasAGround)
{
    TwoPipes f;
    for (const auto& [start, said] : {std::pair{95.28F, true}, std::pair{0.0F, false}}) {
        f.line(2).GrUp = start;
        design::CriteriaFinding high{2, Criterion::UnderBank, 96.0, 90.24};
        high.other = 1;
        high.level = start;
        model::Recorder out;
        design::reportCriteria(f.t, {high}, out, false);
        const std::string text = out.logs().front();
        EXPECT_NE(text.find("its outlet stands at ground 96.00 m, 5.76 m above the lowest ground "
                            "90.24 m of the lines draining to it, at line 1"),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find(", its start 5.04 m above it") != std::string::npos, said) << text;
        EXPECT_EQ(text.find("its start -"), std::string::npos) << text;
    }
}

// A line crossing three others was counted three times ("2 lines outside
// the criteria ..., 3 of them crossing a line without a manhole"): each line
// is counted once however many findings it has, and both lines of a crossing
// cross.
TEST(reportCriteria, countsEachLineOnceAndBothLinesOfACrossing)
{
    Fixture f(5);
    std::vector<design::CriteriaFinding> found;
    for (const std::int32_t other : {2, 3, 4}) {
        design::CriteriaFinding c{1, Criterion::Crossing};
        c.other = other;
        found.push_back(c);
    }
    design::CriteriaFinding zero{2, Criterion::GroundZero};
    zero.upstream = true;
    found.push_back(zero);
    found.push_back({2, Criterion::Cover});
    found.push_back({5, Criterion::NoDiameter});
    design::reportCriteria(f.t, found, f.out, true);
    EXPECT_EQ(f.out.markers().size(), 6U) << "each finding marked";
    EXPECT_EQ(f.out.logs().back(),
              "5 lines outside the criteria (levels within 5 mm, h/D, velocities and flows within "
              "0.01 %), 1 of them on ground level 0, 4 crossing a line without a manhole: error "
              "markers on layer ERROR show them");
}

// Gelv names two level texts that disagree at a manhole, or a level text
// standing off it, and the check that ends a design said "no level text
// there" of the lines' ends: it now says what Gelv found at each end.
TEST(reportCriteria, namesWhatStandsAtAnEndWithGroundLevelZero)
{
    const std::string disagree = R"(its level texts "91.68" and "94.68" disagree)";
    const std::string off = R"(the level text "91.68" at 50.15,0.00 stands 0.15 m off)";
    struct Case {
        bool up, down;
        std::vector<model::EndNote> notes;
        std::string said;
    };
    const Case cases[] = {
        {false, true, {{{50, 0, 0}, disagree}}, "at its downstream end: " + disagree + " (Gelv)"},
        {true, false, {{{0.05, -0.05, 0}, off}}, "at its upstream end: " + off + " (Gelv)"},
        {true,
         true,
         {{{50, 0, 0}, off}},
         "at its upstream end: no level text there, and at its downstream end: " + off + " (Gelv)"},
        {true, true, {{{0, 0, 0}, off}, {{50, 0, 0}, off}}, "at both ends: " + off + " (Gelv)"},
        {false, true, {{{50.1, 0, 0}, off}}, "at its downstream end: no level text there (Gelv)"},
        {false, true, {}, "at its downstream end: no level text there (Gelv)"},
    };
    for (const Case& c : cases) {
        TwoPipes f;
        f.line(1).X2 = 50;
        design::CriteriaFinding zero{1, Criterion::GroundZero};
        zero.upstream = c.up;
        zero.downstream = c.down;
        model::Recorder out;
        design::reportCriteria(f.t, {zero}, out, false, {}, model::EndNotes(c.notes));
        EXPECT_EQ(out.logs().front(), "Line 1: ground level 0 " + c.said);
    }
}

// A level off its neighbours by a whole number of tens was named "likely
// mistyped for 66.05": a user typing it ended sound with a level a metre
// wrong. The check now says what the drawing shows and what to check.
TEST(reportCriteria, namesAMistypedLevelWithoutALevelToType)
{
    TwoPipes f;
    design::CriteriaFinding typo{1, Criterion::MistypedLevel, -0.15, design::kNoStreet};
    typo.typo = design::TypoSign::OffByTens;
    typo.level = 56.05;
    typo.offset = -9;
    typo.tens = -10;
    design::CriteriaFinding out{2, Criterion::MistypedLevel, -0.9, design::kNoStreet};
    out.typo = design::TypoSign::StandsOut;
    out.upstream = true;
    out.level = 19.68;
    out.offset = -70.72;
    model::Recorder r;
    design::reportCriteria(f.t, {typo, out, {2, Criterion::MistypedLevel, 1.67, 1}}, r, false);
    EXPECT_EQ(r.logs(),
              (std::vector<std::string>{
                  "Line 1: ground slope -0.15: the level 56.05 at its downstream end lies 9.00 m "
                  "below the manholes beside it (66.05 would fit them): check its level text "
                  "against the survey (Gelv)",
                  "Line 2: ground slope -0.9: the level 19.68 at its upstream end stands 70.72 m "
                  "or more below every manhole beside it, each line there on ground steeper than "
                  "0.4: check its level text against the survey (Gelv)",
                  "Line 2: ground slope 1.67, beyond 1 either way: no street is so steep: check "
                  "the level texts at its ends against the survey (Gelv)",
                  "2 lines outside the criteria (levels within 5 mm, h/D, velocities and flows "
                  "within 0.01 %), 2 of them on a level standing out from the ground beside it "
                  "(check their level texts against the survey)"}));
}

// An outlet the network climbs to was asked "is the Endblock at the
// outlet?", one cause of two, and not what the design costs there.
TEST(reportCriteria, namesBothCausesOfAnOutletTheNetworkClimbsToAndHowDeepItLies)
{
    TwoPipes f;
    f.line(2).GrUp = 98.0F;
    f.line(2).GrDown = 101.82F;
    f.line(2).InvDown = 86.36F;
    f.line(1).GrUp = 96.0F;
    f.line(1).GrDown = 98.0F;
    const auto high = [&f] {
        for (const design::CriteriaFinding& x : f.check())
            if (x.criterion == Criterion::OutletHigh)
                return x;
        ADD_FAILURE() << "no outlet above its network";
        return design::CriteriaFinding{};
    };
    model::Recorder out;
    design::reportCriteria(f.t, {high()}, out, false);
    const std::string text = out.logs().front();
    EXPECT_NE(text.find(": the network drains against its ground to reach it, the design laying "
                        "the outlet line 15.46 m deep there: either the Endblock stands at the "
                        "head of a branch, not at the outlet, or the outlet needs a pump or "
                        "another place"),
              std::string::npos)
        << text;
    EXPECT_NE(out.logs().back().find(", 1 of them at an outlet above its network"),
              std::string::npos)
        << "still counted: " << out.logs().back();
    EXPECT_EQ(out.statuses(), std::vector<std::string>{"Not sound: see the log"});

    f.line(2).Dia = 0;
    model::Recorder undesigned;
    design::reportCriteria(f.t, {high()}, undesigned, false);
    EXPECT_EQ(undesigned.logs().front().find(" deep there"), std::string::npos)
        << "no depth for a line the design left without a pipe";
}

// The log keeps about 1,500 characters: of hundreds of lines outside the
// criteria the user saw the last few and nothing else listed the rest.
// Each finding is now an error marker as well, its colour that of its
// criterion, at the start of the line or at the end whose cover is short;
// the closing line says that the markers show them.
TEST(reportCriteria, marksEachFindingInTheColourOfItsCriterion)
{
    TwoPipes f;
    f.line(1).X1 = 0;
    f.line(1).X2 = 50;
    f.line(2).X1 = 50;
    f.line(2).X2 = 100;
    f.line(1).InvUp += 0.02F;   // cover short upstream
    f.line(2).InvDown += 0.02F; // cover short downstream
    f.calc(2).Qd = 70;          // over capacity
    design::reportCriteria(f.t, f.check(), f.out, true);
    const auto markers = f.out.markers();
    ASSERT_EQ(markers.size(), 3U);
    EXPECT_EQ(markers[0].number, design::criterionMarker(Criterion::Cover));
    EXPECT_EQ(markers[0].at.x, 0);
    EXPECT_EQ(markers[1].at.x, 100) << "the end whose cover is short";
    EXPECT_EQ(markers[2].number, design::criterionMarker(Criterion::Capacity));
    EXPECT_EQ(markers[2].at.x, 50);
    EXPECT_EQ(markers[2].text.rfind("Line 2: design flow 70.00 l/s", 0), 0U) << markers[2].text;
    EXPECT_EQ(f.out.logs(), std::vector<std::string>{
                                "2 lines outside the criteria (levels within 5 mm, h/D, "
                                "velocities and flows within 0.01 %): error markers on layer "
                                "ERROR show them"});

    std::vector<std::int32_t> numbers = design::criteriaMarkers();
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end())
        << "one colour per criterion";
    for (const std::int32_t used : {1,  3,  4,  5,  8,  10, 11, 12, 13, 21,  22,  23, 24,
                                    25, 30, 40, 42, 44, 47, 49, 50, 51, 120, 151, 210})
        EXPECT_FALSE(std::binary_search(numbers.begin(), numbers.end(), used))
            << used << " marks another fault";
}

} // namespace
