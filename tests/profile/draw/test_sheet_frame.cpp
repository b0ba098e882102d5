// The sheet frame block: where it stands for each strip, the sheet
// reference, and the diameter summary in three columns with the fourth to
// sixth diameter appended and a seventh left out.
#include "band_fixture.h"
#include "profile/draw/first_pass.h"
#include "profile/draw/sheet_frame.h"
#include "profile_blocks.h"

#include <gtest/gtest.h>

namespace {

using testsupport::BandRun;

// Builds a block-mode run whose "KADR" block holds the sheet reference, three diameter, manhole
// and length tags and a note, and fills the diameter table with the given rows from 1.
struct Frame : BandRun {
    // Diameter rows with their manholes and metres: {dia, manholes, metres}.
    explicit Frame(std::initializer_list<std::array<float, 3>> rows)
    {
        ps.DrawMode = profile::kCadBlocks;
        // "dia1" and "len3" are defined in lower case, while the expected maps key them as "DIA1"
        // and "LEN3".
        testsupport::defineBlock(
            doc(), "KADR",
            {"DWG", "dia1", "DIA2", "DIA3", "MH1", "MH2", "MH3", "LEN1", "LEN2", "len3", "NOTE"});
        model::Tables& t = st.tables;
        // The pre-increment below then puts the first row at index 1, and nDia ends equal to the
        // row count.
        t.nDia = 0;
        for (const auto& [dia, manholes, metres] : rows) {
            model::DiaRow& d = model::row(t.DiaTab, ++t.nDia);
            d.Dia = dia;
            profile::Acc(d, 8) = manholes;
            profile::Acc(d, 0) = metres;
        }
        // With SheetBase 10 the reference reads "DWG#12", which is 10 plus this sheet 2.
        model::row(t.Calc, 1).Sheet = 2; // line 1 at position 3 (PosFrom)
        ps.SheetBase = 10;
    }

    std::map<std::string, std::string> values()
    {
        profile::Kadr(run);
        return testsupport::attributes(testsupport::inserts(st.cad.PSpace, "kadr").at(0));
    }
};

TEST(Kadr, summsUpToSixDiametersInThreeColumns)
{
    struct Case {
        std::initializer_list<std::array<float, 3>> rows;
        std::map<std::string, std::string> expected;
    };
    // Two rows leave the third column at its "?" default. Six rows fill three columns and append
    // the next three after " |", and the {250, 0, 0} row takes no column. Of seven rows, the
    // seventh (500) is dropped.
    const Case cases[] = {
        {{{200, 3, 45}, {300, 2, 120}},
         {{"DIA1", "200"},
          {"DIA2", "300"},
          {"DIA3", "?"},
          {"MH1", "3"},
          {"MH2", "2"},
          {"MH3", "?"},
          {"LEN1", "45"},
          {"LEN2", "120"},
          {"LEN3", "?"}}},
        {{{150, 1, 10}, {200, 2, 20}, {250, 0, 0}, {250, 3, 30}, {300, 4, 40}, {400, 5, 50}},
         {{"DIA1", "150 |300"},
          {"DIA2", "200 |400"},
          {"DIA3", "250"},
          {"MH1", "1 |4"},
          {"MH2", "2 |5"},
          {"MH3", "3"},
          {"LEN1", "10 |40"},
          {"LEN2", "20 |50"},
          {"LEN3", "30"}}},
        {{{100, 1, 1},
          {150, 1, 2},
          {200, 1, 3},
          {250, 1, 4},
          {300, 1, 5},
          {400, 1, 6},
          {500, 1, 7}},
         {{"DIA1", "100 |250"},
          {"DIA2", "150 |300"},
          {"DIA3", "200 |400"},
          {"MH1", "1 |1"},
          {"MH2", "1 |1"},
          {"MH3", "1 |1"},
          {"LEN1", "1 |4"},
          {"LEN2", "2 |5"},
          {"LEN3", "3 |6"}}},
    };
    for (const Case& c : cases) {
        Frame f(c.rows);
        auto a = f.values();
        EXPECT_EQ(a.at("DWG"), "DWG#12");
        EXPECT_EQ(a.at("NOTE"), "?");
        EXPECT_EQ(f.ps.SheetRef, "DWG#12");
        // The reference and the note are checked above, so removing them leaves the nine column
        // tags to compare exactly.
        a.erase("DWG");
        a.erase("NOTE");
        EXPECT_EQ(a, c.expected);
    }
}

TEST(Kadr, standsUnderEachStripLeftOfThePickedPoint)
{
    // Each pair is the band's base and the expected insertion y, and x stays at -80 for both.
    for (const auto& [baseY, y] : {std::pair{58.2F, 432.0}, std::pair{18.0F, 30.0}}) {
        Frame f({{200, 1, 10}});
        f.ps.BaseY = baseY;
        profile::Kadr(f.run);
        const cad::Point at = testsupport::inserts(f.st.cad.PSpace, "KADR").at(0).InsertionPoint();
        EXPECT_DOUBLE_EQ(at.x, -80);
        // A tolerance is needed because BaseY is a float and 58.2 is not exact in it.
        EXPECT_NEAR(at.y, y, 1e-4);
    }
}

} // namespace
