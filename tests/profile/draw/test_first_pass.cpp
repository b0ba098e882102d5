// The first pass over a strip (manholes and lengths per diameter, selection
// boxes), the key plan, the station layout the profile window asks for, and
// the editing overlays of the selected pipes.
#include "design/cost.h"
#include "model/numtext.h"
#include "profile/draw/first_pass.h"
#include "profile/draw/label_texts.h"
#include "profile/draw/overlays.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using testsupport::CanvasRecorder;
using testsupport::ProfileRun;

TEST(firstPass, countsManholesAndRoundedLengthsPerDiameter)
{
    struct Case {
        std::int32_t last; // the strip's lowest position
        float manholes, metres;
    };
    // Three 10.5 m pipes ending at the outlet: 10.5 -> 10, 20.5 -> 20, 30.5 -> 30 and
    // the outlet's manhole; a strip ending inside the path counts no end manhole.
    for (const Case c : {Case{1, 4, 30}, Case{2, 2, 20}}) {
        ProfileRun p;
        p.ps.Start1 = c.last;
        model::row(p.st.tables.DiaTab, 2).LenDp.fill(7);
        (void)p.draw(profile::kScreen);
        model::DiaRow& row = model::row(p.st.tables.DiaTab, 2);
        EXPECT_EQ(profile::Acc(row, 8), c.manholes);
        EXPECT_EQ(profile::Acc(row, 0), c.metres);
        EXPECT_EQ(profile::Acc(row, 1), 7) << "other accumulators stay";
        EXPECT_EQ(profile::Acc(model::row(p.st.tables.DiaTab, 1), 8), 0);
    }
    ProfileRun p; // a diameter above the table counts in row 0
    for (std::int32_t i = 1; i <= 3; ++i)
        model::row(p.st.tables.Lines, i).Dia = 600;
    (void)p.draw(profile::kScreen);
    EXPECT_EQ(profile::Acc(model::row(p.st.tables.DiaTab, 0), 8), 4);
}

TEST(firstPass, outlinesTheSelectedPipesOnTheScreen)
{
    for (const std::int16_t dir : {0, 2}) {
        ProfileRun p;
        p.ps.SelLow = 2;
        p.ps.SelHigh = 2;
        p.ps.PanX = 0;
        p.ps.PanY = 700;
        p.ps.DrawDir = dir;
        (void)p.draw(profile::kScreen);
        const auto boxes = p.canvas.of(CanvasRecorder::Item::Kind::Box);
        ASSERT_EQ(boxes.size(), 1U);
        const double s = dir == 2 ? -1 : 1;
        EXPECT_NEAR(boxes[0].u1, 10 + s * 10.5, 1e-5);
        EXPECT_NEAR(boxes[0].u2, 10 + s * 21, 1e-5);
        EXPECT_NEAR(boxes[0].v1, 700 - 10 * (58.2 + 4.5), 1e-4);
        EXPECT_NEAR(boxes[0].v2, 700 - 10 * (58.2 + 14), 1e-4);
        EXPECT_EQ(boxes[0].rgb, model::AciColor(5)); // the colour in item 0's style
        EXPECT_NEAR(p.ps.SelY, 78.2, 1e-5);
    }
    ProfileRun p;
    p.ps.SelY = 3;
    (void)p.draw(profile::kCadEntities);
    EXPECT_TRUE(p.canvas.of(CanvasRecorder::Item::Kind::Box).empty());
    EXPECT_EQ(p.ps.SelY, 3);
}

