// The chainage pass of the path table (declared in makepath.h).
#include "model/rows.h"
#include "network/makepath.h"
#include "network/path_table.h"
#include "network/walks.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace network {

namespace {

std::size_t at(std::int32_t x) { return static_cast<std::size_t>(x); }

std::int32_t upOf(const model::Tables& t, std::int32_t i)
{
    return model::lineOrNone(t, model::row(t.Links, i).Up);
}

std::int32_t downOf(const model::Tables& t, std::int32_t i)
{
    return model::lineOrNone(t, model::row(t.Links, i).Down);
}

// Each row walked in turn from its last line up the main upstream links,
// every line it passes taking the row's number and its chainage (its own
// length plus the chainage its downstream line holds at that moment).
void chainageByWalks(model::Tables& t, std::int32_t nL, LoopReport& loop)
{
    const std::int32_t rows = pathRows(t);
    for (std::int32_t p = 1; p <= rows; ++p) {
        if (emptyPath(t, p))
            continue;
        const std::int32_t first = pathCell(t, p, kPathFirst);
        std::int32_t j = model::lineOrNone(t, pathCell(t, p, kPathLast));
        if (j == 0)
            continue;
        model::row(t.Calc, j).Chainage = model::row(t.Lines, j).Length;
        WalkLimit limit(nL);
        while (true) {
            model::row(t.Links, j).PathNo = p;
            if (j == first)
                break;
            j = upOf(t, j);
            if (j == 0)
                break;
            if (!limit.step()) {
                loop(j);
                break;
            }
            model::row(t.Calc, j).Chainage =
                model::row(t.Lines, j).Length + model::row(t.Calc, downOf(t, j)).Chainage;
        }
    }
}

// The main upstream links cut into chains: a line and its main upstream
// line lie on one chain when the upstream line drains into it. Every walk
// goes up a chain, and leaves its top for the main upstream line of the top,
// which drains elsewhere (a link that is no chain) or is none.
struct UpChains {
    std::vector<std::int32_t> chain; // by line; 0: on a ring of main upstream links
    std::vector<std::int32_t> place; // by line: from the chain's lowest line (0) upward
    std::vector<std::int32_t> start; // by chain: where its lines begin in `lines`
    std::vector<std::int32_t> lines; // each chain's lines from its lowest up

    std::int32_t line(std::int32_t c, std::int32_t k) const { return lines[at(start[at(c)] + k)]; }
    std::int32_t top(std::int32_t c) const { return lines[at(start[at(c) + 1] - 1)]; }
    std::int32_t topPlace(std::int32_t c) const { return start[at(c) + 1] - start[at(c)] - 1; }
};

UpChains upChains(const model::Tables& t, std::int32_t nL)
{
    UpChains c;
    c.chain.assign(at(nL) + 1, 0);
    c.place.assign(at(nL) + 1, 0);
    c.start.assign(2, 0);
    for (std::int32_t y = 1; y <= nL; ++y) {
        const std::int32_t d = downOf(t, y);
        if (d != 0 && upOf(t, d) == y)
            continue; // not the lowest line of its chain
        const auto id = static_cast<std::int32_t>(c.start.size()) - 1;
        for (std::int32_t k = y, place = 0; k != 0; ++place) {
            c.chain[at(k)] = id;
            c.place[at(k)] = place;
            c.lines.push_back(k);
            const std::int32_t u = upOf(t, k);
            k = u != 0 && downOf(t, u) == k ? u : 0;
        }
        c.start.push_back(static_cast<std::int32_t>(c.lines.size()));
    }
    return c;
}

// The chainages one walk gives a stretch of a chain it goes up: counted from
// the line it enters the chain at, which holds `seed`. Walks entering at one
// line with one seed give the same chainages, counted once as far as asked.
struct Count {
    std::int32_t chain = 0;
    std::int32_t from = 0; // place of the line entered at
    std::vector<float> chainage;
};

// One row's walk up one chain: the places it passes (from..to) and their count.
struct Stretch {
    std::int32_t row = 0;
    std::int32_t chain = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::int32_t count = 0;
};

class ChainWalks {
public:
    ChainWalks(model::Tables& t, std::int32_t nL) : m_t(t), m_c(upChains(t, nL)), m_nL(nL)
    {
        markReads();
    }

