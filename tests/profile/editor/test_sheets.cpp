// The sheet choice through the list and the scroll bar, the path criterion,
// the profile scale and findsheet on the solved sample drawing.
#include "editor_fixture.h"
#include "model/rows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::EditorSample;

// setCombo1 and setVScroll5 each move the other control to the same index, and each change counts
// one redraw only, so the mirrored control must not redraw a second time. Choosing entry 1 also
// loads Start1 from row 1 of the Sheets table.
TEST(ProfileSheets, theListAndTheScrollBarRaiseEachOtherOnce)
{
    EditorSample s;
    s.open();
    ASSERT_GE(s.st.tables.nSheet, 3);
    profile::editor::ProfileEditor& ed = *s.ed;
    std::int32_t before = ed.redraws;
    ed.setCombo1(1);
    EXPECT_EQ(ed.c.VScroll5, 1);
    EXPECT_EQ(ed.redraws, before + 1);
    EXPECT_EQ(ed.m.SheetIdx, 1);
    EXPECT_EQ(ed.ps.Start1, model::row(s.st.tables.Sheets, 1).Start1);
    before = ed.redraws;
    ed.setVScroll5(2);
    EXPECT_EQ(ed.c.Combo1.ListIndex, 2);
    EXPECT_EQ(ed.redraws, before + 1);
    before = ed.redraws;
    ed.setCombo1(0);
    EXPECT_EQ(ed.c.VScroll5, 0);
    EXPECT_EQ(ed.redraws, before + 1);
}

TEST(ProfileSheets, theProfileScaleListSetsTheHorizontalScale)
{
    EditorSample s;
    s.open();
    // Pairs of list entry and expected HScale: entry 0 gives 0.1, 5 gives 2.5, 10 gives 10 and 3
    // gives 1. The last case leaves the scale at 1.0.
    const std::pair<int, float> cases[] = {{0, 0.1F}, {5, 2.5F}, {10, 10.0F}, {3, 1.0F}};
    for (const auto& [entry, scale] : cases) {
        s.ed->setCombo6(entry);
        EXPECT_FLOAT_EQ(s.ed->ps.HScale, scale) << entry;
    }
}

TEST(ProfileSheets, packageKeepsThePathsWhenTheFirstLineCarriesPackageData)
{
    EditorSample s;
    s.open();
    ASSERT_TRUE(model::row(s.st.tables.Ent, 1).GetXData("PACKAGE").has_value());
    s.dialogs.messages.clear();
    const std::int32_t redraws = s.ed->redraws;
    s.ed->setCombo4(5);
    EXPECT_TRUE(s.dialogs.messages.empty());
    EXPECT_EQ(s.ed->c.Combo4.text(), "Package");
    EXPECT_EQ(s.ed->redraws, redraws + 1);
}

TEST(ProfileSheets, packageWithoutPackageDataFallsBackToColor)
{
    EditorSample s;
    s.open();
    // Line 1 drawn anew without package data, with its network address.
    cad::Entity& first = model::row(s.st.tables.Ent, 1);
    cad::Entity bare = s.doc.ModelSpace().AddLine({0, 0, 0}, {1, 0, 0});
    bare.SetXData(first.GetXData("MAA").value());
    first = bare;
    s.dialogs.messages.clear();
    s.ed->setCombo4(5);
    EXPECT_EQ(std::count(s.dialogs.messages.begin(), s.dialogs.messages.end(), "Package Error"), 1);
    EXPECT_EQ(s.ed->c.Combo4.text(), "Color");
}

TEST(ProfileSheets, aCriterionKeepsTheShownSheet)
{
    EditorSample s;
    s.open();
    s.ed->setCombo1(1);
    // The whole state before the criterion change; the shown sheet and its pipe range must outlast
    // it.
    const profile::ProfileState before = s.ed->ps;
    const std::int32_t redraws = s.ed->redraws;
    s.ed->setCombo4(2); // "Dia"
    EXPECT_EQ(s.ed->c.Combo1.ListIndex, 1);
    EXPECT_EQ(s.ed->ps.Start1, before.Start1);
    EXPECT_EQ(s.ed->ps.End2, before.End2);
    EXPECT_EQ(s.ed->redraws, redraws + 1);
}

TEST(ProfileSheets, findsheetShowsTheLineSelectedOnItsSheet)
{
    EditorSample s;
    s.open();
    profile::editor::ProfileEditor& ed = *s.ed;
    const profile::ProfileState before = ed.ps;
    const std::int32_t redraws = ed.redraws;
    // findsheet(0) finds nothing: no redraw, and the selection and pan stay as they were.
    ed.findsheet(0);
    EXPECT_EQ(ed.redraws, redraws);
    EXPECT_EQ(ed.ps.SelHigh, before.SelHigh);
    EXPECT_EQ(ed.ps.PanX, before.PanX);

    // A line on a one-strip sheet ("Mono sheet").
    ed.setCheck4(1);
    const model::Tables& t = s.st.tables;
    // The last position of sheet 1's lower range and the line it holds; findsheet must switch to
    // sheet 1 and select that line.
    const std::int32_t pos = model::row(t.Sheets, 1).End2 - 1;
    const std::int32_t line = model::row(t.Links, pos).Order;
    ed.findsheet(line);
    EXPECT_EQ(ed.m.SheetIdx, 1);
    // SelHigh is a position, so it is mapped through Links.Order to its line before the From
    // names, trimmed, are compared.
    EXPECT_EQ(model::row(t.Lines, model::row(t.Links, ed.ps.SelHigh).Order).From.trimmed(),
              model::row(t.Lines, line).From.trimmed());
    EXPECT_EQ(ed.ps.SelLow, ed.ps.SelHigh);
    EXPECT_EQ(ed.ps.DrawMode, profile::kScreen);
    // The selected pipe's station lands 9 units right of the canvas's left edge.
    EXPECT_NEAR(ed.ps.PanX,
                model::row(t.Calc, model::row(t.Links, ed.ps.SelHigh).Order).Station - 9, 1e-3);
}

} // namespace