// The key plan at 1 : KeyplanScale with its top-right corner at the item's
// insertion point above the strip's origin, there clear of the strip; a
// scale of 0 becomes 10; the label's coordinates with two decimals.
TEST(keyPlan, drawsTheFramePipesAndLabelAtTheKeyplanScale)
{
    ProfileRun p;
    p.ps.InsPt = {0, 0, 0};
    p.st.run.KeyplanScale = 0;
    p.st.cfg.Cfg[27].HPos = "72";
    p.st.cfg.Cfg[27].RowY = "300";
    p.st.cfg.Cfg[20].Color = 5;
    (void)p.draw(profile::kCadEntities);
    EXPECT_EQ(p.st.run.KeyplanScale, 10);
    const double offX = p.ps.KpMaxX / 10 - 72;
    const double offY = p.ps.KpMaxY / 10 - 300 - 10 * 58.2F;
    EXPECT_NEAR(p.ps.KpOffX, offX, 1e-5);
    EXPECT_NEAR(p.ps.KpOffY, offY, 1e-4);
    std::vector<cad::Entity> frame, pipes, labels;
    for (const cad::Entity& e : p.st.cad.PSpace.entities()) {
        if (e.EntityType() == "LINE")
            (e.Layer() == "3" ? frame : pipes).push_back(e);
        else if (e.TextString().rfind("x=", 0) == 0)
            labels.push_back(e);
    }
    ASSERT_EQ(frame.size(), 4U);
    EXPECT_NEAR(frame[0].StartPoint().x, 72, 1e-5);
    EXPECT_NEAR(frame[0].StartPoint().y, 10 * 58.2F + 300, 1e-4);
    EXPECT_NEAR(frame[1].StartPoint().x, 99 - offX, 1e-5);
    EXPECT_NEAR(frame[2].StartPoint().y, 199 - offY, 1e-4);
    ASSERT_EQ(pipes.size(), 3U);
    EXPECT_EQ(pipes[0].Layer(), "5");
    EXPECT_NEAR(pipes[0].StartPoint().x, 100 - offX, 1e-5); // line 1 starts at 1000, 2000
    EXPECT_NEAR(pipes[0].StartPoint().y, 200 - offY, 1e-4);
    ASSERT_EQ(labels.size(), 1U);
    EXPECT_EQ(labels[0].TextString(), "x=990.00  y=2010.00");
    EXPECT_NEAR(labels[0].InsertionPoint().y, 199 - offY + 20, 1e-4);
    EXPECT_TRUE(p.controls.pplanVisible);
    EXPECT_NEAR(p.controls.pplanLeft, 72, 1e-5);
}

// Placed by the record's default (72, 30 mm over the band's foot) the key
// plan lay over the level lines of the strip's first pipes. It moves across,
// away from the pipes: 15 mm before the level numbers (22 mm and five
// characters before the first manhole at x 10) when it stands over the
// band, 15 mm before the row-label column (80 mm) when it reaches down to
// the table; right to left, 15 mm after the row-label column.
TEST(keyPlan, movesOutOfTheStripItWouldLieOver)
{
    struct Case {
        std::int16_t dir;
        double plunge; // plan units the plan reaches further down
        double edge;   // x of its side nearest the strip, the label's end left to right
    };
    for (const Case c : {Case{0, 0, 10 - (22 + 5 * 2.5 / 2 + 2) - 15}, Case{0, 400, 10 - 80 - 15},
                         Case{2, 0, 10 + 80 + 15}, Case{2, 400, 10 + 80 + 15}}) {
        ProfileRun p;
        p.ps.InsPt = {0, 0, 0};
        p.ps.DrawDir = c.dir;
        p.st.cfg.Cfg[27].HPos = "72";
        p.st.cfg.Cfg[27].RowY = "30";
        p.ps.KpMinY -= c.plunge;
        (void)p.draw(profile::kCadEntities);
        double left = 1e9, right = -1e9;
        for (const cad::Entity& e : p.st.cad.PSpace.entities())
            if (e.EntityType() == "LINE" && e.Layer() == "3"
                && std::abs(e.StartPoint().x - e.EndPoint().x) < 1e-9
                && std::abs(std::abs(e.StartPoint().y - e.EndPoint().y)
                            - (p.ps.KpMaxY - p.ps.KpMinY) / 10)
                       < 1e-4) { // the frame's sides
                left = std::min(left, e.StartPoint().x);
                right = std::max(right, e.StartPoint().x);
            }
        EXPECT_NEAR(right - left, (p.ps.KpMaxX - p.ps.KpMinX) / 10, 1e-4) << c.dir;
        // the label, wider than this plan, reads from its left edge
        const double labelEnd = left + profile::textLength("x=990.00  y=2010.00", 2.5);
        EXPECT_NEAR(c.dir == 2 ? left : labelEnd, c.edge, 1e-4) << c.dir << ' ' << c.plunge;
        EXPECT_NEAR(p.controls.pplanLeft, right - p.ps.PanX, 1e-4) << c.dir; // the plan's top right
    }
}

TEST(keyplanExtents, widensThePlanOfTheDrawnLinesByTen)
{
    ProfileRun p;
    model::row(p.st.tables.Lines, 2).Y2 = 1950;
    profile::ProfileState ps;
    profile::keyplanExtents(p.st.tables, ps);
    EXPECT_DOUBLE_EQ(ps.KpMinX, 990);
    EXPECT_DOUBLE_EQ(ps.KpMinY, 1940);
    EXPECT_DOUBLE_EQ(ps.KpMaxX, 1041.5);
    EXPECT_DOUBLE_EQ(ps.KpMaxY, 2010);
    model::Tables none;
    profile::keyplanExtents(none, ps);
    EXPECT_DOUBLE_EQ(ps.KpMaxX, 1041.5);
}

