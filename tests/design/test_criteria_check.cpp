// The check of a designed network against the criteria on two 300 mm lines
// in a row, laid soundly and then broken one criterion at a time; the log
// lines that name what was found.
#include "design/criteria_check.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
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
    std::vector<design::CriteriaFinding> check() const { return design::checkCriteria(t, st); }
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
        {"cover 5 mm short: the rounding of inverts to centimetres",
         [](TwoPipes& f) { f.line(2).InvDown += 0.005F; },
         {}},
        {"cover 7 mm short", [](TwoPipes& f) { f.line(2).InvDown += 0.007F; }, {Criterion::Cover}},
        {"crown 2 mm above the crown upstream",
         [](TwoPipes& f) { f.line(2).InvUp += 0.002F; },
         {Criterion::Crown}},
        {"a lift station starts where it must",
         [](TwoPipes& f) {
             f.line(2).InvUp += 0.1F;
             f.line(2).GrUp += 0.1F;
             f.line(2).Status = "L";
         },
         {}},
        {"over its capacity", [](TwoPipes& f) { f.calc(2).Qd = 70; }, {Criterion::Capacity}},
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
    f.line(2).InvUp += 0.002F;
    f.calc(2).Qd = 70;
    const auto found = f.check();
    ASSERT_EQ(found.size(), 3U);
    EXPECT_NEAR(found[0].value, 0.993, 1e-5);
    EXPECT_EQ(found[0].limit, 1.0);
    EXPECT_FALSE(found[0].upstream);
    EXPECT_NEAR(found[1].value - found[1].limit, 0.002, 1e-5);
    EXPECT_EQ(found[1].other, 1);
    EXPECT_NEAR(found[2].limit, 68.37, 1e-9) << "the rounded full capacity";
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
    design::reportCriteria(f.t, f.check(), f.out);
    EXPECT_EQ(f.out.logs(),
              (std::vector<std::string>{
                  "Line 1 (Main, M1 - M2): cover 0.98 m at the upstream end, below the minimum 1 m",
                  "Line 2 (M2 - ): diameter 0", "2 lines outside the criteria"}));

    model::Recorder one;
    design::reportCriteria(f.t, {{2, Criterion::NoDiameter}}, one);
    EXPECT_EQ(one.logs().back(), "1 line outside the criteria");
    model::Recorder none;
    design::reportCriteria(f.t, {}, none);
    EXPECT_EQ(none.logs(), std::vector<std::string>{"0 lines outside the criteria"});
}

} // namespace
