// Names in any script through the commands that write them on plan.dxf:
// "Get Data" reads a manhole name and a lateral name longer than their
// fields, "Set Data", "Draw Plan" and "Set Excel" write them into the line
// data, the plan texts and the workbook, each cut to its width in characters
// by one routine, never inside a character.
#include "exchange/workbook_fixture.h"
#include "model/fixed_text.h"
#include "plan_fixture.h"

#include <algorithm>

namespace {

using namespace plantest;

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int k = 0; k < n; ++k)
        out += s;
    return out;
}

// A name as the drawing (code page ANSI_1252, which lacks "Ő") stores it,
// and the view prints it.
std::string stored(const std::string& name)
{
    std::string out = name;
    for (std::size_t at; (at = out.find("Ő")) != std::string::npos;)
        out.replace(at, std::string("Ő").size(), "\\U+0150");
    return out;
}

// Names were cut by bytes: a 25-byte manhole name at byte 20 and a 45-byte
// lateral name at byte 40, inside an "Ő". "Set Data" and "Draw Plan" wrote
// the half character ("Ã", "Ő" fragments) into the line data, "Set Excel"
// wrote U+FFFD.
TEST_F(PlanTest, longNamesInAnyScriptAreCutBetweenCharactersWhereverTheyAreWritten)
{
    const std::string manhole = std::string(17, 'M') + repeat("Ő", 4); // 25 bytes, 21 characters
    const std::string lateral = std::string(37, 'L') + repeat("Ő", 4); // 45 bytes, 41 characters
    const std::string manhole20 = std::string(17, 'M') + repeat("Ő", 3);
    const std::string lateral40 = std::string(37, 'L') + repeat("Ő", 3);
    cad::Entity first;
    for (const cad::Entity& e : doc.ModelSpace().entities())
        if (first.isNull() && e.Layer() == "SEWER-1" && e.hasXData("SEWER"))
            first = e;
    ASSERT_FALSE(first.isNull());
    cad::XData sewer = first.GetXData("SEWER").value();
    sewer[1] = cad::xText(1000, manhole);
    sewer[8] = cad::xText(1000, lateral);
    first.SetXData(sewer);
    solve();
    ASSERT_EQ(line(kDiagonal).From.str(), manhole20);
    ASSERT_EQ(line(kDiagonal).Latral.str(), lateral40);

    click("Command18"); // Set Data
    View v = view("set-data.dxf");
    EXPECT_EQ(View::group(v.with("line", 1, "SEWER-1").front(), "SEWER").at(0),
              "1000:" + stored(manhole20));
    const auto texts = [&](const std::string& layer) {
        std::vector<std::string> out;
        for (const std::string& e : v.texts(layer))
            out.push_back(View::tail(e));
        return out;
    };
    const auto holds = [](const std::vector<std::string>& all, const std::string& text) {
        return std::find(all.begin(), all.end(), text) != all.end();
    };
    EXPECT_TRUE(holds(texts("MH-TEXT"), stored(manhole20)));
    EXPECT_TRUE(holds(texts("LATRAL"), stored(lateral40)));

    click("Command47"); // Draw Plan
    v = view("draw-plan.dxf");
    const auto drawn = View::group(v.with("line", 1, "sewer").front(), "SEWER");
    EXPECT_EQ(drawn.at(0), "1000:" + stored(manhole20));
    EXPECT_EQ(drawn.at(7), "1000:" + stored(lateral40));

    const auto book = testsupport::scratchDir() / "names.xlsx";
    dialogs.files.push_back(book.string());
    click("Command49"); // Set Excel
    const auto cells = testsupport::xlsxCells(book, "sewer");
    EXPECT_EQ(cells.at("A3").repr, testsupport::pyText(manhole20));
    EXPECT_EQ(cells.at("Q3").repr, testsupport::pyText(lateral40));

    for (const auto& [at, cell] : cells)
        EXPECT_EQ(cell.repr.find("\xEF\xBF\xBD"), std::string::npos) << at << ": U+FFFD";
}

} // namespace
