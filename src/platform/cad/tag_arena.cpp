#include "platform/cad/tag_arena.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>

namespace cad {

namespace {

// The first byte of a packed value says how it is kept:
//   0x00-0x3F  its text as it is, of that many bytes
//   0x40-0x7F  digits and number signs, 1-64 of them, two a byte
//   0x80-0x9F  hexadecimal digits, 1-32 of them, two a byte
//   0xA0-0xEF  a text kept once, number 0-79
//   0xF0       a text kept once, its number following
//   0xF1-0xF3  as it is, number signs, hexadecimal: the length following
//   0xF4-0xFF  the value of the tag 1-12 places before (a line's end
//              with the x or y of its start)
constexpr unsigned char kRawShort = 0x00;
constexpr unsigned char kDecimalShort = 0x40;
constexpr unsigned char kHexShort = 0x80;
constexpr unsigned char kSharedShort = 0xA0;
constexpr unsigned char kSharedLong = 0xF0;
constexpr unsigned char kRawLong = 0xF1;
constexpr unsigned char kDecimalLong = 0xF2;
constexpr unsigned char kHexLong = 0xF3;
constexpr unsigned char kRepeat = 0xF4;
constexpr std::size_t kRepeatReach = 0x100 - kRepeat;
constexpr std::size_t kShortRaw = 0x40;
constexpr std::size_t kShortDecimal = 0x40;
constexpr std::size_t kShortHex = 0x20;
constexpr std::uint32_t kShortShared = kSharedLong - kSharedShort;

constexpr char kDecimal[17] = "0123456789.-+eE ";
constexpr char kHex[17] = "0123456789ABCDEF";

using Digits = std::array<std::int8_t, 256>;

constexpr Digits digitsOf(const char (&alphabet)[17])
{
    Digits d{};
    for (auto& x : d)
        x = -1;
    for (int k = 0; k < 16; ++k)
        d[static_cast<unsigned char>(alphabet[k])] = static_cast<std::int8_t>(k);
    return d;
}
constexpr Digits kDecimalDigits = digitsOf(kDecimal);
constexpr Digits kHexDigits = digitsOf(kHex);

// Which alphabets a character belongs to: bit 0 number signs, bit 1
// hexadecimal digits.
constexpr std::array<unsigned char, 256> kAlphabets = [] {
    std::array<unsigned char, 256> a{};
    for (std::size_t c = 0; c < 256; ++c)
        a[c] = static_cast<unsigned char>((kDecimalDigits[c] >= 0 ? 1 : 0)
                                          | (kHexDigits[c] >= 0 ? 2 : 0));
    return a;
}();

// How a value is kept: 1 two number signs a byte, 2 two hexadecimal digits
// a byte, 0 as it is.
unsigned char formOf(std::string_view v)
{
    unsigned char all = v.empty() ? 0 : 3;
    for (const char c : v)
        all &= kAlphabets[static_cast<unsigned char>(c)];
    return (all & 1) != 0 ? 1 : all;
}

// Form of a value that repeats one shortly before it, that many places
// before added.
constexpr unsigned char kRepeated = 16;

// How many places before tag k the nearest tag with its value lies, when
// at most kRepeatReach; 0 otherwise.
std::size_t repeatOf(std::span<const dxf::Tag> tags, std::size_t k)
{
    const auto v = tags[k].value();
    if (v.empty())
        return 0;
    for (std::size_t d = 1; d <= std::min(k, kRepeatReach); ++d)
        if (tags[k - d].value() == v)
            return d;
    return 0;
}

// The two characters of each packed byte, per alphabet.
using Pairs = std::array<std::array<char, 2>, 256>;
constexpr Pairs pairsOf(const char (&alphabet)[17])
{
    Pairs p{};
    for (std::size_t b = 0; b < 256; ++b)
        p[b] = {alphabet[b >> 4], alphabet[b & 0x0F]};
    return p;
}
constexpr Pairs kDecimalPairs = pairsOf(kDecimal);
constexpr Pairs kHexPairs = pairsOf(kHex);

unsigned char* putNumber(unsigned char* out, std::size_t n)
{
    while (n >= 0x80) {
        *out++ = static_cast<unsigned char>(n | 0x80);
        n >>= 7;
    }
    *out++ = static_cast<unsigned char>(n);
    return out;
}

std::size_t getNumber(const unsigned char*& p)
{
    std::size_t n = 0;
    for (unsigned shift = 0;; shift += 7) {
        const unsigned char b = *p++;
        n |= static_cast<std::size_t>(b & 0x7F) << shift;
        if (b < 0x80)
            return n;
    }
}

// The first byte of a value whose length (or number) is `n`, in a form
// whose short first bytes `base` .. `base` + `count` - 1 stand for `first`
// .. `first` + `count` - 1 and whose long one, `longHead`, is followed by `n`.
unsigned char* putHead(unsigned char* out, unsigned char base, std::size_t first, std::size_t count,
                       unsigned char longHead, std::size_t n)
{
    if (n - first < count) {
        *out++ = static_cast<unsigned char>(base + (n - first));
        return out;
    }
    *out++ = longHead;
    return putNumber(out, n);
}

unsigned char* putDigits(unsigned char* out, std::string_view text, const Digits& digits)
{
    const auto at = [&](std::size_t k) {
        return static_cast<unsigned>(digits[static_cast<unsigned char>(text[k])]);
    };
    std::size_t k = 0;
    for (; k + 1 < text.size(); k += 2)
        *out++ = static_cast<unsigned char>(at(k) << 4 | at(k + 1));
    if (k < text.size())
        *out++ = static_cast<unsigned char>(at(k) << 4);
    return out;
}

std::string_view getDigits(const unsigned char*& p, std::size_t n, const Pairs& pairs, char*& text)
{
    char* const from = text;
    for (std::size_t k = 0; k < n / 2; ++k) {
        std::memcpy(text, pairs[*p++].data(), 2);
        text += 2;
    }
    if (n % 2 != 0)
        *text++ = pairs[*p++][0];
    return {from, n};
}

// Places come in sizes of 1-16 units, then eight sizes to each doubling,
// so that a list given back is taken by the next of about its size (a
// command run again makes its lists anew, a value a digit longer or
// shorter here and there), at most an eighth of the place unused.
std::uint32_t stepOf(std::uint32_t units)
{
    return units <= 16 ? 1 : std::uint32_t{1} << (std::bit_width(units) - 4);
}

std::uint32_t sizeAbove(std::uint32_t units)
{
    const std::uint32_t step = stepOf(units);
    return (units + step - 1) & ~(step - 1);
}

std::uint32_t sizeBelow(std::uint32_t units) { return units & ~(stepOf(units) - 1); }

// Values that seldom vary from one list of a shape to the next: the shape
// keeps them. Those of names and flags (type, block or attribute name, line
// type, style, layer, colour, subclass marker, application), and the short
// ones (0.0, 1.0, 90, 256) of elevations, heights, angles, counts and
// directions; never those of x and y, nor of extended data.
bool keptInShape(int code, std::string_view value)
{
    switch (code) {
    case 0:
    case 2:
    case 6:
    case 7:
    case 8:
    case 62:
    case 66:
    case 67:
    case 70:
    case 72:
    case 73:
    case 100:
    case 370:
    case 1001: return true;
    default:
        return value.size() <= 3
               && ((code >= 30 && code <= 79) || (code >= 210 && code <= 239)
                   || (code >= 370 && code <= 389));
    }
}

} // namespace

TagArena::TagArena() : m_free(kLongest + 1, kNone), m_seen(std::make_unique<Seen[]>(kSeen)) {}

TagArena::Place TagArena::take(std::uint32_t units)
{
    // A list a digit or two longer than those that gave their places back
    // takes a place a size or two above rather than new room.
    const std::uint32_t size = sizeAbove(units);
    for (std::uint32_t larger = size, tries = 0; tries < kLarger && larger <= kLongest;
         ++tries, larger = sizeAbove(larger + 1))
        if (const std::uint32_t given = m_free[larger]; given != kNone) {
            m_free[larger] = m_blocks[given >> kShift][given & kMask];
            return {given, larger};
        }
    if (size > kMask + 1 - m_used) {
        // The rest of the last block waits for a list of its size.
        if (m_used <= kMask) {
            const auto rest =
                static_cast<std::uint32_t>(((m_blocks.size() - 1) << kShift) | m_used);
            const std::uint32_t restSize = sizeBelow(kMask + 1 - m_used);
            m_blocks[rest >> kShift][rest & kMask] = m_free[restSize];
            m_free[restSize] = rest;
        }
        if (m_blocks.size() >= (kNone >> kShift))
            throw std::bad_alloc();
        m_blocks.push_back(std::make_unique<std::uint32_t[]>(kMask + 1));
        const auto start = reinterpret_cast<std::uintptr_t>(m_blocks.back().get());
        m_starts.insert(std::upper_bound(m_starts.begin(), m_starts.end(), start), start);
        m_used = 0;
    }
    const auto place = static_cast<std::uint32_t>(((m_blocks.size() - 1) << kShift) | m_used);
    m_used += size;
    return {place, size};
}

bool TagArena::holds(const char* text) const
{
    const auto at = reinterpret_cast<std::uintptr_t>(text);
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), at);
    return after != m_starts.begin() && at - *(after - 1) < (std::size_t{kMask} + 1) * 4;
}

