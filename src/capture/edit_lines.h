// The lines "Edit" works on: every LINE of the sewer layer and of layer
// "EDIT" as the selection "ss4" holds them once the checks are done, each
// numbered by its place in that selection (from 1). The number is the line's
// row of Ent and the value its "MAA" data takes; the walk to the outlets
// finds each line's number here.
#pragma once

#include "platform/cad/entity.h"

#include <cstdint>
#include <string>
#include <vector>

namespace capture {

struct EditLines {
    std::string layer;              // the sewer layer, as the panel names it
    std::vector<cad::Entity> lines; // line k is lines[k - 1]
    // By entity record: k, or 0 for a record that is not one of the lines
    // (a table as long as the records, not a hash: the crossing check and the
    // walk ask it for every line they meet).
    std::vector<std::int32_t> numbers;

    [[nodiscard]] std::int32_t count() const { return static_cast<std::int32_t>(lines.size()); }
    // The number of a line; 0 for an entity that is not one of the lines.
    [[nodiscard]] std::int32_t numberOf(const cad::Entity& line) const
    {
        const std::uint32_t id = line.id();
        return id < numbers.size() ? numbers[id] : 0;
    }
};

// The lines of `selected` numbered in their order, on the sewer layer `layer`.
[[nodiscard]] EditLines editLines(const std::string& layer, std::vector<cad::Entity> selected);

} // namespace capture
