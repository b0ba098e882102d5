#include "app/window_place.h"

#include <algorithm>
#include <array>

namespace app {

namespace {

long long area(const ScreenRect& r) { return static_cast<long long>(r.width) * r.height; }

// Puts a window of `wanted` into `space` at the corner nearest the main
// window (the space's top left, except left of the main window: its top right).
ScreenRect into(const ScreenRect& space, ScreenSize wanted, bool alignRight)
{
    const int w = std::min(wanted.width, space.width);
    const int h = std::min(wanted.height, space.height);
    return {alignRight ? space.right() - w : space.x, space.y, w, h};
}

} // namespace

ScreenRect drawingWindowPlace(ScreenRect screen, ScreenRect main, ScreenSize wanted)
{
    const int top = std::clamp(main.y, screen.y, screen.bottom());
    const int left = std::clamp(main.x, screen.x, screen.right());
    // The spaces right of, left of, below and above the main window, each
    // starting level with it and running to the screen's edges.
    const std::array<ScreenRect, 4> spaces{
        ScreenRect{main.right() + kWindowGap, top, screen.right() - main.right() - kWindowGap,
                   screen.bottom() - top},
        ScreenRect{screen.x, top, main.x - kWindowGap - screen.x, screen.bottom() - top},
        ScreenRect{left, main.bottom() + kWindowGap, screen.right() - left,
                   screen.bottom() - main.bottom() - kWindowGap},
        ScreenRect{left, screen.y, screen.right() - left, main.y - kWindowGap - screen.y},
    };
    for (std::size_t k = 0; k < spaces.size(); ++k) {
        const ScreenRect& s = spaces[k];
        if (s.width >= kSmallestDrawingWindow.width && s.height >= kSmallestDrawingWindow.height)
            return into(s, wanted, k == 1);
    }
    const ScreenRect* largest = nullptr;
    for (const ScreenRect& s : spaces)
        if (s.width > 0 && s.height > 0 && (largest == nullptr || area(s) > area(*largest)))
            largest = &s;
    if (largest != nullptr)
        return into(*largest, wanted, largest == &spaces[1]);
    const int w = std::min(wanted.width, screen.width);
    const int h = std::min(wanted.height, screen.height);
    return {screen.right() - w, screen.bottom() - h, w, h};
}

ScreenRect ontoScreen(ScreenRect screen, ScreenRect place)
{
    const int w = std::min(place.width, screen.width);
    const int h = std::min(place.height, screen.height);
    return {std::clamp(place.x, screen.x, screen.right() - w),
            std::clamp(place.y, screen.y, screen.bottom() - h), w, h};
}

} // namespace app
