/*
 * Fills the two title lines of a column catalogue from a fixed table keyed by column code. Each
 * title is padded or cut to the 25-character field width by fieldText, which is the same formatter
 * cell texts use elsewhere. When the settings ask for density input, the two population titles are
 * swapped for density titles after the table is applied.
 */
#include "tables/catalogue.h"

#include "model/print_line.h"

namespace tables {

namespace {

// One title row. The code is used directly as the Catalogue index, so every code must stay below
// kColumns (131). Codes missing from kTitles (0, 72..78, 123..130) keep whatever titles the table
// already had.
struct Titles {
    std::int32_t code;
    const char* title1;
    const char* title2;
};

// The titles by code, blanks and spellings as users know them from the
// printed tables.
constexpr Titles kTitles[] = {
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

// Catalogue codes whose Title1 becomes a density title: the group 1 and group 2 population
// columns.
constexpr std::int32_t kPop1Code = 5;
constexpr std::int32_t kPop2Code = 9;
// The Pop1Option or Pop2Option value that selects density input; any other value keeps the "Pop.1"
// and "Pop.2" titles.
constexpr std::int32_t kDensityInput = 1;

} // namespace

// Example: " From   " (8 characters) becomes " From " followed by blanks up to 25 characters, and
// a 30-character text keeps only its first 25.
std::string fieldText(std::string_view text) { return model::fitChars(text, kFieldChars); }

void SetTitles(Catalogue& table, const model::Settings& settings)
{
    for (const Titles& t : kTitles) {
        // std::array's operator[] does no range check, so the code bound in kTitles is what keeps
        // this inside the table.
        ColDef& c = table[static_cast<std::size_t>(t.code)];
        c.Title1 = fieldText(t.title1);
        c.Title2 = fieldText(t.title2);
    }
    // These overrides run after the loop; if they ran first, the loop would overwrite them with
    // the population titles. Only Title1 changes, so code 5 keeps its Title2 "Sub".
    if (settings.Pop1Option == kDensityInput)
        table[kPop1Code].Title1 = fieldText("Den sity1");
    if (settings.Pop2Option == kDensityInput)
        table[kPop2Code].Title1 = fieldText("Density2 ");
}

} // namespace tables
