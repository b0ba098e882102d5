/*
 * Reads numbers from a drawn line's extended data for the colour checks; texts are parsed, and a
 * blank text reads as zero.
 */
#include "annotate/line_values.h"

#include "model/fixed_text.h"
#include "model/numtext.h"

#include <variant>

namespace annotate {

std::optional<double> itemValue(const cad::Entity& line, const std::string& app, std::size_t item)
{
    const std::optional<cad::XData> group = line.GetXData(app);
    // An index past the group's end, such as item 14 of a ten-item group, gives none.
    if (!group || group->size() <= item)
        return std::nullopt;
    const cad::XItem& x = (*group)[item];
    if (const auto* text = std::get_if<std::string>(&x.value)) {
        if (model::trimBlanks(*text).empty())
            return 0.0;
        double value = 0;
        if (!model::parseNumber(*text, value))
            return std::nullopt;
        return value;
    }
    // Real and integer items come back through number() unparsed.
    return x.number();
}

bool hasGroup(const cad::Entity& line, const std::string& app)
{
    return line.GetXData(app).has_value();
}

} // namespace annotate
