#include "network/makepath.h"

#include "model/rows.h"
#include "model/status_text.h"
#include "network/path_table.h"

#include <algorithm>
#include <vector>

namespace network {

namespace {

std::int32_t upOf(const model::Tables& t, std::int32_t i)
{
    return model::lineOrNone(t, model::row(t.Links, i).Up);
}

// Rows of the table for the first count: the paths and two spare rows.
std::int32_t firstCount(const model::Tables& t, std::int32_t nL)
{
    std::int32_t count = 0;
    for (std::int32_t i = 1; i <= nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        const std::int32_t u = upOf(t, i);
        if (model::hasLetter(l.Status.str(), 'F') || u == 0)
            ++count;
        if (u > 0 && l.Package != model::row(t.Lines, u).Package)
            ++count;
    }
    return count;
}

// The walks of the build, from each head down the lines of its name, made
// without walking. The lines of one name form chains: next(x) is the line
// below x when it bears x's name. A walk from head h visits h's chain; the
// chains that end (at the last line of a name) form a forest, in which the
// walks through a line are those of the heads in its subtree. Every walk
// numbers the lines it visits and makes each the main upstream line of the
// next, so the last walk through a line (that of the highest-numbered head
// above it) decides its path number and its main upstream line. A line is a
// head by the main upstream line it has when its turn comes, which the
// walks of the lower-numbered heads may have changed: the subtree maximum
// of the heads found so far gives it.
class Chains {
public:
    Chains(const model::Tables& t, std::int32_t nL);

    bool ends(std::int32_t x) const { return m_ends[at(x)] != 0; }
    std::int32_t last(std::int32_t x) const { return m_root[at(x)]; }
    // The line entering x through which the last walk so far reached x; 0
    // when none did.
    std::int32_t enteredBy(std::int32_t x) const;
    void addHead(std::int32_t h);
    // Path numbers and main upstream lines as the walks of the heads added
    // leave them; `walkOf`(h) is the path number of head h.
    template <typename WalkOf> void settle(model::Tables& t, WalkOf&& walkOf) const;

private:
    static std::size_t at(std::int32_t x) { return static_cast<std::size_t>(x); }
    std::int32_t subtreeMax(std::int32_t x) const;

