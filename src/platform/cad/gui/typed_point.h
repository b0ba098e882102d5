// A point as the user types it in the drawing window: "x,y" or "x,y,z",
// "." as the decimal point, blanks allowed around the numbers.
#pragma once

#include "platform/cad/point.h"

#include <optional>
#include <string>

namespace cad::gui {

// The point typed; empty when the text is not two or three numbers.
[[nodiscard]] std::optional<Point> parsePoint(const std::string& text);

} // namespace cad::gui
