// The column catalogue's titles: every titled code, as the printed tables
// and grids show them, and what SetTitles leaves alone.
#include "model/settings.h"
#include "tables/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// One code's two titles as written, before they are padded to 25 characters.
struct Expected {
    int code;
    std::string title1;
    std::string title2;
};

// Every titled code with Pop1Option and Pop2Option other than 1.
const Expected kExpected[] = {
    {1, "Manhole", " From   "},
    {2, "Manhole", " To    "},
    {3, " Area1", " Sub   "},
    {4, " Area1", "Total  "},
    {5, "Pop.1 ", "Sub   "},
    {6, "Pop.1", "Total  "},
    {7, " Area2", " Sub   "},
    {8, " Area2", "Total  "},
    {9, "Pop.2", "Sub   "},
    {10, "Pop.2", "Total  "},
    {11, "Qsw", " (l/s)  "},
    {12, "Vsw ", "(m/s)  "},
    {13, "CT ", "(min) "},
    {14, "Kmax.1", "Factor "},
    {15, "Qinf.1 ", "(l/s)  "},
    {16, "Vmin.1", "(m/s)  "},
    {17, "Qmax.1", "(l/s)  "},
    {18, "Vmax.1", "(m/s)  "},
    {19, "H/D.1", "Max   "},
    {20, "Qavg.2", "(l/s)  "},
    {21, "Vavg.2", "(m/s)  "},
    {22, " H/D.2", "Avg   "},
    {23, "Kmax2", "Factor "},
    {24, "Qinf.2", "(l/s)  "},
    {25, "Qinflow2", "(l/s)  "},
    {26, "Qadd(l/s)", "Total  "},
    {27, "Qd", "(l/s)  "},
    {28, "Vd", "(m/s)  "},
    {29, "H/D.2", "Max   "},
    {30, "Qd/Qfull", "    "},
    {31, "Dia", "(mm)  "},
    {32, "Slope", "(m/m)  "},
    {33, " n    ", "Manning "},
    {34, "Qfull ", "(l/s)  "},
    {35, "Vfull ", "(m/s)  "},
    {36, "SelfClean", "Slope  "},
    {37, "Gr.Elv.", "Up   "},
    {38, "Gr.Elv.", "down   "},
    {39, "Gr.Slope ", "(m/m)  "},
    {40, "Lenght  ", "(m)   "},
    {41, "inv.Elv.", "Up   "},
    {42, "inv.Elv.", "down   "},
    {43, "Depth (m)", "Up   "},
    {44, "Depth (m)", "down  "},
    {45, "Drop ", "(m)  "},
    {46, "Len. Dp   ", "Depth=Dp"},
    {47, "Len.Dp1", "Dp<Dep<Dp1"},
    {48, "Len. Dp2", "Dp1<Dep<Dp2"},
    {49, "Len.Dp3", "Dp2<Dep<Dp3"},
    {50, "Len.Dp4", "Dp3<Dep<Dp4"},
    {51, "Len.Dp5", "Dp4<Dep<Dp5"},
    {52, "Len.Dp6", "Dp5<Dep<Dp6"},
    {53, "Len.>Dp6", "Dp>Dp6"},
    {54, "Qadd(l/S)", "  Sub   "},
    {55, "Qmin.2", "(l/s)  "},
    {56, "Qmin2", "(l/s)  "},
    {57, "Qpeak2", "(l/s)  "},
    {58, "Mincover", "(m)   "},
    {59, "Status ", "         "},
    {60, "   Dia   ", "(mm)  "},
    {61, "  Mins   ", "(m/m) "},
    {62, " Maxvel. ", "(m/s) "},
    {63, " H/d max ", "        "},
    {64, "   n      ", "Coef. "},
    {65, "Pipeprice ", "(/m)  "},
    {66, "Pipe Cons.", "(/m)  "},
    {67, " Mh Cons. ", "(/m)  "},
    {68, "  X1      ", "Cor.  "},
    {69, "  Y1      ", "Cor.  "},
    {70, "  X2      ", "Cor   "},
    {71, "  Y2      ", "Cor   "},
    {79, "Entity  ", "  Name   "},
    {80, "Visible ", "  [y/n]   "},
    {81, "Style/LTYPE", "   NAME   "},
    {82, "COLOR  ", "  #       "},
    {83, "Row-Locate", "  Line   "},
    {84, "Text H-Space", " Text(cm)"},
    {85, "Text V-Space", " Text(cm)"},
    {86, "Divide-Line ", " Len     "},
    {87, "Rotate ", " Degree  "},
    {88, " Lateral ", "    #    "},
    {89, "  From   ", "   Mh.   "},
    {90, "  TO     ", "   Mh.   "},
    {91, "  Length ", "  (m)    "},
    {92, " GR.EL.  ", "  From   "},
    {93, " INV.EL. ", "  From   "},
    {94, " GR.EL.  ", "  To     "},
    {95, " INV.EL. ", "  To     "},
    {96, " AREA", "  Total  "},
    {97, " Pop  end", "  Total  "},
    {98, " Qmax end ", " (l/s)  "},
    {99, " Dia      ", "  (mm)  "},
    {100, " TYPE    ", "    "},
    {101, "Base-Depth", "  (m)   "},
    {102, "Cost-Factor", "  (/m)   "},
    {103, "Pipe Cost", "  (Unit)   "},
    {104, "Mh. Cost", "  (Unit)   "},
    {105, "   DWG   ", "    #    "},
    {106, " Latral ", "    "},
    {107, "Connect", "    "},
    {108, "Drop", "Max   "},
    {109, "Mh-Type", "    "},
    {110, "Sheet", " Name   "},
    {111, "Package", " Name   "},
    {112, "Mh-from", " Name   "},
    {113, "Mh-to", " Name   "},
    {114, "Gr-1", " From   "},
    {115, "Gr-2", " To   "},
    {116, "Length", " m   "},
    {117, "Inv-1", " Name   "},
    {118, "Inv-2", " Name   "},
    {119, "Dia", " mm   "},
    {120, "Slope", " m/m  "},
    {121, "Lateral", " Name   "},
    {122, "Material", " Name   "},
};

