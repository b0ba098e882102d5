#include "design/capacity.h"
#include "design/hydraulics.h"
#include "design/line_design.h"
#include "design/line_flow.h"
#include "design/line_params.h"
#include "design_fixture.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using design::LineEnd;
using designtest::Fixture;

// Diameter table 200 .. 1000 mm, minimum slopes falling with the diameter;
// line 1 a 50 m line at slope 0.0004 without flags; lines 2 and 3 spare.
struct DesignFixture : Fixture {
    DesignFixture()
    {
        table({{200, 0.005F},
               {250, 0.004F},
               {300, 0.003F},
               {400, 0.002F},
               {500, 0.0015F},
               {600, 0.0012F},
               {800, 0.001F},
               {1000, 0.0008F}});
        for (std::int32_t i = 1; i <= 3; ++i) {
            line(i).Length = 50;
            line(i).Slope = 0.0004F;
            line(i).InvDown = 10;
        }
        st.LoadFactor = 1;
    }
};

TEST(designline, raisesTheSlopeToEachRowsMinimumAndAcceptsTheFirstRowThatFits)
{
    // 22 l/s fills the 200 mm row at 0.005 beyond h/D 0.8 (Q/Qf 0.95); the
    // 250 mm row is tried at its own minimum 0.004, not at 0.005 or 0.0007.
    DesignFixture f;
    f.calc(1).QaddTot = 22;
    f.calc(1).Qd = 22;
    const design::LineReport r = design::designline(f.ctx(), 1);
    EXPECT_EQ(r.end, LineEnd::Done);
    EXPECT_FLOAT_EQ(f.line(1).Dia, 250);
    EXPECT_FLOAT_EQ(f.line(1).Slope, 0.004F);
    EXPECT_TRUE(r.overload.empty());
    const design::LinePar p = design::linepar(f.t, f.st, 22, 1, 0.004F, 250);
    EXPECT_FLOAT_EQ(f.calc(1).Vd, static_cast<float>(*p.velocity));
}

TEST(designline, keepsADiameterThatIsLargeEnoughWithTheSlopeItHas)
{
    DesignFixture f;
    f.line(1).Slope = 0.01F;
    f.calc(1).QaddTot = 1;
    f.calc(1).Qd = 1;
    EXPECT_EQ(design::designline(f.ctx(), 1).end, LineEnd::Done);
    EXPECT_FLOAT_EQ(f.line(1).Dia, 200);
    EXPECT_FLOAT_EQ(f.line(1).Slope, 0.01F);
}

TEST(designline, neverGoesBelowTheLargestNewLineEnteringItsStartNode)
{
    struct Case {
        float upDia;
        const char* upStatus;
        float joinDia;
        const char* joinStatus;
        float dia;
    };
    const Case cases[] = {
        {400, "", 0, "", 400},   {400, "E", 0, "", 400},  {400, "", 500, "E", 400},
        {400, "", 500, "", 500}, {300, "", 600, "", 600},
    };
    for (const auto& c : cases) {
        DesignFixture f;
        f.link(2).Up = 1;
        f.line(1).Dia = c.upDia;
        f.line(1).Status = c.upStatus;
        f.link(1).Join2 = 3;
        f.line(3).Dia = c.joinDia;
        f.line(3).Status = c.joinStatus;
        f.calc(2).QaddTot = 1;
        f.calc(2).Qd = 1;
        EXPECT_EQ(design::designline(f.ctx(), 2).end, LineEnd::Done);
        EXPECT_FLOAT_EQ(f.line(2).Dia, c.dia)
            << c.upDia << c.upStatus << " " << c.joinDia << c.joinStatus;
    }
}

