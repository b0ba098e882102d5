// Colours of the drawing's colour indexes (1..255; 256 and 257 stand for
// white as well): the drawing window paints with them, and the program's
// AciColor (model/numtext.h) gives them to its windows.
#pragma once

#include <cstdint>

namespace cad {

// RGB of a colour index packed as red + 256 green + 65536 blue; indexes
// outside 1..257 give 0 (black).
std::int32_t aciColor(int index);

} // namespace cad
