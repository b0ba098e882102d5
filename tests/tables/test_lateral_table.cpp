// "Latral" on the grid fixture drawing: the lateral table in the grid
// window, one row per path, its titles and numbers, what it hides; closing
// the window keeps the edited manholes and length in the paths and leaves
// the drawing as it was; an empty path table gives the titles alone.
#include "app/grid_commands.h"
#include "network/path_table.h"
#include "tables/grid_fixture.h"
#include "tables/lateral_table.h"

#include <gtest/gtest.h>

namespace {

// Each test starts the fixture drawing and runs Command24, which opens the lateral table.
struct Laterals : testsupport::GridDrawing {
    Laterals()
    {
        startAndGetData();
        click("Command24");
    }
    tables::FLEX1& c() { return form().FLEX11; }
    const tables::GridModel& g() { return c().MSFlexGrid1; }
};

TEST(LateralTable, latralShowsOneRowPerPathInTheGridWindow)
{
    Laterals p;
    // gtest evaluates the streamed message only when the check fails, so front() is never read
    // from an empty list.
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    EXPECT_EQ(p.windows.shown.back(), "Form3");
    const model::Tables& t = p.st.tables;
    const std::int32_t paths = network::pathRows(t);
    ASSERT_GT(paths, 1);
    EXPECT_EQ(p.c().mode, tables::TableMode::Lateral);
    ASSERT_EQ(p.g().Cols(), 13);
    // Two title rows come first, and path r then stands in grid row r + 1.
    ASSERT_EQ(p.g().Rows(), paths + 2);
    EXPECT_EQ(p.g().text(0, 0), " No.");
    EXPECT_EQ(p.g().text(0, 2).substr(0, 9), "  From   ") << "titles keep their blanks";
    for (std::int32_t r = 1; r <= paths; ++r) {
        EXPECT_EQ(p.g().text(r + 1, 0), std::to_string(r));
        // A path's From is the upstream manhole of its first line, and its To is the downstream
        // manhole of its last line.
        const std::int32_t first = network::pathCell(t, r, network::kPathFirst);
        const std::int32_t last = network::pathCell(t, r, network::kPathLast);
        EXPECT_EQ(p.g().text(r + 1, 2), t.Lines[static_cast<std::size_t>(first)].From.trimmed());
        EXPECT_EQ(p.g().text(r + 1, 3), t.Lines[static_cast<std::size_t>(last)].To.trimmed());
    }
    EXPECT_FALSE(p.c().visible("Command15")) << "\">\" hidden";
    EXPECT_TRUE(p.c().visible("Command1"));
    EXPECT_TRUE(p.c().visible("Command2"));
    EXPECT_FALSE(p.c().txtEdit.visible);
    // The grid opens on title row 0 with no edit box shown.
    EXPECT_EQ(p.c().EditRow, 1);
    EXPECT_EQ(p.g().Row(), 0);
}

TEST(LateralTable, closingKeepsTheEditedManholesAndLengthAndLeavesTheDrawing)
{
    Laterals p;
    p.st.cad.doc->SaveAs(p.dir / "before.dxf");
    tables::GridModel& g = p.c().MSFlexGrid1;
    g.setText(2, 2, "UP1");
    g.setText(2, 3, "DN1");
    // The length takes the number ahead of its unit, so 123.4 m stores 123.4.
    g.setText(2, 4, "123.4 m");
    g.setText(2, 5, "77"); // no store rule
    const model::Tables& t = p.st.tables;
    const auto first = static_cast<std::size_t>(network::pathCell(t, 1, network::kPathFirst));
    const auto last = static_cast<std::size_t>(network::pathCell(t, 1, network::kPathLast));
    const float grUp = t.Lines[first].GrUp;
    // Closing stores the edited cells back into the lines of the path; its result is not needed
    // here.
    static_cast<void>(app::Form3_Unload(p.st));
    EXPECT_EQ(t.Lines[first].From.trimmed(), "UP1");
    EXPECT_EQ(t.Lines[last].To.trimmed(), "DN1");
    EXPECT_FLOAT_EQ(t.Calc[first].Chainage, 123.4F);
    EXPECT_EQ(t.Lines[first].GrUp, grUp);
    p.st.cad.doc->SaveAs(p.dir / "after.dxf");
    // The edits reach the tables only, not the line values in the drawing.
    EXPECT_EQ(testsupport::lineValues(p.dir / "after.dxf"),
              testsupport::lineValues(p.dir / "before.dxf"));
}

TEST(LateralTable, anEmptyPathTableGivesTheTitlesAlone)
{
    testsupport::GridDrawing p;
    p.startAndGetData();
    // With no paths, the table is built straight from an empty path count.
    p.st.tables.nPath = 0;
    // Progress without targets shows nothing while the grid is built.
    model::Progress progress(nullptr, nullptr);
    model::Recorder out;
    tables::Form3& f = app::gridWindow(p.st, out);
    tables::GridBuild b{tables::cellsOf(p.st), out, progress};
    tables::mnulatral(f.FLEX11, b);
    EXPECT_EQ(f.FLEX11.MSFlexGrid1.Rows(), 2);
    EXPECT_EQ(f.FLEX11.MSFlexGrid1.Cols(), 13);
    // The titles are laid out even with no data rows.
    EXPECT_EQ(f.FLEX11.MSFlexGrid1.text(1, 12).substr(0, 8), "  (mm)  ");
}

} // namespace
