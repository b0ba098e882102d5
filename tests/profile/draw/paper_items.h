// What a drawing run left in the drawing's paper space (InsPt at 0, 0), read
// back in profile units: lines and texts with x in mm and y in units of 10
// mm, with their layers (the colour numbers), and the names of inserted
// blocks. For exact checks of single steps in the entity target.
#pragma once

#include "platform/cad/block.h"
#include "platform/cad/entity.h"

#include <cmath>
#include <string>
#include <vector>

namespace testsupport {

struct PaperLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string layer;
};

struct PaperText {
    double x = 0, y = 0, height = 0;
    std::string text, layer;
};

struct PaperItems {
    std::vector<PaperLine> lines;
    std::vector<PaperText> texts;
    std::vector<std::string> inserts;
    int solids = 0;

    explicit PaperItems(const cad::Block& space)
    {
        for (const cad::Entity& e : space.entities()) {
            const std::string type = e.EntityType();
            if (type == "LINE") {
                const cad::Point a = e.StartPoint(), b = e.EndPoint();
                lines.push_back({a.x, a.y / 10, b.x, b.y / 10, e.Layer()});
            } else if (type == "TEXT") {
                const cad::Point p = e.InsertionPoint();
                texts.push_back({p.x, p.y / 10, e.Height(), e.TextString(), e.Layer()});
            } else if (type == "INSERT") {
                inserts.push_back(e.Name());
            } else if (type == "SOLID") {
                ++solids;
            }
        }
    }

    // The line between the two points (either way round), within 1e-5 (paper y is stored ten
    // times).
    bool has(double x1, double y1, double x2, double y2) const { return count(x1, y1, x2, y2) > 0; }
    int count(double x1, double y1, double x2, double y2) const
    {
        auto near = [](double a, double b) { return std::abs(a - b) < 1e-5; };
        int n = 0;
        for (const PaperLine& l : lines)
            if ((near(l.x1, x1) && near(l.y1, y1) && near(l.x2, x2) && near(l.y2, y2))
                || (near(l.x1, x2) && near(l.y1, y2) && near(l.x2, x1) && near(l.y2, y1)))
                ++n;
        return n;
    }
    // The first text reading s, or none. It points into these items, so it is
    // not taken from a temporary (paper().text() once read freed memory);
    // hasText() asks a temporary.
    const PaperText* text(const std::string& s) const&
    {
        for (const PaperText& t : texts)
            if (t.text == s)
                return &t;
        return nullptr;
    }
    const PaperText* text(const std::string& s) const&& = delete;
    bool hasText(const std::string& s) const { return text(s) != nullptr; }
};

} // namespace testsupport
