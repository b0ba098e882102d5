// The line search of the profile window: the criteria, their separators and
// edge cases on small tables, the filters on the lines' drawing entities, the
// result panel stepping through the hits, "Info", and "Msg" marking the hits
// in the sample drawing, checked in the saved file.
#include "edit_fixture.h"
#include "profile/editor/search.h"
#include "support/ezdxf_check.h"

#include <gtest/gtest.h>

namespace {

using profile::editor::Criterion;
using profile::editor::Filter;
using profile::editor::findEntries;

// Lines 1 -> 3 <- 2, 3 -> 4 (outlet); 5 alone (outlet).
model::Tables smallNetwork()
{
    // Rows are 1-based: each table gets six rows for five lines, and row 0 is left empty, as the
    // zero at the head of every array below shows.
    model::Tables t;
    t.nL = 5;
    t.Lines.resize(6);
    t.Links.resize(6);
    t.Calc.resize(6);
    t.Ent.resize(6);
    const char* from[] = {"", "MH1", "MH2", "MH3", "MH4", "mh9"};
    const char* to[] = {"", "MH3", "MH3", "MH4", "OUT", "X"};
    const float length[] = {0, 35.5F, 40, 35.27F, 300, 10};
    const float dia[] = {0, 200, 250, 300, 300, 200};
    const float grUp[] = {0, 102, 102, 101.5F, 101, 100};
    const float invUp[] = {0, 100.5F, 100, 99, 98.25F, 99};
    const float invDown[] = {0, 100, 99.5F, 98.5F, 97, 98};
    const float vd[] = {0, 0.6F, 0.75F, 0.9F, 1.2F, 0.6F};
    for (int i = 1; i <= 5; ++i) {
        model::SewerLine& l = t.Lines[static_cast<std::size_t>(i)];
        l.From = from[i];
        l.To = to[i];
        l.Length = length[i];
        l.Dia = dia[i];
        l.GrUp = grUp[i];
        l.InvUp = invUp[i];
        l.InvDown = invDown[i];
        l.Latral = std::string("LAT") + std::to_string(i);
        // Only velocity is filled in the calculated rows; the velocity criteria read Vd.
        t.Calc[static_cast<std::size_t>(i)].Vd = vd[i];
    }
    t.Links[1].Down = 3;
    t.Links[1].Join2 = 2;
    t.Links[2].Down = 3;
    t.Links[2].Join2 = 1;
    t.Links[3].Down = 4;
    t.Links[3].Up = 1;
    t.Links[4].Up = 3;
    t.nPath = 2;
    t.Path.resize(3);
    t.Path[1][1] = 1;
    t.Path[2][1] = 5;
    return t;
}

// Runs one search with no filter unless a filter and its value are given.
std::vector<std::string> find(const model::Tables& t, Criterion c, const std::string& text,
                              Filter f = Filter::None, const std::string& w = "")
{
    return findEntries(t, {c, text, f, w});
}

TEST(Search, criteriaListTheirHitsWithTheirSeparators)
{
    const model::Tables t = smallNetwork();
    using V = std::vector<std::string>;
    // Case and surrounding spaces of the typed name are ignored. Each criterion pads its entries
    // to its own width before the bar, as the literals below show.
    EXPECT_EQ(find(t, Criterion::ManholeName, "  mh3 "), V{"MH3              | 3"});
    // The outlet's name finds its line; the entry shows the line's own name.
    EXPECT_EQ(find(t, Criterion::ManholeName, "OUT"), V{"MH4              | 4"});
    EXPECT_TRUE(find(t, Criterion::ManholeName, "mh9").empty()); // stored lower case
    EXPECT_EQ(find(t, Criterion::Latral, "ignored"),
              (V{"LAT1                                              |1",
                 "LAT5                                              |5"}));
    // The list is in text order, so "300" comes before "35.5" and "40". Both length bounds include
    // 35.5 itself, while the depth and velocity bounds below exclude their own value.
    EXPECT_EQ(find(t, Criterion::LengthAbove, "35.5"),
              (V{"300            |4", "35.5            |1", "40            |2"}));
    EXPECT_EQ(find(t, Criterion::LengthBelow, "35.5"),
              (V{"10                |5", "35.27                |3", "35.5                |1"}));
    EXPECT_EQ(find(t, Criterion::DepthBelow, "2"), (V{"1.00          |5", "1.50          |1"}));
    EXPECT_EQ(find(t, Criterion::DepthAbove, "2.5"), (V{"2.75          |4"})); // 2.5 is no hit
    EXPECT_EQ(find(t, Criterion::VelocityBelow, "0.75"),
              (V{"0.60          |1", "0.60          |5"}));
    // The drop bound below is inclusive: 0.5 is a hit, unlike 0.9 here.
    EXPECT_EQ(find(t, Criterion::VelocityAbove, "0.9"), (V{"1.20          |4"}));
    // Drops: 1 -> 3 is 1.0, 2 -> 3 0.5, 3 -> 4 0.25; the outlets have none.
    EXPECT_EQ(find(t, Criterion::DropAbove, "0.5"), (V{"0.50          |2", "1.00          |1"}));
    // Lines 1 and 2 enter line 3's node: one entry for line 3.
    EXPECT_EQ(find(t, Criterion::ChangeDia, ""), (V{"300                 |3"}));
    // With no filter set, FilterOnly finds no line at all.
    EXPECT_TRUE(find(t, Criterion::FilterOnly, "").empty());
    // The whole 20-character name, then the separator.
    const std::string pad(17, ' ');
    EXPECT_EQ(find(t, Criterion::FilterOnly, "", Filter::Diameter, "300"),
              (V{"MH3" + pad + "            |3", "MH4" + pad + "            |4"}));
    EXPECT_EQ(find(t, Criterion::LengthAbove, "0", Filter::Diameter, "300"),
              (V{"300            |4", "35.27            |3"}));
}

TEST(Search, theListSortsByTextWithoutRegardToCase)
{
    model::Tables t = smallNetwork();
    t.Lines[3].From = "b";
    t.Lines[4].From = "C";
    // "b" sorts before "C" only because case is ignored; by byte order "C" would come first.
    const std::vector<std::string> found =
        find(t, Criterion::FilterOnly, "", Filter::Diameter, "300");
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(profile::editor::entryLine(found[0]), 3);
    EXPECT_EQ(profile::editor::entryLine(found[1]), 4);
}

TEST(Search, colourAndPackageFiltersReadTheDrawingEntities)
{
    model::Tables t = smallNetwork();
    // No entity: the line fails both.
    EXPECT_FALSE(profile::editor::infilter(t, 1, Filter::Color, 0));
    EXPECT_FALSE(profile::editor::infilter(t, 1, Filter::Package, 0));
    // With no filter, any line passes, with or without an entity.
    EXPECT_TRUE(profile::editor::infilter(t, 1, Filter::None, 0));

    cad::Application host;
    cad::Document& doc = host.Documents().Add();
    for (int i = 1; i <= 2; ++i) {
        cad::Entity e = doc.ModelSpace().AddLine({0, 0, 0}, {1, 1, 0});
        e.setColor(i == 1 ? 3 : 5);
        e.SetXData({cad::xText(1001, "Package"), cad::xText(1000, i == 1 ? "2" : "7")});
        t.Ent[static_cast<std::size_t>(i)] = e;
    }
    const std::string pad(17, ' ');
    EXPECT_EQ(find(t, Criterion::FilterOnly, "", Filter::Color, "5"),
              std::vector<std::string>{"MH2" + pad + "            |2"});
    EXPECT_EQ(find(t, Criterion::FilterOnly, "", Filter::Package, "2"),
              std::vector<std::string>{"MH1" + pad + "            |1"});
}

TEST(Search, entriesLeadToTheirLineAndInfoTakesTheirLeadingNumbers)
{
    // The number after the bar is the line; an entry with no bar gives 0.
    EXPECT_EQ(profile::editor::entryLine("MH3              | 3"), 3);
    EXPECT_EQ(profile::editor::entryLine("no bar"), 0);
    // Min and max compare the leading numbers as numbers: 9.5 is the minimum although its text
    // sorts last. An empty list leaves both blank.
    EXPECT_EQ(
        profile::editor::searchInfo({"10.2          |1", "120          |2", "9.5          |3"}),
        "Count: 3\nMin: 9.5\nMax: 120");
    EXPECT_EQ(profile::editor::searchInfo({}), "Count: 0\nMin: \nMax: ");
}

TEST(SearchPanel, findShowsTheFirstEntryByTextAndStepsWithoutWrapping)
{
    testsupport::EditSample s;
    profile::editor::EditPanel& p = *s.edits;
    // Opens the search frame. Choosing criterion 2 clears the text box, and with "0" typed it hits
    // every line of the sample.
    p.Command18_Click();
    EXPECT_TRUE(p.c.Frame3);
    p.Option2_Click(2);
    EXPECT_EQ(p.c.Txt1, "");
    p.c.Txt1 = "0";
    // Running the search selects the first entry and highlights its line on the profile. Each step
    // moves the highlight to the next entry.
    p.Comand1_Click();
    ASSERT_EQ(static_cast<std::int32_t>(p.c.List1.items.size()), s.st.tables.nL);
    EXPECT_EQ(p.c.List1.ListIndex, 0);
    EXPECT_EQ(s.lineAt(s.ed->ps.SelHigh), profile::editor::entryLine(p.c.List1.items[0]));
    p.Comand2_Click();
    EXPECT_EQ(s.lineAt(s.ed->ps.SelHigh), profile::editor::entryLine(p.c.List1.items[1]));
    p.c.List1.ListIndex = static_cast<int>(p.c.List1.items.size()) - 1;
    // At the last entry a step leaves the index where it is.
    p.Comand2_Click();
    EXPECT_EQ(p.c.List1.ListIndex, static_cast<int>(p.c.List1.items.size()) - 1);

    // "Latral" and "Change Dia" set the filter back to "None" afterwards.
    p.setOption3(1);
    p.Option2_Click(1);
    p.Comand1_Click();
    EXPECT_EQ(p.c.Option3, 0);
    EXPECT_EQ(static_cast<std::int32_t>(p.c.List1.items.size()), s.st.tables.nPath);

    // "None" with no filter: nothing listed, stepping does nothing.
    p.Option2_Click(10);
    p.Comand1_Click();
    EXPECT_TRUE(p.c.List1.items.empty());
    // Stepping through an empty list must not fail.
    p.Comand2_Click();

    // "Info" on the empty list gives the empty counts.
    p.Command24_Click();
    EXPECT_EQ(s.dialogs.messages.back(), "Count: 0\nMin: \nMax: ");

    std::vector<double> left;
    // Each click moves the canvas 2.5 twips further left, from 5 to 10, then starts again at 2.5.
    // Closing the frame leaves it at 2.5.
    for (int i = 0; i < 5; ++i) {
        p.Command28_Click();
        left.push_back(p.c.canvasLeftTwips);
    }
    EXPECT_EQ(left, (std::vector<double>{5, 7.5, 10, 2.5, 5}));
    p.Command19_Click();
    EXPECT_FALSE(p.c.Frame3);
    EXPECT_EQ(p.c.canvasLeftTwips, 2.5);
}

TEST(SearchPanel, msgMarksEveryHitFromTheReferencePointAndLogsNothing)
{
    testsupport::EditSample s;
    profile::editor::EditPanel& p = *s.edits;
    p.Option2_Click(2);
    p.c.Txt1 = "0";
    p.Comand1_Click();
    const std::size_t lines = p.c.List1.items.size();
    ASSERT_GT(lines, 0U);
    const auto before = s.panel.logLines().size();
    // "Msg" marks the hits in the drawing without writing to the log. The saved file's marker
    // report must begin with the number of hits.
    p.Command27_Click();
    EXPECT_EQ(s.panel.logLines().size(), before);
    const auto out = testsupport::scratchDir() / "marked.dxf";
    s.doc.SaveAs(out.string());
    const std::string found =
        testsupport::pythonScript("tests/profile/editor/check_markers.py", {out.string()});
    EXPECT_EQ(found, std::to_string(lines) + " 1 [8]\n");
}

} // namespace
