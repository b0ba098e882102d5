// A grid printed into a new workbook, read back with python3-openpyxl: the
// header cells, the grid's cells as texts with one blank from row 5, and a
// grid of the fixed column only.
#include "app/print_excel.h"
#include "exchange/workbook_fixture.h"
#include "tables/grid_window_data.h"

#include <gtest/gtest.h>

namespace {

using testsupport::pyText;
using testsupport::XlsxCells;
using testsupport::XlsxValue;

struct Printed : testsupport::Program {
    std::filesystem::path book = testsupport::scratchDir() / "grid.xlsx";
    tables::GridModel grid;

    Printed()
    {
        st.settings.ProjTitle = "Town";
        st.settings.Designer = "Eng";
        st.settings.ProjDate = "2026";
        st.settings.LoadFactor = 1.5;
        st.settings.MinCover = 1.2;
        st.settings.MinVel = 0.6;
        st.settings.MinHD = 0.25;
    }
    XlsxCells print(std::int32_t rows, std::int32_t cols, const std::string& name = "")
    {
        dialogs.files.push_back(book.string());
        app::PrintExcel(st, grid, rows, cols, name);
        return testsupport::xlsxCells(book, name.empty() ? "Sheet1" : name);
    }
};

std::string text(const XlsxCells& cells, const std::string& at)
{
    const auto it = cells.find(at);
    return it == cells.end() ? "<none>" : it->second.type + " " + it->second.repr;
}

TEST(PrintExcel, writesTheHeaderAndTheGridAsTexts)
{
    Printed p;
    // Grid row r lands on sheet row r + 5 and grid column c on sheet column c - 1: "Dia" at (0, 1)
    // is A5, "x" at (1, 4) is D6. Column 0 is the fixed column and is never written, and each
    // written text gains a trailing blank.
    p.grid.resize(2, 5);
    p.grid.setText(0, 1, "Dia");
    p.grid.setText(1, 1, "12.50");
    p.grid.setText(1, 0, "1");
    p.grid.setText(1, 4, "x");
    const XlsxCells cells = p.print(2, 5);
    EXPECT_EQ(text(cells, "A5"), "str " + pyText("Dia "));
    EXPECT_EQ(text(cells, "A6"), "str " + pyText("12.50 "));
    EXPECT_EQ(text(cells, "B6"), "str " + pyText(" ")) << "an empty cell is one blank";
    EXPECT_EQ(text(cells, "D6"), "str " + pyText("x "));
    EXPECT_EQ(text(cells, "E6"), "<none>") << "the fixed column is not written";
    EXPECT_EQ(text(cells, "A7"), "<none>");
    // The header values come from the settings set in the constructor, e.g. MinCover 1.2 reads
    // back in A4 as "Mincover=1.2".
    EXPECT_EQ(text(cells, "A1"), "str " + pyText("Title=Town"));
    EXPECT_EQ(text(cells, "D1"), "str " + pyText("Title=Eng"));
    EXPECT_EQ(text(cells, "G1"), "str " + pyText("Title=2026"));
    EXPECT_EQ(text(cells, "J1"), "str " + pyText("Loadfactor=1.5"));
    EXPECT_EQ(text(cells, "A4"), "str " + pyText("Mincover=1.2"));
    EXPECT_EQ(text(cells, "B4"), "str " + pyText("MinVel=0.6"));
    EXPECT_EQ(text(cells, "C4"), "str " + pyText("MinH/D=0.25"));
    // Without a loaded grid window form these four cells still hold one blank.
    for (const char* at : {"I2", "L2", "I3", "L3"})
        EXPECT_EQ(text(cells, at), "str " + pyText(" ")) << at << ": labels never filled";
    EXPECT_TRUE(p.logged(p.book.string()));
}

TEST(PrintExcel, takesTheGridWindowsLabelsAndNamesTheSheet)
{
    Printed p;
    auto form = std::make_unique<tables::Form3>();
    form->Label1.fill(" ");
    // Label1 entries 8, 11, 18 and 21 end up in I2, L2, I3 and L3; every other entry is a blank.
    form->Label1[8] = "c1=0.5";
    form->Label1[11] = "%2=100";
    form->Label1[18] = "c2=0.3";
    form->Label1[21] = "Date=2026";
    p.st.forms.load(tables::kForm3, std::move(form));
    // Three rows but only the fixed column, so nothing is written from row 5 on.
    p.grid.resize(3, 1);
    const XlsxCells cells = p.print(3, 1, "Lines");
    EXPECT_EQ(text(cells, "I2"), "str " + pyText("c1=0.5"));
    EXPECT_EQ(text(cells, "L2"), "str " + pyText("%2=100"));
    EXPECT_EQ(text(cells, "I3"), "str " + pyText("c2=0.3"));
    EXPECT_EQ(text(cells, "L3"), "str " + pyText("Date=2026"));
    // The first character is the column letter and the rest is the row number, so every cell read
    // back must lie in rows 1 to 4.
    for (const auto& [at, value] : cells)
        EXPECT_LT(std::stoi(at.substr(1)), 5) << at << ": a one-column grid writes the header only";
}

} // namespace
