/*
 * Checks how the rows of a sheet become imported rows under a column map, and how one row fills
 * the ticked fields of a sewer line. The Rows fixture builds a "sewer" sheet and reads it back as
 * "from@dia" strings, so each result names the sheet row it came from.
 */
#include "exchange/import_rows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using exchange::ImportedRow;

// A sheet whose rows hold a From name in column 1 (a null entry leaves the
// cell empty) and the row number in column 8 (Dia), from row 3 on.
struct Rows {
    sheet::Sheet s{"sewer"};
    model::Progress progress{nullptr, nullptr, std::chrono::milliseconds(0)};

    // Row r gets its From in column 1 and r itself in column 8; Rows({"A", nullptr}) leaves cell
    // (4,1) empty but still writes 4 in column 8.
    explicit Rows(const std::vector<const char*>& froms, std::int32_t first = 3)
    {
        std::int32_t r = first;
        for (const char* from : froms) {
            if (from)
                s.set(r, 1, sheet::Cell::of(std::string(from)));
            s.set(r, 8, sheet::Cell::of(static_cast<double>(r)));
            ++r;
        }
    }
    std::vector<std::string> read(const exchange::ColumnMap& map = exchange::designColumnMap(),
                                  double start = 3)
    {
        std::vector<std::string> out;
        for (const ImportedRow& row : exchange::readImportRows(s, map, start, progress))
            out.push_back(row.from + "@"
                          + std::to_string(static_cast<int>(row.number(exchange::kDia))));
        return out;
    }
};

using Names = std::vector<std::string>;

// Only "END" in capitals in column 7 stops the reading, before the row that holds it: row 4 here,
// so only row 3 is read.
TEST(ImportRows, endInColumnSevenEndsTheRowsOtherEndsDoNot)
{
    Rows end({"A", "B", "C"});
    end.s.set(4, 7, sheet::Cell::of(std::string("END")));
    EXPECT_EQ(end.read(), (Names{"A@3"}));

    Rows lower({"A", "B", "C"});
    lower.s.set(4, 7, sheet::Cell::of(std::string("end")));
    lower.s.set(5, 6, sheet::Cell::of(std::string("END")));
    EXPECT_EQ(lower.read(), (Names{"A@3", "B@4", "C@5"}));
}

TEST(ImportRows, oneEmptyFromRowIsSkippedTwoEndTheReading)
{
    // Row 4 is skipped on its own; rows 6 and 7 both empty end the reading, so F in row 8 is never
    // reached.
    Rows one({"A", nullptr, "C", nullptr, nullptr, "F"});
    EXPECT_EQ(one.read(), (Names{"A@3", "C@5"}));

    Rows blanks({"A", "   ", "C"});
    EXPECT_EQ(blanks.read(), (Names{"A@3", "@4", "C@5"})) << "a From of blanks is read";
}

TEST(ImportRows, theReadingRunsToTheLastUsedRowAndFromTheStartRow)
{
    // Rows 40 to 43 with start 41: row 40 lies before the start and is dropped.
    Rows late({"A", "B", "C", "D"}, 40);
    EXPECT_EQ(late.read(exchange::designColumnMap(), 41), (Names{"B@41", "C@42", "D@43"}));
}

TEST(ImportRows, aFromColumnThatIsNoCellReadsNothing)
{
    Rows rows({"A", "B"});
    exchange::ColumnMap map = exchange::designColumnMap();
    map[exchange::kFrom].column = "";
    EXPECT_TRUE(rows.read(map).empty());
    map[exchange::kFrom].column = "1";
    map[exchange::kDia].column = "x";
    EXPECT_EQ(rows.read(map), (Names{"A@0", "B@0"})) << "a field whose column is no cell is 0";
}

TEST(ImportRows, aRowGoesIntoTheTickedFieldsOfALine)
{
    ImportedRow row;
    row.from = "MH1";
    row.to = "MH2";
    // Numbers are stored by their field's offset from kGrUp; X1 is ticked below so that its value
    // goes into the line.
    row.numbers[exchange::kDia - exchange::kGrUp] = 250;
    row.numbers[exchange::kArea1 - exchange::kGrUp] = 1.5;
    row.numbers[exchange::kX1 - exchange::kGrUp] = 2500000.25;
    exchange::ColumnMap map = exchange::designColumnMap();
    map[exchange::kX1].ticked = true;
    model::SewerLine line;
    line.Area1 = 9;
    exchange::takeRow(line, row, map);
    EXPECT_EQ(line.From.str(), "MH1" + std::string(17, ' '));
    EXPECT_EQ(line.Dia, 250.0F);
    EXPECT_EQ(line.Area1, 9.0F) << "an unticked field keeps its value";
    EXPECT_EQ(line.X1, 2500000.25) << "coordinates keep double precision";
}

} // namespace