std::uint32_t TagArena::shapeOf(std::span<const dxf::Tag> tags, Handles handles)
{
    char own[16];
    char owner[16];
    const std::string_view ownText(own, handles.own != 0 ? dxf::writeHandle(handles.own, own) : 0);
    const std::string_view ownerText(
        owner, handles.owner != 0 ? dxf::writeHandle(handles.owner, owner) : 0);
    const bool values = m_shapes.size() < kMostShapes;
    // Each slot gives its code and how its value is kept (and the number
    // of a text kept once): no two lists of other slots share a key.
    // Room for the longest key at once: the key is built for every list
    // packed.
    if (m_lookup.size() < 4 * tags.size())
        m_lookup.resize(4 * tags.size());
    m_lookupSlots.resize(tags.size());
    char16_t* key = m_lookup.data();
    std::uint64_t hash = tags.size();
    for (std::size_t k = 0; k < tags.size(); ++k) {
        const dxf::Tag& t = tags[k];
        Slot slot{static_cast<std::uint16_t>(t.code)};
        const auto v = t.value();
        if (t.code == 5 && !ownText.empty() && v == ownText) {
            slot.value = Value::OwnHandle;
        } else if (t.code == 330 && !ownerText.empty() && v == ownerText) {
            slot.value = Value::OwnerHandle;
        } else if (values && v.size() <= kLongestShared && keptInShape(t.code, v)) {
            if (const std::uint32_t id = sharedOf(v); id != kNone) {
                slot.value = Value::Shared;
                slot.shared = id;
            }
        }
        *key++ = static_cast<char16_t>(slot.code);
        *key++ = static_cast<char16_t>(slot.value);
        if (slot.value == Value::Shared) {
            *key++ = static_cast<char16_t>(slot.shared & 0xFFFF);
            *key++ = static_cast<char16_t>(slot.shared >> 16);
        }
        m_lookupSlots[k] = slot;
        hash = (std::rotl(hash, 23) ^ slot.code ^ static_cast<std::uint64_t>(slot.value) << 16
                ^ std::uint64_t{slot.shared} << 24)
               * 0x9E3779B97F4A7C15ull;
    }
    const std::u16string_view lookup(m_lookup.data(),
                                     static_cast<std::size_t>(key - m_lookup.data()));
    // The shapes of the lists a command makes one after the other (an
    // insert and its attributes, a text and its extended data) are met
    // again and again: they are found by the hash of their key, the key
    // compared, before the table of every shape is searched.
    Recent& recent = m_recentShapes[hash >> (64 - kRecentBits)];
    if (recent.hash == hash && recent.shape != kNone
        && m_shapeKeys[recent.shape].size() == lookup.size()
        && std::memcmp(m_shapeKeys[recent.shape].data(), lookup.data(),
                       lookup.size() * sizeof(char16_t))
               == 0)
        return recent.shape;
    auto it = m_shapeIds.find(lookup);
    if (it == m_shapeIds.end()) {
        const auto id = static_cast<std::uint32_t>(m_shapes.size());
        it = m_shapeIds.emplace(std::u16string(lookup), id).first;
        m_shapeKeys.push_back(it->first);
        Shape shape{static_cast<std::uint32_t>(m_slots.size()),
                    static_cast<std::uint32_t>(m_lookupSlots.size())};
        for (const Slot& slot : m_lookupSlots)
            if (slot.value == Value::OwnHandle || slot.value == Value::OwnerHandle)
                ++shape.handles;
        shape.data = shape.count;
        for (std::uint32_t k = 1; k < shape.count; ++k)
            if (m_lookupSlots[k].code == 1001 || m_lookupSlots[k].code == 101) {
                shape.data = k;
                break;
            }
        m_shapes.push_back(shape);
        m_slots.insert(m_slots.end(), m_lookupSlots.begin(), m_lookupSlots.end());
    }
    recent = {hash, it->second};
    return it->second;
}

