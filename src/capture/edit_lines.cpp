#include "capture/edit_lines.h"

#include <algorithm>

namespace capture {

EditLines editLines(const std::string& layer, std::vector<cad::Entity> selected)
{
    EditLines edit{layer, std::move(selected), {}};
    std::uint32_t last = 0;
    for (const cad::Entity& line : edit.lines)
        last = std::max(last, line.id());
    edit.numbers.assign(edit.lines.empty() ? 0 : std::size_t{last} + 1, 0);
    std::int32_t k = 0;
    for (const cad::Entity& line : edit.lines)
        edit.numbers[line.id()] = ++k;
    return edit;
}

} // namespace capture
