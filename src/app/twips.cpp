/*
 * Converts lengths between twips and pixels at a given dots per inch.
 */
#include "app/twips.h"

#include <cmath>

namespace app {

int twipsToPx(double twips, double dpi)
{
    return static_cast<int>(std::nearbyint(twips * dpi / kTwipsPerInch));
}

double pxToTwips(int px, double dpi) { return px * kTwipsPerInch / dpi; }

} // namespace app