    // Each row in turn: the stretches of its walk, in the order they are
    // walked, and the counts they use.
    void walkRows()
    {
        const std::int32_t rows = pathRows(m_t);
        for (std::int32_t p = 1; p <= rows; ++p) {
            if (emptyPath(m_t, p))
                continue;
            const std::int32_t last = model::lineOrNone(m_t, pathCell(m_t, p, kPathLast));
            if (last != 0)
                walkRow(p, last, model::lineOrNone(m_t, pathCell(m_t, p, kPathFirst)));
        }
    }

    // Every line a walk passes takes the number and the chainage of the last
    // row whose walk passes it.
    void settle()
    {
        std::vector<std::int32_t> free(at(m_nL) + 1);
        for (std::int32_t y = 0; y <= m_nL; ++y)
            free[at(y)] = y;
        // The line at or above y on its chain that no later walk took (0 past
        // the chain's top).
        auto firstFree = [&](std::int32_t y) {
            std::int32_t r = y;
            while (r != 0 && free[at(r)] != r)
                r = free[at(r)];
            while (y != r) {
                const std::int32_t next = free[at(y)];
                free[at(y)] = r;
                y = next;
            }
            return r;
        };
        std::vector<std::int32_t> countOf(at(m_nL) + 1, -1);
        std::vector<std::int32_t> rowOf(at(m_nL) + 1, 0);
        for (auto s = m_stretches.rbegin(); s != m_stretches.rend(); ++s) {
            for (std::int32_t y = firstFree(m_c.line(s->chain, s->from));
                 y != 0 && m_c.place[at(y)] <= s->to; y = firstFree(y)) {
                rowOf[at(y)] = s->row;
                countOf[at(y)] = s->count;
                free[at(y)] = m_c.place[at(y)] < m_c.topPlace(s->chain)
                                  ? m_c.line(s->chain, m_c.place[at(y)] + 1)
                                  : 0;
            }
        }
        for (std::int32_t y = 1; y <= m_nL; ++y) {
            if (countOf[at(y)] < 0)
                continue;
            model::row(m_t.Links, y).PathNo = rowOf[at(y)];
            model::row(m_t.Calc, y).Chainage = chainageAt(countOf[at(y)], y);
        }
    }

private:
    // The lines whose chainage a walk reads as it leaves a chain: the
    // downstream line of each line a chain's top leads into.
    void markReads()
    {
        m_counted.assign(at(m_nL) + 1, -1);
        m_read.assign(at(m_nL) + 1, 0);
        const auto chains = static_cast<std::int32_t>(m_c.start.size()) - 1;
        for (std::int32_t c = 1; c < chains; ++c)
            if (const std::int32_t u = upOf(m_t, m_c.top(c)); u != 0)
                if (const std::int32_t d = downOf(m_t, u); d != 0)
                    m_read[at(d)] = 1;
        m_reads.assign(at(chains), {});
        for (std::int32_t c = 1; c < chains; ++c)
            for (std::int32_t k = 0; k <= m_c.topPlace(c); ++k)
                if (m_read[at(m_c.line(c, k))] != 0)
                    m_reads[at(c)].push_back(k);
    }

