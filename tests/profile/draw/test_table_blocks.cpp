// The data table in attribute blocks: the pipe's "text2" values and their
// forms, the slope and diameter along the pipe, the downstream manhole's
// "TEXT1" with its step thresholds and exact tags, "Explode Attrib", and
// Esc right after the "text2" insertion.
#include "band_fixture.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/level_labels.h"
#include "profile/draw/table_blocks.h"
#include "profile_blocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using testsupport::BandRun;

// Line 2 of the hand-entered path at x 40 in the block target, "text2"
// and "TEXT1" defined with some tags in other letters and one unknown tag.
struct Blocks : BandRun {
    Blocks()
    {
        ps.DrawMode = profile::kCadBlocks;
        testsupport::defineBlock(doc(), "TEXT2",
                                 {"line#", "DIAMETER", "PACKAGE", "SLOPE", "DISTANCE", "QDESIGN",
                                  "VDESIGN", "P1", "P2", "AREA1", "AREA2", "TAREA1", "TAREA2",
                                  "VMAX1", "TP1", "TP2", "LATERAL", "GR", "NOTE"});
        testsupport::defineBlock(doc(), "TEXT1",
                                 {"STAITION/MANHOLE", "GROUND.ELEVATION", "INVERT.ELEVATION",
                                  "INVERT1", "KM", "DEPTH", "DEPTH1", "DROP", "COVER", "NOTE"});
        model::SewerLine& l = line(2);
        l.To = " MH-3 ";
        l.Latral = "  Main road";
        l.Length = 45.671F;
        l.Slope = 0.003F;
        l.Dia = 200;
        l.Package = 7;
        l.Pop1 = 120.4F;
        l.Pop2 = 12.5F;
        l.Area1 = 1.2345F;
        l.Area2 = 0.5F;
        l.GrUp = 101.6F;
        l.GrDown = 101.5F;
        l.InvDown = 100.25F;
        line(3).InvUp = 100.25F;
        model::LineCalc& c = model::row(st.tables.Calc, 2);
        c.Qd = 12.34F;
        c.Vd = 0.8F;
        c.Area1Tot = 3.456F;
        c.Vmax1 = 1.234F;
        c.Pop1Tot = 1500.5F;
        model::row(st.tables.Calc, 3).Chainage = 21;
        model::row(st.tables.Calc, 2).Chainage = 21 + 45.671F;
        st.cfg.Cfg[8].Shown = -1;
        at(2, 40, 23.6);
    }

    // The step of the block table after the labels' step, as a run has them.
    void drawTable()
    {
        profile::levelLabels(run);
        profile::tableBlocks(run);
    }

    std::map<std::string, std::string> values(const char* name)
    {
        drawTable();
        const auto b = testsupport::inserts(st.cad.PSpace, name);
        return b.size() == 1 ? testsupport::attributes(b[0]) : std::map<std::string, std::string>{};
    }
};

// The values of the table's rows (DIAMETER, SLOPE, DISTANCE, LATERAL) are
// written as every target writes them: the diameter without the blank the
// block put before it.
TEST(tableBlocks, fillsThePipeBlockInItsFormsByTag)
{
    Blocks b;
    const auto a = b.values("TEXT2");
    const std::map<std::string, std::string> expected{{"LINE#", " 2"},
                                                      {"DIAMETER", "200"},
                                                      {"PACKAGE", " 7"},
                                                      {"SLOPE", "3.0"},
                                                      {"DISTANCE", "45.67"},
                                                      {"QDESIGN", "12.3"},
                                                      {"VDESIGN", "0.80"},
                                                      {"P1", "120"},
                                                      {"P2", " 12"},
                                                      {"AREA1", "1.235"},
                                                      {"AREA2", "0.500"},
                                                      {"TAREA1", "3.46"},
                                                      {"TAREA2", "0.00"},
                                                      {"VMAX1", "1.23"},
                                                      {"TP1", "1500"},
                                                      {"TP2", "0"},
                                                      {"LATERAL", "Main road"},
                                                      {"GR", "2.2"},
                                                      {"NOTE", "?"}};
    EXPECT_EQ(a, expected);
    const auto block = testsupport::inserts(b.st.cad.PSpace, "text2").at(0);
    EXPECT_NEAR(block.InsertionPoint().x, 40 + 45.671 / 2, 1e-5);
    EXPECT_NEAR(block.InsertionPoint().y, 582, 1e-4);

    Blocks empty; // a pipe of no length has no ground slope
    empty.line(2).Length = 0;
    EXPECT_EQ(empty.values("text2").at("GR"), "");
}

