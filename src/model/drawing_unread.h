// What the commands that read the drawing for the design ("Get Data",
// "Region", "Elv-set") found on the layers they read and could not use: a
// design standing on that drawing lacks it, so the closing check of the
// design names it and says the design is not sound. Each command replaces
// what it found the last time it ran on the same drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cad {
class Document;
}

namespace model {

// One kind of entity a command left unread: "1 polyline on SEWER not read as
// sewer lines (at 512060.00,4306880.00)", how many there were.
struct UnreadKind {
    std::string command; // "Get Data"
    const cad::Document* of = nullptr;
    std::int64_t count = 0;
    std::string text;
};

// The kinds each command left unread in each drawing, in the order the
// commands last ran.
struct DrawingUnread {
    // What `command` left unread in `of` now, in place of what it found there
    // before (nothing when `found` is empty).
    void record(const std::string& command, const cad::Document* of,
                std::vector<UnreadKind> found);
    // What the commands left unread in `of`.
    [[nodiscard]] std::vector<UnreadKind> in(const cad::Document* of) const;

private:
    std::vector<UnreadKind> m_kinds;
};

} // namespace model
