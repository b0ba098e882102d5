// CellStore on a drawing read by "Start" and "Get Data" (grid.dxf): a table
// of cells with the tables and the saved drawing (read with python3-ezdxf)
// after each, and where a store stops.
#include "tables/cell_store.h"
#include "tables/grid_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using tables::StoreEnd;
using testsupport::GridDrawing;

// Calls CellStore directly on a Catalogue, with no grid. Each store reads the entry of its code
// from that table.
struct Stores : GridDrawing {
    tables::Catalogue table{};

    Stores() { startAndGetData(); }

    // The text goes into entry |code|, but CellStore receives the signed code. This is why -31
    // reaches no store although entry 31 is filled.
    tables::StoreResult store(std::int32_t code, std::int32_t row, const std::string& text)
    {
        table[static_cast<std::size_t>(std::abs(code))].Text = tables::fieldText(text);
        return tables::CellStore(st.tables, st.cfg, code, row, table);
    }
    model::SewerLine& line(std::int32_t i) { return st.tables.Lines[static_cast<std::size_t>(i)]; }
    std::map<std::string, std::string> saved(const std::string& name)
    {
        const std::filesystem::path file = dir / name;
        host.ActiveDocument().SaveAs(file);
        return testsupport::lineValues(file);
    }
};

// All cases run in order on one drawing. expected starts from the first save and gathers every
// earlier case's changes, so an unexpected write fails at the save of the case that made it.
TEST(CellStore, storesEachColumnIntoTheTablesAndTheLinesData)
{
    Stores s;
    const std::map<std::string, std::string> before = s.saved("before.dxf");
    struct Case {
        std::int32_t code, row;
        std::string text;
        StoreEnd end;
        std::function<void(Stores&)> tables;        // what the tables hold after it
        std::map<std::string, std::string> drawing; // the saved values it changes
    };
    // 23 characters. The table keeps the first 20, while the saved data keeps all 23 followed by
    // two blanks, 25 in all.
    const std::string name23 = "ABCDEFGHIJKLMNOPQRSTUVW";
    const Case cases[] = {
        {31,
         1,
         "abc",
         StoreEnd::Stored,
         [](Stores& x) { EXPECT_EQ(x.line(1).Dia, 0.0F); },
         {{"1 SEWER 9", "0"}}},
        {32,
         2,
         " 1 5.5abc",
         StoreEnd::Stored,
         [](Stores& x) { EXPECT_EQ(x.line(2).Slope, 15.5F); },
         {{"2 SEWER 10", "15.5"}}},
        {32,
         3,
         "1,5",
         StoreEnd::Stored,
         [](Stores& x) { EXPECT_EQ(x.line(3).Slope, 1.0F); },
         {{"3 SEWER 10", "1"}}},
        {111, 1, "2.5", StoreEnd::Stored, [](Stores& x) { EXPECT_EQ(x.line(1).Package, 2); }, {}},
        {111, 2, "3.5", StoreEnd::Stored, [](Stores& x) { EXPECT_EQ(x.line(2).Package, 4); }, {}},
        {111,
         3,
         "40000",
         StoreEnd::Refused,
         [](Stores& x) { EXPECT_EQ(x.line(3).Package, 1); },
         {}},
        {111, 4, "one", StoreEnd::Refused, [](Stores& x) { EXPECT_EQ(x.line(4).Package, 1); }, {}},
        {1,
         4,
         name23,
         StoreEnd::Stored,
         [&](Stores& x) { EXPECT_EQ(x.line(4).From.str(), name23.substr(0, 20)); },
         {{"4 SEWER 1", "'" + name23 + "  '"}}},
        {68, 5, "5", StoreEnd::Stored, [](Stores& x) { EXPECT_EQ(x.line(5).X1, 5.0); }, {}},
        {117,
         1,
         "99.4",
         StoreEnd::Stored,
         [](Stores& x) { EXPECT_EQ(x.line(1).AbInvUp, 99.4F); },
         {{"1 ASBILT 14", "99.4"}}},
        {114, 1, "", StoreEnd::Refused, [](Stores& x) { EXPECT_EQ(x.line(1).AbGrUp, 101.3F); }, {}},
        {118,
         1,
         "98",
         StoreEnd::Stored,
         [](Stores& x) { EXPECT_EQ(x.line(1).AbInvDown, 98.0F); },
         {}},
        {122,
         2,
         "PVC",
         StoreEnd::NoGroup,
         [](Stores& x) { EXPECT_EQ(x.line(2).AbMaterial.str(), ""); },
         {}},
        {37,
         3,
         "100.9",
         StoreEnd::Stored,
         [](Stores& x) {
             EXPECT_EQ(x.line(3).GrUp, 100.9F);
             EXPECT_EQ(x.line(1).GrDown, 100.9F);
             EXPECT_EQ(x.line(2).GrDown, 100.9F);
         },
         {{"3 start", "30,0,100.9"}, {"1 end", "30,0,100.9"}, {"2 end", "30,0,100.9"}}},
        {38,
         3,
         "100.5",
         StoreEnd::Stored,
         [](Stores& x) {
             EXPECT_EQ(x.line(3).GrDown, 100.5F);
             EXPECT_EQ(x.line(4).GrUp, 100.5F);
         },
         {{"3 end", "60,0,100.5"}, {"4 start", "60,0,100.5"}}},
    };
    std::map<std::string, std::string> expected = before;
    int n = 0;
    // Each case saves to its own file and compares the whole saved map, not only the keys it
    // names.
    for (const Case& c : cases) {
        const tables::StoreResult r = s.store(c.code, c.row, c.text);
        EXPECT_EQ(r.end, c.end) << c.code << " " << c.text;
        c.tables(s);
        for (const auto& [key, value] : c.drawing)
            expected[key] = value;
        EXPECT_EQ(s.saved("case" + std::to_string(++n) + ".dxf"), expected)
            << c.code << " " << c.text;
    }
}

