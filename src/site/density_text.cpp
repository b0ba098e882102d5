#include "site/density_text.h"

#include "model/numtext.h"
#include "platform/cad/database.h"

namespace site {

DensityText densityText(const std::string& text)
{
    return {cad::upper(text.substr(0, 2)),
            text.size() > 3 ? model::leadingNumber(std::string_view(text).substr(3)) : 0.0};
}

bool givesDensity(const DensityText& d)
{
    return d.key == "D1" || d.key == "D2" || d.key == "P1" || d.key == "P2";
}

} // namespace site
