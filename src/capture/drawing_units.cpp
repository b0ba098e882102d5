/*
 * Judges from the middle length of the sewer lines whether the drawing is in millimetres, and when
 * it is, logs the units and returns one mistake naming them.
 */
#include "capture/drawing_units.h"

#include "capture/messages.h"
#include "model/fixed_text.h"
#include "platform/cad/document.h"

#include <algorithm>
#include <optional>

namespace capture {

namespace {

// Drawing units (metres): manholes stand closer than this along a sewer.
constexpr double kLongestPipe = 1000;

// Whether the units header ("$INSUNITS") names millimetres.
bool headerSaysMillimetres(const cad::Document& doc)
{
    constexpr const char* kMillimetres = "4";
    const std::optional<std::string> units = doc.GetVariable("INSUNITS");
    return units && model::trimBlanks(*units) == kMillimetres;
}

} // namespace

std::vector<model::DrawingMistake> nameDrawingUnits(Reader& r,
                                                    const std::vector<cad::Entity>& lines)
{
    if (lines.empty())
        return {};
    std::vector<double> lengths;
    lengths.reserve(lines.size());
    for (const cad::Entity& line : lines)
        lengths.push_back(line.Length());
    // nth_element places the middle length without a full sort: for four lines it is the third
    // smallest (index 2), so the test passes only when at least half the lines exceed 1000.
    const auto middle = lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2);
    std::nth_element(lengths.begin(), middle, lengths.end());
    // Written as a negation, so a NaN length also returns nothing.
    if (!(*middle > kLongestPipe))
        return {};
    const std::string text = drawnInMillimetres(*middle, headerSaysMillimetres(r.doc));
    r.out.log(text);
    return {{{}, nullptr, 1, text}};
}

} // namespace capture
