// A deep network on the user's whole road: tests/fixtures/deep.dxf (written
// by make_deep_dxf.py: 390 raw lines whose lateral names nest 130 levels
// deep; deep_near.dxf the same with two manholes 0.07 units apart) opened,
// "Start", "Edit", "Match", "Set-lateral", "Mhname", "Get Data" and "Solve"
// clicked; the saved drawing read back with python3-ezdxf.
// The nested names once grew past what a text item of extended data holds:
// "Set-lateral" stopped with "Extended data text longer than 255
// characters", "Mhname" then found stale addresses ("Match error") and "Get
// Data" read a few lines.
#include "model/rows.h"
#include "naming_fixture.h"
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testsupport::Program;

TEST(DeepNetwork, theWholeRoadRunsThroughWithLateralNamesCutToTheirField)
{
    Program p;
    cad::Document& doc = p.host.Documents().Open(testsupport::fixture("deep.dxf"));
    p.panel.choose("Combo8", 0); // lateral names 01, 0101, ...
    p.panel.choose("Combo9", 0); // manhole names numbered from the outlet's block
    // Each button and the last line it logs.
    const std::vector<std::pair<const char*, const char*>> road{
        {"Command10", "Start..."},
        {"Command1", "EDIT..."},
        {"Command2", "Match..."},
        {"Command3", "Set Lateral ..."},
        {"Command6", "Mhname..."},
        {"Command16", "Get data..."},
        {"Command12", "0 lines outside the criteria (levels within 5 mm, h/D, "
                      "velocities and flows within 0.01 %)"}};
    for (const auto& [button, done] : road) {
        p.click(button);
        EXPECT_EQ(p.panel.logLines().back(), done) << button;
    }
    for (const std::string& line : p.panel.logLines())
        EXPECT_EQ(line.find("lateral name:"), std::string::npos) << "every lateral is named";
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    const model::Tables& t = p.st.tables;
    ASSERT_EQ(t.nL, 390);
    EXPECT_EQ(p.st.run.Solved, 2);
    for (std::int32_t i = 1; i <= t.nL; ++i)
        EXPECT_GT(model::row(t.Lines, i).Dia, 0) << i;
    EXPECT_LE(t.nSheet, t.nL);

    // Every lateral name in the drawing, the shown one ("SEWER" item 8) and
    // the hierarchical one ("MAA" item 8), holds 40 characters at most; the
    // deepest were cut to 40.
    const auto saved = testsupport::scratchDir() / "deep-solved.dxf";
    doc.SaveAs(saved);
    const namingtest::View v{testsupport::viewEntries("tests/app/naming_view.py", saved)};
    std::size_t longest = 0;
    for (const std::string& line : v.of("line")) {
        if (namingtest::View::word(line, 1) != "SEWER")
            continue;
        std::istringstream maa(namingtest::View::field(line, "maa"));
        std::vector<std::string> items;
        for (std::string item; std::getline(maa, item, ',');)
            items.push_back(item);
        ASSERT_EQ(items.size(), 9U) << line;
        for (const std::string& name : {namingtest::View::field(line, "name"), items[7]})
            longest = std::max(longest, name.size());
    }
    EXPECT_EQ(longest, 40U);
}

// After "Edit" and "Match" every line bears one (empty) lateral name, so
// the path of every head ran down to the outlet and drew the lines below it
// once more for each head: a raw drawing of 10,000 lines was cut into 40,953
// sheets. Each line is now drawn once at most, and never more sheets than
// lines.
TEST(DeepNetwork, withoutLateralNamesEachLineIsDrawnOnceAtMost)
{
    Program p;
    p.host.Documents().Open(testsupport::fixture("deep.dxf"));
    for (const char* button : {"Command10", "Command1", "Command2", "Command16", "Command12"})
        p.click(button);
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    const model::Tables& t = p.st.tables;
    ASSERT_EQ(t.nL, 390);
    EXPECT_EQ(p.st.run.Solved, 2);
    std::int32_t positions = 0;
    for (const model::SheetRec& r : t.Sheets)
        positions = std::max({positions, r.End1, r.End2});
    std::vector<int> drawn(static_cast<std::size_t>(t.nL) + 1, 0);
    for (std::int32_t k = 1; k <= positions; ++k)
        ++drawn.at(static_cast<std::size_t>(model::row(t.Links, k).Order));
    // The lines of the path walks (those given a chainage) once, no other.
    for (std::int32_t i = 1; i <= t.nL; ++i)
        EXPECT_EQ(drawn[static_cast<std::size_t>(i)], model::row(t.Calc, i).Chainage > 0 ? 1 : 0)
            << "line " << i;
    EXPECT_GT(positions, 0);
    EXPECT_LE(t.nSheet, t.nL);
    // The sheets follow lateral names, which the lines do not carry yet: the
    // log says so after the design and names the commands that give them
    // (nothing told the user why the sheets left most lines out).
    EXPECT_TRUE(p.logged("390 of 390 lines carry no lateral name: the profile sheets follow "
                         "lateral names; \"Set-lateral\" or \"By Len\" gives them"));
}

// Two manholes drawn 0.07 units apart (tests/fixtures/deep_near.dxf): the
// line leaving one of them takes as its main upstream line a line that
// drains into the other, and two lines stay without a design. The chainage
// of the paths then walked every row again, one line at a time up the whole
// trunk; each line must still take the path number and the chainage that
// walk gave it.
TEST(DeepNetwork, twoManholesDrawnCentimetresApartLeaveEachLineTheChainageOfTheRowWalks)
{
    Program p;
    p.host.Documents().Open(testsupport::fixture("deep_near.dxf"));
    for (const char* button : {"Command10", "Command1", "Command2", "Command16", "Command12"})
        p.click(button);
    EXPECT_TRUE(p.logged("2 lines not designed"));
    model::Tables walked = p.st.tables;
    ASSERT_EQ(walked.nL, 390);
    const auto at = [](std::int32_t k) { return static_cast<std::size_t>(k); };
    auto& lines = walked.Lines;
    auto& links = walked.Links;
    auto& calc = walked.Calc;
    for (std::int32_t i = 1; i <= walked.nL; ++i)
        calc[at(i)].Chainage = 0;
    // Each row from its last line up the main upstream links to its first.
    for (std::int32_t r = 1; r <= walked.nPath; ++r) {
        const auto first = static_cast<std::int32_t>(walked.Path[at(r)][1]);
        auto j = static_cast<std::int32_t>(walked.Path[at(r)][2]);
        if (first == 0 || j == 0)
            continue;
        calc[at(j)].Chainage = lines[at(j)].Length;
        while (true) {
            links[at(j)].PathNo = r;
            if (j == first || (j = links[at(j)].Up) == 0)
                break;
            calc[at(j)].Chainage = lines[at(j)].Length + calc[at(links[at(j)].Down)].Chainage;
        }
    }
    for (std::int32_t i = 1; i <= walked.nL; ++i) {
        EXPECT_EQ(model::row(p.st.tables.Calc, i).Chainage, calc[at(i)].Chainage) << i;
        EXPECT_EQ(model::row(p.st.tables.Links, i).PathNo, links[at(i)].PathNo) << i;
    }
}

} // namespace
