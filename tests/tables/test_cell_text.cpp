// Cell texts on a small network: stored fields with their decimals, the
// derived columns (peak factors, minimum flows, inflow, capacity, depths,
// drops, sheets, connections), what a cell stores back into the tables, and
// the cells that have no value.
#include "design/line_params.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "model/state.h"
#include "tables/cell_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Four lines: 1 and 4 both flow into line 2 (1 its main upstream line),
// line 2 into line 3, the outlet. 300 mm pipes at a slope of 0.005.
struct Fixture {
    // A state with four lines and one diameter row and no drawing, so each cell is computed from
    // the tables alone.
    model::State st;
    tables::Catalogue table{};

    Fixture()
    {
        model::Tables& t = st.tables;
        model::resizeEmpty(t.Lines, 4);
        model::resizeEmpty(t.Links, 4);
        model::resizeEmpty(t.Calc, 4);
        t.nL = 4;
        model::DiaRow& d = t.DiaTab[1];
        d.Dia = 300;
        d.n = 0.013F;
        d.Mins = 0.003F;
        d.Maxvel = 0.8F;
        d.BaseDepth = 1.2F;
        t.nDia = 1;
        for (std::int32_t i = 1; i <= 4; ++i) {
            model::SewerLine& l = line(i);
            l.Dia = 300;
            l.Slope = 0.005F;
            l.Length = 40;
            l.GrUp = 102;
            l.GrDown = 101.5F;
            l.InvUp = 100.5F - static_cast<float>(i) * 0.25F;
            l.InvDown = l.InvUp - 0.2F;
            l.Status = "";
        }
        link(1).Down = 2;
        link(4).Down = 2;
        link(2).Up = 1;
        link(1).Join2 = 4;
        link(2).Down = 3;
        link(3).Up = 2;
        st.settings.Connect1 = 100;
        st.settings.LPCD1 = 150;
        st.settings.LimitMaxPf = 5;
    }

    model::SewerLine& line(std::int32_t i) { return model::row(st.tables.Lines, i); }
    model::LineCalc& calc(std::int32_t i) { return model::row(st.tables.Calc, i); }
    model::LineLink& link(std::int32_t i) { return model::row(st.tables.Links, i); }

    // Builds a fresh CellSource from the state on each call. CellText may fill several entries at
    // once, such as 34 with 35 or 12 with 13, and the caller reads only entry |code|.
    const std::string& cell(std::int32_t code, std::int32_t row)
    {
        tables::CellSource src = tables::cellsOf(st);
        tables::CellText(src, code, row, table);
        // A negative code fills the entry of its column (this once read the
        // entry before the table's start).
        return table[static_cast<std::size_t>(std::abs(code))].Text;
    }
};

// One call: a setup on a fresh fixture, the code and row asked for, and the entries to check
// afterwards.
struct Case {
    const char* what;
    std::function<void(Fixture&)> setup;
    std::int32_t code;
    std::int32_t row;
    // Entries and their texts after the call; "-" for an entry without text.
    std::vector<std::pair<std::int32_t, std::string>> texts;
};

