/*
 * Sheet and key-plan settings of the profile editor: each handler writes a control's value into
 * config item 26 (the sheet) or 27 (the key plan), stores it with putRecord under the record one
 * higher, and redraws. sheetSettingsChanged re-initialises the window and recomputes with ff
 * before an optional redraw, stopping when initialisation fails. The setX helpers call their click
 * handler only when change() reports a new value.
 */
#include "model/numtext.h"
#include "profile/editor/editor.h"

#include <algorithm>
#include <cmath>

namespace profile::editor {

void ProfileEditor::sheetSettingsChanged(bool redraw)
{
    if (!UserControl_Initialize())
        return;
    ff();
    if (redraw)
        RedrawProfile();
}

void ProfileEditor::Command17_Click()
{
    model::CfgItem& keyItem = st.cfg.Cfg[27];
    // Opening the key-plan panel (neither panel shown) reloads record 28 into item 27 and fills
    // Text8 and Text9; closing it saves the chosen scale index and both boxes; with Frame1 open
    // nothing happens.
    if (!c.Frame2 && !c.Frame1) {
        c.Frame2 = true;
        // The window's start named what is wrong with the record.
        (void)model::readCfgItem(st.run.CfgFile, 28, keyItem);
        c.Text8 = keyItem.HPos;
        c.Text9 = keyItem.RowY.str();
    } else if (c.Frame2) {
        c.Frame2 = false;
        keyItem.Color = static_cast<float>(c.Combo2.ListIndex);
        keyItem.HPos = c.Text8;
        keyItem.RowY = c.Text9;
        putRecord(28);
    }
}

void ProfileEditor::Command34_Click() { c.Frame2 = false; }

void ProfileEditor::pplan_DblClick() { c.Frame2 = true; }

void ProfileEditor::setOption1(int i)
{
    if (i >= 0 && i <= 3 && change(c.Option1, i))
        Option1_Click(i);
}

void ProfileEditor::Option1_Click(int index)
{
    model::CfgItem& sheetItem = st.cfg.Cfg[26];
    // The custom sheet length (choice 3) takes Text6's number as Rotate.
    if (index == 3)
        sheetItem.Rotate = static_cast<float>(model::leadingNumber(c.Text6));
    sheetItem.Color = static_cast<float>(index);
    putRecord(27);
    if (!UserControl_Initialize())
        return;
    // A new sheet type restarts at zoom 100.
    m.Zoom2 = 100;
    ff();
    RedrawProfile();
}

void ProfileEditor::Text6_Click() { setOption1(3); }

void ProfileEditor::Text6_Enter()
{
    model::CfgItem& sheetItem = st.cfg.Cfg[26];
    sheetItem.Color = 3;
    // The length is kept within 300..8000: "9000" becomes "8000", "120" becomes "300".
    if (model::leadingNumber(c.Text6) > 8000)
        c.Text6 = "8000";
    if (model::leadingNumber(c.Text6) < 300)
        c.Text6 = "300";
    sheetItem.Rotate = static_cast<float>(model::leadingNumber(c.Text6));
    putRecord(27);
    c.Option1Caption3 = c.Text6;
    sheetSettingsChanged(false);
}

void ProfileEditor::setCheck4(int v)
{
    if (change(c.Check4, v))
        Check4_Click();
}

void ProfileEditor::Check4_Click()
{
    st.cfg.Cfg[26].DivLen = static_cast<float>(c.Check4);
    putRecord(27);
    sheetSettingsChanged(true);
}

void ProfileEditor::setCheck5(int v)
{
    if (change(c.Check5, v))
        Check5_Click();
}

void ProfileEditor::Check5_Click()
{
    // Ticked is stored as -1, unticked as 0.
    st.cfg.Cfg[27].Shown = c.Check5 == 1 ? -1 : 0;
    putRecord(28);
    sheetSettingsChanged(true);
}

void ProfileEditor::setCombo2(int i)
{
    if (c.Combo2.choose(i))
        Combo2_Click();
}

void ProfileEditor::Combo2_Click()
{
    // Without a choice nothing is saved.
    if (c.Combo2.ListIndex < 0)
        return;
    st.run.KeyplanScale = model::toInt(model::leadingNumber(c.Combo2.text()));
    st.cfg.Cfg[27].Color = static_cast<float>(c.Combo2.ListIndex);
    putRecord(28);
    // The redraw happens only while the key-plan panel is open.
    if (c.Frame2)
        RedrawProfile();
}

void ProfileEditor::Text8_Click()
{
    // A scale of 0 is replaced by 100 before the redraw.
    if (st.run.KeyplanScale == 0)
        st.run.KeyplanScale = 100;
    st.cfg.Cfg[27].HPos = c.Text8;
    putRecord(28);
    RedrawProfile();
}

void ProfileEditor::Text9_Click()
{
    st.cfg.Cfg[27].RowY = c.Text9;
    putRecord(28);
    RedrawProfile();
}

void ProfileEditor::Text10_Click()
{
    // The plan strip height is a 16-bit number: larger values are cut to its range.
    st.run.PlanH = model::toInt(std::clamp(model::leadingNumber(c.Text10), -32768.0, 32767.0));
    st.cfg.Cfg[27].TextH = c.Text10;
    putRecord(28);
}

void ProfileEditor::pplan_MouseDown()
{
    // The panel's position at the press is kept as the grip.
    m.GripX = draw.pplanLeft;
    m.GripY = draw.pplanTop;
}

void ProfileEditor::pplan_MouseUp(double shownLeft, double shownTop)
{
    const double left = shownLeft - c.pplanShift.dx;
    const double top = shownTop - c.pplanShift.dy;
    draw.movePplan(left, top);
    model::CfgItem& keyItem = st.cfg.Cfg[27];
    // RowY = (PanY - top) - 10 * BaseY + 6, rounded: PanY 500, top 200, BaseY 10 give 206; HPos =
    // left + PanX - 3: left 40, PanX 100 give 137.
    keyItem.RowY = model::numText(model::roundHalfEven((ps.PanY - top) - 10 * ps.BaseY + 6));
    keyItem.HPos = model::numText(model::roundHalfEven(left + ps.PanX - 3));
    putRecord(28);
    c.Text8 = keyItem.HPos;
    c.Text9 = keyItem.RowY.str();
    RedrawProfile();
}

} // namespace profile::editor
