// The text of a new, empty drawing (R2000, ANSI_1252, metres).
#pragma once

#include <string>

namespace cad::dxf {

std::string newDrawingText();

} // namespace cad::dxf
