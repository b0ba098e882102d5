// "Find", "Next" and "Info" on a small grid: a text hit (title rows too),
// a number within 0.1, a text that is no number finding no empty cell, the
// messages, and the statistics of negatives and of an empty table.
#include "tables/column_search.h"

#include <gtest/gtest.h>

namespace {

using tables::GridModel;
using tables::Search;

// A grid of one data column titled "Dia" / "(mm)" holding `cells` from row 2.
GridModel column(const std::vector<std::string>& cells)
{
    GridModel g;
    g.resize(static_cast<std::int32_t>(cells.size()) + 2, 2);
    g.setText(0, 1, "Dia      ");
    g.setText(1, 1, "(mm)");
    for (std::size_t i = 0; i < cells.size(); ++i)
        g.setText(static_cast<std::int32_t>(i) + 2, 1, cells[i]);
    g.setCurrent(cells.empty() ? 1 : 2, 1);
    return g;
}

TEST(ColumnSearch, findTriesTheTextFirstThenANumberWithinATenth)
{
    GridModel g = column({"", "200", "12.05", "Abc", "12"});
    EXPECT_EQ(tables::findInColumn(g, " abc ", Search::Find).row, 5) << "blanks and case aside";
    EXPECT_EQ(tables::findInColumn(g, "DIA", Search::Find).row, 0) << "a title row";
    EXPECT_EQ(tables::findInColumn(g, "12", Search::Find).row, 6) << "the text before a number";
    GridModel near = column({"", "200", "12.05"});
    EXPECT_EQ(tables::findInColumn(near, "12", Search::Find).row, 4);
    EXPECT_EQ(tables::findInColumn(near, "12.2", Search::Find).row, -1);

    const tables::SearchHit none = tables::findInColumn(near, "abc", Search::Find);
    EXPECT_EQ(none.row, -1) << "no empty or near-zero cell counts for a text";
    EXPECT_EQ(none.notFound, "abc  in Col=Dia Not Found");
    EXPECT_EQ(tables::findInColumn(near, "-0.05", Search::Find).row, 2)
        << "a number near 0 finds the empty cell";
}

TEST(ColumnSearch, nextSearchesBelowTheCurrentRow)
{
    GridModel g = column({"12", "7", "12.08", "12"});
    g.setCurrent(2, 1);
    EXPECT_EQ(tables::findInColumn(g, "12", Search::Next).row, 5);
    g.setCurrent(5, 1);
    const tables::SearchHit last = tables::findInColumn(g, "12", Search::Next);
    EXPECT_EQ(last.row, -1) << "from the last row";
    EXPECT_EQ(last.notFound, "Not Found");
    g.setCurrent(3, 1);
    EXPECT_EQ(tables::findInColumn(g, "12.1", Search::Next).row, 4);
}

TEST(ColumnSearch, infoCountsSumsAndTakesTheExtremesOfTheData)
{
    std::vector<std::string> twelve(12, "1");
    twelve[3] = "2.5";
    EXPECT_EQ(tables::columnInfo(column(twelve)), "Rows= 12\nSum= 13.5\nMax= 2.5\nMin= 1");
    EXPECT_EQ(tables::columnInfo(column({"-4", "-0.5", "-12"})),
              "Rows= 3\nSum=-16.5\nMax=-.5\nMin=-12");
    EXPECT_EQ(tables::columnInfo(column({"9500000", "abc"})),
              "Rows= 2\nSum= 9500000\nMax= 9500000\nMin= 0")
        << "a cell that is no number counts as 0";
    EXPECT_EQ(tables::columnInfo(column({})), "Rows= 0\nSum= 0\nMax=\nMin=");
}

} // namespace
