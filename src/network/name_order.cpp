#include "network/name_order.h"

#include <algorithm>

namespace network {

namespace {

// A tree over places 1..m whose nodes hold the place of the greatest rank
// below them, the higher place winning among equal ranks.
class MaxTree {
public:
    MaxTree(const std::vector<std::int32_t>& rankAt, std::int32_t m) : m_rank(rankAt), m_size(1)
    {
        while (m_size < m + 1)
            m_size *= 2;
        m_node.assign(static_cast<std::size_t>(2 * m_size), 0);
        for (std::int32_t p = 1; p <= m; ++p)
            m_node[leaf(p)] = p;
        for (std::int32_t k = m_size - 1; k >= 1; --k)
            m_node[idx(k)] = better(m_node[idx(2 * k)], m_node[idx(2 * k + 1)]);
    }

    // Place `p` holds another row now.
    void update(std::int32_t p)
    {
        for (std::size_t k = leaf(p) / 2; k >= 1; k /= 2)
            m_node[k] = better(m_node[2 * k], m_node[2 * k + 1]);
    }

    // The place of the greatest rank within places lo..hi.
    std::int32_t best(std::int32_t lo, std::int32_t hi) const
    {
        std::int32_t out = 0;
        for (std::size_t l = leaf(lo), h = leaf(hi) + 1; l < h; l /= 2, h /= 2) {
            if (l % 2 == 1)
                out = better(out, m_node[l++]);
            if (h % 2 == 1)
                out = better(out, m_node[--h]);
        }
        return out;
    }

private:
    static std::size_t idx(std::int32_t k) { return static_cast<std::size_t>(k); }
    std::size_t leaf(std::int32_t p) const { return idx(m_size + p); }
    std::int32_t better(std::int32_t a, std::int32_t b) const
    {
        if (a == 0 || b == 0)
            return a == 0 ? b : a;
        const std::int32_t ra = m_rank[idx(a)];
        const std::int32_t rb = m_rank[idx(b)];
        if (ra != rb)
            return ra > rb ? a : b;
        return std::max(a, b);
    }

    const std::vector<std::int32_t>& m_rank; // rank of the row at each place
    std::int32_t m_size;
    std::vector<std::int32_t> m_node;
};

} // namespace

std::vector<std::int32_t> descendingByName(const std::vector<std::string>& names)
{
    const auto m = static_cast<std::int32_t>(names.size()) - 1;
    std::vector<std::int32_t> rowAt(names.size(), 0);
    if (m < 1)
        return rowAt;
    // Ranks of the names: equal names share one, a greater name ranks higher.
    std::vector<std::string> sorted(names.begin() + 1, names.end());
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<std::int32_t> rankAt(names.size(), 0);
    for (std::int32_t p = 1; p <= m; ++p) {
        rowAt[static_cast<std::size_t>(p)] = p;
        rankAt[static_cast<std::size_t>(p)] = static_cast<std::int32_t>(
            std::lower_bound(sorted.begin(), sorted.end(), names[static_cast<std::size_t>(p)])
            - sorted.begin());
    }
    MaxTree tree(rankAt, m);
    for (std::int32_t r = 1; r < m; ++r) {
        const std::int32_t q = tree.best(r, m);
        const auto ur = static_cast<std::size_t>(r);
        const auto uq = static_cast<std::size_t>(q);
        if (rankAt[uq] == rankAt[ur])
            continue;
        std::swap(rowAt[ur], rowAt[uq]);
        std::swap(rankAt[ur], rankAt[uq]);
        tree.update(r);
        tree.update(q);
    }
    return rowAt;
}

} // namespace network