std::uint32_t TagArena::sharedOf(std::string_view text)
{
    const auto at = reinterpret_cast<std::uintptr_t>(text.data());
    Seen& seen = m_seen[(at ^ (at >> 12) ^ text.size()) & (kSeen - 1)];
    // The same address may hold another text by now (a list unpacked on the
    // stack): the text kept is compared.
    if (seen.text == text.data() && m_shared[seen.id] == text)
        return seen.id;
    std::uint32_t id = kNone;
    if (const auto it = m_sharedIds.find(text); it != m_sharedIds.end()) {
        id = it->second;
    } else if (holds(text.data()) || m_shared.size() >= kMostShared) {
        // A text kept as it is stays so when its list is packed again.
        return kNone;
    } else {
        if (m_sharedLeft < text.size()) {
            m_sharedText.push_back(std::make_unique<char[]>(kSharedBlock));
            m_sharedLeft = kSharedBlock;
        }
        char* to = m_sharedText.back().get() + (kSharedBlock - m_sharedLeft);
        std::memcpy(to, text.data(), text.size());
        m_sharedLeft -= text.size();
        id = static_cast<std::uint32_t>(m_shared.size());
        m_shared.emplace_back(to, text.size());
        m_sharedIds.emplace(m_shared.back(), id);
    }
    seen = {text.data(), id};
    return id;
}

