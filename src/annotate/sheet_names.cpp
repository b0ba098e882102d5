/*
 * Builds sheet and grid names from indices using character arithmetic, where code 65 is 'A'. Both
 * functions are pure and share no state.
 */
#include "annotate/sheet_names.h"

#include "model/numtext.h"

#include <cmath>

namespace annotate {

std::string sheetName(std::int32_t band, std::int32_t place, double perBand)
{
    // Band 2 at place 3 gives "*B3" with 10 sheets per band, and "*2-3" with 30 per band.
    const std::string prefix = perBand < 26 ? std::string("*") + static_cast<char>(64 + band)
                                            : "*" + std::to_string(band) + "-";
    return prefix + std::to_string(place);
}

std::string gridColumn(double t)
{
    if (t < 0)
        return "-" + gridColumn(-t);
    constexpr double k3 = 26.0 * 26 * 26;
    constexpr double k2 = 26.0 * 26;
    const auto letter = [](double code) { return static_cast<char>(code); };
    std::string name;
    // The remainders and the whole division round their operands first.
    if (t > k3) {
        name += letter(64 + std::trunc(t / k3));
        t = std::fmod(model::roundHalfEven(t), k3);
    }
    if (t > k2) {
        name += letter(64 + std::trunc(t / k2));
        t = std::fmod(model::roundHalfEven(t), k2);
    }
    const double whole = model::roundHalfEven(t);
    if (t > 26)
        name += letter(64 + std::trunc(whole / 26));
    // Tracing 27: it is above 26, so 64 + 1 adds 'A', then 65 + 1 adds 'B', giving "AB".
    name += letter(65 + std::fmod(whole, 26));
    return name;
}

} // namespace annotate
