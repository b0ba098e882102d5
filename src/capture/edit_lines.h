// The lines "Edit" works on: every LINE of the sewer layer and of layer
// "EDIT" as the selection "ss4" holds them once the checks are done, each
// numbered by its place in that selection (from 1). The number is the line's
// row of Ent and the value its "MAA" data takes; the walk to the outlets
// finds each line's number here.
#pragma once

#include "capture/coincide.h"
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

// The two ends of a line.
struct Ends {
    cad::Point s;
    cad::Point e;
};

// Whether two lines have the same ends, either way round (coincide.h): one
// is a copy of the other.
[[nodiscard]] inline bool sameEnds(const Ends& a, const Ends& b)
{
    return (coincide(a.s, b.s) && coincide(a.e, b.e)) || (coincide(a.s, b.e) && coincide(a.e, b.s));
}

// The ends of every line of "Edit", read from the drawing once (a line is
// met by the selections around several others) and read again by whoever
// moves an end.
class LineEnds {
public:
    explicit LineEnds(const EditLines& edit);
    // Line k's ends (k from 1).
    [[nodiscard]] const Ends& of(std::int32_t k) const
    {
        return m_ends[static_cast<std::size_t>(k - 1)];
    }
    // The ends of a line a selection met; read from the drawing when it is
    // not one of the lines.
    [[nodiscard]] Ends of(const cad::Entity& line) const;
    // Line k's ends read again, after a change to them.
    void reread(std::int32_t k);
    // Line k's length, as the drawing gives it.
    [[nodiscard]] double length(std::int32_t k) const;

private:
    const EditLines& m_edit;
    std::vector<Ends> m_ends;
};

} // namespace capture
