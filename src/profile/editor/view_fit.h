// The geometry of the profile window's view, without the window: what a zoom
// level shows against the drawn sheet, the least pan that brings a box onto
// the canvas, and where a control over the canvas stands so that it covers
// nothing it must leave readable. Boxes of the canvas are in canvas units
// (y downwards); boxes of the sheet in the sheet's (drawn_sheet.h).
#pragma once

#include "profile/editor/drawn_sheet.h"

#include <vector>

namespace profile::editor {

// The canvas's widths, in drawing units across, that a zoom level is
// measured against: `strip` shows the strip holding the selection from top
// to bottom, its band's foot and the labels or the table under it wholly on
// the canvas whatever its size; `sheet` shows the whole sheet.
struct ZoomFrame {
    double strip = 0;
    double sheet = 0;
};

// The canvas's width in drawing units at zoom level v (0..100): 30, where
// the window opens, shows the frame's strip, 50 the whole sheet (never
// closer than the strip); 0 twice as close as 30, evenly by ratio in
// between; from 50 to 100 evenly a fifth wider than the sheet.
[[nodiscard]] double zoomWidth(int v, const ZoomFrame& f);

// The zoom frame of a canvas whose height is `aspect` times its width, for
// a drawn sheet and the strip of the selection (0 upper, 1 lower): each
// with `margin` around it. A sheet not drawn yet counts as one of 1000 by
// 700 units with strips of 300.
[[nodiscard]] ZoomFrame zoomFrame(const DrawnSheet& sheet, int strip, double aspect,
                                  double margin);
// Room left around what a view shows, drawing units; and around what a pan
// brings onto the canvas (less than the zoom to the selection leaves left
// of its pipe).
inline constexpr double kViewMargin = 10;
inline constexpr double kKeepMargin = 3;

// A move of the view, in the units of the boxes it was found for.
struct Shift {
    double dx = 0;
    double dy = 0;
    [[nodiscard]] bool none() const { return dx == 0 && dy == 0; }
};

// `b` moved by `s`.
[[nodiscard]] Box moved(const Box& b, const Shift& s);

// The least move of `view` that brings `want` inside it with `margin` to
// spare on each side; where `want` is wider or higher than that, its left
// or top side comes `margin` inside. Boxes with y upwards (the sheet's).
[[nodiscard]] Shift panToHold(const Box& view, const Box& want, double margin);

// Where a control whose box is `at` (canvas units) is shown so that it
// covers none of `taken` and stays inside `canvas`: `at` itself when it
// does, else the nearest such place found in steps of its own height (its
// width sideways; of a two-hundredth of `reach` where that is more),
// sideways only unless `upDown`, at most `reach` away; the
// move from `at` (none when no such place is found, or when `at` is not
// wholly on the canvas: the control goes with the drawing off it).
[[nodiscard]] Shift freePlace(const Box& at, const std::vector<Box>& taken, const Box& canvas,
                              bool upDown, double reach);

} // namespace profile::editor
