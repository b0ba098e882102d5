/*
 * Checks the import column map: the design defaults as text, a map saved to a file and loaded
 * back, text applied over a map, and the key rows each synchronise mode ticks. Each line of the
 * text holds a sign, then a column number. A blank sign reads back ticked and a minus reads back
 * unticked, as the tests below show.
 */
#include "exchange/column_map.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using exchange::ColumnMap;

// Pads a row to fourteen characters and ends it with CR LF; s must hold at most fourteen
// characters, so " 1 " gains eleven spaces.
std::string pad14(const std::string& s) { return s + std::string(14 - s.size(), ' ') + "\r\n"; }

TEST(ColumnMap, theDesignDefaultsAreWrittenSignedAndPadded)
{
    std::string expected;
    for (int c = 1; c <= 9; ++c)
        expected += pad14(" " + std::to_string(c) + " ");
    // The other eight design rows are unticked; with the nine above they make seventeen lines of
    // text.
    for (int c : {10, 11, 12, 13, 19, 20, 21, 22})
        expected += pad14("-" + std::to_string(c) + " ");
    EXPECT_EQ(exchange::columnMapText(exchange::designColumnMap()), expected);
}

TEST(ColumnMap, aSavedMapReadsBackItsColumnsAndTicks)
{
    ColumnMap saved = exchange::designColumnMap();
    saved[0].ticked = false;     // From unticked
    saved[3].column = "15 cols"; // leading number taken
    saved[10].ticked = true;     // Pop1 ticked: restored too
    saved[12].column = "";       // column 0: the design tick stays
    saved[12].ticked = true;
    const auto file = testsupport::scratchDir() / "import.col";
    ASSERT_EQ(exchange::saveColumnMap(file, saved), "");
    const ColumnMap back = exchange::loadColumnMap(file);
    EXPECT_EQ(back[0].column, "1");
    EXPECT_FALSE(back[0].ticked);
    EXPECT_EQ(back[3].column, "15");
    EXPECT_TRUE(back[3].ticked);
    EXPECT_TRUE(back[10].ticked);
    // An empty column is saved as 0. Reading a 0 keeps row 12's design tick, which is unticked,
    // whatever tick was saved.
    EXPECT_EQ(back[12].column, "0");
    EXPECT_FALSE(back[12].ticked) << "zero keeps the design default";
    EXPECT_EQ(back[16].column, "22");
    EXPECT_FALSE(back[16].ticked);
}

TEST(ColumnMap, labelsAfterTheNumbersAndShortFilesReadAsTheNumbersSay)
{
    ColumnMap map = exchange::designColumnMap();
    // Three lines: " 4" ticks row 0, "-7" unticks row 1, and the empty third line gives row 2 its
    // design tick; the words after the numbers are ignored.
    exchange::applyColumnMap(map, " 4   From\r\n-7 to\r\n\r\n");
    EXPECT_EQ(map[0].column, "4");
    EXPECT_TRUE(map[0].ticked);
    EXPECT_EQ(map[1].column, "7");
    EXPECT_FALSE(map[1].ticked);
    EXPECT_EQ(map[2].column, "0") << "an empty line sets column 0";
    EXPECT_TRUE(map[2].ticked);
    EXPECT_EQ(map[3].column, "4") << "rows after the file's lines keep the defaults";

    // A file that does not exist loads as the design map.
    const ColumnMap missing = exchange::loadColumnMap(testsupport::scratchDir() / "none.col");
    EXPECT_EQ(exchange::columnMapText(missing),
              exchange::columnMapText(exchange::designColumnMap()));
}

TEST(ColumnMap, eachSynchroniseModeTicksItsKeyFields)
{
    struct Case {
        exchange::SyncMode mode;
        std::vector<int> keys;
    };
    for (const Case& c : std::vector<Case>{{exchange::SyncMode::From, {0}},
                                           {exchange::SyncMode::FromTo, {0, 1}},
                                           {exchange::SyncMode::X1Y1, {13, 14}},
                                           {exchange::SyncMode::X1Y1X2Y2, {13, 14, 15, 16}},
                                           {exchange::SyncMode::Import, {}}}) {
        ColumnMap map = exchange::designColumnMap();
        // Everything is unticked first, so each tick checked below comes from tickKeys alone.
        for (auto& f : map)
            f.ticked = false;
        exchange::tickKeys(map, c.mode);
        for (int k = 0; k < exchange::kImportFields; ++k) {
            const bool key = std::find(c.keys.begin(), c.keys.end(), k) != c.keys.end();
            EXPECT_EQ(map[static_cast<std::size_t>(k)].ticked, key)
                << static_cast<int>(c.mode) << " row " << k;
        }
    }
}

} // namespace