    std::int32_t m_nL;
    std::vector<std::int32_t> m_next;
    std::vector<char> m_ends;
    std::vector<std::int32_t> m_childStart; // the lines entering x: m_children[start(x)..start(x+1))
    std::vector<std::int32_t> m_children;
    std::vector<std::int32_t> m_order; // the lines of the forest, each before its subtree
    std::vector<std::int32_t> m_in;    // position in m_order
    std::vector<std::int32_t> m_out;   // position in m_order of the last line of the subtree
    std::vector<std::int32_t> m_root;
    std::vector<std::int32_t> m_tree; // heads found, by position: a tree of maxima
    std::size_t m_leaves = 1;
};

Chains::Chains(const model::Tables& t, std::int32_t nL) : m_nL(nL)
{
    const auto rows = static_cast<std::size_t>(nL) + 1;
    m_next.assign(rows, 0);
    for (std::int32_t x = 1; x <= nL; ++x) {
        const std::int32_t d = model::lineOrNone(t, model::row(t.Links, x).Down);
        // The blank row 0 bears no name: a walk ends at an outlet line.
        if (d != 0 && model::row(t.Lines, x).Latral == model::row(t.Lines, d).Latral)
            m_next[at(x)] = d;
    }
    // Chains that run into a ring never end.
    enum : char { kNew, kOnWalk, kEnds, kRing };
    std::vector<char> state(rows, kNew);
    std::vector<std::int32_t> walk;
    for (std::int32_t s = 1; s <= nL; ++s) {
        walk.clear();
        std::int32_t k = s;
        while (k != 0 && state[at(k)] == kNew) {
            state[at(k)] = kOnWalk;
            walk.push_back(k);
            k = m_next[at(k)];
        }
        const char end = k == 0 || state[at(k)] == kEnds ? kEnds : kRing;
        for (const std::int32_t w : walk)
            state[at(w)] = end;
    }
    m_ends.assign(rows, 0);
    m_childStart.assign(rows + 1, 0);
    for (std::int32_t x = 1; x <= nL; ++x) {
        m_ends[at(x)] = state[at(x)] == kEnds ? 1 : 0;
        if (m_ends[at(x)] != 0 && m_next[at(x)] != 0)
            ++m_childStart[at(m_next[at(x)]) + 1];
    }
    for (std::size_t k = 1; k <= rows; ++k)
        m_childStart[k] += m_childStart[k - 1];
    m_children.assign(static_cast<std::size_t>(m_childStart[rows]), 0);
    std::vector<std::int32_t> fill(m_childStart.begin(), m_childStart.end() - 1);
    for (std::int32_t x = 1; x <= nL; ++x)
        if (m_ends[at(x)] != 0 && m_next[at(x)] != 0)
            m_children[static_cast<std::size_t>(fill[at(m_next[at(x)])]++)] = x;

    m_in.assign(rows, 0);
    m_out.assign(rows, 0);
    m_root.assign(rows, 0);
    std::vector<std::int32_t> stack;
    for (std::int32_t r = 1; r <= nL; ++r) {
        if (m_ends[at(r)] == 0 || m_next[at(r)] != 0)
            continue;
        stack.push_back(r);
        while (!stack.empty()) {
            const std::int32_t x = stack.back();
            stack.pop_back();
            m_in[at(x)] = static_cast<std::int32_t>(m_order.size());
            m_order.push_back(x);
            m_root[at(x)] = r;
            for (std::int32_t c = m_childStart[at(x)]; c < m_childStart[at(x) + 1]; ++c)
                stack.push_back(m_children[static_cast<std::size_t>(c)]);
        }
    }
    // Preorder: a subtree is the run of positions from its line on, as long
    // as its descendants go.
    for (auto k = static_cast<std::int32_t>(m_order.size()) - 1; k >= 0; --k) {
        const std::int32_t x = m_order[static_cast<std::size_t>(k)];
        m_out[at(x)] = std::max(m_out[at(x)], k);
        if (const std::int32_t d = m_next[at(x)]; d != 0)
            m_out[at(d)] = std::max(m_out[at(d)], m_out[at(x)]);
    }
    while (m_leaves < m_order.size())
        m_leaves *= 2;
    m_tree.assign(2 * m_leaves, 0);
}

void Chains::addHead(std::int32_t h)
{
    for (std::size_t k = m_leaves + static_cast<std::size_t>(m_in[at(h)]); k >= 1; k /= 2)
        m_tree[k] = std::max(m_tree[k], h);
}

std::int32_t Chains::subtreeMax(std::int32_t x) const
{
    std::int32_t best = 0;
    std::size_t lo = m_leaves + static_cast<std::size_t>(m_in[at(x)]);
    std::size_t hi = m_leaves + static_cast<std::size_t>(m_out[at(x)]) + 1;
    for (; lo < hi; lo /= 2, hi /= 2) {
        if (lo % 2 == 1)
            best = std::max(best, m_tree[lo++]);
        if (hi % 2 == 1)
            best = std::max(best, m_tree[--hi]);
    }
    return best;
}

std::int32_t Chains::enteredBy(std::int32_t x) const
{
    std::int32_t best = 0;
    std::int32_t by = 0;
    for (std::int32_t c = m_childStart[at(x)]; c < m_childStart[at(x) + 1]; ++c) {
        const std::int32_t child = m_children[static_cast<std::size_t>(c)];
        if (const std::int32_t m = subtreeMax(child); m > best) {
            best = m;
            by = child;
        }
    }
    return by;
}

template <typename WalkOf> void Chains::settle(model::Tables& t, WalkOf&& walkOf) const
{
    // The highest head at or above each line, the lines taken against the
    // order so that a subtree is complete before its line.
    std::vector<std::int32_t> highest(m_next.size(), 0);
    std::vector<std::int32_t> by(m_next.size(), 0);
    std::vector<std::int32_t> byHighest(m_next.size(), 0);
    for (auto k = static_cast<std::int32_t>(m_order.size()) - 1; k >= 0; --k) {
        const std::int32_t x = m_order[static_cast<std::size_t>(k)];
        const std::int32_t own = m_tree[m_leaves + static_cast<std::size_t>(k)];
        highest[at(x)] = std::max(highest[at(x)], own);
        if (highest[at(x)] == 0)
            continue;
        model::LineLink& link = model::row(t.Links, x);
        link.PathNo = walkOf(highest[at(x)]);
        if (by[at(x)] != 0)
            link.Up = by[at(x)];
        if (const std::int32_t d = m_next[at(x)]; d != 0 && highest[at(x)] > byHighest[at(d)]) {
            byHighest[at(d)] = highest[at(x)];
            by[at(d)] = x;
            highest[at(d)] = std::max(highest[at(d)], highest[at(x)]);
        }
    }
}

// The build of the table: every head line, in ascending order, starts the
// next path, whose last line is the end of its chain. A head whose chain
// runs into a ring is walked (walkPath), the walk stopping at its bound.
void buildPaths(model::Tables& t, std::int32_t nL, LoopReport& loop)
{
    Chains chains(t, nL);
    std::vector<std::int32_t> walkOf(static_cast<std::size_t>(nL) + 1, 0);
    std::int32_t p = 0;
    for (std::int32_t i = 1; i <= nL; ++i) {
        std::int32_t u = upOf(t, i);
        if (chains.ends(i))
            if (const std::int32_t by = chains.enteredBy(i); by != 0)
                u = by;
        if (u != 0 && !model::hasLetter(model::row(t.Lines, u).Status.str(), 'F'))
            continue;
        ++p;
        // More heads than the first count: the table grows so that every
        // path has its row.
        if (static_cast<std::size_t>(p) + 2 >= t.Path.size())
            t.Path.resize(static_cast<std::size_t>(p) + 3);
        setPathCell(t, p, kPathFirst, i);
        if (chains.ends(i)) {
            setPathCell(t, p, kPathLast, chains.last(i));
            chains.addHead(i);
            walkOf[static_cast<std::size_t>(i)] = p;
        } else {
            walkPath(t, p, i, nL, loop);
        }
    }
    t.nPath = std::max(t.nPath, p);
    chains.settle(t, [&walkOf](std::int32_t h) { return walkOf[static_cast<std::size_t>(h)]; });
}

} // namespace

void walkPath(model::Tables& t, std::int32_t p, std::int32_t from, std::int32_t nL,
              LoopReport& loop)
{
    WalkLimit limit(nL);
    std::int32_t j = from;
    while (true) {
        model::LineLink& kj = model::row(t.Links, j);
        kj.PathNo = p;
        const std::int32_t d = model::lineOrNone(t, kj.Down);
        // The blank row 0 bears no name: the walk ends at an outlet line.
        const bool sameName =
            d != 0 && model::row(t.Lines, j).Latral == model::row(t.Lines, d).Latral;
        if (!sameName) {
            setPathCell(t, p, kPathLast, j);
            return;
        }
        model::LineLink& kd = model::row(t.Links, d);
        if (kd.Up != j)
            kd.Up = j;
        if (!limit.step()) {
            loop(j);
            setPathCell(t, p, kPathLast, j);
            return;
        }
        j = d;
    }
}

Outcome makepath(Net& net)
{
    model::Tables& t = net.t;
    const std::int32_t nL = model::linesInUse(t);
    for (std::int32_t i = 1; i <= nL; ++i) {
        model::SewerLine& l = model::row(t.Lines, i);
        if (!l.Status.str().empty())
            l.Status = model::upperStatus(l.Status.str());
    }
    t.nPath = firstCount(t, nL);
    model::resizeEmpty(t.Path, t.nPath + 2);

    LoopReport loop(t, net.out);
    buildPaths(t, nL, loop);

    // Lines on a ring of downstream links that no head leads into belong to
    // no path: the walks cannot meet that ring, so it is looked for here.
    if (!loop.found())
        if (const std::int32_t ring = firstLineOnRing(t, nL); ring > 0)
            loop(ring);

    for (std::int32_t i = 1; i <= nL; ++i)
        model::row(t.Calc, i).Chainage = 0;
    pathChainage(t, nL, loop);
    return loop.found() ? Outcome::Error : Outcome::Completed;
}

} // namespace network
