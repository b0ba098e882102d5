/*
 * Polls Esc at most once per new whole percent of a loop's progress.
 */
#include "network/esc_poll.h"

#include "model/progress.h"

namespace network {

bool EscPoll::pressed(std::int32_t done)
{
    const long long percent = m_total > 0 ? 100LL * done / m_total : 0;
    if (percent == m_last)
        return false;
    m_last = percent;
    return model::EscPressed(m_st);
}

} // namespace network
