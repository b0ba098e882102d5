// The data table in attribute blocks: the pipe's "text2" values and their
// forms, the slope and diameter along the pipe, the downstream manhole's
// "TEXT1" with its step thresholds and exact tags, "Explode Attrib", and
// Esc right after the "text2" insertion.
#include "band_fixture.h"
#include "profile/draw/label_texts.h"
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
        st.cfg.Cfg[8].Shown = -1;
        at(2, 40, 23.6);
    }

    std::map<std::string, std::string> values(const char* name)
    {
        profile::tableBlocks(run);
        const auto b = testsupport::inserts(st.cad.PSpace, name);
        return b.size() == 1 ? testsupport::attributes(b[0]) : std::map<std::string, std::string>{};
    }
};

TEST(tableBlocks, fillsThePipeBlockInItsFormsByTag)
{
    Blocks b;
    const auto a = b.values("TEXT2");
    const std::map<std::string, std::string> expected{{"LINE#", " 2"},
                                                      {"DIAMETER", " 200"},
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
// the diameter over its crown.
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

TEST(tableBlocks, fillsTheDownstreamManholeByStepAndExactTags)
{
    struct Case {
        float step; // exact in single precision
        const char* invert1;
        const char* depth1;
        const char* drop;
    };
    for (const Case& c : {Case{0.0078125F, "", "", ""}, Case{0.015625F, "", "1.27", ""},
                          Case{0.03125F, "100.22", "1.28", "0.03"}}) {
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
    Blocks b;
    b.controls.check2 = true;
    profile::tableBlocks(b.run);
    const auto text1 = testsupport::inserts(b.st.cad.PSpace, "TEXT1").at(0);
    EXPECT_EQ(testsupport::attributes(text1).at("KM"), "?");
    std::vector<cad::Entity> texts;
    for (const cad::Entity& e : b.st.cad.PSpace.entities())
        if (e.EntityType() == "TEXT")
            texts.push_back(e);
    // 18 listed tags of "text2" (not NOTE), TAREA2 .. TP2 among them with a
    // value, then the attributes of "TEXT1" that have one
    ASSERT_GE(texts.size(), 18U);
    std::vector<cad::Entity> manhole(texts.begin() + 18, texts.end());
    std::size_t k = 0;
    for (const cad::Entity& a : text1.GetAttributes()) {
        const std::string& value = values.at(a.TagString());
        if (value.empty())
            continue;
        ASSERT_LT(k, manhole.size()) << a.TagString();
        const cad::Entity& t = manhole[k++];
        EXPECT_EQ(t.TextString(), value);
        EXPECT_EQ(t.InsertionPoint(), a.InsertionPoint());
        EXPECT_EQ(t.Layer(), a.Layer());
        EXPECT_DOUBLE_EQ(t.Height(), a.Height());
    }
    EXPECT_EQ(k, manhole.size());
    EXPECT_EQ(k, 6U); // INVERT1, DEPTH1, DROP and NOTE are empty here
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
