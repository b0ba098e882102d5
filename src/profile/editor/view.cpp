#include "model/cfg_file.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "profile/editor/editor.h"

#include <algorithm>
#include <cmath>

namespace profile::editor {

namespace {

// A stored zoom level as the scroll bar can take it.
int zoomLevel(double stored)
{
    return static_cast<int>(std::clamp(std::trunc(stored), 0.0, 100.0));
}

} // namespace

double zoomWidth(int v) { return 250 + 25 * v; }

void ProfileEditor::setHScroll1(int v)
{
    if (change(c.HScroll1, std::clamp(v, 0, 100)))
        HScroll1_Change();
}

void ProfileEditor::HScroll1_Change()
{
    const double wide = c.scaleWidth;
    const double high = c.scaleHeight;
    setCanvasScale(zoomWidth(c.HScroll1));
    // The point at the middle of the canvas stays there.
    ps.PanX += (wide - c.scaleWidth) / 2;
    ps.PanY += (c.scaleHeight - high) / 2;
    RedrawProfile();
}

// The presets set the zoom level before the view's origin, so that the
// stored offset is kept whatever the zoom's own centring did.
void ProfileEditor::Command2_Click()
{
    setHScroll1(zoomLevel(m.Zoom1));
    ps.PanY = 10 * m.StripY - m.Zoom1Y;
    RedrawProfile();
}

void ProfileEditor::Command1_Click()
{
    setHScroll1(zoomLevel(m.Zoom2));
    ps.PanX = kSheetLeftX;
    ps.PanY = 10 * m.StripY - m.Zoom2Y;
    RedrawProfile();
}

void ProfileEditor::Command8_Click()
{
    m.Zoom1 = c.HScroll1;
    m.Zoom1Y = 10 * m.StripY - ps.PanY;
    st.cfg.Cfg[25].VSpace2 = static_cast<float>(m.Zoom1);
    st.cfg.Cfg[25].VSpace = static_cast<float>(m.Zoom1Y);
    putRecord(26);
}

void ProfileEditor::Command9_Click()
{
    m.Zoom2 = c.HScroll1;
    m.Zoom2Y = 10 * m.StripY - ps.PanY;
    st.cfg.Cfg[25].DivLen = static_cast<float>(m.Zoom2);
    st.cfg.Cfg[25].RowY = model::numText(m.Zoom2Y);
    putRecord(26);
}

void ProfileEditor::Command7_Click()
{
    const model::Tables& t = st.tables;
    const std::int32_t line = model::row(t.Links, ps.SelHigh).Order;
    setHScroll1(zoomLevel(m.Zoom1));
    ps.PanX = static_cast<float>(model::row(t.Calc, line).Station - 9);
    ps.PanY = 10 * m.StripY - m.Zoom1Y;
    RedrawProfile();
}

void ProfileEditor::Command46_Click()
{
    if (ps.DrawDir >= 2) {
        ps.DrawDir = 1;
        ps.PanX += 800;
    } else {
        ps.DrawDir = 2;
        ps.PanX -= 800;
    }
    RedrawProfile();
}

void ProfileEditor::prof1_MouseUp(double x, double y)
{
    ps.PanY += y - m.DragY;
    ps.PanX -= x - m.DragX;
    RedrawProfile();
}

void ProfileEditor::pickPipe(double x, double y, double threshold, bool followDirection)
{
    const model::Tables& t = st.tables;
    const bool upper = ps.PanY - y > threshold;
    const std::int32_t lo = upper ? ps.Start1 : ps.Start2;
    const std::int32_t hi = upper ? ps.End1 : ps.End2;
    if (!upper && ps.Start2 <= 0)
        return;
    const double at = x + ps.PanX;
    const bool leftward = followDirection && ps.DrawDir == 2;
    bool hit = false;
    for (std::int32_t k = lo; k <= hi && k >= 1; ++k) {
        const std::int32_t line = model::row(t.Links, k).Order;
        const double s = model::row(t.Calc, line).Station;
        const double len = model::row(t.Lines, line).Length / ps.HScale;
        if (leftward ? (s - len < at && at < s) : (s < at && at < s + len)) {
            ps.SelHigh = k;
            ps.SelLow = k;
            m.PosCursor = k;
            hit = true;
        }
    }
    // The pick moves the selection to the strip it was made in, so that the
    // next and previous pipe go on from there.
    if (hit) {
        ps.SelStrip = upper ? 1 : 2;
        m.StripY = upper ? 50 : 20;
        m.BaseY = upper ? 58.2F + 8.0F * ps.HeightStep : 18.0F + 4.0F * ps.HeightStep;
    }
}

void ProfileEditor::prof1_MouseDown(bool rightButton, double x, double y)
{
    if (rightButton)
        pickPipe(x, y, 500, true);
    m.DragX = x;
    m.DragY = y;
}

void ProfileEditor::Picture1_MouseDown(bool rightButton, double x, double y)
{
    if (rightButton)
        pickPipe(x, y, 30, false);
    m.DragX = x;
    m.DragY = y;
}

void ProfileEditor::Command3_Click()
{
    std::int32_t& pos = ps.SelHigh;
    std::int16_t& strip = ps.SelStrip;
    if ((pos >= ps.Start1 && strip == 1) || (pos >= ps.Start2 && strip == 2))
        --pos;
    if (pos < ps.Start1 && strip == 1 && ps.End2 > 0) {
        pos = ps.End2;
        strip = 2;
        m.StripY = 20;
    }
    if (pos < ps.Start2 && strip == 2 && ps.End1 > 0) {
        pos = ps.End1;
        strip = 1;
        m.StripY = 50;
    }
    if (pos < ps.Start2 && strip == 2 && ps.Start1 == 0)
        pos = ps.End2;
    if (pos < ps.Start1 && strip == 1 && ps.End2 == 0)
        pos = ps.End1;
    ps.SelLow = pos;
    Command7_Click();
}

void ProfileEditor::Command4_Click()
{
    std::int32_t& pos = ps.SelHigh;
    std::int16_t& strip = ps.SelStrip;
    if ((pos <= ps.End1 && strip == 1) || (pos <= ps.End2 && strip == 2))
        ++pos;
    if (pos > ps.End1 && strip == 1 && ps.Start2 > 0) {
        pos = ps.Start2;
        strip = 2;
        m.StripY = 20;
    }
    if (pos > ps.End2 && strip == 2 && ps.Start1 > 0) {
        pos = ps.Start1;
        strip = 1;
        m.StripY = 50;
    }
    if (pos > ps.End2 && strip == 2 && ps.Start1 == 0)
        pos = ps.Start2;
    if (pos > ps.End1 && strip == 1 && ps.Start2 == 0)
        pos = ps.Start1;
    ps.SelLow = pos;
    Command7_Click();
}

void ProfileEditor::Command5_Click()
{
    const model::Tables& t = st.tables;
    const std::int32_t e = model::row(t.Links, ps.SelLow).Order;
    const std::int32_t down = model::row(t.Links, e).Down;
    if (down > 0 && model::row(t.Links, down).Up == e) {
        --ps.SelLow;
        RedrawProfile();
    }
}

void ProfileEditor::Command6_Click()
{
    const model::Tables& t = st.tables;
    if (ps.SelLow < ps.SelHigh
        && model::row(t.Links, model::row(t.Links, ps.SelLow).Order).Up > 0) {
        ++ps.SelLow;
        RedrawProfile();
    }
}

} // namespace profile::editor