    void walkRow(std::int32_t p, std::int32_t last, std::int32_t first)
    {
        std::int32_t y = last;
        float seed = model::row(m_t.Lines, last).Length;
        while (true) {
            const std::int32_t c = m_c.chain[at(y)];
            const std::int32_t from = m_c.place[at(y)];
            const bool ends =
                first != 0 && m_c.chain[at(first)] == c && m_c.place[at(first)] >= from;
            const std::int32_t to = ends ? m_c.place[at(first)] : m_c.topPlace(c);
            const std::int32_t count = countFor(c, from, y, seed);
            m_stretches.push_back({p, c, from, to, count});
            // The lines read later hold this walk's chainage now.
            const std::vector<std::int32_t>& reads = m_reads[at(c)];
            for (auto r = std::lower_bound(reads.begin(), reads.end(), from);
                 r != reads.end() && *r <= to; ++r)
                m_counted[at(m_c.line(c, *r))] = count;
            if (ends)
                return;
            const std::int32_t u = upOf(m_t, m_c.top(c));
            if (u == 0)
                return;
            // The line entered drains elsewhere: its chainage adds the
            // chainage its downstream line holds at this moment.
            const std::int32_t d = downOf(m_t, u);
            const float below = d != 0 && m_counted[at(d)] >= 0 ? chainageAt(m_counted[at(d)], d)
                                                                : model::row(m_t.Calc, d).Chainage;
            seed = model::row(m_t.Lines, u).Length + below;
            y = u;
        }
    }

    std::int32_t countFor(std::int32_t c, std::int32_t from, std::int32_t y, float seed)
    {
        const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) << 32
                                  | std::bit_cast<std::uint32_t>(seed);
        const auto [it, added] =
            m_countOf.try_emplace(key, static_cast<std::int32_t>(m_counts.size()));
        if (added)
            m_counts.push_back({c, from, {seed}});
        return it->second;
    }

    // The chainage count k gives line y (on its chain, at or above where the
    // count begins), counted up to y if it is not yet.
    float chainageAt(std::int32_t k, std::int32_t y)
    {
        Count& n = m_counts[at(k)];
        const auto offset = at(m_c.place[at(y)] - n.from);
        while (n.chainage.size() <= offset) {
            const std::int32_t next =
                m_c.line(n.chain, n.from + static_cast<std::int32_t>(n.chainage.size()));
            n.chainage.push_back(model::row(m_t.Lines, next).Length + n.chainage.back());
        }
        return n.chainage[offset];
    }

    model::Tables& m_t;
    UpChains m_c;
    std::int32_t m_nL;
    std::vector<char> m_read;                       // by line: read by a walk leaving a chain
    std::vector<std::vector<std::int32_t>> m_reads; // by chain: the places of those lines
    std::vector<std::int32_t> m_counted;            // by read line: the count it holds (-1 none)
    std::vector<Count> m_counts;
    std::unordered_map<std::uint64_t, std::int32_t> m_countOf; // by line entered and seed
    std::vector<Stretch> m_stretches;
};

// Whether a row's walk runs into a ring of main upstream links.
bool walksIntoRing(const model::Tables& t, std::int32_t nL)
{
    const std::vector<WalkEnd> end = walkEnds(nL, [&t](std::int32_t k) { return upOf(t, k); });
    const std::int32_t rows = pathRows(t);
    for (std::int32_t p = 1; p <= rows; ++p)
        if (!emptyPath(t, p))
            if (const std::int32_t last = model::lineOrNone(t, pathCell(t, p, kPathLast));
                last != 0 && end[at(last)] != WalkEnd::Ends)
                return true;
    return false;
}

} // namespace

// A row's walk goes up chains of main upstream links: from its last line up
// to its first line, or else to the top of the chain and on to the top's
// main upstream line, which drains elsewhere. Every chainage on a chain
// depends only on where the walk entered it and what that line held then,
// so each row costs one step per chain it passes, every chainage is counted
// once for all walks that enter a chain alike, and each line takes the
// number and the chainage of the last row whose walk passes it. A walk that
// runs into a ring of main upstream links counts its chainages round the
// ring until its bound: then the rows are walked one by one.
void pathChainage(model::Tables& t, std::int32_t nL, LoopReport& loop)
{
    if (walksIntoRing(t, nL)) {
        chainageByWalks(t, nL, loop);
        return;
    }
    ChainWalks walks(t, nL);
    walks.walkRows();
    walks.settle();
}

} // namespace network