// The search stops at the last row: an upstream diameter larger than every row
// fails the line instead of reading past the table.
TEST(designline, upstreamDiameterAboveTheTableFailsTheLine)
{
    DesignFixture f;
    f.link(2).Up = 1;
    f.line(1).Dia = 1200;
    f.calc(2).Qd = 1;
    const design::LineReport r = design::designline(f.ctx(), 2);
    EXPECT_EQ(r.end, LineEnd::Failed);
    EXPECT_EQ(r.errorNumber, design::kErrNoRow);
    EXPECT_EQ(r.text, "no table diameter as large as the upstream diameter");
    EXPECT_FLOAT_EQ(f.line(2).Slope, 0.0007F); // the entry raise stays

    const design::LineReport q = design::QCalc(f.ctx(), 2, f.out);
    EXPECT_EQ(q.end, LineEnd::Failed);
    EXPECT_EQ(f.reported(),
              (std::vector<std::string>{
                  "box 2: error no:9 in line # 2  check runoff data  press any key ",
                  "log 2: error no:9 in line # 2: no table diameter as large as the upstream "
                  "diameter",
                  "status 0: Error"}));
}

TEST(designline, lineAboveTheTableIsAbandonedWithItsLogLine)
{
    DesignFixture f;
    f.line(1).Dia = 1200;
    f.calc(1).Qd = 10;
    f.calc(1).Vd = 0.7F;
    const design::LineReport r = design::QCalc(f.ctx(), 1, f.out);
    EXPECT_EQ(r.end, LineEnd::Abandoned);
    EXPECT_EQ(r.text, "Dia= 1200 > Defined Dia= 1000");
    EXPECT_EQ(f.reported(), std::vector<std::string>{"log 1: Dia= 1200 > Defined Dia= 1000"});
    EXPECT_FLOAT_EQ(f.line(1).Dia, 1200);
    EXPECT_FLOAT_EQ(f.line(1).Slope, 0.0007F);
    EXPECT_FLOAT_EQ(f.calc(1).Vd, 0.7F);
}

// A design flow whose estimate is beyond the table abandons the line with a
// log line instead of silently.
TEST(designline, flowBeyondTheTableIsAbandonedAndLogged)
{
    DesignFixture f;
    f.calc(1).Qd = 2.0e6F;
    const design::LineReport r = design::QCalc(f.ctx(), 1, f.out);
    EXPECT_EQ(r.end, LineEnd::Abandoned);
    ASSERT_EQ(f.out.items().size(), 1U);
    EXPECT_EQ(f.out.items()[0].line, 1);
    ASSERT_EQ(f.out.logs().size(), 1U);
    EXPECT_EQ(f.out.logs()[0].rfind("Calculated Dia= ", 0), 0U);
    EXPECT_NE(f.out.logs()[0].find("> Defined Dia= 1000        Line#1"), std::string::npos);
}

// An abandoned line is the result of that line only: the next line designed
// gets all three velocities.
TEST(designline, abandonedLineDoesNotCostTheNextLineItsVelocities)
{
    DesignFixture f;
    f.line(1).Dia = 1200;
    f.calc(1).Qd = 10;
    EXPECT_EQ(design::QCalc(f.ctx(), 1, f.out).end, LineEnd::Abandoned);
    f.calc(2).Pop2Tot = 100;
    f.calc(2).Pop1Tot = 100;
    f.st.LPCD2 = 200;
    f.st.LPCD1 = 200;
    f.st.Connect2 = 100;
    f.st.Connect1 = 100;
    f.st.QmaxOption = 4;
    f.calc(2).Qd = 2;
    EXPECT_EQ(design::QCalc(f.ctx(), 2, f.out).end, LineEnd::Done);
    EXPECT_GT(f.calc(2).Vd, 0);
    EXPECT_GT(f.calc(2).Vavg2, 0);
    EXPECT_GT(f.calc(2).Vmax1, 0);
}

TEST(designline, givenDiameterStandsWhileItsFillingPasses)
{
    DesignFixture f;
    f.line(1).Status = "DN0.015";
    f.line(1).Dia = 300;
    f.line(1).Slope = 0.001F;
    f.calc(1).QaddTot = 10;
    f.calc(1).Qd = 10;
    EXPECT_EQ(design::designline(f.ctx(), 1).end, LineEnd::Done);
    EXPECT_FLOAT_EQ(f.line(1).Dia, 300);
    EXPECT_FLOAT_EQ(f.line(1).Slope, 0.001F); // not raised to the row's minimum
    EXPECT_EQ(f.line(1).Status.trimmed(), "DN0.015");
}

