// "Asbuilt" on the grid fixture drawing: the as-built window's table of the
// lines' as-built data with its progress, plain number texts, an edit of
// the upstream invert stored into the saved "asbilt" data and one of the
// downstream invert kept in the table alone; the window's data is kept.
#include "app/grid_commands.h"
#include "tables/asbuilt_table.h"
#include "tables/cell_edit.h"
#include "tables/grid_fixture.h"

#include <gtest/gtest.h>

namespace {

struct AsBuilt : testsupport::GridDrawing {
    tables::EditContext e{st.tables, st.cfg, st.run};

    AsBuilt()
    {
        startAndGetData();
        st.tables.Lines[1].AbGrUp = 12.5F;
        panel.progressHistory.clear();
        st.progressInterval = {}; // every percent shown
        click("Command9");
    }
    tables::Form5& form5()
    {
        tables::Form5* f = st.forms.find<tables::Form5>(tables::kForm5);
        if (f == nullptr)
            throw std::logic_error("the as-built window is not loaded");
        return *f;
    }
    tables::FLEX1& c() { return form5().FLEX11; }
    tables::GridModel& g() { return c().MSFlexGrid1; }
    void edit(std::int32_t r, std::int32_t col, const std::string& text)
    {
        tables::moveCell(c(), e, r, col);
        c().txtEdit.text = text;
        tables::moveCell(c(), e, r, col == 1 ? 2 : 1);
    }
};

TEST(AsBuiltTable, asbuiltShowsTheLinesAsBuiltDataInItsWindow)
{
    AsBuilt p;
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(p.windows.shown, std::vector<std::string>{"Form5"});
    EXPECT_EQ(p.form5().Caption, "Form5");
    EXPECT_EQ(p.c().mode, tables::TableMode::AsBuilt);
    ASSERT_EQ(p.g().Cols(), 12);
    ASSERT_EQ(p.g().Rows(), 5 + 2);
    EXPECT_EQ(p.g().text(0, 6).substr(0, 5), "Inv-1");
    EXPECT_EQ(p.g().text(2, 0), "1");
    EXPECT_EQ(p.g().text(2, 1), "A1");
    EXPECT_EQ(p.g().text(2, 3), "12.5") << "plain number text";
    EXPECT_EQ(p.g().text(2, 6), "99.5");
    EXPECT_EQ(p.g().text(3, 3), "0");
    EXPECT_EQ(p.panel.progressHistory,
              (std::vector<int>{9, 18, 27, 36, 45, 55, 64, 73, 82, 91, 100, 0}));
    EXPECT_TRUE(p.c().layout.previewVisible);
    EXPECT_EQ(p.c().layout.preview.left, p.c().layout.grid.width) << "beside the grid";
    EXPECT_LE(p.c().layout.preview.height, 4000);

    // Shown again: the same data, built again from the tables.
    tables::Form5* kept = &p.form5();
    p.st.tables.Lines[2].AbFrom = "B2";
    p.click("Command9");
    EXPECT_EQ(&p.form5(), kept);
    EXPECT_EQ(p.g().text(3, 1), "B2");
}

TEST(AsBuiltTable, anUpstreamInvertReachesTheSavedDataTheDownstreamOneTheTableOnly)
{
    AsBuilt p;
    p.edit(2, 6, "98.75");
    p.edit(2, 7, "97.5");
    EXPECT_EQ(p.st.tables.Lines[1].AbInvUp, 98.75F);
    EXPECT_EQ(p.st.tables.Lines[1].AbInvDown, 97.5F);
    p.st.cad.doc->SaveAs(p.dir / "asbuilt.dxf");
    const auto saved = testsupport::lineValues(p.dir / "asbuilt.dxf");
    EXPECT_EQ(saved.at("1 ASBILT 14"), "98.75");
    for (const auto& [key, value] : saved)
        EXPECT_EQ(value.find("97.5"), std::string::npos) << key;
}

TEST(AsBuiltTable, theGridsOwnButtonShowsItBesideTheSketch)
{
    testsupport::GridDrawing p;
    p.startAndGetData();
    p.click("Command14");
    tables::FLEX1& c = p.form().FLEX11;
    app::gridAsBuilt(p.st, c);
    EXPECT_EQ(c.mode, tables::TableMode::AsBuilt);
    EXPECT_EQ(c.MSFlexGrid1.Rows(), 7);
    EXPECT_EQ(c.EditRow, 0);
    EXPECT_TRUE(c.layout.previewVisible);
    EXPECT_EQ(c.layout.grid.top, 350);
    EXPECT_EQ(c.UndoStack.size(), 1U) << "the undo stack emptied";
}

} // namespace
