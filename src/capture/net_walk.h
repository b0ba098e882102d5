// The work tables of the walk by which "Edit" defines the network: which
// lines the walk has queued, the queue itself (each line at most once, so
// the walk ends after at most n steps), each line's route figures, the line
// each drains into and the outlet block of each outlet line. Indexed by line
// number 1..n (row 0 blank); 32-bit throughout.
#pragma once

#include "capture/route_rule.h"
#include "model/rows.h"
#include "platform/cad/point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace capture {

// An "Endblock" with a line through it: its manhole name ("" without one)
// and its insertion point.
struct OutletBlock {
    std::string name;
    cad::Point at;
};

struct NetWalk {
    explicit NetWalk(std::int32_t n)
        : Reached(static_cast<std::size_t>(n) + 1, 0), routes(static_cast<std::size_t>(n) + 1),
          Down(static_cast<std::size_t>(n) + 1, 0), OutletOf(static_cast<std::size_t>(n) + 1, 0)
    {
        WalkQueue.reserve(static_cast<std::size_t>(n));
    }

    std::vector<std::uint8_t> Reached;   // 1 once the walk has queued the line
    std::vector<std::int32_t> WalkQueue; // line numbers in the order queued
    std::vector<Route> routes;           // OutletDist and CoverFig of each line
    // The line each line drains into as the walk last joined it; 0 for an
    // outlet line and a line not reached.
    std::vector<std::int32_t> Down;
    // The outlet (a row of `outlets`, from 1) of each outlet line; 0 else.
    std::vector<std::int32_t> OutletOf;
    std::vector<OutletBlock> outlets; // outlet k is outlets[k - 1]

    [[nodiscard]] bool reached(std::int32_t k) const { return model::row(Reached, k) != 0; }
    // Queues line k; false (and nothing done) when it was queued already.
    [[nodiscard]] bool queue(std::int32_t k)
    {
        if (reached(k))
            return false;
        model::row(Reached, k) = 1;
        WalkQueue.push_back(k);
        return true;
    }
};

} // namespace capture