const std::vector<Case>& cases()
{
    // A capped peak factor shows the limit: 1000 people give 5.00 under LimitMaxPf 5. Code 60 on
    // row 2 is empty because nDia is 1, while code 101 on the same unfilled row shows 0.00. A
    // Manning n in the status overrides the diameter row's 0.013. A lateral name is cut to 25
    // characters.
    static const std::vector<Case> c{
        {"peak factor of 10000 people at 100 %",
         [](Fixture& f) { f.calc(1).Pop1Tot = 10000; },
         14,
         1,
         {{14, "3.40"}}},
        {"peak factor of 1000 people",
         [](Fixture& f) { f.calc(1).Pop1Tot = 1000; },
         14,
         1,
         {{14, "5.00"}}},
        {"peak factor of 40000 people",
         [](Fixture& f) { f.calc(1).Pop1Tot = 40000; },
         14,
         1,
         {{14, "2.70"}}},
        {"peak factor capped by LimitMaxPf",
         [](Fixture& f) {
             // Lowering LimitMaxPf to 3 caps the same 1000 people at 3.00.
             f.calc(1).Pop1Tot = 1000;
             f.st.settings.LimitMaxPf = 3;
         },
         14,
         1,
         {{14, "3.00"}}},
        {"a fixed peak factor wins over the limit",
         [](Fixture& f) {
             // PeakFactor1 is shown as set, even though it is above the limit of 2.
             f.calc(1).Pop1Tot = 1000;
             f.st.settings.LimitMaxPf = 2;
             f.st.settings.PeakFactor1 = 2.5;
         },
         14,
         1,
         {{14, "2.50"}}},
        {"no population: peak factor and velocity 0",
         [](Fixture&) {},
         16,
         1,
         {{14, "0.00"}, {16, "0.00"}}},
        {"Qmin1 with the rounded peak factor",
         [](Fixture& f) { f.calc(1).Pop1Tot = 10000; },
         55,
         1,
         {{55, "5.11"}}},
        {"inflow option 1",
         [](Fixture& f) {
             // Inflow option 1 gives code 25 a value for Area2Tot 5. The "inflow option 0" case
             // with the same area gives 0.000.
             f.st.settings.InflowOption = 1;
             f.st.settings.InflowEnd = 10;
             f.calc(1).Area2Tot = 5;
         },
         25,
         1,
         {{25, "0.579"}, {23, "0.00"}}},
        {"inflow option 0", [](Fixture& f) { f.calc(1).Area2Tot = 5; }, 25, 1, {{25, "0.000"}}},
        {"full-pipe capacity and velocity",
         [](Fixture& f) { f.calc(1).Qd = 20; },
         34,
         1,
         {{34, "68.37"}, {35, "0.97"}}},
        {"no design flow: no capacity", [](Fixture&) {}, 35, 1, {{34, "-"}, {35, "-"}}},
        {"slope rounded to four decimals",
         [](Fixture& f) { f.line(1).Slope = 0.00456F; },
         32,
         1,
         {{32, "0.0046"}}},
        {"ground slope of a line of length 0",
         [](Fixture& f) { f.line(1).Length = 0; },
         39,
         1,
         {{39, "0.0000"}}},
        {"ground slope", [](Fixture&) {}, 39, 1, {{39, "0.0125"}}},
        {"drop at an outlet", [](Fixture&) {}, 45, 3, {{45, "0.00"}}},
        {"drop into the next line",
         [](Fixture& f) { f.line(2).InvUp = 99.5F; },
         45,
         1,
         {{45, "0.55"}}},
        {"depth band before a solve", [](Fixture&) {}, 47, 1, {{47, "0.00"}}},
        {"depth band after a solve",
         [](Fixture& f) { f.st.run.Solved = 2; },
         47,
         1,
         {{47, "40.00"}}},
        {"sheet of two strips",
         [](Fixture& f) {
             // The sheet text depends on MonoSheet. With 0.5 it shows " 0" here; with 1 (the next
             // case) it shows the sheet's number.
             f.st.tables.Sheets.resize(2);
             f.st.tables.Sheets[1].SheetNo = 1;
             f.calc(1).Sheet = 1;
             f.st.run.MonoSheet = 0.5;
         },
         105,
         1,
         {{105, " 0"}}},
        {"sheet of one strip",
         [](Fixture& f) {
             f.st.tables.Sheets.resize(2);
             f.st.tables.Sheets[1].SheetNo = 7;
             f.calc(1).Sheet = 1;
             f.st.run.MonoSheet = 1;
         },
         105,
         1,
         {{105, " 7"}}},
        {"no upstream line", [](Fixture&) {}, 107, 1, {{107, "0"}}},
        {"main upstream line with one sibling", [](Fixture&) {}, 107, 2, {{107, "2"}}},
        {"upstream lines ending below the line",
         [](Fixture& f) { f.line(2).InvUp = 100.2F; },
         108,
         2,
         {{108, "-0.15"}}},
        {"Manning n of the status",
         [](Fixture& f) { f.line(1).Status = "n0.02"; },
         33,
         1,
         {{33, "0.020"}}},
        {"Manning n of the diameter row", [](Fixture&) {}, 33, 1, {{33, "0.013"}}},
        {"depth at the upstream end", [](Fixture&) {}, 43, 1, {{43, "1.75"}}},
        {"storm flow 0: no velocity, no time",
         [](Fixture& f) { f.line(1).CT = 12; },
         12,
         1,
         {{12, "-"}, {13, "-"}}},
        {"storm flow: the time",
         [](Fixture& f) {
             // A storm flow lets the time column show the line's CT with two decimals. Without
             // Qsw, both 12 and 13 stay empty.
             f.calc(1).Qsw = 20;
             f.line(1).CT = 12.5F;
         },
         13,
         1,
         {{13, "12.50"}}},
        {"a diameter row past the table", [](Fixture&) {}, 60, 2, {{60, "-"}}},
        {"base depth of a row never filled", [](Fixture&) {}, 101, 2, {{101, "0.00"}}},
        {"maximum velocity", [](Fixture&) {}, 62, 1, {{62, "0.8"}}},
        {"a long lateral name cut to 25 characters",
         [](Fixture& f) { f.line(1).Latral = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"; },
         106,
         1,
         {{106, "ABCDEFGHIJKLMNOPQRSTUVWXY"}}},
        {"drawing item shown",
         [](Fixture& f) { f.st.cfg.Cfg[3].Shown = -1; },
         80,
         3,
         {{80, "True"}}},
        {"as-built level in plain form",
         [](Fixture& f) { f.line(1).AbGrUp = 101.3F; },
         114,
         1,
         {{114, "101.3"}}},
        {"row -1", [](Fixture&) {}, 31, -1, {{31, "-"}}},
        {"a line past nL", [](Fixture&) {}, 31, 5, {{31, "-"}}},
        {"a line past the tables", [](Fixture&) {}, 12, 40, {{12, "-"}, {13, "-"}}},
        {"an untitled code", [](Fixture&) {}, 75, 1, {{75, "-"}}},
        {"code 123", [](Fixture&) {}, 123, 1, {{123, "-"}}},
        {"a negative code", [](Fixture&) {}, -31, 1, {{31, "300"}}},
    };
    return c;
}

// Each case runs on its own fixture, so one case's setup cannot reach another.
TEST(CellText, givesEachColumnsTextForItsRow)
{
    for (const Case& c : cases()) {
        Fixture f;
        c.setup(f);
        // Texts a previous row left must not show through.
        for (const auto& [code, text] : c.texts)
            f.table[static_cast<std::size_t>(code)].Text = tables::fieldText("stale");
        // The checked entries were preset to "stale" beforehand. An entry the call should clear or
        // fill, but leaves alone, fails the check.
        f.cell(c.code, c.row);
        for (const auto& [code, text] : c.texts) {
            const std::string& got = f.table[static_cast<std::size_t>(code)].Text;
            if (text == "-")
                EXPECT_TRUE(got.empty()) << c.what << ": code " << code << " " << got;
            else
                EXPECT_EQ(got, tables::fieldText(text)) << c.what << ": code " << code;
        }
    }
}

TEST(CellText, roundsTheSlopeInTheRecord)
{
    Fixture f;
    f.line(1).Slope = 0.00456F;
    f.cell(32, 1);
    EXPECT_FLOAT_EQ(f.line(1).Slope, 0.0046F);
}

// Code 12 is linepar's velocity at Qsw 20, slope 0.005 and diameter 300, with two decimals. Qsw
// itself is left as it was.
TEST(CellText, theStormVelocityIsTheLineVelocityAtTheStormFlow)
{
    Fixture f;
    f.calc(1).Qsw = 20;
    const design::LinePar expected = design::linepar(f.st.tables, f.st.settings, 20, 1, 0.005, 300);
    ASSERT_TRUE(expected.velocity.has_value());
    EXPECT_EQ(f.cell(12, 1), tables::fieldText(model::FormatNum(*expected.velocity, 2)));
    EXPECT_FLOAT_EQ(f.calc(1).Qsw, 20);
}

// Member pointers pick each code's flow and velocity fields. Codes 19, 22 and 29 show h/D and
// overwrite their velocity with linepar's.
TEST(CellText, fillingRatioColumnsStoreTheVelocityTheyCompute)
{
    // h/D at Q/Qf = 20 / 68.37, 10 / 68.37 and 30 / 68.37 by the fitted curve.
    struct Stored {
        std::int32_t code;
        float model::LineCalc::*flow;
        float model::LineCalc::*velocity;
        float q;
        const char* filling;
    };
    for (const Stored& s :
         {Stored{19, &model::LineCalc::Qmax1, &model::LineCalc::Vmax1, 20, "0.37"},
          Stored{22, &model::LineCalc::Qavg2, &model::LineCalc::Vavg2, 10, "0.26"},
          Stored{29, &model::LineCalc::Qd, &model::LineCalc::Vd, 30, "0.46"}}) {
        Fixture f;
        f.calc(1).*s.flow = s.q;
        // The velocity is preset to 9.99 so that a missed write shows.
        f.calc(1).*s.velocity = 9.99F;
        const model::LineCalc before = f.calc(1);
        const design::LinePar expected =
            design::linepar(f.st.tables, f.st.settings, s.q, 1, 0.005, 300);
        ASSERT_TRUE(expected.velocity.has_value());
        EXPECT_EQ(f.cell(s.code, 1), tables::fieldText(s.filling)) << s.code;
        EXPECT_FLOAT_EQ(f.calc(1).*s.velocity, static_cast<float>(*expected.velocity)) << s.code;
        EXPECT_EQ(f.calc(1).*s.flow, before.*s.flow) << "the flow stays";
    }
}

TEST(CellText, aVelocityOfAFullLineRewritesItsSlopeAndDesignVelocity)
{
    Fixture f;
    f.line(1).Status = "F";
    f.calc(1).Qd = 20;
    f.calc(1).Qsw = 5;
    EXPECT_EQ(f.cell(12, 1), tables::fieldText("0.00")) << "no velocity for a full line";
    EXPECT_FLOAT_EQ(f.line(1).Slope, 0.0005F);
    EXPECT_NEAR(f.calc(1).Vd, 0.283, 0.0005);
    EXPECT_FLOAT_EQ(f.calc(1).Qsw, 5) << "the flow asked about stays";
}

// PipeCons 1e12 with CostFactor 1 puts the cost over the limit. Cell 103 then shows "0" and
// src.costError is set.
TEST(CellText, aCostAboveTheLimitIsFlaggedForTheTableToReportOnce)
{
    Fixture f;
    f.st.tables.DiaTab[1].PipeCons = 1e12F;
    f.st.tables.DiaTab[1].CostFactor = 1;
    tables::CellSource src = tables::cellsOf(f.st);
    tables::CellText(src, 103, 1, f.table);
    EXPECT_TRUE(src.costError);
    EXPECT_EQ(f.table[103].Text, tables::fieldText("0"));
    // A later call on the same source for another code leaves costError set, so the caller can
    // report it once per table.
    tables::CellText(src, 31, 1, f.table);
    EXPECT_TRUE(src.costError) << "kept for the table";
}

} // namespace
