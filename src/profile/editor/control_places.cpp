#include "profile/editor/editor.h"

#include <algorithm>

namespace profile::editor {

namespace {

constexpr std::array<Overlay, 3> kOverlays{Overlay::pcover, Overlay::Picdia, Overlay::VSlope};

// How far a pipe's control may stand from where the drawing put it, in its
// own largest sizes: past the pipe's slope label, which stands at the
// pipe's middle as the handles do.
constexpr double kOverlayReach = 16;

Box boxAt(double left, double top, ControlSize size, double unitsPerPixel)
{
    return {left, top, left + size.width * unitsPerPixel, top + size.height * unitsPerPixel, false};
}

// The move that stands a slope bar `at` in the outline of its pipe (the one
// across its left edge; canvas units): at the foot of the outline's part on
// the canvas, a pixel inside, or hung under it where the outline is lower
// than the bar. None without such an outline. (Hung from the band's foot,
// a bar stood apart from its pipe, in the band or between the strips.)
Shift intoOutline(const Box& at, const std::vector<Box>& outlines, const Box& canvas,
                  double unitsPerPixel)
{
    for (const Box& o : outlines) {
        if (o.empty || at.x1 < o.x1 || at.x1 > o.x2)
            continue;
        const double top = std::max(o.y1, canvas.y1);
        const double foot = std::min(o.y2, canvas.y2);
        const double wanted = foot - top >= at.height() + 2 * unitsPerPixel
                                  ? foot - unitsPerPixel - at.height()
                                  : foot;
        return {0, wanted - at.y1};
    }
    return {};
}

} // namespace

void ProfileEditor::placeControls()
{
    const double unitsPerPixel = c.scaleWidth / std::max(1.0, m_canvas.pixelWidth());
    const Box canvas{0, 0, c.scaleWidth, c.scaleHeight, false};
    // The sheet's boxes turned into the canvas's units (y downwards), those
    // to keep clear of a pixel wider on each side: the controls stand on
    // whole pixels.
    const auto onCanvas = [&](const Box& b, double pad) {
        return Box{b.x1 - ps.PanX - pad, ps.PanY - b.y2 - pad, b.x2 - ps.PanX + pad,
                   ps.PanY - b.y1 + pad, b.empty};
    };
    std::vector<Box> taken;
    taken.reserve(m_drawn.texts.size());
    for (const DrawnText& t : m_drawn.texts)
        taken.push_back(onCanvas(t.box, unitsPerPixel));

    // A cover handle stands at its pipe's cover level: it moves sideways
    // only, and first, so that the others keep clear of it. A slope bar
    // stands in its pipe's outline and keeps off what lies under the band
    // as well (the data table's cells and lines).
    std::vector<Box> underBand;
    for (std::size_t k = 0; k < m_drawn.strips.size(); ++k) {
        const Box& strip = m_drawn.strips[k];
        const double foot = 10.0 * m_drawn.base[k];
        if (!strip.empty && strip.y1 < foot)
            underBand.push_back(
                onCanvas({strip.x1, strip.y1, strip.x2, foot, false}, unitsPerPixel));
    }
    std::vector<Box> outlines;
    outlines.reserve(m_drawn.outlines.size());
    for (const Box& o : m_drawn.outlines)
        outlines.push_back(onCanvas(o, 0));
    const auto slots = static_cast<std::size_t>(draw.overlayCount());
    for (const Overlay kind : kOverlays) {
        std::vector<Shift>& shifts = c.overlayShift[static_cast<std::size_t>(kind)];
        shifts.assign(slots, Shift{});
        const bool bar = kind == Overlay::VSlope;
        if (bar)
            taken.insert(taken.end(), underBand.begin(), underBand.end());
        const ControlSize size = bar ? kSlopeBarSize : kHandleSize;
        for (std::size_t k = 1; k < slots; ++k) {
            const OverlayElement e = draw.overlay(kind, static_cast<std::int32_t>(k));
            if (!e.visible)
                continue;
            const Box drawnAt = boxAt(e.left, e.top, size, unitsPerPixel);
            const Shift toPipe =
                bar ? intoOutline(drawnAt, outlines, canvas, unitsPerPixel) : Shift{};
            const Box at = moved(drawnAt, toPipe);
            const double reach = kOverlayReach * std::max(size.width, size.height) * unitsPerPixel;
            const Shift free = freePlace(at, taken, canvas, kind != Overlay::pcover, reach);
            shifts[k] = {toPipe.dx + free.dx, toPipe.dy + free.dy};
            taken.push_back(moved(at, free));
        }
    }

    // The key-plan marker keeps off the strips as well as the texts.
    c.pplanShift = {};
    if (!draw.pplanVisible)
        return;
    for (const Box& strip : m_drawn.strips)
        if (!strip.empty)
            taken.push_back(onCanvas(strip, unitsPerPixel));
    c.pplanShift = freePlace(boxAt(draw.pplanLeft, draw.pplanTop, kPplanSize, unitsPerPixel), taken,
                             canvas, true, std::max(c.scaleWidth, c.scaleHeight));
}

} // namespace profile::editor
