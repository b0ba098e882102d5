// The tag lists of the records the program makes, packed one after the other
// in large blocks of tags: a record made costs its tags and no allocation of
// its own (commands make them by the million). A place lies within one block
// and never moves once given. A place given back is taken by the next record
// of the same number of tags, so that a command replacing its earlier output
// needs no new room. Used by the drawing database alone.
#pragma once

#include "platform/cad/dxf/tags.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cad {

class TagArena {
public:
    // The longest list kept here; longer ones (a polyline's thousands of
    // vertices) keep a list of their own.
    static constexpr std::uint32_t kLongest = 1024;

    TagArena();
    // A place for `count` tags (1 .. kLongest): the one given back last for
    // that count, else room after the last place given. Throws
    // std::bad_alloc when the places run out (48 GB of tags).
    std::uint32_t take(std::uint32_t count);
    // Gives back the place of `count` tags at `place`; its tags are gone.
    void giveBack(std::uint32_t place, std::uint32_t count);
    dxf::Tag* at(std::uint32_t place) { return &m_blocks[place >> kShift][place & kMask]; }
    const dxf::Tag* at(std::uint32_t place) const
    {
        return &m_blocks[place >> kShift][place & kMask];
    }
    // The tags the places given so far span, those given back included: it
    // grows only when no place given back fits.
    std::size_t size() const
    {
        return m_blocks.empty() ? 0 : ((m_blocks.size() - 1) << kShift) + m_used;
    }

private:
    static constexpr unsigned kShift = 16; // 65,536 tags (768 KB) per block
    static constexpr std::uint32_t kMask = (std::uint32_t{1} << kShift) - 1;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    std::vector<std::unique_ptr<dxf::Tag[]>> m_blocks;
    std::uint32_t m_used = kMask + 1; // tags given in the last block
    // Places given back, by count: each holds the next one of its count in
    // its first tag (Tag::number).
    std::vector<std::uint32_t> m_free;
};

} // namespace cad
