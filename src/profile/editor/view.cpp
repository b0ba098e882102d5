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

// The drawing x the selected pipe starts at, left of its station when the
// strips run right to left.
double pipeLeft(const model::Tables& t, const ProfileState& ps)
{
    const std::int32_t line = model::row(t.Links, ps.SelHigh).Order;
    const double station = model::row(t.Calc, line).Station;
    return ps.DrawDir == 2 ? station - model::row(t.Lines, line).Length / ps.HScale : station;
}

// The selection's strip as the drawn sheet counts it: 0 upper, 1 lower.
int drawnStrip(const ProfileState& ps) { return ps.SelStrip == 2 ? 1 : 0; }

} // namespace

double ProfileEditor::levelWidth(int v) const
{
    return zoomWidth(
        v, zoomFrame(m_drawn, drawnStrip(ps), canvasAspect(), kViewMargin));
}

Box ProfileEditor::viewBox() const
{
    return {ps.PanX, ps.PanY - c.scaleHeight, ps.PanX + c.scaleWidth, ps.PanY, false};
}

double ProfileEditor::stripTop() const
{
    const Box strip = m_drawn.strip(drawnStrip(ps));
    return strip.empty ? m.BaseY + 18 + 4.0 * ps.HeightStep : strip.y2 / 10;
}

double ProfileEditor::sheetTop() const
{
    const Box sheet = m_drawn.sheet();
    return sheet.empty ? 58.2 + 12.0 * ps.HeightStep + 18 : sheet.y2 / 10;
}

double ProfileEditor::sheetLeft() const
{
    const Box sheet = m_drawn.sheet();
    return sheet.empty ? kSheetLeftX : sheet.x1 - kViewMargin;
}

void ProfileEditor::showWholeSheet()
{
    setHScroll1(kWholeSheetLevel);
    setCanvasScale(levelWidth(c.HScroll1));
    ps.PanX = sheetLeft();
    ps.PanY = 10 * sheetTop() + kViewMargin;
    m.StripY = stripTop();
}

std::string ProfileEditor::shownNote() const
{
    // The second preset shows the whole sheet at its level and above.
    const std::string wholeKey = m.Zoom2 >= kWholeSheetLevel ? "F5" : "";
    return viewNote(c.Combo1.text(), c.Combo1.ListIndex + 1,
                    static_cast<int>(c.Combo1.items.size()), m_drawn, viewBox(), wholeKey);
}

void ProfileEditor::setHScroll1(int v)
{
    if (change(c.HScroll1, std::clamp(v, 0, 100)))
        HScroll1_Change();
}

void ProfileEditor::HScroll1_Change()
{
    const double wide = c.scaleWidth;
    const double high = c.scaleHeight;
    setCanvasScale(levelWidth(c.HScroll1));
    // The point at the middle of the canvas stays there.
    ps.PanX += (wide - c.scaleWidth) / 2;
    ps.PanY += (c.scaleHeight - high) / 2;
    RedrawProfile();
}

void ProfileEditor::applyZoom(double stored)
{
    setHScroll1(zoomLevel(stored));
    setCanvasScale(levelWidth(c.HScroll1));
}

// The presets set the zoom level before the view's origin, so that the
// stored offset is kept whatever the zoom's own centring did. The first
// measures its offset from the top of the selection's strip and keeps the
// view's left edge (from the whole sheet as "View" opens it: the sheet's
// left side with the level scale, not its middle), the second from the top
// of the sheet, which it shows from its left side.
void ProfileEditor::Command2_Click()
{
    const double left = ps.PanX;
    applyZoom(m.Zoom1);
    ps.PanX = left;
    m.StripY = stripTop();
    ps.PanY = 10 * m.StripY - m.Zoom1Y;
    RedrawProfile();
}

void ProfileEditor::Command1_Click()
{
    applyZoom(m.Zoom2);
    ps.PanX = sheetLeft();
    ps.PanY = 10 * sheetTop() - m.Zoom2Y;
    RedrawProfile();
}

void ProfileEditor::Command8_Click()
{
    m.Zoom1 = c.HScroll1;
    m.StripY = stripTop();
    m.Zoom1Y = 10 * m.StripY - ps.PanY;
    st.cfg.Cfg[25].VSpace2 = static_cast<float>(m.Zoom1);
    st.cfg.Cfg[25].VSpace = static_cast<float>(m.Zoom1Y);
    putRecord(26);
}

