// Bounded walks along the links. A walk down (Down) or up (Up) the network
// visits each line at most once unless the links form a ring, so a walk that
// takes more steps than there are lines is in a loop: it stops and the loop
// is reported (message box, then error marker 42 at the line where the walk
// stopped, its text logged). The check before a design finds rings up front.
#pragma once

#include "model/report.h"
#include "model/tables.h"

#include <cstdint>
#include <vector>

namespace network {

// The step counter of one walk.
class WalkLimit {
public:
    explicit WalkLimit(std::int32_t nL) : m_limit(nL) {}
    // Counts one step; false once the walk has taken more than nL steps.
    bool step() { return ++m_steps <= m_limit; }

private:
    std::int32_t m_limit;
    std::int32_t m_steps = 0;
};

// Reports the loops that the walks of one operation meet: the first one with
// "Error: Check line" & k & " is in a loop" in a message box and as the text
// of marker 42 at the start of line k (both about line k), the line and its
// start named after it (with the manhole names of Lines where the walks are
// over its lines, not over the drawn lines' own numbers); later ones of the
// same operation only count, so that one ring does not raise a box per walk.
class LoopReport {
public:
    enum class Lines { Table, Drawn };
    LoopReport(const model::Tables& t, model::Sink& out, Lines lines = Lines::Table)
        : m_t(t), m_out(out), m_lines(lines)
    {
    }
    void operator()(std::int32_t line);
    bool found() const { return m_found; }

private:
    const model::Tables& m_t;
    model::Sink& m_out;
    Lines m_lines;
    bool m_found = false;
};

// The lowest-numbered line 1..nL that lies on a ring of Down links (a line
// whose downstream walk comes back to it); 0 when the links form no ring.
std::int32_t firstLineOnRing(const model::Tables& t, std::int32_t nL);

// The lines that the downstream walks from the lines marked in `starts`
// (indexed 0..nL) reach, the starts included, each after every reached line
// whose Down link leads into it: what is carried down the tree can be
// summed in this order, each line visited once. `ring` is the
// lowest-numbered reached line left out, a line on a ring of Down links (0
// when none: then every reached line is in the order).
struct DrainOrder {
    std::vector<std::int32_t> lines;
    std::int32_t ring = 0;
};
DrainOrder drainOrder(const model::Tables& t, std::int32_t nL, const std::vector<char>& starts);

// The same along any link: `down`(k) is the line that line k (1..n) leads
// into, 0 for none.
template <typename Down>
DrainOrder drainOrderBy(std::int32_t n, const std::vector<char>& starts, Down&& down)
{
    const auto rows = static_cast<std::size_t>(n) + 1;
    auto at = [](std::int32_t k) { return static_cast<std::size_t>(k); };
    std::vector<char> reached(rows, 0);
    for (std::int32_t s = 1; s <= n; ++s)
        for (std::int32_t k = starts[at(s)] != 0 ? s : 0; k != 0 && reached[at(k)] == 0;
             k = down(k))
            reached[at(k)] = 1;
    // Each reached line waits for the reached lines leading into it.
    std::vector<std::int32_t> waiting(rows, 0);
    for (std::int32_t k = 1; k <= n; ++k)
        if (reached[at(k)] != 0)
            if (const std::int32_t d = down(k); d != 0)
                ++waiting[at(d)];
    DrainOrder o;
    for (std::int32_t k = 1; k <= n; ++k)
        if (reached[at(k)] != 0 && waiting[at(k)] == 0)
            o.lines.push_back(k);
    for (std::size_t next = 0; next < o.lines.size(); ++next) {
        const std::int32_t d = down(o.lines[next]);
        if (d != 0 && --waiting[at(d)] == 0)
            o.lines.push_back(d);
    }
    // A reached line never freed waits on a ring.
    for (std::int32_t k = 1; k <= n && o.ring == 0; ++k)
        if (reached[at(k)] != 0 && waiting[at(k)] > 0)
            o.ring = k;
    return o;
}

// Where the walk from each line 1..n along `next` (`next`(k): the line after
// k, 0 for none) goes: it ends, or the line lies on a ring, or the walk runs
// into one. Indexed 0..n, each line looked at once.
enum class WalkEnd : char { Ends, OnRing, IntoRing };
template <typename Next> std::vector<WalkEnd> walkEnds(std::int32_t n, Next&& next)
{
    enum : char { kNew, kOnWalk, kDone };
    std::vector<char> state(static_cast<std::size_t>(n) + 1, kNew);
    std::vector<WalkEnd> end(static_cast<std::size_t>(n) + 1, WalkEnd::Ends);
    std::vector<std::int32_t> walk;
    for (std::int32_t s = 1; s <= n; ++s) {
        walk.clear();
        std::int32_t k = s;
        while (k != 0 && state[static_cast<std::size_t>(k)] == kNew) {
            state[static_cast<std::size_t>(k)] = kOnWalk;
            walk.push_back(k);
            k = next(k);
        }
        // Reaching a line of this same walk closes a ring: the lines from it
        // to the walk's end lie on the ring, those before it run into it.
        const bool ring = k != 0 && state[static_cast<std::size_t>(k)] == kOnWalk;
        const WalkEnd reached = k == 0 ? WalkEnd::Ends : end[static_cast<std::size_t>(k)];
        bool passed = false; // back past the line where the ring closes
        for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
            end[static_cast<std::size_t>(*it)] =
                ring ? (passed ? WalkEnd::IntoRing : WalkEnd::OnRing)
                     : (reached == WalkEnd::Ends ? WalkEnd::Ends : WalkEnd::IntoRing);
            passed = passed || (ring && *it == k);
            state[static_cast<std::size_t>(*it)] = kDone;
        }
    }
    return end;
}

} // namespace network