// Pads a title on the right to 25 characters: "Dia" becomes "Dia" followed by 22 blanks.
std::string padded(const std::string& s) { return s + std::string(25 - s.size(), ' '); }

TEST(SetTitles, givesEveryTitledCodeItsTwoTitlesAs25CharacterTexts)
{
    model::Settings settings;
    // Options other than 1 give the population titles "Pop.1" and "Pop.2" that kExpected lists for
    // codes 5, 6, 9 and 10.
    settings.Pop1Option = 2;
    settings.Pop2Option = 4;
    // Value-initialised, so every title starts empty and only the codes SetTitles fills can
    // differ.
    tables::Catalogue table{};
    tables::SetTitles(table, settings);
    std::set<int> titled;
    for (const Expected& e : kExpected) {
        titled.insert(e.code);
        EXPECT_EQ(table[e.code].Title1, padded(e.title1)) << e.code;
        EXPECT_EQ(table[e.code].Title2, padded(e.title2)) << e.code;
    }
    // Codes 1 to 71 give 71 entries and codes 79 to 122 give 44, 115 in all.
    EXPECT_EQ(titled.size(), 115U);
    // Every other code below kColumns, such as 0 and 72 to 78, must stay empty.
    for (int c = 0; c < tables::kColumns; ++c)
        if (titled.count(c) == 0) {
            EXPECT_TRUE(table[c].Title1.empty()) << c;
            EXPECT_TRUE(table[c].Title2.empty()) << c;
        }
}

TEST(SetTitles, densityInputRenamesThePopulationColumnsAndLeavesCodesAndTextsAlone)
{
    model::Settings settings;
    // Option 1 switches only the first population's title to density; Pop2Option 2 keeps "Pop.2".
    settings.Pop1Option = 1;
    settings.Pop2Option = 2;
    tables::Catalogue table{};
    // Code and Text are set before the call, to show that SetTitles writes titles alone.
    table[1].Code = -31;
    table[5].Text = tables::fieldText("120");
    table[73].Title1 = "kept";
    tables::SetTitles(table, settings);
    EXPECT_EQ(table[5].Title1, padded("Den sity1"));
    EXPECT_EQ(table[9].Title1, padded("Pop.2"));
    EXPECT_EQ(table[1].Code, -31);
    // fieldText already pads "120" to 25 characters, and SetTitles does not touch it.
    EXPECT_EQ(table[5].Text, padded("120"));
    // Code 73 has no title, so its unpadded value survives.
    EXPECT_EQ(table[73].Title1, "kept") << "an untitled code keeps what it held";

    // A second call with the options swapped rewrites the titles of the first: code 5 returns to
    // "Pop.1 " and code 9 becomes "Density2 ".
    settings.Pop1Option = 2;
    settings.Pop2Option = 1;
    tables::SetTitles(table, settings);
    EXPECT_EQ(table[5].Title1, padded("Pop.1 "));
    EXPECT_EQ(table[9].Title1, padded("Density2 "));
}

} // namespace
