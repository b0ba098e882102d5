// The panel's font. The control table was drawn for a small dialog font
// (8 points); the fonts at hand differ in width from machine to machine, so
// the size is taken from their metrics: the largest pixel size, up to that
// of 8 points, at which every control's caption fits (app/gui/caption_fit.h).
// Controls with a bold font of their own scale with it.
#pragma once

#include <span>

class QWidget;

namespace app::gui {

// A control of the panel and the size of its own bold font (points; 0: the
// panel's font).
struct FontedControl {
    QWidget* control = nullptr;
    double boldPt = 0;
};

// Sets the font of `panel` and of the bold controls; returns the panel font's
// pixel size. A caption that fits at no size down to 6.5 points (a button
// too small for any text) does not hold the others down.
int fitPanelFont(QWidget& panel, std::span<const FontedControl> controls);

} // namespace app::gui
