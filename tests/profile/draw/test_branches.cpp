// The branch stubs: the text offset of the sheet length, the rising and the
// falling stub and its texts held inside the band, the second line mirrored, the
// FROM and I.E. texts in each target (the I.E. text with the branch line's
// own sheet), the "FROM" block and the box-and-go-on handling of fromsub,
// and from8sub with its own case test and the pipe's package.
#include "band_fixture.h"
#include "profile/draw/branches.h"
#include "profile/draw/label_texts.h"
#include "profile_blocks.h"

#include <gtest/gtest.h>

namespace {

using testsupport::BandRun;

// Line 1 (300 mm, draining into line 2) drawn at x 10; line 3 stands for a
// 200 mm line from MH12 at 0.0053 joining at its downstream manhole, on
// sheet index 6 of a set starting at 1.
struct Branch : BandRun {
    Branch()
    {
        ps.SheetBase = 1;
        line(3).From = "MH12";
        line(3).Dia = 200;
        line(3).Slope = 0.0053F;
        line(3).InvDown = 100.25F;
        line(3).Latral = "  Side ";
        line(3).Package = 4;
        model::row(st.tables.Calc, 3).Sheet = 6;
        at(1, 10, 23.6);
    }
    profile::BranchCall call(double invY, double side = 0.7) const
    {
        return {3, ps.XTo, invY, side};
    }
};

TEST(fromsub, raisesTheStubAboveTheBandByTheSheetLengthsOffset)
{
    struct Case {
        std::int32_t sheetOpt;
        double offset;
    };
    for (const Case c : {Case{0, 1.2}, Case{1, 0}, Case{2, 1.2}, Case{3, 0}}) {
        Branch b;
        b.st.run.SheetOpt = c.sheetOpt;
        profile::fromsub(b.run, b.call(60)); // Y10 - yB = 8.2: e = 13.2
        const double x = b.ps.XTo + 7;
        EXPECT_TRUE(b.paper().has(x, 62, x, 60 + 13.2 + c.offset)) << c.sheetOpt;
        EXPECT_DOUBLE_EQ(b.ps.BranchWork, 2.2);
    }
}

TEST(fromsub, mirrorsTheSecondLineIntoTheNode)
{
    Branch b;
    profile::fromsub(b.run, b.call(60, -0.7));
    const double x = b.ps.XTo - 7;
    EXPECT_TRUE(b.paper().has(b.ps.XTo, 60, x, 62));
    EXPECT_TRUE(b.paper().has(x, 62, x, 60 + 13.2 + 1.2));
}

// A line arriving inside the band falls to its invert; the stub and its
// texts are held just over the band's foot, and the height the formula
// gives a line far above the pipe is held inside the band. The stub ended
// under the foot and the texts beside it ran into the manhole-name row;
// the texts of that far line stood over the band.
TEST(fromsub, dropsTheStubOfALineArrivingInsideTheBand)
{
    struct Case {
        float above; // m from the pipe's invert to the line's
        double yB;
        double w;
    };
    const double foot = 58.2F + 0.3;
    const double highest =
        58.2F + 16 - 0.3 - profile::textLength("FROM MH12 %%C200- 5.3", 2.45) / 10;
    for (const Case c : {Case{0.8F, 65, foot - 65}, Case{20, 65, highest - 65}}) {
        Branch b;
        b.line(3).InvDown = b.line(1).InvDown + c.above;
        profile::fromsub(b.run, b.call(c.yB));
        EXPECT_NEAR(b.ps.BranchWork, c.w, 1e-4) << c.above;
        const double x = b.ps.XTo + 7;
        EXPECT_TRUE(b.paper().has(x, c.yB - 2, x, c.yB + b.ps.BranchWork)) << c.above;
        const auto paper = b.paper();
        const auto* from = paper.text("FROM MH12 %%C200- 5.3");
        ASSERT_NE(from, nullptr);
        EXPECT_NEAR(from->y, c.yB + c.w, 1e-4) << c.above;
    }
}

TEST(fromsub, writesTheFromAndInvertTextsOfEachTarget)
{
    struct Case {
        std::int16_t mode;
        bool refs;
        const char* from;
        const char* invert;
    };
    for (const Case c : {Case{3, false, "FROM MH12 %%C200- 5.3", "I.E. 100.25"},
                         Case{3, true, "FROM MH12 %%C200- 5.3", "I.E. 100.25(DWG# 7)"},
                         Case{1, false, "FROM MH12 200- 5.3", "I.E. 100.25"}}) {
        Branch b;
        b.ps.DrawMode = c.mode;
        b.ps.ShowRefs = c.refs;
        b.ps.SheetRef = "DWG#(99)"; // left by an earlier step: never shown here
        profile::fromsub(b.run, b.call(60));
        std::vector<std::string> texts;
        if (c.mode == profile::kScreen) {
            for (const auto& i : b.canvas.of(testsupport::CanvasRecorder::Item::Kind::Text))
                texts.push_back(i.text);
        } else {
            const auto p = b.paper();
            for (const auto& t : p.texts)
                texts.push_back(t.text);
            EXPECT_NEAR(p.text(c.from)->x, b.ps.XTo + 4, 1e-9);
            EXPECT_NEAR(p.text(c.from)->y, 62.2, 1e-5);
            EXPECT_EQ(p.text(c.from)->layer, "2");
            EXPECT_NEAR(p.text(c.invert)->x, b.ps.XTo + 11, 1e-9);
        }
        // no "0" on the pipe at the node: it named nothing
        EXPECT_EQ(texts, (std::vector<std::string>{c.from, c.invert})) << c.mode;
    }
}

TEST(fromsub, fillsTheFromBlockAndShowsAFailureWithoutStopping)
{
    for (const bool defined : {true, false}) {
        Branch b;
        b.ps.DrawMode = profile::kCadBlocks;
        if (defined)
            testsupport::defineBlock(b.doc(), "FROM",
                                     {"MH", "DIAS", "INV", "LATRAL", "PACK", "DWG", "OTHER"});
        profile::fromsub(b.run, b.call(60));
        const auto p = b.paper();
        EXPECT_EQ(p.text("0"), nullptr) << defined; // no stray text at the node
        EXPECT_EQ(b.out.boxes().size(), defined ? 0U : 1U);
        if (!defined)
            continue;
        const auto blocks = testsupport::inserts(b.st.cad.PSpace, "FROM");
        ASSERT_EQ(blocks.size(), 1U);
        EXPECT_NEAR(blocks[0].InsertionPoint().y, 10 * (60 + 13.2 - 1), 1e-4);
        const auto a = testsupport::attributes(blocks[0]);
        EXPECT_EQ(a.at("MH"), "From MH12" + std::string(16, ' '));
        EXPECT_EQ(a.at("DIAS"), "%%C200-5.3 o/oo");
        EXPECT_EQ(a.at("INV"), "I.E.100.25");
        EXPECT_EQ(a.at("LATRAL"), "Side");
        EXPECT_EQ(a.at("PACK"), "4");
        EXPECT_EQ(a.at("DWG"), "(DWG# 7)");
        EXPECT_EQ(a.at("OTHER"), "?");
    }
}

TEST(fromsub, drawsNothingForAPipeWithoutADownstreamLine)
{
    Branch b;
    b.at(3, 40, 23.4);
    profile::fromsub(b.run, b.call(60));
    EXPECT_TRUE(b.paper().lines.empty());
    EXPECT_TRUE(b.paper().texts.empty());
}

TEST(from8sub, choosesTheStubBySumAndShowsThePipesPackage)
{
    struct Case {
        double yB;
        bool rising;
    };
    for (const Case c : {Case{22, true}, Case{21.7, false}}) { // Y10 + yB = 90.2, 89.9
        Branch b;
        model::Tables& t = b.st.tables;
        t.OuterLines.resize(2);
        t.OuterLines[1] = b.line(3);
        model::row(t.Ent, 1).SetXData({cad::xText(1001, "PACKAGE"), cad::xText(1000, "3")});
        b.ps.ShowRefs = true;
        profile::from8sub(b.run, {1, b.ps.XFrom, c.yB, 0.7});
        const auto p = b.paper();
        const double x = b.ps.XFrom;
        // the texts stand inside the band: seven under the line's invert
        // reached into the data table
        const double foot = 58.2F + 0.3;
        if (c.rising) {
            EXPECT_DOUBLE_EQ(b.ps.BranchWork, 2.2);
            EXPECT_TRUE(p.has(x + 0.7, c.yB + 2, x + 7, c.yB + 7 + 1.2));
        } else {
            EXPECT_NEAR(b.ps.BranchWork, foot - c.yB, 1e-5);
            EXPECT_TRUE(p.has(x + 7, c.yB - 2, x + 7, foot));
        }
        EXPECT_NEAR(p.text("FROM MH12 %%C200- 5.3")->y, foot, 1e-5);
        EXPECT_EQ(p.lines[0].layer, "0"); // drawing item 0's VSpace2, 0.2, as a colour index
        EXPECT_NE(p.text("FROM MH12 %%C200- 5.3"), nullptr);
        const auto* ie = p.text("I.E. 100.25  Pack 3");
        ASSERT_NE(ie, nullptr) << c.yB;
        EXPECT_NEAR(ie->x, x + 0.7 + 0.4, 1e-9);
    }
}

} // namespace
