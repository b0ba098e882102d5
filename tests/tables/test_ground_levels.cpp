// A ground level typed into the sewer input table carried into the cells of
// the lines sharing the manhole, on a drawing of ten lines
// (tests/fixtures/make_grid_levels_dxf.py) whose "MAA" groups name the
// neighbours with a gap: line 8's upstream lines are 5, 0, 7, line 9's
// upstream lines 8 and 3, line 10 the outlet.
#include "tables/cell_edit.h"
#include "tables/grid_fixture.h"

#include <gtest/gtest.h>

namespace {

struct Levels : testsupport::GridDrawing {
    tables::EditContext e{st.tables, st.cfg, st.run};
    std::int32_t up = 0;
    std::int32_t down = 0;

    Levels() : GridDrawing("levels.dxf", "grid_levels.dxf")
    {
        startAndGetData();
        click("Command14");
        up = colOf(37);
        down = colOf(38);
    }
    tables::FLEX1& c() { return form().FLEX11; }
    tables::GridModel& g() { return c().MSFlexGrid1; }
    std::int32_t colOf(std::int32_t code) { return testsupport::columnOf(c(), code); }
    // The texts of column `col` in grid rows 2..11 (lines 1..10).
    std::vector<std::string> column(std::int32_t col)
    {
        std::vector<std::string> v;
        for (std::int32_t r = 2; r < g().Rows(); ++r)
            v.push_back(g().text(r, col));
        return v;
    }
    // `text` typed into cell (r, col), then a click on the number column's
    // neighbour of another row moves on.
    void edit(std::int32_t r, std::int32_t col, const std::string& text)
    {
        tables::moveCell(c(), e, r, col);
        c().txtEdit.text = text;
        tables::moveCell(c(), e, r == 2 ? 3 : 2, 1);
    }
};

TEST(GroundLevels, theUpstreamLevelReachesTheLinesTheMaaItemsNameAndNoOther)
{
    Levels p;
    ASSERT_EQ(p.g().Rows(), 12);
    ASSERT_EQ(p.down, p.up + 1);
    const auto maa = p.st.tables.Ent[8].GetXData("maa");
    ASSERT_TRUE(maa.has_value());
    EXPECT_EQ((*maa)[3].number(), 5.0);
    EXPECT_EQ((*maa)[4].number(), 0.0);
    EXPECT_EQ((*maa)[5].number(), 7.0);
    const auto ups = p.column(p.up);
    const auto downs = p.column(p.down);
    p.edit(9, p.up, "12.50"); // line 8
    auto want = downs;
    want[4] = "12.5"; // grid row 6: line 5
    want[6] = "12.5"; // grid row 8: line 7
    EXPECT_EQ(p.column(p.down), want);
    auto wantUps = ups;
    wantUps[7] = "12.50";
    EXPECT_EQ(p.column(p.up), wantUps);
    EXPECT_EQ(p.st.tables.Lines[8].GrUp, 12.5F);

    p.st.run.ExcelNet = -1;
    p.edit(9, p.up, "14");
    EXPECT_EQ(p.column(p.down), want) << "a network from a workbook: no other cell";
}

TEST(GroundLevels, theDownstreamLevelReachesTheNextLineAndTheLinesEnteringIt)
{
    Levels p;
    const auto ups = p.column(p.up);
    const auto downs = p.column(p.down);
    p.edit(9, p.down, "11.25"); // line 8, draining into line 9
    auto wantUps = ups;
    wantUps[8] = "11.25"; // grid row 10: line 9 starts there
    EXPECT_EQ(p.column(p.up), wantUps);
    auto want = downs;
    want[7] = "11.25"; // line 8 itself
    want[2] = "11.25"; // line 3 enters line 9 too
    EXPECT_EQ(p.column(p.down), want);

    p.edit(11, p.down, "9"); // line 10, the outlet
    want[9] = "9";
    EXPECT_EQ(p.column(p.down), want);
    EXPECT_EQ(p.column(p.up), wantUps) << "an outlet changes no other cell";
}

} // namespace
