// The work tables of the walk by which "Edit" defines the network: which
// lines the walk has queued, the queue itself (each line at most once, so
// the walk ends after at most n steps) and each line's route figures.
// Indexed by line number 1..n (row 0 blank); 32-bit throughout.
#pragma once

#include "capture/route_rule.h"
#include "model/rows.h"

#include <cstdint>
#include <vector>

namespace capture {

struct NetWalk {
    explicit NetWalk(std::int32_t n)
        : Reached(static_cast<std::size_t>(n) + 1, 0), routes(static_cast<std::size_t>(n) + 1)
    {
        WalkQueue.reserve(static_cast<std::size_t>(n));
    }

    std::vector<std::uint8_t> Reached;   // 1 once the walk has queued the line
    std::vector<std::int32_t> WalkQueue; // line numbers in the order queued
    std::vector<Route> routes;           // OutletDist and CoverFig of each line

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
