// The tags of one record as the drawing database gives them: a view of the
// tags where they are kept (the file's, a list of the record's own), or the
// tags of a packed record unpacked here, with the texts of their values
// that are not kept as text (numbers, handles). Valid until the record
// changes and while the list lives; neither copied nor moved, and seen as a
// span only while named, so that no value outlives it unnoticed:
//     const auto t = db.tags(id);
#pragma once

#include "platform/cad/dxf/tags.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>

namespace cad {

class TagArena;

// The handles of the record a packed list belongs to (0: none).
struct RecordHandles {
    std::uint64_t own = 0;
    std::uint64_t owner = 0;
};

class TagList {
public:
    TagList() = default;
    explicit TagList(std::span<const dxf::Tag> kept) : m_tags(kept) {}
    // The first `most` tags of the list packed at `place` of `arena` for a
    // record of these handles.
    TagList(const TagArena& arena, std::uint32_t place, RecordHandles handles, std::size_t most);
    TagList(const TagList&) = delete;
    TagList& operator=(const TagList&) = delete;

    // Not a pointer: a span is made of the list only through the conversion
    // below, never of a list about to go.
    class Iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::random_access_iterator_tag;
        using value_type = dxf::Tag;
        using difference_type = std::ptrdiff_t;
        using pointer = const dxf::Tag*;
        using reference = const dxf::Tag&;

        Iterator() = default;
        explicit Iterator(const dxf::Tag* at) : m_at(at) {}
        reference operator*() const { return *m_at; }
        pointer operator->() const { return m_at; }
        reference operator[](difference_type n) const { return m_at[n]; }
        Iterator& operator++() { ++m_at; return *this; }
        Iterator operator++(int) { return Iterator(m_at++); }
        Iterator& operator--() { --m_at; return *this; }
        Iterator operator--(int) { return Iterator(m_at--); }
        Iterator& operator+=(difference_type n) { m_at += n; return *this; }
        Iterator& operator-=(difference_type n) { m_at -= n; return *this; }
        friend Iterator operator+(Iterator i, difference_type n) { return Iterator(i.m_at + n); }
        friend Iterator operator+(difference_type n, Iterator i) { return Iterator(i.m_at + n); }
        friend Iterator operator-(Iterator i, difference_type n) { return Iterator(i.m_at - n); }
        friend difference_type operator-(Iterator a, Iterator b) { return a.m_at - b.m_at; }
        friend auto operator<=>(Iterator, Iterator) = default;

    private:
        const dxf::Tag* m_at = nullptr;
    };
    Iterator begin() const { return Iterator(m_tags.data()); }
    Iterator end() const { return Iterator(m_tags.data() + m_tags.size()); }
    std::size_t size() const { return m_tags.size(); }
    bool empty() const { return m_tags.empty(); }
    const dxf::Tag& operator[](std::size_t k) const { return m_tags[k]; }
    const dxf::Tag& front() const { return m_tags.front(); }
    const dxf::Tag& back() const { return m_tags.back(); }
    std::span<const dxf::Tag> subspan(std::size_t from, std::size_t count) const&
    {
        return m_tags.subspan(from, count);
    }
    operator std::span<const dxf::Tag>() const& { return m_tags; }
    operator std::span<const dxf::Tag>() const&& = delete;

    // Room to unpack `count` tags whose texts take at most `textBytes`:
    // the tags to fill (they become this list) and the room for the texts.
    struct Room {
        dxf::Tag* tags;
        char* text;
    };
    Room room(std::size_t count, std::size_t textBytes);

private:
    // Most records fit here; longer ones take room on the heap.
    static constexpr std::size_t kTags = 96;
    static constexpr std::size_t kText = 2048;

    std::span<const dxf::Tag> m_tags;
    alignas(dxf::Tag) unsigned char m_tagRoom[kTags * sizeof(dxf::Tag)];
    char m_textRoom[kText];
    std::unique_ptr<dxf::Tag[]> m_heapTags;
    std::unique_ptr<char[]> m_heapText;
};

} // namespace cad