// A given diameter that fails its check loses the flag "D" only: its own n and
// its other letters stay, and the line is designed over the rows.
TEST(designline, failedGivenDiameterLosesOnlyTheDFlag)
{
    struct Case {
        const char* status;
        double sysType;
        const char* after;
    };
    const Case cases[] = {
        {"DN0.015", 0, "IN0.015"},
        {"D5/40", 0, "I5/40"},
        {"SD", 0, "S"},
        {"DN0.015", 3, "IN0.015"},
    };
    for (const auto& c : cases) {
        DesignFixture f;
        f.st.SysType = c.sysType;
        f.line(1).Status = c.status;
        f.line(1).Dia = 300;
        f.line(1).Slope = 0.001F;
        f.calc(1).QaddTot = c.sysType == 3 ? 10 : 30;
        f.calc(1).Qd = f.calc(1).QaddTot; // 30 l/s fills 300 mm at 0.001 beyond Q/Qf 1
        EXPECT_EQ(design::designline(f.ctx(), 1).end, LineEnd::Done) << c.status;
        EXPECT_EQ(f.line(1).Status.trimmed(), c.after) << c.status;
        if (c.sysType == 0) {
            EXPECT_GT(f.line(1).Slope, 0.001F) << c.status;
        }
    }
}

TEST(designline, simplifiedSystemWithoutFlowTakesTheFirstRow)
{
    DesignFixture f;
    f.st.SysType = 1;
    f.line(1).Dia = 600;
    f.calc(1).Vd = 0.5F;
    EXPECT_EQ(design::designline(f.ctx(), 1).end, LineEnd::Done);
    EXPECT_FLOAT_EQ(f.line(1).Dia, 200);
    EXPECT_FLOAT_EQ(f.calc(1).Vd, 0.5F); // no flows, no velocities
}

TEST(designline, systemTypesAcceptRowsByTheirOwnRule)
{
    // 22 l/s at 0.005: the 200 mm row runs at Q/Qf 0.95 (h/D 0.83).
    const std::pair<double, float> cases[] = {{0, 250}, {1, 250}, {2, 200}, {3, 1000}};
    for (const auto& [sys, dia] : cases) {
        DesignFixture f;
        f.st.SysType = sys;
        f.line(1).Slope = 0.005F;
        f.calc(1).QaddTot = 22;
        f.calc(1).Qd = 22;
        EXPECT_EQ(design::designline(f.ctx(), 1).end, LineEnd::Done) << sys;
        EXPECT_FLOAT_EQ(f.line(1).Dia, dia) << sys;
    }
}

TEST(designline, overloadedLineGetsMarker49AndStillItsFlows)
{
    DesignFixture f;
    f.calc(1).QaddTot = 2000;
    f.calc(1).Qd = 2000;
    const design::LineReport r = design::QCalc(f.ctx(), 1, f.out);
    EXPECT_EQ(r.end, LineEnd::Overloaded);
    EXPECT_FLOAT_EQ(f.line(1).Dia, 1000);
    const double x = 2000 / design::fullCapacity(1000, f.line(1).Slope, 0.013F);
    // The ratio as the log writes numbers: to two decimals, not fifteen digits.
    EXPECT_EQ(r.overload.substr(0, r.overload.find(' ', 7)), "Q/Qf = 2.95");
    EXPECT_NEAR(x, 2.95, 0.005);
    EXPECT_EQ(r.overload.rfind("Q/Qf = ", 0), 0U);
    EXPECT_NE(r.overload.find("        Line#1"), std::string::npos);
    ASSERT_TRUE(r.marker.has_value());
    EXPECT_EQ(r.marker->number, 49);
    EXPECT_EQ(r.marker->line, 1);
    EXPECT_EQ(r.marker->text, r.overload);
    EXPECT_EQ(f.reported(),
              (std::vector<std::string>{"box 1: " + r.overload, "marker 1: " + r.overload}));
    EXPECT_FLOAT_EQ(f.calc(1).Qd, 2000);
    // Q/Qf above 1: the pipe runs full, at its flow over its section.
    EXPECT_FLOAT_EQ(f.calc(1).Vd, static_cast<float>(2000 / (model::kPi * 0.25) / 1000));

    DesignFixture excel;
    excel.fromWorkbook = true;
    excel.calc(1).Qd = 2000;
    const design::LineReport e = design::designline(excel.ctx(), 1);
    EXPECT_FALSE(e.overload.empty());
    EXPECT_FALSE(e.marker.has_value());
}

