/*
 * Adds the "KULDO" settings text to the space on the carrier layer, centres it on p0 with middle
 * alignment, then attaches each group in the order given; any drawing failure erases the new text
 * and rethrows.
 */
#include "carrier/settings_text.h"

#include "platform/cad/entity.h"
#include "platform/cad/errors.h"

namespace carrier {

namespace {

constexpr double kTextHeight = 100;

} // namespace

void addSettingsText(cad::Block& space, const cad::Point& p0, std::span<const cad::XData> groups)
{
    cad::Entity text = space.AddText("KULDO", p0, kTextHeight);
    try {
        text.setLayer(kCarrierLayer);
        text.setAlignment(static_cast<std::int32_t>(cad::TextAlign::Middle));
        text.setTextAlignmentPoint(p0);
        for (const cad::XData& group : groups)
            text.SetXData(group);
    } catch (const cad::Error&) {
        text.Erase();
        throw;
    }
}

} // namespace carrier
