// The walks of the path builders, from path heads down the lines of their
// lateral names, made without walking, so that each line is visited a
// bounded number of times however many walks pass it (with one name on
// every line, as after "Edit" and "Match", every walk runs to the outlet).
// The lines of one name form chains: next(x) is the line below x when it
// bears x's name. A walk from head h visits h's chain; the chains that end
// (at the last line of a name) form a forest, in which the walks through a
// line are those of the heads in its subtree. Every walk numbers the lines
// it visits and makes each the main upstream line of the next, so the last
// walk through a line decides its path number and its main upstream line.
// A chain that runs into a ring of downstream links never ends: its head is
// walked (makepath.h, walkPath), the walk stopping at its bound.
#pragma once

#include "model/tables.h"
#include "network/walks.h"

#include <cstdint>
#include <vector>

namespace network {

class NameChains {
public:
    NameChains(const model::Tables& t, std::int32_t nL);

    // Whether the chain of line x ends (runs into no ring).
    bool ends(std::int32_t x) const { return m_ends[at(x)] == WalkEnd::Ends; }
    // The last line of the chain of x (it ends).
    std::int32_t last(std::int32_t x) const { return m_root[at(x)]; }
    // The line entering x through which the last walk added so far reached
    // x; 0 when none did.
    std::int32_t enteredBy(std::int32_t x) const;
    // The walk from head h (its chain ends), made after every walk added
    // before: `turn` is larger than the turns of those walks.
    void addWalk(std::int32_t h, std::int32_t turn);
    // Path numbers and main upstream links of the lines the walks added
    // visited, as those walks in their turns leave them; pathOf[turn] is the
    // path number of the walk of that turn. Lines no walk visited keep them.
    void settle(model::Tables& t, const std::vector<std::int32_t>& pathOf) const;

private:
    static std::size_t at(std::int32_t x) { return static_cast<std::size_t>(x); }
    std::int32_t subtreeMax(std::int32_t x) const;

    std::vector<std::int32_t> m_next;
    std::vector<WalkEnd> m_ends;
    std::vector<std::int32_t>
        m_childStart; // the lines entering x: m_children[start(x)..start(x+1))
    std::vector<std::int32_t> m_children;
    std::vector<std::int32_t> m_order; // the lines of the forest, each before its subtree
    std::vector<std::int32_t> m_in;    // position in m_order
    std::vector<std::int32_t> m_out;   // position in m_order of the last line of the subtree
    std::vector<std::int32_t> m_root;
    std::vector<std::int32_t> m_tree; // turns of the walks added, by position: a tree of maxima
    std::size_t m_leaves = 1;
};

} // namespace network