// The overload marker points at the start of the line's entity; a line whose
// entity is missing or cannot be read is marked at its own start point and
// upstream ground level, and the design goes on.
TEST(designline, overloadMarkerPointsAtTheStartOfTheLinesEntity)
{
    cad::Application host;
    cad::Document& doc = host.Documents().Add();
    enum class Entity { None, Line, Erased };
    const std::pair<Entity, cad::Point> cases[] = {
        {Entity::Line, {100, 200, 5}},
        {Entity::None, {10, 20, 30}},
        {Entity::Erased, {10, 20, 30}},
    };
    for (const auto& [entity, at] : cases) {
        DesignFixture f;
        f.line(1).X1 = 10;
        f.line(1).Y1 = 20;
        f.line(1).GrUp = 30;
        if (entity != Entity::None) {
            model::resizeEmpty(f.t.Ent, 1);
            f.t.Ent[1] = doc.ModelSpace().AddLine({100, 200, 5}, {150, 200, 5});
            if (entity == Entity::Erased)
                f.t.Ent[1].Erase();
        }
        f.calc(1).Qd = 2000;
        EXPECT_EQ(design::QCalc(f.ctx(), 1, f.out).end, LineEnd::Overloaded);
        const std::vector<model::Report> markers = f.out.markers();
        ASSERT_EQ(markers.size(), 1U);
        EXPECT_EQ(markers[0].number, design::kOverloadMarker);
        EXPECT_EQ(markers[0].at, at) << static_cast<int>(entity);
    }
}

TEST(designline, forcedEndKeepsTheLinesDiameterOrFailsWithoutOne)
{
    DesignFixture f;
    f.line(1).Status = "F0.3";
    f.line(1).Dia = 300;
    f.calc(1).QaddTot = 5;
    f.calc(1).Qd = 5;
    EXPECT_EQ(design::designline(f.ctx(), 1).end, LineEnd::Done);
    EXPECT_FLOAT_EQ(f.line(1).Dia, 300);
    // The full line's slope and velocity come from its design flow.
    EXPECT_GT(f.calc(1).Vd, 0);
    const double full = 5 / design::fullCapacity(300, 1, 0.013F);
    EXPECT_NEAR(f.line(1).Slope, std::nearbyint(10000 * full * full) / 10000 + 0.0001, 1e-7);

    DesignFixture g;
    g.line(1).Status = "F";
    g.calc(1).Qd = 5;
    const design::LineReport r = design::QCalc(g.ctx(), 1, g.out);
    EXPECT_EQ(r.end, LineEnd::NoDiameter);
    EXPECT_EQ(g.reported(),
              (std::vector<std::string>{"box 1: error  in line1  H/D calculation error ",
                                        "status 0: Error"}));
}

TEST(designline, emptyTableGivesTheHDCalculationError)
{
    DesignFixture f;
    f.t.nDia = 0;
    f.calc(1).Qd = 5;
    EXPECT_EQ(design::designline(f.ctx(), 1).end, LineEnd::NoDiameter);
}

