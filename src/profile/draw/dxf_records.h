// The LINE and TEXT records of the profile DXF file (model/dxf_records.h):
// texts in the style "STANDARD".
#pragma once

#include "model/dxf_records.h"

#include <string>
#include <vector>

namespace profile {

using model::colourLayer;
using model::dxfCode;
using model::dxfLinetype;
using model::dxfNumber;
using model::lineRecord;

// A TEXT at (x, y), left end on its baseline, style "STANDARD": its leading
// blanks removed and control characters turned into blanks (the caller
// encodes the value for the file).
[[nodiscard]] std::vector<std::string> textRecord(double x, double y, double colour, double height,
                                                  double rotation, const std::string& text);

} // namespace profile
