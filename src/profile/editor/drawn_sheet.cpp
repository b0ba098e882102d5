/*
 * Records a screen drawing into a DrawnSheet while passing every call on to the target canvas.
 * Line, box and text calls turn canvas coordinates into sheet units (u plus PanX, PanY minus v),
 * grow the box of the strip stripNow picks and note that strip's BaseY. Every box call is also
 * kept in outlines, and each non-blank text is kept with an ink box estimated by textBox. Box
 * grows from points, starting from its first one.
 */
#include "profile/editor/drawn_sheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace profile::editor {

namespace {

// The width of a character of the canvas's font against its cell's height:
// digits and most capitals of a sans-serif font are about half a cell wide.
constexpr double kCharWidth = 0.55;

} // namespace

void Box::reach(double x, double y)
{
    // The first point becomes both corners, so a default Box never pulls its bounds towards (0,
    // 0).
    if (empty) {
        x1 = x2 = x;
        y1 = y2 = y;
        empty = false;
        return;
    }
    x1 = std::min(x1, x);
    x2 = std::max(x2, x);
    y1 = std::min(y1, y);
    y2 = std::max(y2, y);
}

void Box::reach(const Box& b)
{
    // Reaching an empty box's zero corners would wrongly grow this one.
    if (b.empty)
        return;
    reach(b.x1, b.y1);
    reach(b.x2, b.y2);
}

bool Box::overlaps(const Box& b) const
{
    // Strict comparisons: boxes that only touch along an edge do not overlap.
    return !empty && !b.empty && x1 < b.x2 && b.x1 < x2 && y1 < b.y2 && b.y1 < y2;
}

bool Box::holds(const Box& b) const
{
    return !empty && !b.empty && x1 <= b.x1 && b.x2 <= x2 && y1 <= b.y1 && b.y2 <= y2;
}

Box DrawnSheet::sheet() const
{
    // With the upper strip empty, reach's empty case makes the result the lower strip alone.
    Box b = strips[0];
    b.reach(strips[1]);
    return b;
}

Box DrawnSheet::strip(int strip) const
{
    // Any other index clamps into 0..1.
    const auto k = static_cast<std::size_t>(std::clamp(strip, 0, 1));
    return strips[k].empty ? strips[1 - k] : strips[k];
}

Box textBox(double x, double y, const std::string& text, double cellHeight, double degrees)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    const double theta = degrees * std::numbers::pi / 180;
    const double cx = std::cos(theta), cy = std::sin(theta);
    // Example: "  AB" with cell 2 gives first 2, last 3, from 2.2, to 4.4.
    const double from = static_cast<double>(first) * kCharWidth * cellHeight;
    const double to = static_cast<double>(last + 1) * kCharWidth * cellHeight;
    // The cell's downward side, perpendicular to the text; at 0 degrees it is (0, -cell) in y-up
    // units.
    const double downX = cellHeight * cy, downY = -cellHeight * cx;
    Box b;
    for (const double along : {from, to}) {
        b.reach(x + along * cx, y + along * cy);
        b.reach(x + along * cx + downX, y + along * cy + downY);
    }
    return b;
}

int RecordingCanvas::stripNow() const
{
    return m_ps.Start2 > 0 && m_ps.PosFrom == m_ps.End2 ? 1 : 0;
}

void RecordingCanvas::reach(double u, double v)
{
    const int s = stripNow();
    // The y flip turns the canvas's downward v into the sheet's upward y.
    m_sheet.strips[static_cast<std::size_t>(s)].reach(u + m_ps.PanX, m_ps.PanY - v);
    m_sheet.base[static_cast<std::size_t>(s)] = m_ps.BaseY;
}

void RecordingCanvas::clear()
{
    m_sheet = {};
    m_target.clear();
}

void RecordingCanvas::line(double u1, double v1, double u2, double v2, std::int32_t rgb)
{
    reach(u1, v1);
    reach(u2, v2);
    m_target.line(u1, v1, u2, v2, rgb);
}

void RecordingCanvas::box(double u1, double v1, double u2, double v2, std::int32_t rgb)
{
    reach(u1, v1);
    reach(u2, v2);
    Box b;
    b.reach(u1 + m_ps.PanX, m_ps.PanY - v1);
    b.reach(u2 + m_ps.PanX, m_ps.PanY - v2);
    m_sheet.outlines.push_back(b);
    m_target.box(u1, v1, u2, v2, rgb);
}

void RecordingCanvas::text(double u, double v, const std::string& text, std::int32_t escapement,
                           std::int32_t pixelHeight, std::int32_t rgb)
{
    // Pixel height times sheet units per pixel; escapement is in tenths of a degree.
    const double cell = pixelHeight * m_target.scaleWidth() / m_target.pixelWidth();
    DrawnText t{textBox(u + m_ps.PanX, m_ps.PanY - v, text, cell, escapement / 10.0), text,
                stripNow(), cell};
    // A text of blanks is still drawn but neither recorded nor allowed to grow a strip.
    if (!t.box.empty) {
        const auto s = static_cast<std::size_t>(t.strip);
        m_sheet.strips[s].reach(t.box);
        m_sheet.base[s] = m_ps.BaseY;
        m_sheet.texts.push_back(std::move(t));
    }
    m_target.text(u, v, text, escapement, pixelHeight, rgb);
}

} // namespace profile::editor