TEST(designline, existingLineKeepsDiameterAndSlopeButGetsFlowsAndVelocities)
{
    DesignFixture f;
    f.line(1).Status = "E";
    f.line(1).Dia = 300;
    f.line(1).Slope = 0.0004F;
    f.line(1).Slope2 = 0.003F;
    f.calc(1).QaddTot = 5;
    f.line(2).Dia = 300;
    EXPECT_EQ(design::designline(f.ctx(), 1).end, LineEnd::Done);
    EXPECT_FLOAT_EQ(f.line(1).Dia, 300);
    EXPECT_FLOAT_EQ(f.line(1).Slope, 0.0004F);
    EXPECT_FLOAT_EQ(f.calc(1).Qd, 5);
    // evaluated at Slope2, as an ordinary 300 mm line at 0.003
    EXPECT_FLOAT_EQ(f.calc(1).Vd,
                    static_cast<float>(*design::linepar(f.t, f.st, 5, 2, 0.003F, 300).velocity));

    // Q/Qf at the line's own slope above 1. The overload of an existing pipe
    // used to go unreported when the project had no storm data. Its velocity
    // is still that of its pipe at Slope2, where it runs partly full.
    f.calc(1).QaddTot = 26.48F;
    f.calc(1).Vd = 0;
    const design::LineReport over = design::designline(f.ctx(), 1);
    EXPECT_EQ(over.end, LineEnd::Overloaded);
    EXPECT_EQ(over.overload.rfind("Q/Qf = 1.", 0), 0U) << over.overload;
    EXPECT_NE(over.overload.find("Line#1"), std::string::npos) << over.overload;
    ASSERT_TRUE(over.marker.has_value());
    EXPECT_EQ(over.marker->number, design::kOverloadMarker);
    EXPECT_FLOAT_EQ(
        f.calc(1).Vd,
        static_cast<float>(*design::linepar(f.t, f.st, 26.48F, 2, 0.003F, 300).velocity));
}

TEST(designline, infiltrationByLengthCarriesStatusAddendsAndUpstreamFlows)
{
    struct Case {
        const char* status;
        double gwl;
        double qinf2;
        double qinf1;
    };
    // 100 m line, 50 m3/(d km) above ground water, 80 below: 0.0579 / 0.0926 l/s.
    const Case cases[] = {
        {"", 0, 0.05787, 0.05787},       {"I5/40", 0, 5.05787, 2.05787},
        {"i5/40", 20, 5.09259, 2.09259}, {"X15S", 0, 15.05787, 0.05787},
        {"D", 0, 0.05787, 0.05787},
    };
    for (const auto& c : cases) {
        DesignFixture f;
        f.st.InfiltOption = 1;
        f.st.InfiltFirst = 50;
        f.st.InfiltEnd = 80;
        f.st.GWL = c.gwl;
        f.line(1).Status = c.status;
        f.line(1).Length = 100;
        f.line(1).Slope = 0.01F;
        f.calc(1).Pop1Tot = 10;
        EXPECT_EQ(design::designline(f.ctx(), 1).end, LineEnd::Done) << c.status;
        EXPECT_NEAR(f.calc(1).Qinf2, c.qinf2, 1e-5) << c.status;
        EXPECT_NEAR(f.calc(1).Qinf1, c.qinf1, 1e-5) << c.status;
    }

    DesignFixture f;
    f.st.InfiltOption = 2;
    f.st.InfiltFirst = 50;
    f.line(2).Length = 100;
    f.line(2).Slope = 0.01F;
    f.link(2).Up = 1;
    f.link(1).Join2 = 3;
    f.line(1).Dia = 200;
    f.calc(1).Qinf2 = 1;
    f.calc(3).Qinf2 = 2;
    EXPECT_EQ(design::designline(f.ctx(), 2).end, LineEnd::Done);
    // per length and designed diameter: 200 x 100 / 10 x 50 / 86400, plus 1 and 2 from upstream
    EXPECT_FLOAT_EQ(f.line(2).Dia, 200);
    EXPECT_NEAR(f.calc(2).Qinf2, 200.0 * 100 / 10 * 50 / 86400 + 3, 1e-5);
    EXPECT_FLOAT_EQ(f.calc(2).Qinf1, 0); // no group-1 population
    EXPECT_NEAR(f.calc(2).Qd, f.calc(2).Qinf2, 1e-6);

    f.line(1).Status = "F";
    f.calc(2).Qinf2 = 0.5F;
    EXPECT_EQ(design::designline(f.ctx(), 2).end, LineEnd::Done);
    EXPECT_FLOAT_EQ(f.calc(2).Qinf2, 0.5F); // below a full line: none
}

