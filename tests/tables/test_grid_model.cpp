// The grid model: counts that keep the cells inside them, rows inserted and
// removed with the keys of the rows they came from, the selection's clip
// text read and laid over the grid.
#include "tables/grid_model.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using tables::GridModel;

// A grid of `rows` x `cols` whose cell (r, c) reads "rc", row r keyed r.
GridModel numbered(std::int32_t rows, std::int32_t cols)
{
    GridModel g;
    g.resize(rows, cols);
    for (std::int32_t r = 0; r < rows; ++r) {
        g.setRowKey(r, r);
        for (std::int32_t c = 0; c < cols; ++c)
            g.setText(r, c, std::to_string(r) + std::to_string(c));
    }
    return g;
}

TEST(GridModel, newCountsKeepTheCellsInsideBothAndEmptyTheRest)
{
    GridModel g = numbered(4, 3);
    g.setColWidth(1, 1200);
    g.resize(3, 5);
    EXPECT_EQ(g.text(2, 2), "22");
    EXPECT_EQ(g.text(2, 4), "");
    EXPECT_EQ(g.colWidth(1), 1200);
    EXPECT_EQ(g.colWidth(4), tables::kDefaultColWidth);
    g.resize(5, 5);
    EXPECT_EQ(g.text(4, 0), "");
    EXPECT_EQ(g.rowKey(4), 0);
    EXPECT_EQ(g.rowKey(2), 2);
    g.reset(5, 6);
    EXPECT_EQ(g.text(1, 1), "") << "a table built anew";
    EXPECT_EQ(g.text(4, 5), "");
    EXPECT_EQ(g.rowKey(2), 0);
    EXPECT_EQ(g.colWidth(1), 1200);
    EXPECT_THROW(static_cast<void>(g.text(5, 0)), std::out_of_range);
    EXPECT_THROW(g.setText(0, -1, "x"), std::out_of_range);
}

TEST(GridModel, insertedRowsHaveNoKeyAndRemovedRowsTakeTheirKeysAlong)
{
    GridModel g = numbered(5, 2);
    g.insertRow(3);
    ASSERT_EQ(g.Rows(), 6);
    EXPECT_EQ(g.text(3, 1), "");
    EXPECT_EQ(g.rowKey(3), 0);
    EXPECT_EQ(g.text(4, 1), "31");
    EXPECT_EQ(g.rowKey(4), 3);
    g.insertRow(6);
    EXPECT_EQ(g.rowKey(6), 0);
    g.removeRow(2);
    EXPECT_EQ(g.rowKey(2), 0);
    EXPECT_EQ(g.rowKey(3), 3);
    EXPECT_EQ(g.text(3, 0), "30");
    EXPECT_THROW(g.insertRow(8), std::out_of_range);
    EXPECT_THROW(g.removeRow(6), std::out_of_range);
}

TEST(GridModel, theClipTextOfTheSelectionReadsAndLaysCellsByTabAndCr)
{
    GridModel g = numbered(4, 4);
    g.setCurrent(2, 2);
    g.setFarCorner(1, 1);
    EXPECT_EQ(g.clip(), "11\t12\r21\t22");

    struct Case {
        const char* text;
        const char* expected; // the 4 x 4 grid's rows 1 and 2, columns 1 and 2 afterwards
    };
    const Case cases[] = {
        {"a\tb\rc\td", "a b|c d"},
        {"a", "a 12|21 22"},                // cells beyond the text keep theirs
        {"a\tb\tc\rd\te\tf\rg", "a b|d e"}, // text beyond the range is ignored
        {"a\r", "a 12|21 22"},              // a CR at the end touches no further row
        {"\tb", " b|21 22"},                // an empty field empties its cell
        {"", "11 12|21 22"},
    };
    for (const Case& c : cases) {
        GridModel h = numbered(4, 4);
        h.setCurrent(1, 1);
        h.setFarCorner(2, 2);
        h.setClip(c.text);
        const std::string seen =
            h.text(1, 1) + " " + h.text(1, 2) + "|" + h.text(2, 1) + " " + h.text(2, 2);
        EXPECT_EQ(seen, c.expected) << c.text;
        EXPECT_EQ(h.text(3, 3), "33");
        EXPECT_EQ(h.text(0, 1), "01");
    }
}

} // namespace