void TagArena::encode(std::span<const dxf::Tag> tags, Handles handles)
{
    const std::uint32_t shape = shapeOf(tags, handles);
    // How each value packed here is kept (formOf), and the room the list
    // may take: a header and a length for each value, its text at most.
    m_forms.resize(tags.size());
    std::size_t chars = 0;
    std::size_t most = 20;
    for (std::size_t k = 0; k < tags.size(); ++k) {
        if (m_lookupSlots[k].value != Value::Packed)
            continue;
        const auto v = tags[k].value();
        const std::size_t back = repeatOf(tags, k);
        m_forms[k] = back != 0 ? static_cast<unsigned char>(kRepeated + back) : formOf(v);
        if (m_forms[k] == 1 || m_forms[k] == 2)
            chars += v.size();
        most += 6 + v.size();
    }
    if (m_packed.size() < most)
        m_packed.resize(most);
    unsigned char* out = m_packed.data();
    out = putNumber(out, shape);
    out = putNumber(out, chars);
    for (std::size_t k = 0; k < tags.size(); ++k) {
        if (m_lookupSlots[k].value != Value::Packed)
            continue;
        const dxf::Tag& t = tags[k];
        const auto v = t.value();
        if (m_forms[k] > kRepeated) {
            *out++ = static_cast<unsigned char>(kRepeat + (m_forms[k] - kRepeated) - 1);
            continue;
        }
        if (m_forms[k] == 1) {
            out = putHead(out, kDecimalShort, 1, kShortDecimal, kDecimalLong, v.size());
            out = putDigits(out, v, kDecimalDigits);
            continue;
        }
        if (m_forms[k] == 2) {
            out = putHead(out, kHexShort, 1, kShortHex, kHexLong, v.size());
            out = putDigits(out, v, kHexDigits);
            continue;
        }
        if (!t.ownText() && v.size() <= kLongestShared) {
            if (const std::uint32_t id = sharedOf(v); id != kNone) {
                out = putHead(out, kSharedShort, 0, kShortShared, kSharedLong, id);
                continue;
            }
        }
        out = putHead(out, kRawShort, 0, kShortRaw, kRawLong, v.size());
        std::memcpy(out, v.data(), v.size());
        out += v.size();
    }
    m_packedSize = static_cast<std::size_t>(out - m_packed.data());
}

