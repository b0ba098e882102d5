// The re-design request of the profile window's edits: the path design
// (solvepath) from an edited pipe downstream, by operation code (0 flags, 3
// slope, cover or diameter, 5 the pipe's strategy, 6 "Dia+"). The window
// holds it as an interface, so the edits run against a recording stand-in.
#pragma once

#include <cstdint>
#include <memory>

namespace model {
struct State;
}

namespace profile::editor {

class Redesign {
public:
    virtual ~Redesign() = default;
    // Re-designs the path of `line` from that line downstream with `code`.
    virtual void solvepath(std::int32_t line, std::int32_t code) = 0;
};

// The design engine's path design on the program state: reports through the
// command sink (log, status; the boxes it would repeat gathered and shown
// once, design/run_reports.h), Esc read from the keyboard; unpriced; then
// the markers of the last check of the criteria erased and the network
// judged against them anew, with markers (design/criteria_check.h).
[[nodiscard]] std::unique_ptr<Redesign> engineRedesign(model::State& st);

} // namespace profile::editor
