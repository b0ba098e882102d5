// Where each id sits: a table from a 32-bit id to a 32-bit position, kept in
// one array of id and position pairs (open addressing, linear probing, at
// most seven eighths full, removal shifting the following pairs back instead
// of leaving marks), so an id costs 10 to 20 bytes. The spatial index finds
// its entries through it.
#pragma once

#include <cstdint>
#include <vector>

namespace cad::geom {

class IdTable {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // The position of the id, or kNone.
    std::uint32_t find(std::uint32_t id) const;
    // Gives the id the position (kNone is not a position).
    void set(std::uint32_t id, std::uint32_t position);
    // Takes the id out; an id not in the table is ignored.
    void erase(std::uint32_t id);
    void clear();
    std::size_t size() const { return m_count; }

private:
    struct Pair {
        std::uint32_t id = 0;
        std::uint32_t position = kNone; // kNone: free
    };
    std::size_t home(std::uint32_t id) const;
    void grow();

    std::vector<Pair> m_pairs; // size 0 or a power of two
    std::size_t m_count = 0;
    unsigned m_shift = 32; // 32 - log2(m_pairs.size())
};

} // namespace cad::geom