void ProfileEditor::Command9_Click()
{
    m.Zoom2 = c.HScroll1;
    m.Zoom2Y = 10 * sheetTop() - ps.PanY;
    st.cfg.Cfg[25].DivLen = static_cast<float>(m.Zoom2);
    st.cfg.Cfg[25].RowY = model::numText(m.Zoom2Y);
    putRecord(26);
}

int ProfileEditor::levelHolding(int level) const
{
    if (m_drawn.outlines.empty())
        return level;
    const double high = m_drawn.outlines.front().height() + 2 * kKeepMargin;
    while (level < 100 && levelWidth(level) * canvasAspect() < high)
        ++level;
    return level;
}

void ProfileEditor::Command7_Click()
{
    applyZoom(levelHolding(zoomLevel(m.Zoom1)));
    ps.PanX = static_cast<float>(pipeLeft(st.tables, ps) - 9);
    m.StripY = stripTop();
    ps.PanY = 10 * m.StripY - m.Zoom1Y;
    RedrawProfile();
    keepSelection(Keep::High);
}

void ProfileEditor::panBy(const Shift& s)
{
    if (s.none())
        return;
    ps.PanX += s.dx;
    ps.PanY += s.dy;
    RedrawProfile();
}

void ProfileEditor::keepSelection(Keep end)
{
    const std::vector<Box>& outlines = m_drawn.outlines;
    if (outlines.empty())
        return;
    const Box view = viewBox();
    Box run;
    for (const Box& b : outlines)
        run.reach(b);
    const bool fits = run.width() <= view.width() - 2 * kKeepMargin
                      && run.height() <= view.height() - 2 * kKeepMargin;
    panBy(panToHold(view, fits ? run : (end == Keep::High ? outlines.front() : outlines.back()),
                    kKeepMargin));
}

Box ProfileEditor::rowLabels() const
{
    const int strip = drawnStrip(ps);
    const std::int32_t first = strip == 1 ? ps.End2 : ps.End1;
    if (first <= 0)
        return {};
    const model::Tables& t = st.tables;
    const double station = model::row(t.Calc, model::row(t.Links, first).Order).Station;
    const double datum = 10.0 * m_drawn.base[static_cast<std::size_t>(strip)];
    // The row labels stand below the strip's datum, outside the first pipe's
    // station: left of it, or right where the strips run right to left.
    Box labels;
    for (const DrawnText& text : m_drawn.texts) {
        const Box& b = text.box;
        const bool outside = ps.DrawDir == 2 ? b.x1 >= station : b.x2 <= station;
        if (text.strip == strip && b.y2 <= datum + 1 && outside)
            labels.reach(b);
    }
    return labels;
}

void ProfileEditor::keepRowLabels() { panBy(panToHold(viewBox(), rowLabels(), kKeepMargin)); }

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
    // A pipe picked by a click (not a drag) is brought onto the canvas.
    if (m.picked && x == m.DragX && y == m.DragY)
        keepSelection(Keep::High);
    m.picked = false;
}

bool ProfileEditor::pickPipe(double x, double y, double threshold, bool followDirection)
{
    const model::Tables& t = st.tables;
    const bool upper = ps.PanY - y > threshold;
    const std::int32_t lo = upper ? ps.Start1 : ps.Start2;
    const std::int32_t hi = upper ? ps.End1 : ps.End2;
    if (!upper && ps.Start2 <= 0)
        return false;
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
        m.BaseY = upper ? 58.2F + 8.0F * ps.HeightStep : 18.0F + 4.0F * ps.HeightStep;
    }
    return hit;
}

void ProfileEditor::prof1_MouseDown(bool rightButton, double x, double y)
{
    m.picked = rightButton && pickPipe(x, y, 500, true);
    m.DragX = x;
    m.DragY = y;
}

void ProfileEditor::Picture1_MouseDown(bool rightButton, double x, double y)
{
    m.picked = rightButton && pickPipe(x, y, 30, false);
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
    }
    if (pos < ps.Start2 && strip == 2 && ps.End1 > 0) {
        pos = ps.End1;
        strip = 1;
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
    }
    if (pos > ps.End2 && strip == 2 && ps.Start1 > 0) {
        pos = ps.Start1;
        strip = 1;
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
        keepSelection(Keep::Low);
    }
}

void ProfileEditor::Command6_Click()
{
    const model::Tables& t = st.tables;
    if (ps.SelLow < ps.SelHigh
        && model::row(t.Links, model::row(t.Links, ps.SelLow).Order).Up > 0) {
        ++ps.SelLow;
        RedrawProfile();
        keepSelection(Keep::Low);
    }
}

} // namespace profile::editor
