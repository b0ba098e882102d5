// Pixels of a grabbed profile canvas: whether a colour lies near a computed
// point, and the screen colour of a drawing colour number.
#pragma once

#include "model/numtext.h"

#include <QColor>
#include <QImage>

#include <cmath>

namespace testsupport {

// Whether a pixel of `rgb` lies within one pixel of (u, v).
inline bool colouredNear(const QImage& shot, double u, double v, QRgb rgb)
{
    const int x0 = static_cast<int>(std::floor(u));
    const int y0 = static_cast<int>(std::floor(v));
    for (int y = y0 - 1; y <= y0 + 1; ++y)
        for (int x = x0 - 1; x <= x0 + 1; ++x)
            if (shot.valid(x, y) && (shot.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
                return true;
    return false;
}

// The screen colour of a drawing colour number (AciColor gives red in the
// low byte).
inline QRgb aci(double colour)
{
    const std::int32_t c = model::AciColor(model::toInt(colour));
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace testsupport
