// "Direct" through its button on plan.dxf after "Solve": an arrow at every
// line's midpoint along the line and a manhole symbol at its start,
// coloured from the line's own record; a second run; the tables holding
// fewer lines than the layer (a package); missing definitions.
#include "plan_fixture.h"
#include "platform/cad/block.h"

#include <cmath>

namespace {

using namespace plantest;

// Returns the colour (word 3) of the first insert of the block whose insertion point (word 4) is
// the given text; "none" keeps a missing insert apart from any colour, "256" included.
std::string colourOfInsertAt(const View& v, const std::string& block, const std::string& at)
{
    for (const std::string& e : v.with("insert", 1, block))
        if (View::word(e, 4) == at)
            return View::word(e, 3);
    return "none";
}

TEST_F(PlanTest, directColoursArrowsByVelocityAndManholesByDepth)
{
    solve();
    const std::pair<float, std::string> velocity[] = {
        {0.3F, "2"}, {1.0F, "4"}, {3.0F, "6"}, {0, "256"}, {0.1F, "1"}};
    const std::pair<float, std::string> depth[] = {
        {2, "2"}, {7, "7"}, {0, "256"}, {3.5F, "3"}, {-1, "256"}};
    for (int i = 1; i <= 5; ++i) {
        calc(i).Vd = velocity[i - 1].first;
        line(i).InvUp = 100;
        line(i).GrUp = 100 + depth[i - 1].first;
    }
    // Two runs: the counts of five below show the second replaced the first run's arrows and
    // manholes instead of adding to them.
    click("Command20");
    click("Command20");
    EXPECT_EQ(panel.logLines().back(), "Dirrect...");
    EXPECT_EQ(panel.StatusPane(), "set Direction & Manhole Block");
    const View v = view();
    ASSERT_EQ(v.with("insert", 1, "swd").size(), 5U) << "one arrow per line after two runs";
    ASSERT_EQ(v.with("insert", 1, "MHB").size(), 5U);
    const char* mid[] = {"5,5", "15,15", "10,-15", "50,-40", "10,-42.5"};
    const char* start[] = {"0,0", "20,20", "10,10", "10,-40", "10,-45"};
    const double angle[] = {45, 225, 270, 0, 90};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(colourOfInsertAt(v, "swd", mid[i - 1]), velocity[i - 1].second) << i;
        EXPECT_EQ(colourOfInsertAt(v, "MHB", start[i - 1]), depth[i - 1].second) << i;
    }
    for (const std::string& e : v.with("insert", 1, "swd")) {
        EXPECT_EQ(View::word(e, 2), "direct");
        for (int i = 0; i < 5; ++i) {
            if (View::word(e, 4) == mid[i]) {
                EXPECT_NEAR(number(View::word(e, 5)), angle[i], 1e-6) << "along line " << i + 1;
            }
        }
    }
}

TEST_F(PlanTest, directTakesEachLinesColoursFromItsOwnRecord)
{
    solve();
    // The tables hold two of the five lines, in another order than drawn.
    model::Tables& t = st.tables;
    const cad::Entity outlet = ent(kOutlet), diagonal = ent(kDiagonal);
    // Record 1 is the outlet with velocity 3.0 and record 2 the diagonal with 0.3, against drawing
    // order; the other three lines still get arrows, coloured "256".
    t.nL = 2;
    t.Ent[1] = outlet;
    t.Ent[2] = diagonal;
    calc(1).Vd = 3.0F;
    calc(2).Vd = 0.3F;
    click("Command20");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    const View v = view();
    EXPECT_EQ(colourOfInsertAt(v, "swd", "50,-40"), "6");
    EXPECT_EQ(colourOfInsertAt(v, "swd", "5,5"), "2");
    EXPECT_EQ(colourOfInsertAt(v, "swd", "10,-15"), "256") << "a line without a record";
    EXPECT_EQ(v.with("insert", 1, "swd").size(), 5U);
}

TEST_F(PlanTest, directDefinesMissingArrowAndManholeBlocks)
{
    solve();
    // With both definitions deleted the click must define them again: MHB as one circle of radius
    // 0.5 at its base, swd as three entities.
    doc.Blocks().Item("swd").Delete();
    doc.Blocks().Item("MHB").Delete();
    click("Command20");
    const View v = view();
    EXPECT_EQ(v.with("insert", 1, "swd").size(), 5U);
    EXPECT_EQ(v.with("insert", 1, "MHB").size(), 5U);
    const std::vector<std::string> mhb = v.with("block", 1, "MHB");
    ASSERT_EQ(mhb.size(), 1U);
    EXPECT_EQ(mhb[0], "block MHB circle 0,0 0.5") << "a symbol that shows";
    EXPECT_EQ(v.with("block", 1, "swd").size(), 3U);
}

} // namespace
