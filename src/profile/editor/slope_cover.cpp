/*
 * Covers the edit panel's slope and cover boxes, spinner pairs, per-pipe slope bars and the cover
 * drag handle. Each writes Slope (stored as a fraction, shown per mille) or CoverMin into Lines
 * rows, and most then call redesign with 3 and redraw. Each spinner pair shares one reference,
 * Scroll1Ref for slope and Scroll2Ref for cover. A spinner steps by its movement from that
 * reference, sets the reference to its own value and moves its partner to it, so the partner's
 * handler steps by zero and the chain ends. EditStep multiplies every step.
 */
#include "model/numtext.h"
#include "model/rows.h"
#include "profile/editor/edit_panel.h"

#include <algorithm>

namespace profile::editor {

namespace {

constexpr double kSlopeLimit = 500; // per mille: the boxes' click and Enter store below it
constexpr double kCoverLimit = 20;  // m

} // namespace

void EditPanel::storeSlopes(double perMille)
{
    model::Tables& t = ed.st.tables;
    // Walks the selected positions from SelHigh down to SelLow and maps each through its Links
    // Order to a Lines row; 5 per mille is stored as 0.005. Only the selected line is redesigned.
    for (std::int32_t k = ed.ps.SelHigh; k >= ed.ps.SelLow; --k)
        model::row(t.Lines, model::row(t.Links, k).Order).Slope =
            static_cast<float>(perMille / 1000);
    redesign(selectedLine(), 3);
    redraw();
}

void EditPanel::Text2_Click()
{
    const double v = model::leadingNumber(c.Text2);
    // A value below the limit is stored across the whole selection; otherwise the box is reset
    // from the selected line's slope.
    if (v < kSlopeLimit)
        storeSlopes(v);
    else
        c.Text2 = slopeText(model::row(ed.st.tables.Lines, selectedLine()).Slope);
}

void EditPanel::Text2_Enter()
{
    const double v = model::leadingNumber(c.Text2);
    // A value exactly at the limit neither stores nor resets the box.
    if (v < kSlopeLimit)
        storeSlopes(v);
    else if (v > kSlopeLimit)
        c.Text2 = slopeText(model::row(ed.st.tables.Lines, selectedLine()).Slope);
}

void EditPanel::Text2_LostFocus()
{
    const std::int32_t p = selectedLine();
    // No limit check applies here, and only the selected line is written, not the whole selection.
    model::row(ed.st.tables.Lines, p).Slope =
        static_cast<float>(model::leadingNumber(c.Text2) / 1000);
    redesign(p, 3);
    redraw();
}

void EditPanel::storeCover(double v)
{
    const std::int32_t p = selectedLine();
    // Cover is written to the selected line alone, in metres as typed.
    model::row(ed.st.tables.Lines, p).CoverMin = static_cast<float>(v);
    redesign(p, 3);
    redraw();
}

void EditPanel::Text3_Space()
{
    const double v = model::leadingNumber(c.Text3);
    // A cover exactly at the limit leaves the box as typed; a larger one resets it.
    if (v < kCoverLimit)
        storeCover(v);
    else if (v > kCoverLimit)
        c.Text3 = model::singleText(model::row(ed.st.tables.Lines, selectedLine()).CoverMin);
}

void EditPanel::Text3_LostFocus() { storeCover(model::leadingNumber(c.Text3)); }

void EditPanel::Text3_Click()
{
    const double v = model::leadingNumber(c.Text3);
    if (v < kCoverLimit)
        storeCover(v);
    else
        c.Text3 = model::FormatNum(model::row(ed.st.tables.Lines, selectedLine()).CoverMin, 2);
}

void EditPanel::stepSlopes(double delta)
{
    model::Tables& t = ed.st.tables;
    for (std::int32_t k = ed.ps.SelHigh; k >= ed.ps.SelLow; --k) {
        model::SewerLine& l = model::row(t.Lines, model::row(t.Links, k).Order);
        // Subtracts, so a higher spinner value gives a smaller slope. It does not redesign; its
        // callers decide whether to redesign.
        l.Slope = static_cast<float>(l.Slope - delta);
    }
}

void EditPanel::setVScroll1(int v)
{
    // Limited to 0..500 and mirrored into the draw state before the handler runs; VScroll3 is not
    // mirrored.
    if (change(c.VScroll1, std::clamp(v, 0, 500))) {
        ed.draw.vScroll1 = c.VScroll1;
        VScroll1_Change();
    }
}

void EditPanel::setVScroll3(int v)
{
    if (change(c.VScroll3, std::clamp(v, 0, 500)))
        VScroll3_Change();
}

void EditPanel::setVScroll2(int v)
{
    if (change(c.VScroll2, std::clamp(v, 0, 2000))) {
        ed.draw.vScroll2 = c.VScroll2;
        VScroll2_Change();
    }
}

void EditPanel::setVScroll4(int v)
{
    if (change(c.VScroll4, std::clamp(v, 0, 2000)))
        VScroll4_Change();
}

void EditPanel::VScroll1_Change()
{
    const std::int32_t p = selectedLine();
    // The coarse slope step is the movement from the reference over 1000 times EditStep; the fine
    // spinner uses 10000. Only the coarse handler redesigns and redraws.
    stepSlopes((c.VScroll1 - ed.ps.Scroll1Ref) / 1000 * ed.m.EditStep);
    redesign(p, 3);
    redraw();
    c.Text2 = slopeText(model::row(ed.st.tables.Lines, p).Slope);
    ed.ps.Scroll1Ref = c.VScroll1;
    setVScroll3(static_cast<int>(ed.ps.Scroll1Ref));
}

void EditPanel::VScroll3_Change()
{
    stepSlopes((c.VScroll3 - ed.ps.Scroll1Ref) / 10000 * ed.m.EditStep);
    c.Text2 = slopeText(model::row(ed.st.tables.Lines, selectedLine()).Slope);
    ed.ps.Scroll1Ref = c.VScroll3;
    setVScroll1(static_cast<int>(ed.ps.Scroll1Ref));
}

void EditPanel::VScroll2_Change()
{
    const std::int32_t p = selectedLine();
    model::SewerLine& l = model::row(ed.st.tables.Lines, p);
    l.CoverMin =
        static_cast<float>(l.CoverMin - (c.VScroll2 - ed.ps.Scroll2Ref) / 100 * ed.m.EditStep);
    redesign(p, 3);
    redraw();
    c.Text3 = model::FormatNum(model::row(ed.st.tables.Lines, p).CoverMin, 2);
    ed.ps.Scroll2Ref = c.VScroll2;
    setVScroll4(static_cast<int>(ed.ps.Scroll2Ref));
}

void EditPanel::VScroll4_Change()
{
    model::SewerLine& l = model::row(ed.st.tables.Lines, selectedLine());
    l.CoverMin =
        static_cast<float>(l.CoverMin - (c.VScroll4 - ed.ps.Scroll2Ref) / 10 * ed.m.EditStep);
    c.Text3 = model::FormatNum(l.CoverMin, 2);
    ed.ps.Scroll2Ref = c.VScroll4;
    setVScroll2(static_cast<int>(ed.ps.Scroll2Ref));
}

void EditPanel::Label8_Click()
{
    ed.m.EditStep =
        ed.m.EditStep >= 10 ? std::int16_t{1} : static_cast<std::int16_t>(ed.m.EditStep + 1);
    ed.c.Label8 = std::to_string(ed.m.EditStep);
}

void EditPanel::setVSlope(std::int32_t k, int v)
{
    if (k < 1)
        return;
    // Bars are counted from 1. The vector grows on demand, and a new bar starts at 250, the middle
    // of its 0..500 range.
    if (c.VSlope.size() <= static_cast<std::size_t>(k))
        c.VSlope.resize(static_cast<std::size_t>(k) + 1, 250);
    const int before = c.VSlope[static_cast<std::size_t>(k)];
    if (!change(c.VSlope[static_cast<std::size_t>(k)], std::clamp(v, 0, 500)))
        return;
    const int bar = c.VSlope[static_cast<std::size_t>(k)];
    const std::int32_t r = overlayLine(Overlay::VSlope, k);
    if (!model::isLine(ed.st.tables, r))
        return;
    // The bar steps its pipe by its own movement: the shared reference of
    // the spinners would turn a bar's first click into no step or two.
    model::SewerLine& l = model::row(ed.st.tables.Lines, r);
    l.Slope = static_cast<float>(l.Slope - (bar - before) / 1000.0 * ed.m.EditStep);
    redesign(r, 3);
    redraw();
    c.Text2 = slopeText(model::row(ed.st.tables.Lines, r).Slope);
    // The reference takes the bar's value, so both spinners move to it and their handlers step by
    // zero, only refreshing the box and view.
    ed.ps.Scroll1Ref = bar;
    setVScroll3(static_cast<int>(ed.ps.Scroll1Ref));
    setVScroll1(static_cast<int>(ed.ps.Scroll1Ref));
}

void EditPanel::pcover_MouseDown(std::int32_t k)
{
    const std::int32_t r = overlayLine(Overlay::pcover, k);
    c.Text19Visible = true;
    c.Combo1Visible = false;
    const OverlayElement handle = ed.draw.overlay(Overlay::pcover, k);
    ed.m.GripX = handle.left;
    ed.m.GripY = handle.top;
    if (!model::isLine(ed.st.tables, r))
        return;
    const model::SewerLine& l = model::row(ed.st.tables.Lines, r);
    const std::string tag = "Pcov" + std::to_string(k);
    // Text19 is refilled from GrUp only when a different handle is pressed, so edits in the box
    // survive repeated presses on the same handle.
    if (c.Text19Tag != tag) {
        c.Text19Tag = tag;
        c.Text19 = model::singleText(l.GrUp);
    }
    OverlayElement guide = ed.draw.overlay(Overlay::pcover, 0);
    // Overlay element 0 is the guide. With Length 40 and HScale 2 it starts 25 left of the handle
    // and is 22.5 wide.
    guide.left = handle.left - l.Length / 2 - 5;
    guide.top = handle.top;
    guide.visible = true;
    ed.draw.setOverlay(Overlay::pcover, 0, guide);
    c.guideWidth = l.Length / ed.ps.HScale + 5 / ed.ps.HScale;
}

void EditPanel::pcover_MouseMove(std::int32_t k, double x, double y)
{
    const std::int32_t r = overlayLine(Overlay::pcover, k);
    // A move with no offset in either direction is ignored.
    if (!model::isLine(ed.st.tables, r) || (x == 0 && y == 0))
        return;
    model::SewerLine& l = model::row(ed.st.tables.Lines, r);
    OverlayElement handle = ed.draw.overlay(Overlay::pcover, k);
    const double t = handle.top;
    handle.top = t + y;
    ed.draw.setOverlay(Overlay::pcover, k, handle);
    OverlayElement guide = ed.draw.overlay(Overlay::pcover, 0);
    // The guide is placed from the cover before this move adds to it.
    guide.top = handle.top - l.CoverMin * 10;
    ed.draw.setOverlay(Overlay::pcover, 0, guide);
    c.guideHeight = l.CoverMin * 10 + 0.5;
    const double d = handle.top - t;
    // A downward move adds cover: the offset over 10 is rounded to two decimals, so 7 adds 0.7.
    l.CoverMin = static_cast<float>(l.CoverMin + model::leadingNumber(model::FormatNum(d / 10, 2)));
    c.Text3 = model::FormatNum(l.CoverMin, 2);
}

void EditPanel::pcover_MouseUp(std::int32_t k)
{
    const std::int32_t r = overlayLine(Overlay::pcover, k);
    OverlayElement guide = ed.draw.overlay(Overlay::pcover, 0);
    guide.visible = false;
    ed.draw.setOverlay(Overlay::pcover, 0, guide);
    // The guide is hidden and narrowed whether or not the handle maps to a line; the box and
    // redesign follow only for a valid line.
    c.guideWidth = 5;
    if (!model::isLine(ed.st.tables, r))
        return;
    c.Text3 = model::singleText(model::row(ed.st.tables.Lines, r).CoverMin);
    redesign(r, 3);
    redraw();
}

} // namespace profile::editor
