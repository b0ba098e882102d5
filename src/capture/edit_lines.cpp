/*
 * Numbers the selected lines by their place in the selection and keeps their ends read once from
 * the drawing, to be read again line by line after an end moves.
 */
#include "capture/edit_lines.h"

#include <algorithm>
#include <cmath>

namespace capture {

EditLines editLines(const std::string& layer, std::vector<cad::Entity> selected)
{
    EditLines edit{layer, std::move(selected), {}};
    std::uint32_t last = 0;
    for (const cad::Entity& line : edit.lines)
        last = std::max(last, line.id());
    // The table spans ids 0 up to the largest id, so numberOf is one index; ids that are not among
    // the lines stay 0, and no lines give an empty table.
    edit.numbers.assign(edit.lines.empty() ? 0 : std::size_t{last} + 1, 0);
    std::int32_t k = 0;
    for (const cad::Entity& line : edit.lines)
        edit.numbers[line.id()] = ++k;
    return edit;
}

LineEnds::LineEnds(const EditLines& edit) : m_edit(edit)
{
    m_ends.reserve(edit.lines.size());
    for (const cad::Entity& line : edit.lines)
        m_ends.push_back({line.StartPoint(), line.EndPoint()});
}

Ends LineEnds::of(const cad::Entity& line) const
{
    const std::int32_t k = m_edit.numberOf(line);
    // A line outside the numbering (k is 0) is read from the drawing on each call, which is why
    // this overload returns by value.
    return k > 0 ? of(k) : Ends{line.StartPoint(), line.EndPoint()};
}

void LineEnds::reread(std::int32_t k)
{
    const cad::Entity& line = m_edit.lines[static_cast<std::size_t>(k - 1)];
    m_ends[static_cast<std::size_t>(k - 1)] = {line.StartPoint(), line.EndPoint()};
}

double LineEnds::length(std::int32_t k) const
{
    const Ends& l = of(k);
    return std::sqrt((l.e.x - l.s.x) * (l.e.x - l.s.x) + (l.e.y - l.s.y) * (l.e.y - l.s.y)
                     + (l.e.z - l.s.z) * (l.e.z - l.s.z));
}

} // namespace capture