std::optional<TagArena::Place> TagArena::pack(std::span<const dxf::Tag> tags, Handles handles,
                                              Place now)
{
    encode(tags, handles);
    const auto units = static_cast<std::uint32_t>((m_packedSize + 3) / 4);
    if (units > kLongest)
        return std::nullopt;
    Place place = now;
    if (units > now.size) {
        place = take(units);
        if (now.size != 0)
            giveBack(now);
    }
    std::memcpy(bytes(place.at), m_packed.data(), m_packedSize);
    return place;
}

std::size_t TagArena::dataCount(std::uint32_t at) const
{
    const unsigned char* p = bytes(at);
    return m_shapes[getNumber(p)].data;
}

void TagArena::unpack(std::uint32_t place, Handles handles, TagList& out, std::size_t most) const
{
    const unsigned char* p = bytes(place);
    const Shape& shape = m_shapes[getNumber(p)];
    const std::size_t count = std::min<std::size_t>(shape.count, most);
    const std::size_t chars = getNumber(p);
    const auto room = out.room(count, chars + 16 * shape.handles);
    char* text = room.text;
    const Slot* slots = m_slots.data() + shape.first;
    for (std::size_t k = 0; k < count; ++k) {
        std::string_view v;
        switch (slots[k].value) {
        case Value::Shared: v = m_shared[slots[k].shared]; break;
        case Value::OwnHandle:
        case Value::OwnerHandle: {
            const std::uint64_t h =
                slots[k].value == Value::OwnHandle ? handles.own : handles.owner;
            v = {text, dxf::writeHandle(h, text)};
            text += v.size();
            break;
        }
        case Value::Packed:
            if (*p >= kRepeat)
                v = room.tags[k - (*p++ - kRepeat + 1u)].value();
            else
                v = unpackValue(p, text);
            break;
        }
        new (&room.tags[k]) dxf::Tag(v, static_cast<std::int16_t>(slots[k].code));
    }
}

std::string_view TagArena::unpackValue(const unsigned char*& p, char*& text) const
{
    const unsigned char h = *p++;
    if (h < kDecimalShort) {
        const std::string_view v{reinterpret_cast<const char*>(p), std::size_t{h}};
        p += h;
        return v;
    }
    if (h < kHexShort)
        return getDigits(p, h - kDecimalShort + 1u, kDecimalPairs, text);
    if (h < kSharedShort)
        return getDigits(p, h - kHexShort + 1u, kHexPairs, text);
    if (h < kSharedLong)
        return m_shared[h - kSharedShort];
    const std::size_t n = getNumber(p);
    switch (h) {
    case kSharedLong: return m_shared[n];
    case kRawLong: {
        const std::string_view v{reinterpret_cast<const char*>(p), n};
        p += n;
        return v;
    }
    case kDecimalLong: return getDigits(p, n, kDecimalPairs, text);
    default: return getDigits(p, n, kHexPairs, text);
    }
}

void TagArena::giveBack(Place place)
{
    m_blocks[place.at >> kShift][place.at & kMask] = m_free[place.size];
    m_free[place.size] = place.at;
}

} // namespace cad