// The slope and diameter texts stood where the levels of the pipe's upstream
// end put them, turned as the pipe at 1:1000: the ground line ran through
// them and slope texts stood on the pipe. They now stand where the labelled
// profile writes them, along the pipe as drawn: the slope under its invert,
// the diameter over its crown (at 1:1000 "3.5 o/oo" is longer than a pipe of
// 15 m between its manholes' walls and is left out).
TEST(tableBlocks, writesSlopeAndDiameterAlongThePipeOnlyWithTheLateralRowHidden)
{
    struct Case {
        float length, slope;
        const char* text;
    };
    for (const Case& c :
         {Case{12, 0.003F, "3"}, Case{15, 0.0035F, "3.5"}, Case{15.01F, 0.0035F, "3.5 o/oo"}}) {
        Blocks b;
        b.st.cfg.Cfg[8].Shown = 0;
        b.st.cfg.Cfg[8].Color = 4;
        b.line(2).Length = c.length;
        b.line(2).Slope = c.slope;
        b.ps.HScale = 0.5; // 1:500: "3.5 o/oo" fits along 15 m between the walls
        b.at(2, 40, 23.6);
        const double fall = c.length * c.slope; // m, drawn 10 mm each
        b.ps.InvUpRel = 20;
        b.ps.InvDownRel = 20 - fall;
        b.ps.CrownUpRel = 20.2;
        b.ps.CrownDownRel = 20.2 - fall;
        b.ps.GrDownRel = 23.6 - fall;
        profile::tableBlocks(b.run);
        std::vector<cad::Entity> texts;
        for (const cad::Entity& e : b.st.cad.PSpace.entities())
            if (e.EntityType() == "TEXT")
                texts.push_back(e);
        ASSERT_EQ(texts.size(), 2U) << c.text;
        EXPECT_EQ(texts[0].TextString(), c.text);
        EXPECT_EQ(texts[1].TextString(), "%%C200");
        const double angle = std::atan2(-10 * fall, b.ps.XTo - b.ps.XFrom);
        const double mid = (b.ps.XFrom + b.ps.XTo) / 2;
        // mm over the line from (XFrom, y1) to (XTo, y1 - fall) of a point
        const auto over = [&](double y1, double x, double y) {
            return y - 10 * (y1 - fall * (x - b.ps.XFrom) / (b.ps.XTo - b.ps.XFrom));
        };
        for (const cad::Entity& t : texts) {
            EXPECT_DOUBLE_EQ(t.Height(), 2);
            EXPECT_EQ(t.Color(), 4);
            EXPECT_EQ(t.Layer(), b.doc().ActiveLayer().Name());
            EXPECT_NEAR(t.Rotation(), angle, 1e-3);
            const double length = profile::textLength(t.TextString(), 2);
            const cad::Point p = t.InsertionPoint();
            EXPECT_NEAR(p.x + length / 2 * std::cos(angle), mid, 0.2);
        }
        const cad::Point slope = texts[0].InsertionPoint();
        const cad::Point dia = texts[1].InsertionPoint();
        // the slope's top 1 mm under the invert, the diameter 1 mm over the crown
        // (square to the pipe: a little more upright)
        EXPECT_NEAR(over(20, slope.x - 2 * std::sin(angle), slope.y + 2 * std::cos(angle)), -1,
                    1e-3);
        EXPECT_NEAR(over(20.2, dia.x, dia.y), 1, 1e-3);
    }
    Blocks shown;
    profile::tableBlocks(shown.run);
    EXPECT_TRUE(shown.paper().texts.empty());
}

