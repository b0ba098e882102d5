#include "capture/edit_lines.h"

namespace capture {

EditLines editLines(const std::string& layer, std::vector<cad::Entity> selected)
{
    EditLines edit{layer, std::move(selected), {}};
    edit.numbers.reserve(edit.lines.size());
    std::int32_t k = 0;
    for (const cad::Entity& line : edit.lines)
        edit.numbers.emplace(line.id(), ++k);
    return edit;
}

} // namespace capture
