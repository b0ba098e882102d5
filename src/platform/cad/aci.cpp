/*
 * Turns a drawing colour index into a packed RGB value. Indexes 1 to 9 come from a fixed table,
 * and 250 to 254 are set greys. Indexes 255 to 257 are white. Index 18 has a fixed value. Every
 * other index from 10 to 249 is worked out from a hue and a brightness.
 */
#include "platform/cad/aci.h"

#include <array>

namespace cad {

std::int32_t aciColor(int n)
{
    auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
    // Black (0) also covers 0 and negative indexes.
    if (n < 1 || n > 257)
        return 0;
    if (n >= 255)
        return rgb(255, 255, 255);
    static constexpr std::array<std::array<int, 3>, 9> basic{{{255, 0, 0},
                                                              {255, 255, 0},
                                                              {0, 255, 0},
                                                              {0, 255, 255},
                                                              {0, 0, 255},
                                                              {255, 0, 255},
                                                              {255, 255, 255},
                                                              {128, 128, 128},
                                                              {192, 192, 192}}};
    // The table is 0-based, so index 1 reads row 0.
    if (n <= 9) {
        const auto& c = basic[static_cast<std::size_t>(n - 1)];
        return rgb(c[0], c[1], c[2]);
    }
    if (n >= 250) {
        // Index 250 reads the first grey and 254 the last.
        static constexpr std::array<int, 5> greys{51, 91, 132, 173, 214};
        const int g = greys[static_cast<std::size_t>(n - 250)];
        return rgb(g, g, g);
    }
    if (n == 18)
        return rgb(77, 0, 0);
    static constexpr std::array<double, 5> values{255, 204, 153, 127, 76};
    // The tens digit sets the hue in steps of 15 degrees, with 10 to 19 at 0. The last digit
    // halved picks the brightness v. Odd indexes raise the lowest channel m to v/2. For 11, hue 0,
    // v 255 and m 127.5 give r 255, g 127 and b 127 after truncation, packed as 255 + 256·127 +
    // 65536·127.
    const double hue = (n / 10 - 1) * 15.0;
    const double v = values[static_cast<std::size_t>((n % 10) / 2)];
    const double m = (n % 2 == 0) ? 0.0 : v / 2.0;
    const double h = hue / 60.0;
    // A hue of up to 345 degrees gives sectors 0 to 5. The default branch is sector 5.
    const int sector = static_cast<int>(h);
    const double f = h - sector;
    const double rising = m + (v - m) * f;
    const double falling = v - (v - m) * f;
    double r = 0;
    double g = 0;
    double b = 0;
    switch (sector) {
    case 0:
        r = v;
        g = rising;
        b = m;
        break;
    case 1:
        r = falling;
        g = v;
        b = m;
        break;
    case 2:
        r = m;
        g = v;
        b = rising;
        break;
    case 3:
        r = m;
        g = falling;
        b = v;
        break;
    case 4:
        r = rising;
        g = m;
        b = v;
        break;
    default:
        r = v;
        g = m;
        b = falling;
        break;
    }
    return rgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
}

} // namespace cad
