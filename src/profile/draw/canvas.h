// The profile window's canvas as a drawing run sees it: lines, outline boxes
// and rotated texts in the canvas's user units (x to the right, y downwards),
// colours as RGB packed red + 256 green + 65536 blue. The Qt canvas widget
// (gui/profile_canvas.h) paints onto a retained image; tests record the calls.
#pragma once

#include <cstdint>
#include <string>

namespace profile {

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void clear() = 0;
    virtual void line(double u1, double v1, double u2, double v2, std::int32_t rgb) = 0;
    // An outline box between two corners (not filled).
    virtual void box(double u1, double v1, double u2, double v2, std::int32_t rgb) = 0;
    // A text whose character cell has its top-left corner at (u, v), turned
    // anticlockwise about that corner by escapement / 10 degrees; pixelHeight
    // is the cell height (ascent plus descent) in device pixels, above 0.
    virtual void text(double u, double v, const std::string& text, std::int32_t escapement,
                      std::int32_t pixelHeight, std::int32_t rgb) = 0;
    // The width of the canvas in user units (its user scale).
    virtual double scaleWidth() const = 0;
    // The width of the canvas in device pixels.
    virtual double pixelWidth() const = 0;
};

// A canvas that draws nothing (runs into a file or the drawing without a window).
class NoCanvas : public Canvas {
public:
    void clear() override {}
    void line(double, double, double, double, std::int32_t) override {}
    void box(double, double, double, double, std::int32_t) override {}
    void text(double, double, const std::string&, std::int32_t, std::int32_t, std::int32_t) override
    {
    }
    double scaleWidth() const override { return 1000; }
    double pixelWidth() const override { return 607; }
};

} // namespace profile
