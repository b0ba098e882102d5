#include "platform/cad/tag_arena.h"

#include <new>

namespace cad {

TagArena::TagArena() : m_free(kLongest + 1, kNone) {}

std::uint32_t TagArena::take(std::uint32_t count)
{
    if (const std::uint32_t given = m_free[count]; given != kNone) {
        m_free[count] = at(given)->number();
        return given;
    }
    if (count > kMask + 1 - m_used) {
        // The rest of the last block waits for a record of its count.
        if (m_used <= kMask)
            giveBack(static_cast<std::uint32_t>(((m_blocks.size() - 1) << kShift) | m_used),
                     kMask + 1 - m_used);
        if (m_blocks.size() >= (kNone >> kShift))
            throw std::bad_alloc();
        m_blocks.push_back(std::make_unique<dxf::Tag[]>(kMask + 1));
        m_used = 0;
    }
    const auto place = static_cast<std::uint32_t>(((m_blocks.size() - 1) << kShift) | m_used);
    m_used += count;
    return place;
}

void TagArena::giveBack(std::uint32_t place, std::uint32_t count)
{
    *at(place) = dxf::Tag::number(m_free[count]);
    m_free[count] = place;
}

} // namespace cad
