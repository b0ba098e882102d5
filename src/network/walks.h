// Bounded walks along the links. A walk down (Down) or up (Up) the network
// visits each line at most once unless the links form a ring, so a walk that
// takes more steps than there are lines is in a loop: it stops and the loop
// is reported (message box, then error marker 42 at the line where the walk
// stopped, its text logged). The check before a design finds rings up front.
#pragma once

#include "model/report.h"
#include "model/tables.h"

#include <cstdint>
#include <vector>

namespace network {

// The step counter of one walk.
class WalkLimit {
public:
    explicit WalkLimit(std::int32_t nL) : m_limit(nL) {}
    // Counts one step; false once the walk has taken more than nL steps.
    bool step() { return ++m_steps <= m_limit; }

private:
    std::int32_t m_limit;
    std::int32_t m_steps = 0;
};

// Reports the loops that the walks of one operation meet: the first one with
// "Error: Check line" & k & " is in a loop" in a message box and as the text
// of marker 42 at the start of line k (both about line k), the line and its
// start named after it (with the manhole names of Lines where the walks are
// over its lines, not over the drawn lines' own numbers); later ones of the
// same operation only count, so that one ring does not raise a box per walk.
class LoopReport {
public:
    enum class Lines { Table, Drawn };
    LoopReport(const model::Tables& t, model::Sink& out, Lines lines = Lines::Table)
        : m_t(t), m_out(out), m_lines(lines)
    {
    }
    void operator()(std::int32_t line);
    bool found() const { return m_found; }

private:
    const model::Tables& m_t;
    model::Sink& m_out;
    Lines m_lines;
    bool m_found = false;
};

// The lowest-numbered line 1..nL that lies on a ring of Down links (a line
// whose downstream walk comes back to it); 0 when the links form no ring.
std::int32_t firstLineOnRing(const model::Tables& t, std::int32_t nL);

// The lines that the downstream walks from the lines marked in `starts`
// (indexed 0..nL) reach, the starts included, each after every reached line
// whose Down link leads into it: what is carried down the tree can be
// summed in this order, each line visited once. `ring` is the
// lowest-numbered reached line left out, a line on a ring of Down links (0
// when none: then every reached line is in the order).
struct DrainOrder {
    std::vector<std::int32_t> lines;
    std::int32_t ring = 0;
};
DrainOrder drainOrder(const model::Tables& t, std::int32_t nL, const std::vector<char>& starts);

} // namespace network
