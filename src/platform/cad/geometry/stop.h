// How a long computation over many shapes lets its caller stop it (a
// command's Esc key): it asks now and then, every few hundred steps of its
// loops; once the answer is true it ends at once, and what it hands back
// then is incomplete, for the caller to throw away.
#pragma once

#include <functional>

namespace cad::geom {

// True when the computation is to stop; an empty one never stops it.
using Stop = std::function<bool()>;

// Asks a Stop at every `every`-th call, and answers true from its first true
// answer on.
class StopAsk {
public:
    explicit StopAsk(const Stop& stop, unsigned every = 256) : m_stop(stop), m_every(every) {}
    bool operator()()
    {
        if (m_stopped)
            return true;
        if (!m_stop || ++m_count < m_every)
            return false;
        m_count = 0;
        m_stopped = m_stop();
        return m_stopped;
    }

private:
    const Stop& m_stop;
    unsigned m_every;
    unsigned m_count = 0;
    bool m_stopped = false;
};

} // namespace cad::geom
