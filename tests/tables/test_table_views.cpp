// The table views: which configured entries each view accepts and the
// columns it shows, and a view built on the grid fixture drawing.
#include "tables/grid_fixture.h"
#include "tables/table_views.h"

#include <gtest/gtest.h>

namespace {

using tables::View;
using Views = std::array<model::ColView, model::kColViews>;

// Builds a view table whose entries fill slots 1 onward, leaving slot 0 at its default, with the
// same code in every integer view so one list can exercise T1, T2, T3, T5 and Custom alike.
Views withT1(std::vector<std::int16_t> entries)
{
    Views v{};
    for (std::size_t j = 0; j < entries.size(); ++j) {
        v[j + 1].T1 = entries[j];
        v[j + 1].T2 = entries[j];
        v[j + 1].T3 = entries[j];
        v[j + 1].T5 = entries[j];
        v[j + 1].Custom = entries[j];
    }
    return v;
}

TEST(TableViews, theAcceptedEntriesOfEachView)
{
    using Codes = std::vector<std::int32_t>;
    EXPECT_EQ(tables::viewColumns(withT1({3, 5, 7}), View::T1), (Codes{3, 5, 7}));
    // A refused entry between accepted ones keeps its place as a 0 column.
    EXPECT_EQ(tables::viewColumns(withT1({3, 0, 7}), View::T1), (Codes{3, 0, 7}))
        << "a refused position shows an empty column";
    for (const View view : {View::T1, View::T2, View::T3, View::T5}) {
        // When every entry is refused, the list comes back empty rather than as zeros.
        EXPECT_EQ(tables::viewColumns(withT1({72, 106, 120}), view), Codes{});
        EXPECT_EQ(tables::viewColumns(withT1({71, 107, 119, -5}), view), (Codes{71, 107, 119, -5}));
    }
    // Custom accepts 58 but not 59.
    EXPECT_EQ(tables::viewColumns(withT1({58, 59}), View::Custom), (Codes{58}));
    EXPECT_EQ(tables::viewColumns(withT1({}), View::T1), Codes{});

    Views t4{};
    // T4 stores floats, so these test rounding before acceptance.
    const float entries[] = {71.6F, 119.5F, 0.4F, 72.0F, 106.0F, 2.5F};
    for (std::size_t j = 0; j < std::size(entries); ++j)
        t4[j + 1].T4 = entries[j];
    // Values round half to even, as 119.5 gives 120 and 2.5 gives 2; 72 and 106 are refused and
    // keep their places as 0.
    EXPECT_EQ(tables::viewColumns(t4, View::T4), (Codes{72, 120, 0, 0, 0, 2}));
}

TEST(TableViews, aViewShowsEveryLineWithItsColumnsAndEmptiesTheUndoStack)
{
    testsupport::GridDrawing p;
    p.startAndGetData();
    p.click("Command14");
    // The view configuration is replaced after the click, so the grid is built from these four
    // codes.
    p.st.cfg.ColViews = withT1({31, 0, 1, -2});
    tables::FLEX1& c = p.form().FLEX11;
    auto progress = model::progressOf(p.st);
    model::Recorder out;
    tables::GridBuild b{tables::cellsOf(p.st), out, progress};
    tables::showView(c, b, View::T1);
    const tables::GridModel& g = c.MSFlexGrid1;
    // Five columns are one leading column plus the four configured codes.
    ASSERT_EQ(g.Cols(), 5);
    ASSERT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.text(2, 1), "300");
    EXPECT_EQ(g.text(0, 2), "") << "the empty column";
    EXPECT_EQ(g.text(4, 2), "");
    EXPECT_EQ(g.text(5, 3), "MH4");
    EXPECT_EQ(g.text(5, 4), "MH,5") << "the sign is the column's own";
    EXPECT_EQ(c.table[4].Code, -2);
    EXPECT_EQ(g.text(0, 1).size(), 25U) << "titles keep their blanks";
    // Showing a view leaves exactly one entry on the undo stack.
    EXPECT_EQ(c.UndoStack.size(), 1U);
    EXPECT_EQ(c.mode, tables::TableMode::Sewer);
    EXPECT_EQ(p.st.tables.Links[4].Mark, 4.0F);
}

} // namespace
