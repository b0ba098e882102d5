// A profile canvas that keeps every call in order, for tests of the screen
// target: lines, outline boxes and texts in canvas user units.
#pragma once

#include "profile/draw/canvas.h"

#include <string>
#include <vector>

namespace testsupport {

class CanvasRecorder : public profile::Canvas {
public:
    struct Item {
        enum class Kind { Line, Box, Text } kind = Kind::Line;
        double u1 = 0, v1 = 0, u2 = 0, v2 = 0; // Text: (u1, v1) the cell's corner
        std::string text;
        std::int32_t escapement = 0;
        std::int32_t pixels = 0;
        std::int32_t rgb = 0;
    };

    void clear() override
    {
        items.clear();
        ++clears;
    }
    void line(double u1, double v1, double u2, double v2, std::int32_t rgb) override
    {
        items.push_back({Item::Kind::Line, u1, v1, u2, v2, {}, 0, 0, rgb});
    }
    void box(double u1, double v1, double u2, double v2, std::int32_t rgb) override
    {
        items.push_back({Item::Kind::Box, u1, v1, u2, v2, {}, 0, 0, rgb});
    }
    void text(double u, double v, const std::string& text, std::int32_t escapement,
              std::int32_t pixels, std::int32_t rgb) override
    {
        items.push_back({Item::Kind::Text, u, v, 0, 0, text, escapement, pixels, rgb});
    }
    double scaleWidth() const override { return width; }
    double pixelWidth() const override { return pixels; }

    std::vector<Item> of(Item::Kind kind) const
    {
        std::vector<Item> out;
        for (const Item& i : items)
            if (i.kind == kind)
                out.push_back(i);
        return out;
    }

    std::vector<Item> items;
    int clears = 0;
    double width = 1000;
    double pixels = 607;
};

} // namespace testsupport
