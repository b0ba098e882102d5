// Positions and sizes of windows and controls in twips (1/1440 inch), and
// their conversion to pixels at a screen's logical dots per inch (15 twips to
// a pixel at 96 dpi).
#pragma once

namespace app {

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline constexpr double kTwipsPerInch = 1440.0;

// Pixels for a length in twips, to the nearest pixel (halves to even).
int twipsToPx(double twips, double dpi);

// Twips for a length in pixels.
double pxToTwips(int px, double dpi);

} // namespace app
