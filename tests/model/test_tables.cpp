/*
 * Tests the fixed-width text fields of a sewer line, the tables of a fresh State, sizeForCapture
 * and newproject. Tables are indexed from 1 and keep a blank row 0. A link of 0 therefore reads
 * that blank row, and sizing for n items gives n + 1 rows. newproject resets only a listed set of
 * settings and leaves the rest as they were.
 */
#include "model/rows.h"
#include "model/state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FixedText, cutsLongTextAndPadsShortTextWithBlanks)
{
    model::SewerLine line;
    // Latral holds 40 characters, so the 50 are cut. From holds 20, so "MH1" is padded with 17
    // blanks.
    line.Latral = std::string(50, 'L');
    EXPECT_EQ(line.Latral.str(), std::string(40, 'L'));
    line.From = "MH1";
    EXPECT_EQ(line.From.str(), "MH1" + std::string(17, ' '));
    EXPECT_EQ(line.From.trimmed(), "MH1");
}

TEST(FixedText, aNeverAssignedFieldEqualsNoAssignedField)
{
    model::SewerLine blank;
    model::SewerLine unnamed;
    unnamed.Latral = "";
    EXPECT_EQ(blank.Latral.trimmed(), "");
    // Both fields trim to "", yet == tells an assigned empty field from one never assigned.
    EXPECT_FALSE(blank.Latral == unnamed.Latral);
}

TEST(Tables, startWithOnlyTheirBlankRowZero)
{
    model::State st;
    const auto& t = st.tables;
    EXPECT_EQ(t.Lines.size(), 1U);
    EXPECT_EQ(t.OuterLines.size(), 1U);
    EXPECT_EQ(t.nL, 0);
    EXPECT_EQ(t.nOuter, 0);
    EXPECT_EQ(t.DiaTab[0].Dia, 0.0F);
    // DiaTab is row 0 plus 20 rows, the most a diameter table may use.
    EXPECT_EQ(t.DiaTab.size(), 21U);
}

TEST(Tables, captureSizingGivesSpareRowsAndBlankRows)
{
    model::State st;
    auto& t = st.tables;
    t.Lines.resize(3);
    t.Lines[2].Dia = 300;
    // For 50 and 30: Ent and Links get 51 rows, Lines and Calc get 41, and OuterLines get 50 − 30
    // = 20 plus the blank row.
    model::sizeForCapture(t, 50, 30);
    EXPECT_EQ(t.Ent.size(), 51U);
    EXPECT_EQ(t.Lines.size(), 41U);
    EXPECT_EQ(t.Calc.size(), 41U);
    EXPECT_EQ(t.Links.size(), 51U);
    EXPECT_EQ(t.OuterLines.size(), 21U);
    EXPECT_EQ(t.Lines[2].Dia, 0.0F) << "re-sizing empties a table";

    // With equal counts no line is outside the package, so only the blank row remains and nOuter
    // is 0.
    model::sizeForCapture(t, 12, 12); // package filter "All"
    EXPECT_EQ(t.OuterLines.size(), 1U);
    EXPECT_EQ(t.nOuter, 0);
}

TEST(Tables, anOutletLinkReadsTheBlankRow)
{
    model::State st;
    auto& t = st.tables;
    model::sizeForCapture(t, 2, 2);
    t.Lines[1].Dia = 400;
    t.Lines[1].From = "A";
    t.Links[1].Down = 0;
    const auto& down = model::row(t.Lines, t.Links[1].Down);
    EXPECT_EQ(down.Dia, 0.0F);
    EXPECT_EQ(down.From.trimmed(), "");
}

TEST(Tables, planCoordinatesKeepCentimetresAtMillionsOfMetres)
{
    model::SewerLine line;
    // The coordinates are doubles. At 3.5 million a float is spaced 0.25 m apart, so the 0.04 m
    // difference would be lost.
    line.X1 = 3512345.67;
    line.X2 = 3512345.71;
    EXPECT_NEAR(line.X2 - line.X1, 0.04, 1e-9);
}

TEST(NewProject, resetsTheListedValuesAndKeepsTheOthers)
{
    model::State st;
    auto& s = st.settings;
    s.LPCD1 = 150;
    s.MinVel = 0.9;
    s.ProjTitle = "Town";
    s.Title5 = "kept";
    s.SheetBaseX = 12;
    s.DiaSelect = 4;
    s.LimitMaxPf = 3;
    st.run.ExcelNet = -1;
    // Besides the listed settings, newproject sets SheetOpt to 1 and nL to 1.
    model::newproject(st.settings, st.run, st.tables);

    EXPECT_EQ(st.run.SheetOpt, 1);
    EXPECT_EQ(s.ProjTitle, "");
    EXPECT_EQ(s.CostK1, 1);
    EXPECT_EQ(s.CostK2, 1);
    EXPECT_EQ(s.CostK3, 1);
    EXPECT_EQ(s.CostDepth1, 1);
    EXPECT_EQ(s.CostDepth2, 1);
    EXPECT_EQ(s.Connect1, 100);
    EXPECT_EQ(s.Connect2, 100);
    EXPECT_EQ(s.nVariable, "N");
    EXPECT_EQ(s.Pop1Option, 1);
    EXPECT_EQ(s.Pop2Option, 1);
    EXPECT_EQ(s.MinCover, 0);
    EXPECT_DOUBLE_EQ(s.MinVel, 0.6);
    EXPECT_DOUBLE_EQ(s.MinHD, 0.3);
    EXPECT_EQ(st.tables.nL, 1);
    // not reset
    EXPECT_EQ(s.LPCD1, 150);
    EXPECT_EQ(s.Title5, "kept");
    EXPECT_EQ(s.SheetBaseX, 12.0F);
    EXPECT_EQ(s.DiaSelect, 4);
    EXPECT_EQ(s.LimitMaxPf, 3);
    EXPECT_EQ(st.run.ExcelNet, -1);
}

} // namespace
