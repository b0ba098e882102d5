// Values the colour checks read from a drawn line's extended data: item k
// of a group as a number, or none where the line cannot give it (no such
// group, the group too short, or a text there that is no number).
#pragma once

#include "platform/cad/entity.h"

#include <cstddef>
#include <optional>
#include <string>

namespace annotate {

// Item `item` of the group `app` of `line` as a number: a real or integer as
// it is, a text that is one number (blanks around allowed; an empty text is
// 0). None where the line lacks it or it holds another text.
[[nodiscard]] std::optional<double> itemValue(const cad::Entity& line, const std::string& app,
                                              std::size_t item);

// Whether `line` carries a group `app`.
[[nodiscard]] bool hasGroup(const cad::Entity& line, const std::string& app);

} // namespace annotate
