/*
 * Unpacking asks this list for room for a record's tags and for the texts of its numbers and
 * handles, then fills that room in place: the list's own arrays, or the heap past 96 tags or 2048
 * bytes.
 */
#include "platform/cad/tag_list.h"

#include "platform/cad/tag_arena.h"

namespace cad {

TagList::TagList(const TagArena& arena, std::uint32_t place, RecordHandles handles,
                 std::size_t most)
{
    arena.unpack(place, handles, *this, most);
}

TagList::Room TagList::room(std::size_t count, std::size_t textBytes)
{
    dxf::Tag* tags = reinterpret_cast<dxf::Tag*>(m_tagRoom);
    if (count > kTags) {
        m_heapTags = std::make_unique<dxf::Tag[]>(count);
        tags = m_heapTags.get();
    }
    char* text = m_textRoom;
    if (textBytes > kText) {
        m_heapText = std::make_unique_for_overwrite<char[]>(textBytes);
        text = m_heapText.get();
    }
    // Set before unpack constructs the tags in this room.
    m_tags = {tags, count};
    return {tags, text};
}

} // namespace cad
