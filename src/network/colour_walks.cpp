#include "network/colour_walks.h"

#include "network/walks.h"

#include <algorithm>
#include <set>
#include <utility>

namespace network {

namespace {

std::size_t at(std::int32_t x) { return static_cast<std::size_t>(x); }

// A walk arrives at a line from `from`: that line becomes its main upstream
// line when one of its further upstream items holds it.
void arrive(AddrRow& row, std::int32_t from)
{
    const auto k = std::find(row.more.begin(), row.more.end(), from);
    if (k != row.more.end())
        std::swap(row.up, *k);
}

// The heads whose walks reach each line, each line taking over the largest
// set arriving at it.
class HeadSets {
public:
    explicit HeadSets(std::int32_t n) : m_of(at(n) + 1, -1) {}

    bool any(std::int32_t x) const { return m_of[at(x)] >= 0; }
    const std::set<std::int32_t>& of(std::int32_t x) const { return m_sets[at(m_of[at(x)])]; }
    // Line x takes the set of `from` (its walks go on to x).
    void pass(std::int32_t from, std::int32_t x)
    {
        m_of[at(x)] = m_of[at(from)];
        m_of[at(from)] = -1;
    }
    void add(std::int32_t x, std::int32_t head)
    {
        if (m_of[at(x)] < 0) {
            if (m_spare.empty()) {
                m_spare.push_back(static_cast<std::int32_t>(m_sets.size()));
                m_sets.emplace_back();
            }
            m_of[at(x)] = m_spare.back();
            m_spare.pop_back();
        }
        m_sets[at(m_of[at(x)])].insert(head);
    }
    void drop(std::int32_t x)
    {
        m_sets[at(m_of[at(x)])].clear();
        m_spare.push_back(m_of[at(x)]);
        m_of[at(x)] = -1;
    }

private:
    std::vector<std::int32_t> m_of; // by line: its set, -1 none
    std::vector<std::set<std::int32_t>> m_sets;
    std::vector<std::int32_t> m_spare;
};

} // namespace

std::vector<std::int32_t> walkColourChains(std::vector<AddrRow>& rows,
                                           const std::vector<std::int32_t>& colour, std::int32_t n)
{
    // Where a walk at x goes on to (0: it stops).
    auto next = [&](std::int32_t x) {
        const std::int32_t d = rows[at(x)].down;
        return d != 0 && !(colour[at(x)] > colour[at(d)]) ? d : 0;
    };
    std::vector<char> heads(at(n) + 1, 0);
    for (std::int32_t x = 1; x <= n; ++x)
        heads[at(x)] = rows[at(x)].up == 0 ? 1 : 0;
    const DrainOrder order = drainOrderBy(n, heads, next);

    // The lines walks come from into each line.
    std::vector<std::int32_t> fromStart(at(n) + 2, 0);
    for (const std::int32_t x : order.lines)
        if (const std::int32_t d = next(x); d != 0)
            ++fromStart[at(d) + 1];
    for (std::size_t k = 1; k < fromStart.size(); ++k)
        fromStart[k] += fromStart[k - 1];
    std::vector<std::int32_t> from(at(fromStart.back()));
    std::vector<std::int32_t> fill(fromStart.begin(), fromStart.end() - 1);
    for (const std::int32_t x : order.lines)
        if (const std::int32_t d = next(x); d != 0)
            from[at(fill[at(d)]++)] = x;

    HeadSets walks(n);
    std::vector<std::int32_t> walking;
    std::vector<std::pair<std::int32_t, std::int32_t>> arrivals; // head, the line it comes from
    for (const std::int32_t x : order.lines) {
        AddrRow& row = rows[at(x)];
        const auto begin = from.begin() + fromStart[at(x)];
        const auto end = from.begin() + fromStart[at(x) + 1];
        std::int32_t largest = 0;
        bool taken = false; // an earlier walk made a further upstream line of x its main one
        for (auto c = begin; c != end; ++c) {
            if (!walks.any(*c))
                continue;
            if (largest == 0 || walks.of(*c).size() > walks.of(largest).size())
                largest = *c;
            taken = taken
                    || (heads[at(x)] != 0 && *walks.of(*c).begin() < x
                        && std::find(row.more.begin(), row.more.end(), *c) != row.more.end());
        }
        if (largest != 0) {
            arrivals.clear();
            for (auto c = begin; c != end; ++c)
                if (*c != largest && walks.any(*c))
                    for (const std::int32_t h : walks.of(*c))
                        arrivals.emplace_back(h, *c);
            std::sort(arrivals.begin(), arrivals.end());
            // The walks through the largest set arrive between the others;
            // arrivals from one line in a row change nothing after the first.
            const std::set<std::int32_t>& big = walks.of(largest);
            std::int32_t before = 0;
            for (const auto& [h, c] : arrivals) {
                if (const auto b = big.upper_bound(before); b != big.end() && *b < h)
                    arrive(row, largest);
                arrive(row, c);
                before = h;
            }
            if (big.upper_bound(before) != big.end())
                arrive(row, largest);
            walks.pass(largest, x);
            for (const auto& [h, c] : arrivals)
                walks.add(x, h);
            for (auto c = begin; c != end; ++c)
                if (walks.any(*c))
                    walks.drop(*c);
        }
        if (heads[at(x)] != 0 && !taken) {
            walks.add(x, x);
            walking.push_back(x);
        }
    }
    std::sort(walking.begin(), walking.end());
    return walking;
}

} // namespace network
