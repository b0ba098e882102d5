// Where the program's windows open on a screen, in pixels: the drawing
// window and the secondary windows beside the main window (or below it where
// the screen is too narrow) so that they never cover the command panel, and a
// remembered place brought back onto a screen that no longer holds it, still
// clear of the main window. Plain rectangles, no windows.
#pragma once

namespace app {

// A window's outer frame or a screen's free area, in pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    [[nodiscard]] int right() const { return x + width; } // one past the last column
    [[nodiscard]] int bottom() const { return y + height; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The smallest drawing window worth opening beside the main window, and the
// gap left between the two.
inline constexpr ScreenSize kSmallestDrawingWindow{640, 480};
inline constexpr int kWindowGap = 8;

// The drawing window's frame for a main window framed `main` on a screen
// whose free area is `screen`, wanting `wanted`: in the first of the spaces
// right of, left of, below and above the main window that holds the smallest
// drawing window, with the wanted size or as much of it as that space holds,
// level with the main window's top (beside) or left edge (below, above).
// Where no space holds the smallest window, the largest space takes it (as
// much of the wanted size as it holds); only a main window that leaves no
// space at all is covered, by the wanted size in the screen's lower right
// corner.
[[nodiscard]] ScreenRect drawingWindowPlace(ScreenRect screen, ScreenRect main, ScreenSize wanted);

// A secondary window's frame (the project, grid, profile ... windows) for a
// main window framed `main` on a screen whose free area is `screen`, wanting
// `wanted` and no smaller than `least`: in the space right of, left of, below
// or above the main window that holds the most of the wanted size (the first
// of them where equal), placed there as the drawing window is. A window whose
// least size overruns that space is moved back onto the screen, over the
// main window only where the screen cannot hold both; a main window that
// leaves no space at all is covered in the screen's lower right corner.
[[nodiscard]] ScreenRect secondaryWindowPlace(ScreenRect screen, ScreenRect main, ScreenSize wanted,
                                              ScreenSize least);

// A remembered frame brought onto the screen: no larger than the screen and
// moved the least that puts it wholly inside.
[[nodiscard]] ScreenRect ontoScreen(ScreenRect screen, ScreenRect place);

// A remembered frame of a window that is no smaller than `least`, brought
// onto the screen whose free area is `screen` beside a main window framed
// `main`. A place the move leaves clear of the main window is brought onto
// the screen as ontoScreen does. One the move would put over the main
// window stays on its side of the main window: moved the least that puts it
// inside the free space there (kWindowGap from the main window), and cut to
// that space where the space is smaller, down to its least size; on the side
// where most of it shows when it lay beyond two sides. Where no side it lay
// on holds its least size (it lay beyond the screen's edge, or over the main
// window), it opens in the largest free area beside the main window as a
// window without a remembered place does (secondaryWindowPlace), wanting
// `wanted`.
[[nodiscard]] ScreenRect rememberedPlace(ScreenRect screen, ScreenRect main, ScreenRect place,
                                         ScreenSize least, ScreenSize wanted);

// Remembered places come from a file the user may have edited or another
// screen left: no value of them is trusted. Pixels beyond every screen,
// and far enough inside an int that a frame added to a place of this reach
// cannot overflow.
inline constexpr int kFarthest = 1 << 20;

// A remembered place (a position and a size, as read) brought within reach:
// the position within kFarthest of the origin, a size below 0 taken as 0 and
// one beyond kFarthest as kFarthest. Nothing else is computed on it.
[[nodiscard]] ScreenRect withinReach(ScreenRect place);

// Whether a window may open at the size of a remembered place (within
// reach): no smaller than `least` and no larger than the free area `screen`
// of the screen it lies on. A window whose remembered size is not usable
// opens at its default size in its default place, as without one.
[[nodiscard]] bool usableSize(ScreenRect place, ScreenSize least, ScreenRect screen);

} // namespace app
