/*
 * Handles sheet choice in the profile window. A sheet picked in the list, on the scroll bar or
 * through a pipe loads that sheet's two strip ranges into the profile state and redraws. ff
 * rebuilds the sheet table through the network code, refills the list, resets the view state and
 * opens on the whole first sheet. The list and the scroll bar mirror each other through their
 * setters, which fire a handler only on a real change, so the two stop after one hop. The criteria
 * list runs a path builder before redrawing, and the scale list reads a fixed table.
 */
#include "cad/command_sink.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "network/net.h"
#include "network/path_criteria.h"
#include "network/setsheet.h"
#include "profile/draw/first_pass.h"
#include "profile/editor/editor.h"

#include <algorithm>
#include <array>

namespace profile::editor {

namespace {

constexpr const char* kInvalidValue = "Invalid property value";
// Indexed by the scale list's position, with the same order as the eleven labels the start-up puts
// in that list; index 3 ("V:100/H:1000") gives 1.
constexpr std::array<float, 11> kHScales{0.1F, 0.2F, 0.5F, 1, 2, 2.5F, 4, 5, 7.5F, 8, 10};

} // namespace

// Width bands: below 1000 gives 10, below 10000 gives 100, up to and including 100000 gives 200,
// and anything wider gives 400; for example 5000 gives 100 and 100000 gives 200.
std::int32_t autoKeyplanScale(double width)
{
    if (width < 1000)
        return 10;
    if (width < 10000)
        return 100;
    if (width <= 100000)
        return 200;
    return 400;
}

void ProfileEditor::runBuilder(int position)
{
    // The sink, progress and net exist only for this one builder run; `position` is the criteria
    // list's index.
    cad::CommandSink sink(st);
    model::Progress progress = model::progressOf(st);
    network::Net net = network::netOf(st, sink, progress);
    // A builder reports its own faults through the sink.
    (void)network::runPathCriterion(net, network::sheetOptionsOf(st), position);
}

void ProfileEditor::loadSheet(int i)
{
    // An index outside the sheet table loads a default record, so all four ranges take SheetRec's
    // defaults.
    const model::SheetRec s = i >= 0 && i < static_cast<int>(st.tables.Sheets.size())
                                  ? st.tables.Sheets[static_cast<std::size_t>(i)]
                                  : model::SheetRec{};
    ps.Start1 = s.Start1;
    ps.End1 = s.End1;
    ps.Start2 = s.Start2;
    ps.End2 = s.End2;
    // The selection starts on the last pipe of the upper strip when that strip has pipes, else on
    // the last pipe of the lower one. BaseY follows that strip with the same formulas pickPipe
    // uses; with HeightStep 0 that is 58.2 or 18.
    if (ps.Start1 > 0) {
        ps.SelHigh = ps.End1;
        ps.SelStrip = 1;
        m.BaseY = 58.2F + 8.0F * ps.HeightStep;
    } else {
        ps.SelHigh = ps.End2;
        ps.SelStrip = 2;
        m.BaseY = 18.0F + 4.0F * ps.HeightStep;
    }
    // The selection collapses to the single pipe.
    ps.SelLow = ps.SelHigh;
}

void ProfileEditor::setCombo1(int i)
{
    // -1 is accepted and clears the choice; any other out-of-range index shows the message and
    // leaves the list as it is.
    if (i < -1 || i >= static_cast<int>(c.Combo1.items.size())) {
        st.dialogs->message(kInvalidValue);
        return;
    }
    if (c.Combo1.choose(i))
        Combo1_Click();
}

void ProfileEditor::Combo1_Click()
{
    const int i = c.Combo1.ListIndex;
    if (i < 0)
        return;
    m.SheetIdx = i;
    // A list index beyond the sheet table gives sheet number 0.
    m.CurSheetNo = i < static_cast<int>(st.tables.Sheets.size())
                       ? st.tables.Sheets[static_cast<std::size_t>(i)].SheetNo
                       : 0;
    loadSheet(i);
    // The scroll bar follows only when it differs and lies within its range; its handler then
    // finds both equal and does not call back.
    if (c.VScroll5 != i && i <= c.VScroll5Max)
        setVScroll5(i);
    RedrawProfile();
}

void ProfileEditor::setVScroll5(int v)
{
    if (change(c.VScroll5, std::clamp(v, 0, c.VScroll5Max)))
        VScroll5_Change();
}

void ProfileEditor::VScroll5_Change()
{
    if (c.Combo1.ListIndex >= 0 && c.VScroll5 != c.Combo1.ListIndex)
        setCombo1(c.VScroll5);
}

void ProfileEditor::ff()
{
    model::Tables& t = st.tables;
    {
        cad::CommandSink sink(st);
        model::Progress progress = model::progressOf(st);
        network::Net net = network::netOf(st, sink, progress);
        (void)network::setsheet(net, network::sheetOptionsOf(st));
    }
    c.Combo1 = {};
    // Labels count up from SheetBase; with SheetBase 1 and three sheets, the list holds the texts
    // for 1, 2 and 3.
    for (std::int32_t i = 0; i < t.nSheet; ++i)
        c.Combo1.items.push_back(model::numText(ps.SheetBase + i));
    if (st.cfg.Cfg[26].DivLen == 1)
        setCheck4(1);
    // This is set before setCombo1 so that the click can move the scroll bar. With no sheets the
    // list is empty, so setCombo1(0) shows the invalid-value message.
    c.VScroll5Max = std::max(0, t.nSheet - 1);
    setCombo1(0);
    c.VScroll5Max = std::max(0, t.nSheet - 1);
    // These reset the drawing state after the choice above drew. loadSheet(0) runs again so that
    // BaseY is taken with HeightStep 0.
    ps.PanY = 300;
    ps.HeightStep = 0;
    ps.ProfType = 1.0;
    loadSheet(0);
    ps.DrawMode = kScreen;
    setHScroll1(kWholeSheetLevel);

    model::CfgItem& sheetItem = st.cfg.Cfg[26];
    // The window's start named what is wrong with the record.
    (void)model::readCfgItem(st.run.CfgFile, 27, sheetItem);
    // Only option 3 copies the record's Rotate into Text6; only options 0 to 3 are applied.
    if (sheetItem.Color == 3)
        c.Text6 = model::singleText(sheetItem.Rotate);
    const int option = static_cast<int>(sheetItem.Color);
    if (option >= 0 && option <= 3)
        setOption1(option);
    else
        st.dialogs->message(kInvalidValue);

    keyplanExtents(t, ps);
    // The automatic scale is used only when none is set; it works from the extents' width less 20,
    // so a span of 5020 gives 5000 and scale 100.
    if (st.run.KeyplanScale == 0)
        st.run.KeyplanScale = autoKeyplanScale(ps.KpMaxX - ps.KpMinX - 20);
    const double scale = st.run.KeyplanScale;
    // The key origin is the box's leading number plus the extent's minimum over the scale; Text8
    // "10", KpMinX 2000 and scale 200 give 20.
    m.KeyOrgX = model::leadingNumber(c.Text8) + ps.KpMinX / scale;
    m.KeyOrgY = model::leadingNumber(c.Text9) + ps.KpMinY / scale;

    // The view the window opens with: the whole first sheet as the reset
    // draws it (the choice above drew it with the settings before the
    // reset), from its top left corner; the note under the canvas says how
    // to bring the selected pipe close up.
    setCanvasScale(levelWidth(c.HScroll1));
    RedrawProfile();
    showWholeSheet();
}

void ProfileEditor::Resize1()
{
    // The canvas takes all of the room's width and the control's height less 100 twips. The scale
    // is recomputed at the current level so that its height follows the new aspect.
    c.canvasWidthTwips = c.canvasRoomTwips;
    c.canvasHeightTwips = c.controlHeightTwips - 100;
    setCanvasScale(levelWidth(c.HScroll1));
    RedrawProfile();
}

void ProfileEditor::setCombo4(int i)
{
    if (c.Combo4.choose(i))
        Combo4_Click();
}

void ProfileEditor::Combo4_Click()
{
    const int i = c.Combo4.ListIndex;
    if (i < 0)
        return;
    // Any criterion but "Package" runs its own builder. "Package" with no package data shows the
    // error and falls back to index 4; setCombo4(4) fires the click only when the list was not
    // already at 4.
    if (c.Combo4.text() != "Package") {
        runBuilder(i);
        RedrawProfile();
        return;
    }
    if (network::hasPackageData(st.tables)) {
        RedrawProfile();
        return;
    }
    st.dialogs->message("Package Error");
    setCombo4(4);
    runBuilder(4);
}

void ProfileEditor::Command39_Click()
{
    runBuilder(0);
    RedrawProfile();
}

void ProfileEditor::setCombo6(int i)
{
    if (c.Combo6.choose(i))
        Combo6_Click();
}

void ProfileEditor::Combo6_Click()
{
    const int i = c.Combo6.ListIndex;
    // An index outside the table keeps the old HScale but still redraws.
    if (i >= 0 && i < static_cast<int>(kHScales.size()))
        ps.HScale = kHScales[static_cast<std::size_t>(i)];
    RedrawProfile();
}

void ProfileEditor::findsheet(std::int32_t pipe)
{
    const model::Tables& t = st.tables;
    // Pipe 0 stands for no pipe and changes nothing.
    if (pipe == 0)
        return;
    const int sheet = model::toInt(model::row(t.Calc, pipe).Sheet);
    m.SheetIdx = sheet;
    m.CurSheetNo = sheet >= 0 && sheet < static_cast<int>(t.Sheets.size())
                       ? t.Sheets[static_cast<std::size_t>(sheet)].SheetNo
                       : 0;
    loadSheet(sheet);
    // The scan runs from the sheet's last position (the lower strip's when it has one) down to 1
    // and selects the highest position whose line has the same trimmed From. With no match, the
    // selection stays as loadSheet set it and PosCursor ends at 0.
    const std::string from = model::row(t.Lines, pipe).From.trimmed();
    for (m.PosCursor = ps.End2 != 0 ? ps.End2 : ps.End1; m.PosCursor >= 1; --m.PosCursor) {
        const auto pos = static_cast<std::int32_t>(m.PosCursor);
        const std::int32_t line = model::row(t.Links, pos).Order;
        if (model::row(t.Lines, line).From.trimmed() == from) {
            ps.SelHigh = pos;
            ps.SelLow = pos;
            break;
        }
    }
    // One redraw is made with DrawMode 0 before the screen mode is restored; Command7_Click then
    // zooms to the selection.
    ps.DrawMode = 0;
    RedrawProfile();
    ps.DrawMode = kScreen;
    Command7_Click();
}

} // namespace profile::editor
