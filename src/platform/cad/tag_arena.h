// The tag lists of the records the program makes, packed (commands make
// them by the million, and a list of tags with the texts of its values
// takes three times the room of its packed form):
// - the group codes of a list are kept once for every list with the same
//   codes (its shape), the list naming its shape by number; so are the
//   values of the codes that seldom vary from one list to the next (type,
//   subclass markers, layer, style, colour ...), and the record's own
//   handle and its owner's are named, not kept;
// - a value of digits and the signs of a number, or of hexadecimal digits
//   (a handle), is kept two characters a byte;
// - a short text that does not belong to one tag alone (a type, a subclass
//   marker, a layer name) is kept once and named by number;
// - any other text is kept as it is.
// A list unpacked gives back exactly the codes and values packed. Lists
// lie one after the other in large blocks; a place never moves once given,
// and a place given back is taken by the next list of its size, so that a
// command replacing its earlier output needs no new room. Used by the
// drawing database alone.
#pragma once

#include "platform/cad/dxf/tags.h"
#include "platform/cad/tag_list.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cad {

class TagArena {
public:
    TagArena();
    // A place: where a list lies and the units (four bytes) it spans.
    struct Place {
        std::uint32_t at = 0;
        std::uint32_t size = 0;
    };
    // The handles of the record a list belongs to (0: none): a handle
    // (code 5) equal to its own, or an owner (code 330) equal to its
    // owner's, is named rather than kept, and unpacked from these. The
    // record's handles must stay what they were when it was packed.
    using Handles = RecordHandles;
    // Packs `tags` (at least one) into place `now` when they fit there,
    // else into a place of about their size (one given back, else room
    // after the last place given), `now` given back. None, nothing done,
    // for a list too long to keep here (kLongest). Throws std::bad_alloc
    // when the places run out (16 GB).
    std::optional<Place> pack(std::span<const dxf::Tag> tags, Handles handles, Place now);
    std::optional<Place> pack(std::span<const dxf::Tag> tags, Place now)
    {
        return pack(tags, Handles{}, now);
    }
    std::optional<Place> pack(std::span<const dxf::Tag> tags) { return pack(tags, Handles{}, Place{}); }
    // The first `most` tags of the list at `at` (all when it has fewer),
    // packed with `handles`.
    void unpack(std::uint32_t at, Handles handles, TagList& out, std::size_t most) const;
    // How many tags of the list at `at` come before its extended data and
    // embedded object (as `dataEnd` counts them).
    std::size_t dataCount(std::uint32_t at) const;
    // Gives back a place `pack` gave; its tags are gone.
    void giveBack(Place place);
    // The room the places given so far span, in units of four bytes, those
    // given back included: it grows only when no place given back fits.
    std::size_t size() const
    {
        return m_blocks.empty() ? 0 : ((m_blocks.size() - 1) << kShift) + m_used;
    }

private:
    static constexpr unsigned kShift = 18; // 1 MB per block
    static constexpr std::uint32_t kMask = (std::uint32_t{1} << kShift) - 1;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    // The longest list packed here, in units; longer ones (a polyline's
    // thousands of vertices) keep a list of their own.
    static constexpr std::uint32_t kLongest = 4096;
    // The sizes, its own and those above, a list's place is looked for in.
    static constexpr std::uint32_t kLarger = 3;
    // Texts kept once: at most this many, each at most kLongestShared bytes.
    static constexpr std::uint32_t kMostShared = 1 << 16;
    static constexpr std::size_t kLongestShared = 64;

    Place take(std::uint32_t units);
    const unsigned char* bytes(std::uint32_t place) const
    {
        return reinterpret_cast<const unsigned char*>(&m_blocks[place >> kShift][place & kMask]);
    }
    unsigned char* bytes(std::uint32_t place)
    {
        return reinterpret_cast<unsigned char*>(&m_blocks[place >> kShift][place & kMask]);
    }
    std::uint32_t shapeOf(std::span<const dxf::Tag> tags, Handles handles);
    // The number of a text kept once, kNone when it is not kept so.
    std::uint32_t sharedOf(std::string_view text);
    void encode(std::span<const dxf::Tag> tags, Handles handles);
    // The value packed at `p`, its text written at `text` when it is not
    // kept as text; both move past it.
    std::string_view unpackValue(const unsigned char*& p, char*& text) const;

    std::vector<std::unique_ptr<std::uint32_t[]>> m_blocks;
    std::uint32_t m_used = kMask + 1; // units given in the last block
    // Places given back, by units: each holds the next one of its size in
    // its first unit.
    std::vector<std::uint32_t> m_free;

    // A tag of a shape: its code, and where its value is.
    enum class Value : std::uint8_t { Packed, Shared, OwnHandle, OwnerHandle };
    struct Slot {
        std::uint16_t code = 0;
        Value value = Value::Packed;
        std::uint32_t shared = 0; // Value::Shared: the text kept once
    };
    struct Shape {
        std::uint32_t first = 0; // its slots in m_slots
        std::uint32_t count = 0;
        std::uint32_t handles = 0; // slots of Value::OwnHandle or OwnerHandle
        std::uint32_t data = 0;    // slots before the extended data
    };
    // Shapes: at most this many with values of their own; past it, new
    // shapes keep codes and handles alone.
    static constexpr std::uint32_t kMostShapes = 1 << 16;
    std::vector<Shape> m_shapes;
    std::vector<Slot> m_slots;
    // Shapes by key: each slot's code, then for a value not packed a mark
    // (and the number of its text).
    std::vector<std::u16string_view> m_shapeKeys;
    // Shapes lately found, by the hash of their key.
    static constexpr unsigned kRecentBits = 8;
    struct Recent {
        std::uint64_t hash = 0;
        std::uint32_t shape = kNone;
    };
    std::array<Recent, std::size_t{1} << kRecentBits> m_recentShapes{};
    struct CodesHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view codes) const
        {
            return std::hash<std::u16string_view>{}(codes);
        }
    };
    std::unordered_map<std::u16string, std::uint32_t, CodesHash, std::equal_to<>> m_shapeIds;
    // The key of the list being packed, at the start of this room (only
    // ever grown: a list packed writes no more than it needs).
    std::vector<char16_t> m_lookup;
    std::vector<Slot> m_lookupSlots; // and its slots

    // Texts kept once, in blocks that never move.
    static constexpr std::size_t kSharedBlock = 65536;
    std::vector<std::string_view> m_shared;
    std::unordered_map<std::string_view, std::uint32_t> m_sharedIds;
    std::vector<std::unique_ptr<char[]>> m_sharedText;
    std::size_t m_sharedLeft = 0;
    // The text last kept once for an address: the same literal or shared
    // text comes back at the same address list after list.
    static constexpr std::size_t kSeen = 4096;
    struct Seen {
        const char* text = nullptr;
        std::uint32_t id = 0;
    };
    std::unique_ptr<Seen[]> m_seen;
    // Where the blocks begin, ascending: a text found there is kept in a
    // list as it is.
    std::vector<std::uintptr_t> m_starts;
    bool holds(const char* text) const;

    // The list being packed: its first m_packedSize bytes (the room only
    // ever grown).
    std::vector<unsigned char> m_packed;
    std::size_t m_packedSize = 0;
    std::vector<unsigned char> m_forms;  // how each of its values is kept
};

} // namespace cad