// At 1:2000 and smaller the gap after a path shrank with the scale (5 mm at
// 1:10000), and the next path's level numbers stood over the run's end texts.
TEST(blksub, laysOutTheStationsFromEightPointFour)
{
    struct Case {
        std::int16_t dir;
        bool lastOfPath;
        double xFrom;
        float hScale = 1;
    };
    for (const Case c :
         {Case{0, false, 108.4}, Case{0, true, 158.4}, Case{2, false, -91.6},
          Case{0, true, 308.4, 0.5F}, Case{0, true, 108.4, 2}, Case{2, true, -51.6, 10}}) {
        ProfileRun p(1);
        model::row(p.st.tables.Lines, 1).Length = 100;
        model::row(p.st.tables.Path, 1)[2] = c.lastOfPath ? 1 : 0;
        p.ps.DrawDir = c.dir;
        p.ps.HScale = c.hScale;
        profile::blksub(p.st.tables, p.ps, 1, 1);
        EXPECT_NEAR(model::row(p.st.tables.Calc, 1).Station, 8.4, 1e-5);
        EXPECT_NEAR(p.ps.XFrom, c.xFrom, 1e-4);
        EXPECT_FLOAT_EQ(p.ps.RunX, 8.4F);
    }
    ProfileRun p;
    profile::blksub(p.st.tables, p.ps, 1, 2);
    EXPECT_EQ(model::row(p.st.tables.Calc, 1).Station, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(p.ps.XFrom), 8.4F);
}

TEST(placeOverlays, givesTheSelectedPositionsSlotsFromTheHighestDown)
{
    ProfileRun p;
    p.ps.SelLow = 1;
    p.ps.SelHigh = 3;
    (void)p.draw(profile::kScreen);
    EXPECT_EQ(p.controls.overlayCount(), 4);
    for (std::int32_t slot = 1; slot <= 3; ++slot)
        for (const profile::Overlay kind :
             {profile::Overlay::VSlope, profile::Overlay::pcover, profile::Overlay::Picdia}) {
            const profile::OverlayElement e = p.controls.overlay(kind, slot);
            EXPECT_EQ(e.tag, std::to_string(slot)); // positions 3, 2, 1 hold lines 1, 2, 3
            EXPECT_TRUE(e.visible);
        }
    EXPECT_FALSE(p.controls.overlay(profile::Overlay::VSlope, 0).visible);
}

TEST(placeOverlays, placesTheControlsAtThePipesMidpoint)
{
    ProfileRun p(1);
    model::SewerLine& l = model::row(p.st.tables.Lines, 1);
    l.Length = 100;
    l.CoverMin = 1.5F;
    p.ps.DrawDir = 2;
    p.ps.SelLow = 1;
    p.ps.SelHigh = 1;
    p.ps.CurLine = 1;
    p.ps.XFrom = 500;
    p.ps.PanY = 300;
    p.ps.GroundY = 20;
    p.ps.BaseY = 18;
    profile::placeOverlays(p.run);
    const auto cover = p.controls.overlay(profile::Overlay::pcover, 1);
    const auto dia = p.controls.overlay(profile::Overlay::Picdia, 1);
    const auto bar = p.controls.overlay(profile::Overlay::VSlope, 1);
    EXPECT_NEAR(cover.left, 449.8, 1e-5);
    EXPECT_NEAR(dia.left, 449.8, 1e-5);
    EXPECT_NEAR(bar.left, 449, 1e-5);
    EXPECT_NEAR(cover.top, 300 - 10 * (20 - 1.5), 1e-5);
    EXPECT_NEAR(dia.top, cover.top + 20, 1e-5);
    EXPECT_NEAR(bar.top, 300 - 180, 1e-5);
}

// The cost label starts at "0" once per run, so that it holds the cost of
// the selected pipes of both strips.
TEST(placeOverlays, addsTheSelectedPipesCostsOfBothStrips)
{
    ProfileRun p;
    model::DiaRow& d = model::row(p.st.tables.DiaTab, 2);
    d.PipeCons = 120;
    d.MhCons = 900;
    d.CostFactor = 1;
    p.st.settings.CostK1 = p.st.settings.CostK2 = p.st.settings.CostK3 = 1;
    p.ps.Start1 = 3;
    p.ps.Start2 = 1;
    p.ps.End2 = 2;
    p.ps.SelLow = 2;
    p.ps.SelHigh = 3;
    p.controls.label10 = "55";
    (void)p.draw(profile::kScreen);
    double want = 0;
    for (const std::int32_t line : {1, 2})
        want += static_cast<double>(
            design::PipeCost(p.st.tables, p.st.settings, line, design::CostPart::Total).value);
    EXPECT_GT(want, 0);
    EXPECT_EQ(p.controls.label10, model::numText(want));
    EXPECT_FALSE(p.controls.combo5Visible);
}

} // namespace
