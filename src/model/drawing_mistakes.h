// The mistakes of the drawing that the commands reading it for the design
// ("Edit", "Get Data", "Get  Mh", "Gelv", "Elv-set", "Region", "Set Area")
// found and could not mend: lines erased as slips of the pen, what lies
// unread on the layers they read, lines on another sewer layer, a drawing in
// millimetres, name texts not read, level texts that give no level, a pipe
// drawn in two pieces, zone lines that leave their zones open; and what they
// found at the line ends they left without a value. A design standing on that drawing lacks what
// they hold, so the closing check of the design names them again and says
// the design is not sound. Each command replaces what it found the last time
// it ran to its end on the same drawing; one stopped before its end keeps
// that and adds its stop.
#pragma once

#include "platform/cad/point.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cad {
class Document;
}

namespace model {

// One kind of mistake a command found: "1 polyline on SEWER not read as
// sewer lines (at 512060.00,4306880.00)", "2 zone lines with an open end (at
// ...)", how many there were.
struct DrawingMistake {
    std::string command; // "Get Data"
    const cad::Document* of = nullptr;
    std::int64_t count = 0;
    std::string text;
};

// What a command found at a line end it left without a value the design
// needs, as the closing check of a design names it there: "its level texts
// "91.68" and "94.68" disagree".
struct EndNote {
    cad::Point at; // the line end, in plan
    std::string why;
};

// The notes of the ends, found by place: the note at a line end within 0.1
// in x and in y, as line ends meet.
class EndNotes {
public:
    EndNotes() = default;
    explicit EndNotes(std::vector<EndNote> notes);
    // The note at (x, y); none when no note stands there.
    [[nodiscard]] const EndNote* at(double x, double y) const;
    // What the note at (x, y) says; empty when no note stands there.
    [[nodiscard]] std::string why(double x, double y) const;

private:
    std::vector<EndNote> m_notes; // by x
};

// How "Region" wrote the population values of the lines (population groups
// 1 and 2): true as populations (the last D1/P1 text it read was a "P1"),
// false as densities, none where it read no text of the group.
using WrittenKinds = std::array<std::optional<bool>, 2>;

// The kinds each command found in each drawing, in the order the commands
// last ran.
class DrawingMistakes {
public:
    // What `command` found in `of` now, and at the line ends it left
    // without a value (`notes`), in place of what it found there before
    // (nothing when both are empty).
    void record(const std::string& command, const cad::Document* of,
                std::vector<DrawingMistake> found, std::vector<EndNote> notes = {});
    // `command` stopped before its end in `of`: what it found there the last
    // time it ran to its end stays, and `stop` (its own count of one, the
    // text naming the command: "Region did not finish: ...") joins it in
    // place of an earlier stop, until the command runs to its end (record).
    void recordStopped(const std::string& command, const cad::Document* of,
                       const std::string& stop);
    // What the commands found in `of`.
    [[nodiscard]] std::vector<DrawingMistake> in(const cad::Document* of) const;
    // What they found at the line ends of `of` they left without a value.
    [[nodiscard]] std::vector<EndNote> notesIn(const cad::Document* of) const;

    // How the last "Region" run to its end on `of` wrote the population
    // values, in place of what an earlier one wrote.
    void recordWritten(const cad::Document* of, const WrittenKinds& kinds);
    // How the last "Region" on `of` wrote them (none of either group when it
    // has not run).
    [[nodiscard]] WrittenKinds writtenIn(const cad::Document* of) const;

private:
    struct CommandNotes {
        std::string command;
        const cad::Document* of = nullptr;
        std::vector<EndNote> notes;
    };
    std::vector<DrawingMistake> m_kinds;
    std::vector<CommandNotes> m_notes;
    std::vector<std::pair<const cad::Document*, WrittenKinds>> m_written;
};

} // namespace model