TEST(CellStore, codesWithoutAStoreChangeNothing)
{
    Stores s;
    const std::map<std::string, std::string> before = s.saved("before.dxf");
    const model::SewerLine line = s.line(2);
    // 0, 12, 55 and 123 have no store, and a negative code reaches none. None of them may change
    // the line, Calc or the drawing.
    for (const std::int32_t code : {0, 12, 55, 123, -31}) {
        EXPECT_EQ(s.store(code, 2, "7").end, StoreEnd::NoColumn) << code;
        EXPECT_EQ(s.line(2).Dia, line.Dia);
        EXPECT_EQ(s.st.tables.Calc[2].Qmax1, 0.0F);
    }
    EXPECT_EQ(s.saved("after.dxf"), before);
}

TEST(CellStore, saysWhereItStopped)
{
    Stores s;
    const tables::StoreResult noAsBuilt = s.store(122, 2, "PVC");
    EXPECT_EQ(tables::storeStopText(122, 2, noAsBuilt),
              "Line 2, column 122: not stored in full: the entity of line 2 carries no "
              "\"asbilt\" data");
    EXPECT_EQ(tables::storeStopText(111, 3, s.store(111, 3, "40000")),
              "Line 3, column 111: not stored: the text is no number this column takes");
    EXPECT_EQ(s.store(31, 6, "300").end, StoreEnd::RowOutside) << "line 6 is none of the lines";
    EXPECT_EQ(s.store(60, 21, "300").end, StoreEnd::RowOutside);
    EXPECT_EQ(s.store(79, 28, "Ground").end, StoreEnd::RowOutside);

    // A line whose entity is gone keeps the table value; the drawing cannot.
    s.st.tables.Ent[5].Erase();
    const tables::StoreResult gone = s.store(31, 5, "500");
    EXPECT_EQ(gone.end, StoreEnd::NoEntity);
    EXPECT_EQ(s.line(5).Dia, 500.0F);
    EXPECT_EQ(s.store(37, 5, "90").end, StoreEnd::NoEntity);
    EXPECT_EQ(s.line(5).GrUp, 100.2F) << "the levels change nothing without the entity";

    // A "maa" link to a line outside the tables stops after the line's own level.
    cad::XData maa = *s.st.tables.Ent[4].GetXData("maa");
    maa[3] = cad::xReal(1040, 9);
    s.st.tables.Ent[4].SetXData(maa);
    const tables::StoreResult link = s.store(37, 4, "100.7");
    EXPECT_EQ(link.end, StoreEnd::LinkOutside);
    EXPECT_EQ(s.line(4).GrUp, 100.7F);
    EXPECT_EQ(s.line(3).GrDown, 100.6F) << "line 3 is named after the bad link";
    EXPECT_EQ(tables::storeStopText(37, 4, link),
              "Line 4, column 37: not stored in full: \"maa\" item 3 of line 4 names no line of "
              "the tables");
}

TEST(CellStore, diameterRowsDrawingItemsAndPathsTakeTheirTables)
{
    Stores s;
    EXPECT_EQ(s.store(60, 2, "350").end, StoreEnd::Stored);
    // "&H2" is read as the number 2.
    EXPECT_EQ(s.store(102, 2, "&H2").end, StoreEnd::Stored);
    EXPECT_EQ(s.st.tables.DiaTab[2].Dia, 350.0F);
    EXPECT_EQ(s.st.tables.DiaTab[2].CostFactor, 2.0F);
    // The stored name is padded with blanks to 18 characters: "Ground level" is 12, plus 6.
    EXPECT_EQ(s.store(79, 27, "Ground level").end, StoreEnd::Stored);
    EXPECT_EQ(s.st.cfg.Cfg[27].Name.str(), "Ground level      ");
    EXPECT_EQ(s.store(84, 0, "c").end, StoreEnd::Stored);
    EXPECT_EQ(s.st.cfg.Cfg[0].HPos, tables::fieldText("c")) << "all 25 characters";

    // Path 1 runs from line 1 to the outlet line; code 89 leaves the drawing alone.
    const std::map<std::string, std::string> before = s.saved("before.dxf");
    // Entries 1 and 2 of path 1 give the path's first and last line numbers. Codes 89 and 90
    // rename the From of the first and the To of the last.
    const model::PathRow& path = s.st.tables.Path[1];
    const auto first = static_cast<std::int32_t>(path[1]);
    const auto last = static_cast<std::int32_t>(path[2]);
    EXPECT_EQ(s.store(89, 1, "TOP").end, StoreEnd::Stored);
    EXPECT_EQ(s.store(90, 1, "END").end, StoreEnd::Stored);
    EXPECT_EQ(s.line(first).From.trimmed(), "TOP");
    EXPECT_EQ(s.line(last).To.trimmed(), "END");
    EXPECT_EQ(s.saved("after.dxf"), before);
    // nPath bounds the path rows, so the row after the last is outside.
    EXPECT_EQ(s.store(89, s.st.tables.nPath + 1, "X").end, StoreEnd::RowOutside);
}

} // namespace
