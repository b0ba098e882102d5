// The Esc poll of a long loop over the lines. Reading the keyboard costs a
// round trip to the display server, so a loop asks at most once per whole
// percent of its pass (every pass of a loop of up to 100 items): often enough
// for the key to answer at once, rarely enough to keep large networks fast.
#pragma once

#include "model/state.h"

#include <cstdint>

namespace network {

class EscPoll {
public:
    EscPoll(model::State& st, std::int32_t total) : m_st(st), m_total(total) {}
    // Polls when `done` (1..total) reaches a new whole percent of the loop;
    // true when Esc is down then.
    bool pressed(std::int32_t done);

private:
    model::State& m_st;
    std::int32_t m_total;
    long long m_last = -1;
};

} // namespace network