// Every design of a line took the upstream infiltration again for a method
// other than 1 and 2 (Qinf2 1, 2, 3 ...), and for group 1 without population.
TEST(designline, designingALineAgainDoesNotAddTheUpstreamInfiltrationAgain)
{
    for (const std::int32_t option : {0, 1, 2, -1}) {
        DesignFixture f;
        f.st.InfiltOption = option;
        f.st.InfiltFirst = 50;
        f.link(2).Up = 1;
        f.line(1).Dia = 200;
        f.calc(1).Qinf2 = 1;
        f.calc(1).Qinf1 = 0.5F;
        f.line(2).Slope = 0.01F;
        ASSERT_EQ(design::designline(f.ctx(), 2).end, LineEnd::Done);
        const float qinf2 = f.calc(2).Qinf2;
        const float qinf1 = f.calc(2).Qinf1;
        EXPECT_GE(qinf2, 1.0F) << option;
        for (int again = 0; again < 3; ++again)
            ASSERT_EQ(design::designline(f.ctx(), 2).end, LineEnd::Done);
        EXPECT_FLOAT_EQ(f.calc(2).Qinf2, qinf2) << option;
        EXPECT_FLOAT_EQ(f.calc(2).Qinf1, qinf1) << option;
        EXPECT_FLOAT_EQ(f.calc(2).Qinf1, 0.5F) << option; // passed on, none of its own
    }
}

// A value that is not a number, read or reached through a setting, fails the
// line with a report instead of a NaN design marked done.
TEST(QCalc, aLineOrSettingThatIsNotANumberFailsTheLine)
{
    struct Case {
        const char* what;
        void (*spoil)(DesignFixture&);
    };
    const Case cases[] = {
        {"length", [](DesignFixture& f) { f.line(1).Length = std::nanf(""); }},
        {"flow", [](DesignFixture& f) { f.calc(1).QaddTot = INFINITY; }},
        {"water use",
         [](DesignFixture& f) {
             f.calc(1).Pop2Tot = 100;
             f.st.Connect2 = 100;
             f.st.LPCD2 = std::nan("");
         }},
    };
    for (const Case& c : cases) {
        DesignFixture f;
        f.line(1).Slope = 0.01F;
        c.spoil(f);
        EXPECT_EQ(design::QCalc(f.ctx(), 1, f.out).end, LineEnd::Failed) << c.what;
        EXPECT_EQ(f.out.statuses(), std::vector<std::string>{"Error"}) << c.what;
        ASSERT_EQ(f.out.logs().size(), 1U) << c.what;
        EXPECT_NE(f.out.logs()[0].find("not a number"), std::string::npos) << c.what;
    }
}

TEST(designline, infiltrationPerPersonAndByAreaEnterTheDesignFlow)
{
    DesignFixture f;
    f.st.InfiltOption = 4;
    f.st.InfiltFirst = 40;
    f.st.InfiltEnd = 86.4;
    f.calc(1).Pop1Tot = 2160;
    f.calc(1).Pop2Tot = 1000;
    f.line(1).Slope = 0.01F;
    EXPECT_EQ(design::designline(f.ctx(), 1).end, LineEnd::Done);
    EXPECT_FLOAT_EQ(f.calc(1).Qinf1, 1.0F);
    EXPECT_FLOAT_EQ(f.calc(1).Qinf2, 1.0F);
    EXPECT_FLOAT_EQ(f.calc(1).Qd, 1.0F); // no sanitary water use set

    DesignFixture g;
    g.st.InfiltOption = 3;
    g.t.InfC[0] = 0.75F;
    g.line(1).Slope = 0.01F;
    EXPECT_EQ(design::designline(g.ctx(), 1).end, LineEnd::Done);
    EXPECT_FLOAT_EQ(g.calc(1).Qinf2, 0.75F);
    EXPECT_FLOAT_EQ(g.calc(1).Qd, 0.75F);
}

} // namespace
