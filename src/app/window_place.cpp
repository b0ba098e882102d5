#include "app/window_place.h"

#include <algorithm>
#include <array>
#include <optional>

namespace app {

namespace {

long long area(const ScreenRect& r) { return static_cast<long long>(r.width) * r.height; }

bool overlap(const ScreenRect& a, const ScreenRect& b)
{
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Puts a window of `wanted` into `space` at the corner nearest the main
// window (the space's top left, except left of the main window: its top right).
ScreenRect into(const ScreenRect& space, ScreenSize wanted, bool alignRight)
{
    const int w = std::min(wanted.width, space.width);
    const int h = std::min(wanted.height, space.height);
    return {alignRight ? space.right() - w : space.x, space.y, w, h};
}

// The spaces right of, left of, below and above the main window, each
// starting level with it and running to the screen's edges.
std::array<ScreenRect, 4> spacesBeside(const ScreenRect& screen, const ScreenRect& main)
{
    const int top = std::clamp(main.y, screen.y, screen.bottom());
    const int left = std::clamp(main.x, screen.x, screen.right());
    return {
        ScreenRect{main.right() + kWindowGap, top, screen.right() - main.right() - kWindowGap,
                   screen.bottom() - top},
        ScreenRect{screen.x, top, main.x - kWindowGap - screen.x, screen.bottom() - top},
        ScreenRect{left, main.bottom() + kWindowGap, screen.right() - left,
                   screen.bottom() - main.bottom() - kWindowGap},
        ScreenRect{left, screen.y, screen.right() - left, main.y - kWindowGap - screen.y},
    };
}

// The wanted size in the lower right corner of a screen the main window fills.
ScreenRect cornerOf(const ScreenRect& screen, ScreenSize wanted)
{
    const int w = std::min(wanted.width, screen.width);
    const int h = std::min(wanted.height, screen.height);
    return {screen.right() - w, screen.bottom() - h, w, h};
}

} // namespace

ScreenRect drawingWindowPlace(ScreenRect screen, ScreenRect main, ScreenSize wanted)
{
    const std::array<ScreenRect, 4> spaces = spacesBeside(screen, main);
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
    return cornerOf(screen, wanted);
}

ScreenRect secondaryWindowPlace(ScreenRect screen, ScreenRect main, ScreenSize wanted,
                                ScreenSize least)
{
    const std::array<ScreenRect, 4> spaces = spacesBeside(screen, main);
    std::optional<ScreenRect> best;
    long long bestArea = 0;
    for (std::size_t k = 0; k < spaces.size(); ++k) {
        const ScreenRect& s = spaces[k];
        if (s.width <= 0 || s.height <= 0)
            continue;
        const ScreenRect r = into(s, wanted, k == 1);
        if (area(r) > bestArea) {
            best = r;
            bestArea = area(r);
        }
    }
    if (!best)
        return cornerOf(
            screen, {std::max(wanted.width, least.width), std::max(wanted.height, least.height)});
    // A window that cannot be made as small as the space is moved back onto
    // the screen, into the gap or, where the screen is too small, over the
    // main window's edge.
    best->width = std::max(best->width, least.width);
    best->height = std::max(best->height, least.height);
    return ontoScreen(screen, *best);
}

ScreenRect ontoScreen(ScreenRect screen, ScreenRect place)
{
    const int w = std::min(place.width, screen.width);
    const int h = std::min(place.height, screen.height);
    return {std::clamp(place.x, screen.x, screen.right() - w),
            std::clamp(place.y, screen.y, screen.bottom() - h), w, h};
}

ScreenRect rememberedPlace(ScreenRect screen, ScreenRect main, ScreenRect place, ScreenSize least,
                           ScreenSize wanted)
{
    const ScreenRect onScreen = ontoScreen(screen, place);
    if (!overlap(onScreen, main))
        return onScreen;
    // The free space right of, left of, below and above the main window, the
    // whole height or width of the screen, and whether the place lay there.
    const struct {
        ScreenRect space;
        bool placeThere;
    } sides[] = {
        {{main.right() + kWindowGap, screen.y, screen.right() - main.right() - kWindowGap,
          screen.height},
         place.x >= main.right()},
        {{screen.x, screen.y, main.x - kWindowGap - screen.x, screen.height},
         place.right() <= main.x},
        {{screen.x, main.bottom() + kWindowGap, screen.width,
          screen.bottom() - main.bottom() - kWindowGap},
         place.y >= main.bottom()},
        {{screen.x, screen.y, screen.width, main.y - kWindowGap - screen.y},
         place.bottom() <= main.y},
    };
    std::optional<ScreenRect> best;
    for (const auto& side : sides) {
        if (!side.placeThere || side.space.width < least.width || side.space.height < least.height)
            continue;
        const ScreenRect r = ontoScreen(side.space, place);
        if (!best || area(r) > area(*best))
            best = r;
    }
    return best ? *best : secondaryWindowPlace(screen, main, wanted, least);
}

ScreenRect withinReach(ScreenRect place)
{
    return {std::clamp(place.x, -kFarthest, kFarthest), std::clamp(place.y, -kFarthest, kFarthest),
            std::clamp(place.width, 0, kFarthest), std::clamp(place.height, 0, kFarthest)};
}

bool usableSize(ScreenRect place, ScreenSize least, ScreenRect screen)
{
    return place.width >= least.width && place.height >= least.height && place.width <= screen.width
           && place.height <= screen.height;
}

} // namespace app
