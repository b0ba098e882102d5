// The settings text as the program makes it: one TEXT "KULDO" in a space on
// layer "KULDO", 100 high, middle-aligned on the project reference point P0,
// carrying its settings groups. The drawing's first "Start" makes it with the
// default groups, every store of the settings with all six.
#pragma once

#include "platform/cad/block.h"
#include "platform/cad/xdata.h"

#include <span>

namespace carrier {

inline constexpr const char* kCarrierLayer = "KULDO";

// Adds the text to `space` centred on `p0` and attaches `groups` in order.
// Throws cad::Error when the drawing fails; a text made before the failure
// is erased first, so that a failed store leaves no text with some groups.
void addSettingsText(cad::Block& space, const cad::Point& p0, std::span<const cad::XData> groups);

} // namespace carrier
