// What the last screen drawing of the profile window drew, in the sheet's own
// units (x along the profile in drawing units, y ten to a level metre,
// growing upwards): the box each strip fills, the box of each text, and the
// outline boxes of the selected pipes. The window fits its zoom levels to
// the sheet and to a strip with it, keeps the selection and the table's row
// labels in view, and keeps its controls off the texts. A RecordingCanvas
// passes a drawing on to the window's canvas and records it.
#pragma once

#include "profile/draw/canvas.h"
#include "profile/draw/state.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace profile::editor {

// A box with x1 <= x2 and y1 <= y2; empty until something reaches it.
struct Box {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool empty = true;

    [[nodiscard]] double width() const { return x2 - x1; }
    [[nodiscard]] double height() const { return y2 - y1; }
    // Grows the box to hold the point.
    void reach(double x, double y);
    void reach(const Box& b);
    [[nodiscard]] bool overlaps(const Box& b) const;
    // Whether `b` lies wholly inside.
    [[nodiscard]] bool holds(const Box& b) const;
};

// A text as drawn: its box and the strip it belongs to (0 upper, 1 lower).
struct DrawnText {
    Box box;
    std::string text;
    int strip = 0;
    double cellHeight = 0; // the character cell's height, sheet units
};

struct DrawnSheet {
    std::array<Box, 2> strips;   // upper, lower
    std::array<float, 2> base{}; // the datum each strip was drawn at (BaseY, level metres)
    std::vector<DrawnText> texts;
    std::vector<Box> outlines; // the selected pipes, in drawing order (the highest position first)

    [[nodiscard]] Box sheet() const;
    // The strip that was drawn, the lower when `strip` (0 upper, 1 lower)
    // was not; empty when none was.
    [[nodiscard]] Box strip(int strip) const;
};

// The canvas of a screen drawing: passes each call to `target` and records
// it into `sheet`, turned from canvas units into the sheet's with the pan
// of `ps` and given to the strip `ps` is drawing.
class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(Canvas& target, const ProfileState& ps, DrawnSheet& sheet)
        : m_target(target), m_ps(ps), m_sheet(sheet)
    {
    }

    void clear() override;
    void line(double u1, double v1, double u2, double v2, std::int32_t rgb) override;
    void box(double u1, double v1, double u2, double v2, std::int32_t rgb) override;
    void text(double u, double v, const std::string& text, std::int32_t escapement,
              std::int32_t pixelHeight, std::int32_t rgb) override;
    double scaleWidth() const override { return m_target.scaleWidth(); }
    double pixelWidth() const override { return m_target.pixelWidth(); }

private:
    [[nodiscard]] int stripNow() const;
    void reach(double u, double v);

    Canvas& m_target;
    const ProfileState& m_ps;
    DrawnSheet& m_sheet;
};

// The box of the ink of `text` whose character cell of `cellHeight` has its
// top-left corner at (x, y) (sheet units, y upwards), turned anticlockwise
// about that corner by `degrees`: blanks before it move it along, blanks
// after it take nothing; a character is taken as wide as 0.55 of its cell.
// Empty for a text of blanks.
[[nodiscard]] Box textBox(double x, double y, const std::string& text, double cellHeight,
                          double degrees);

} // namespace profile::editor
