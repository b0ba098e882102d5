// Where a selected sewer line is, for the user: its position in the
// sewer-line selection, its manhole names ("SEWER" items 1 and 2, when it
// has them) and its start point, as the write-back commands name a line
// they stop at or pass over.
#pragma once

#include "platform/cad/entity.h"

#include <cstdint>
#include <string>

namespace capture {

// "sewer line 3 (MH1 - MH2) at 20.00,10.00"; without names "sewer line 3
// at 20.00,10.00".
[[nodiscard]] std::string selectedLineWhere(const cad::Entity& line, std::int64_t position);

} // namespace capture