// The manhole's values are those of the table's column in every target:
// the leaving invert beyond 0.01 m, the drop beyond 0.02 m, the second
// depth beyond 0.05 m (the block took 0.02 m and 0.01 m).
TEST(tableBlocks, fillsTheDownstreamManholeByStepAndExactTags)
{
    struct Case {
        float step; // exact in single precision
        const char* invert1;
        const char* depth1;
        const char* drop;
    };
    for (const Case& c :
         {Case{0.0078125F, "", "", ""}, Case{0.015625F, "100.23", "", ""},
          Case{0.03125F, "100.22", "", "0.03"}, Case{0.0625F, "100.19", "1.31", "0.06"}}) {
        Blocks b;
        b.line(3).InvUp = 100.25F - c.step;
        const auto a = b.values("TEXT1");
        EXPECT_EQ(a.at("INVERT1"), c.invert1) << c.step;
        EXPECT_EQ(a.at("DEPTH1"), c.depth1) << c.step;
        EXPECT_EQ(a.at("DROP"), c.drop) << c.step;
        EXPECT_EQ(a.at("STAITION/MANHOLE"), "MH-3");
        EXPECT_EQ(a.at("GROUND.ELEVATION"), "101.50"); // levels to two decimals
        EXPECT_EQ(a.at("INVERT.ELEVATION"), "100.25");
        EXPECT_EQ(a.at("KM"), "0+021");
        EXPECT_EQ(a.at("DEPTH"), "1.25");
        EXPECT_EQ(a.at("COVER"), "1.05"); // depth less the diameter
        EXPECT_EQ(a.at("NOTE"), "");
    }
    Blocks outlet; // line 3 is the path's last line and leaves into none
    outlet.line(3).GrDown = 101;
    outlet.line(3).InvDown = 99;
    outlet.line(3).InvUp = 99.5F;
    model::row(outlet.st.tables.Calc, 3).Chainage = outlet.line(3).Length; // it ends at 0+000
    outlet.at(3, 80, 23.6);
    const auto a = outlet.values("TEXT1");
    EXPECT_EQ(a.at("KM"), "0+000");
    EXPECT_EQ(a.at("INVERT1"), "");
    EXPECT_EQ(a.at("DEPTH1"), "");
    EXPECT_EQ(a.at("DROP"), "");
    EXPECT_EQ(a.at("DEPTH"), "2.00");
}

// Every attribute of "TEXT1" gave a text, an empty one for each empty value:
// 281 texts without a character on the sample's sheets.
TEST(tableBlocks, explodedEveryValueBecomesATextWithTheAttributesPropertiesAndAnEmptyOneNone)
{
    Blocks filled;
    const auto values = filled.values("TEXT1");
    const auto pipeValues = testsupport::attributes(
        testsupport::inserts(filled.st.cad.PSpace, "TEXT2").at(0));
    Blocks b;
    b.controls.check2 = true;
    b.drawTable();
    std::vector<cad::Entity> texts;
    for (const cad::Entity& e : b.st.cad.PSpace.entities())
        if (e.EntityType() == "TEXT")
            texts.push_back(e);
    // each attribute with a value has a text of it at its place, with its
    // properties; the attribute keeps its default
    std::size_t withValue = 0;
    for (const char* name : {"TEXT1", "TEXT2"}) {
        const auto block = testsupport::inserts(b.st.cad.PSpace, name).at(0);
        const auto& expected = std::string(name) == "TEXT1" ? values : pipeValues;
        for (const cad::Entity& a : block.GetAttributes()) {
            EXPECT_EQ(a.TextString(), "?") << a.TagString();
            const std::string& value = expected.at(a.TagString());
            if (value.empty() || value == "?")
                continue;
            ++withValue;
            const auto t = std::find_if(texts.begin(), texts.end(), [&](const cad::Entity& e) {
                return e.InsertionPoint() == a.InsertionPoint() && e.TextString() == value;
            });
            ASSERT_NE(t, texts.end()) << a.TagString();
            EXPECT_EQ(t->Layer(), a.Layer());
            EXPECT_DOUBLE_EQ(t->Height(), a.Height());
            EXPECT_DOUBLE_EQ(t->Rotation(), a.Rotation());
        }
    }
    // INVERT1, DEPTH1, DROP and NOTE of the manhole are empty here
    EXPECT_EQ(withValue, texts.size());
    EXPECT_EQ(withValue, 6U + 18U);
    for (const cad::Entity& t : texts)
        EXPECT_FALSE(t.TextString().empty());
}

TEST(tableBlocks, escAfterThePipeBlockEndsTheRunWithItUnfilled)
{
    Blocks b;
    b.run.cfgplot = [&] {
        for (const char* name : {"Keyplan", "RL"})
            b.doc().Blocks().Add({0, 0, 0}, name);
    };
    b.ps.ProfType = 2.0;
    b.keyboard.escAtRead = 3; // the strip start, the head's "TEXT1", then the first "text2"
    b.panel.setPBar(40);
    EXPECT_EQ(b.draw(profile::kCadBlocks), profile::RunEnd::Cancelled);
    const auto pipes = testsupport::inserts(b.st.cad.PSpace, "text2");
    ASSERT_EQ(pipes.size(), 1U);
    EXPECT_EQ(testsupport::attributes(pipes[0]).at("DIAMETER"), "?");
    EXPECT_EQ(testsupport::inserts(b.st.cad.PSpace, "TEXT1").size(), 1U);
    EXPECT_EQ(b.panel.PBar(), 0);
    EXPECT_TRUE(b.out.logs().empty());
}

} // namespace
