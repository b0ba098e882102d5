/*
 * Links each line to the line downstream of it that bears the same lateral name, which forms a
 * forest of name chains rooted at lines with no same-named line below. The constructor lays this
 * forest out in preorder, so each subtree is one run of positions, and builds a max segment tree
 * over those positions. addWalk records a walk's turn at its head line. subtreeMax and enteredBy
 * ask which upstream branch the highest turn came through. settle writes path numbers and upstream
 * links from the recorded turns into the tables.
 */
#include "network/name_chains.h"

#include "model/rows.h"
#include "network/walks.h"

#include <algorithm>

namespace network {

NameChains::NameChains(const model::Tables& t, std::int32_t nL)
{
    const auto rows = static_cast<std::size_t>(nL) + 1;
    // m_next stays 0 where a chain stops: at an outlet line, or where the line downstream bears
    // another name.
    m_next.assign(rows, 0);
    for (std::int32_t x = 1; x <= nL; ++x) {
        const std::int32_t d = model::lineOrNone(t, model::row(t.Links, x).Down);
        // The blank row 0 bears no name: a walk ends at an outlet line.
        if (d != 0 && model::row(t.Lines, x).Latral == model::row(t.Lines, d).Latral)
            m_next[at(x)] = d;
    }
    // Chains that run into a ring never end.
    m_ends = walkEnds(nL, [this](std::int32_t k) { return m_next[at(k)]; });
    // Counts go one slot past their parent, and the running sums below turn them into starts, so a
    // line's children sit from its own start up to the next line's start.
    m_childStart.assign(rows + 1, 0);
    for (std::int32_t x = 1; x <= nL; ++x)
        if (ends(x) && m_next[at(x)] != 0)
            ++m_childStart[at(m_next[at(x)]) + 1];
    for (std::size_t k = 1; k <= rows; ++k)
        m_childStart[k] += m_childStart[k - 1];
    m_children.assign(static_cast<std::size_t>(m_childStart[rows]), 0);
    // fill is a working copy of the starts that advances as each child is placed, leaving
    // m_childStart untouched.
    std::vector<std::int32_t> fill(m_childStart.begin(), m_childStart.end() - 1);
    for (std::int32_t x = 1; x <= nL; ++x)
        if (ends(x) && m_next[at(x)] != 0)
            m_children[static_cast<std::size_t>(fill[at(m_next[at(x)])]++)] = x;

    m_in.assign(rows, 0);
    m_out.assign(rows, 0);
    m_root.assign(rows, 0);
    std::vector<std::int32_t> stack;
    for (std::int32_t r = 1; r <= nL; ++r) {
        // Only roots start a search: lines whose chain ends and that have no same-named line
        // downstream.
        if (!ends(r) || m_next[at(r)] != 0)
            continue;
        stack.push_back(r);
        while (!stack.empty()) {
            const std::int32_t x = stack.back();
            stack.pop_back();
            m_in[at(x)] = static_cast<std::int32_t>(m_order.size());
            m_order.push_back(x);
            m_root[at(x)] = r;
            // Children are pushed after their parent is numbered, so each subtree's positions
            // follow its line without a gap.
            for (std::int32_t c = m_childStart[at(x)]; c < m_childStart[at(x) + 1]; ++c)
                stack.push_back(m_children[static_cast<std::size_t>(c)]);
        }
    }
    // Preorder: a subtree is the run of positions from its line on, as long
    // as its descendants go.
    for (auto k = static_cast<std::int32_t>(m_order.size()) - 1; k >= 0; --k) {
        const std::int32_t x = m_order[static_cast<std::size_t>(k)];
        // Scanning backwards sees every descendant before its line, because descendants have
        // higher positions; each one passes its highest position up one step.
        m_out[at(x)] = std::max(m_out[at(x)], k);
        if (const std::int32_t d = m_next[at(x)]; d != 0)
            m_out[at(d)] = std::max(m_out[at(d)], m_out[at(x)]);
    }
    // The leaf count is doubled until every preorder position has a leaf; node 1 is the root and
    // node k's parent is k/2.
    while (m_leaves < m_order.size())
        m_leaves *= 2;
    m_tree.assign(2 * m_leaves, 0);
}

void NameChains::addWalk(std::int32_t h, std::int32_t turn)
{
    // Raises the leaf of h and each ancestor up to node 1, stopping when k reaches 0; a node's
    // value only ever grows.
    for (std::size_t k = m_leaves + static_cast<std::size_t>(m_in[at(h)]); k >= 1; k /= 2)
        m_tree[k] = std::max(m_tree[k], turn);
}

std::int32_t NameChains::subtreeMax(std::int32_t x) const
{
    std::int32_t best = 0;
    std::size_t lo = m_leaves + static_cast<std::size_t>(m_in[at(x)]);
    std::size_t hi = m_leaves + static_cast<std::size_t>(m_out[at(x)]) + 1;
    // A bottom-up range maximum over the half-open leaf range of x's subtree, giving 0 when no
    // walk passed through it.
    for (; lo < hi; lo /= 2, hi /= 2) {
        if (lo % 2 == 1)
            best = std::max(best, m_tree[lo++]);
        if (hi % 2 == 1)
            best = std::max(best, m_tree[--hi]);
    }
    return best;
}

std::int32_t NameChains::enteredBy(std::int32_t x) const
{
    std::int32_t best = 0;
    std::int32_t by = 0;
    for (std::int32_t c = m_childStart[at(x)]; c < m_childStart[at(x) + 1]; ++c) {
        const std::int32_t child = m_children[static_cast<std::size_t>(c)];
        // Only a strictly larger maximum replaces the best, so on a tie the child stored first
        // wins; when no child saw a walk the result is 0.
        if (const std::int32_t m = subtreeMax(child); m > best) {
            best = m;
            by = child;
        }
    }
    return by;
}

void NameChains::settle(model::Tables& t, const std::vector<std::int32_t>& pathOf) const
{
    // The last walk through each line, the lines taken against the order so
    // that a subtree is complete before its line.
    std::vector<std::int32_t> highest(m_next.size(), 0);
    std::vector<std::int32_t> by(m_next.size(), 0);
    std::vector<std::int32_t> byHighest(m_next.size(), 0);
    // own is the turn recorded at x's leaf by addWalk; highest also holds what x's upstream
    // children passed down.
    for (auto k = static_cast<std::int32_t>(m_order.size()) - 1; k >= 0; --k) {
        const std::int32_t x = m_order[static_cast<std::size_t>(k)];
        const std::int32_t own = m_tree[m_leaves + static_cast<std::size_t>(k)];
        highest[at(x)] = std::max(highest[at(x)], own);
        // Lines that no walk reached keep their links untouched.
        if (highest[at(x)] == 0)
            continue;
        model::LineLink& link = model::row(t.Links, x);
        // pathOf is indexed by turn, so it needs an entry for every turn given to addWalk.
        link.PathNo = pathOf[static_cast<std::size_t>(highest[at(x)])];
        if (by[at(x)] != 0)
            link.Up = by[at(x)];
        // Only a strictly higher turn replaces d's upstream line, so among equal turns the child
        // seen first in this backward scan is kept.
        if (const std::int32_t d = m_next[at(x)]; d != 0 && highest[at(x)] > byHighest[at(d)]) {
            byHighest[at(d)] = highest[at(x)];
            by[at(d)] = x;
            highest[at(d)] = std::max(highest[at(d)], highest[at(x)]);
        }
    }
}

} // namespace network
