/*
 * Two read-only search structures over closed rings, each built once in its constructor.
 * VertexRuns lays a binary tree over the ring's vertices in index order, and each node keeps the
 * convex hull of its vertices as lower and upper chains in a shared point pool. firstNear walks
 * the tree left to right and skips any node whose hull keeps every point beyond both NearSides.
 * SideBands cuts the plane into horizontal bands at the distinct vertex heights. It stores each
 * side at the few tree nodes covering its height range, sorted along each node's middle line, so
 * crossings merges the sorted runs it finds going from a band's leaf up to the root.
 */
#include "site/ring_search.h"

#include <algorithm>
#include <limits>

namespace site {

namespace {

// Up to this many vertices no tree is built and firstNear answers `from` at once, skipping
// nothing.
constexpr std::size_t kFewVertices = 256;

double value(const cad::Point& p, double cx, double cy) { return cx * p.x + cy * p.y; }

// x then y: the order the monotone chains are built in.
bool byX(const cad::Point& a, const cad::Point& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

// Whether b turns left of the line from o to a (counter-clockwise).
bool leftTurn(const cad::Point& o, const cad::Point& a, const cad::Point& b)
{
    // Cross product of (a - o) and (b - o); collinear points count as no left turn.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x) > 0;
}

// The least value of the linear function on a convex chain sorted by x: its
// edges turn one way, so the function falls and then rises along it, or
// rises and then falls, changing once.
double chainLeast(const cad::Point* chain, std::size_t size, double cx, double cy)
{
    // For two points or fewer the ends are the whole chain.
    double least = std::min(value(chain[0], cx, cy), value(chain[size - 1], cx, cy));
    if (size <= 2)
        return least;
    const auto falls = [&](std::size_t k) {
        return cx * (chain[k + 1].x - chain[k].x) + cy * (chain[k + 1].y - chain[k].y) < 0;
    };
    // Binary search for the first edge changing the other way from edge 0. E.g. values 5, 3, 2, 4,
    // 6 fall, fall, rise, rise, so low ends at 2 and value 2 joins the ends' 5 and 6.
    const bool first = falls(0);
    // If every edge goes one way, low ends at size - 1, the last vertex, already counted.
    std::size_t low = 1; // the first edge falling otherwise than the first
    std::size_t high = size - 1;
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (falls(middle) == first)
            low = middle + 1;
        else
            high = middle;
    }
    return std::min(least, value(chain[low], cx, cy));
}

} // namespace

// Leaves are the next power of two at or above the size: 300 vertices give 512 leaves and 1024
// hull slots, the padding leaves keeping an empty Hull.
VertexRuns::VertexRuns(const std::vector<cad::Point>& ring) : m_n(ring.size())
{
    // A ring of few vertices is walked vertex by vertex.
    if (m_n <= kFewVertices)
        return;
    while (m_leaves < m_n)
        m_leaves *= 2;
    m_hulls.assign(2 * m_leaves, Hull{});
    for (std::size_t k = 0; k < m_n; ++k) {
        const std::size_t at = m_points.size();
        m_points.push_back(ring[k]);
        // A leaf's lower and upper chains are the same one-point range.
        m_hulls[m_leaves + k] = {at, at + 1, at, at + 1};
    }
    std::vector<cad::Point> pts;
    // Nodes are built from the highest index down, so both children stand before their parent;
    // node 0 is unused.
    for (std::size_t node = m_leaves; node-- > 1;) {
        pts.clear();
        // The children's chains hold every extreme point of their vertices, so the hull of these
        // points is the hull of all the node's vertices.
        for (const std::size_t child : {2 * node, 2 * node + 1}) {
            const Hull& h = m_hulls[child];
            pts.insert(pts.end(), m_points.begin() + static_cast<std::ptrdiff_t>(h.lower),
                       m_points.begin() + static_cast<std::ptrdiff_t>(h.lowerEnd));
            pts.insert(pts.end(), m_points.begin() + static_cast<std::ptrdiff_t>(h.upper),
                       m_points.begin() + static_cast<std::ptrdiff_t>(h.upperEnd));
        }
        if (pts.empty())
            continue;
        std::sort(pts.begin(), pts.end(), byX);
        // A point can come twice (a leaf's one point sits in both chains, and chain ends are
        // shared), and equal points would upset the turn tests.
        pts.erase(std::unique(pts.begin(), pts.end(),
                              [](const cad::Point& a, const cad::Point& b) {
                                  return a.x == b.x && a.y == b.y;
                              }),
                  pts.end());
        Hull& h = m_hulls[node];
        // Monotone chain: the lower hull left to right, the upper one too.
        h.lower = m_points.size();
        for (const cad::Point& p : pts) {
            while (m_points.size() >= h.lower + 2
                   && !leftTurn(m_points[m_points.size() - 2], m_points.back(), p))
                m_points.pop_back();
            m_points.push_back(p);
        }
        h.lowerEnd = m_points.size();
        h.upper = m_points.size();
        for (const cad::Point& p : pts) {
            while (m_points.size() >= h.upper + 2
                   && leftTurn(m_points[m_points.size() - 2], m_points.back(), p))
                m_points.pop_back();
            m_points.push_back(p);
        }
        h.upperEnd = m_points.size();
    }
}

// A linear function's least value over a convex polygon lies at a vertex, and every hull vertex
// lies on one of the two chains.
double VertexRuns::least(const Hull& h, double cx, double cy) const
{
    return std::min(chainLeast(&m_points[h.lower], h.lowerEnd - h.lower, cx, cy),
                    chainLeast(&m_points[h.upper], h.upperEnd - h.upper, cx, cy));
}

std::optional<std::size_t> VertexRuns::search(std::size_t node, std::size_t low,
                                              std::size_t high, std::size_t from, std::size_t to,
                                              const NearSide& first, const NearSide& second,
                                              double slack) const
{
    // Pruned when the node's leaves [low, high) miss [from, to) or lie wholly in padding.
    if (to <= low || high <= from || low >= m_n)
        return std::nullopt;
    const Hull& h = m_hulls[node];
    // Passing this test only means a near vertex may be there; if none is, both children fail and
    // nullopt goes up.
    if (least(h, first.cx, first.cy) > first.limit + slack
        && least(h, second.cx, second.cy) > second.limit + slack)
        return std::nullopt;
    if (high - low == 1)
        return low;
    const std::size_t middle = (low + high) / 2;
    // Left child first, so the lowest index is found.
    if (const auto k = search(2 * node, low, middle, from, to, first, second, slack))
        return k;
    return search(2 * node + 1, middle, high, from, to, first, second, slack);
}

std::size_t VertexRuns::firstNear(std::size_t from, std::size_t to, const NearSide& first,
                                  const NearSide& second, double slack) const
{
    if (to <= from || m_n <= kFewVertices)
        return std::min(from, to);
    // Ranges running past the ring's end are split. With 1000 vertices, from 990 and to 1010,
    // [990, 1000) is searched and then [0, 10), each answer put back in from's numbering, so 5
    // gives 1015.
    const std::size_t start = from % m_n;
    const std::size_t count = to - from;
    const std::size_t head = std::min(count, m_n - start);
    if (const auto k = search(1, 0, m_leaves, start, start + head, first, second, slack))
        return from + (*k - start);
    if (const auto k = search(1, 0, m_leaves, 0, count - head, first, second, slack))
        return from + head + *k;
    return to;
}

SideBands::SideBands(const std::vector<const std::vector<cad::Point>*>& loops)
{
    for (const auto* loop : loops)
        for (const cad::Point& p : *loop)
            m_ys.push_back(p.y);
    std::sort(m_ys.begin(), m_ys.end());
    m_ys.erase(std::unique(m_ys.begin(), m_ys.end()), m_ys.end());
    // Heights {0, 2, 5} give two bands; one height or none gives no band.
    const std::size_t bands = m_ys.size() > 1 ? m_ys.size() - 1 : 0;
    while (m_leaves < bands)
        m_leaves *= 2;
    const auto heightOf = [&](double y) {
        // Exact index, since every vertex's y is in m_ys.
        return static_cast<std::size_t>(std::lower_bound(m_ys.begin(), m_ys.end(), y)
                                        - m_ys.begin());
    };
    // The nodes of the tree over the bands that cover a side's heights.
    const auto eachNode = [&](const cad::Point& a, const cad::Point& b, auto&& each) {
        // Bottom-up cover of the bands from the lower height up to below the upper one. With 4
        // leaves, heights 1 to 3 give low 5 and high 7, and the loop takes nodes 5 and 6. A
        // horizontal side covers no node and is never stored.
        std::size_t low = heightOf(std::min(a.y, b.y)) + m_leaves;
        std::size_t high = heightOf(std::max(a.y, b.y)) + m_leaves;
        for (; low < high; low /= 2, high /= 2) {
            if (low % 2 == 1)
                each(low++);
            if (high % 2 == 1)
                each(--high);
        }
    };
    const auto eachSide = [&](auto&& each) {
        for (const auto* loop : loops)
            for (std::size_t i = 0; i < loop->size(); ++i)
                each((*loop)[i], (*loop)[(i + 1) % loop->size()]);
    };
    // A counting pass and then a filling pass lay each node's sides contiguously in m_sides, from
    // m_first[node] to m_first[node + 1].
    std::vector<std::size_t> count(2 * m_leaves + 1, 0);
    eachSide([&](const cad::Point& a, const cad::Point& b) {
        eachNode(a, b, [&](std::size_t node) { ++count[node]; });
    });
    m_first.assign(2 * m_leaves + 1, 0);
    for (std::size_t node = 0; node < 2 * m_leaves; ++node)
        m_first[node + 1] = m_first[node] + count[node];
    m_sides.resize(m_first.back());
    std::vector<std::size_t> next(m_first.begin(), m_first.end() - 1);
    eachSide([&](const cad::Point& a, const cad::Point& b) {
        eachNode(a, b, [&](std::size_t node) { m_sides[next[node]++] = {a, b}; });
    });
    // Each node's sides in their order along the line through the middle of
    // the bands it covers.
    for (std::size_t node = 1; node < 2 * m_leaves; ++node) {
        std::size_t low = node;
        std::size_t high = node + 1;
        while (low < m_leaves) {
            low *= 2;
            high *= 2;
        }
        // Nodes lying wholly over padding bands have no sides.
        if (low - m_leaves >= bands)
            continue;
        // Midway between the bottom of the node's first band and the top of its last real band.
        const double y = (m_ys[low - m_leaves] + m_ys[std::min(high - m_leaves, bands)]) / 2;
        const auto xOf = [&](const Side& s) {
            // b.y never equals a.y here, because horizontal sides are never stored.
            return s.a.x + (y - s.a.y) * (s.b.x - s.a.x) / (s.b.y - s.a.y);
        };
        std::sort(m_sides.begin() + static_cast<std::ptrdiff_t>(m_first[node]),
                  m_sides.begin() + static_cast<std::ptrdiff_t>(m_first[node + 1]),
                  [&](const Side& p, const Side& q) { return xOf(p) < xOf(q); });
    }
}

void SideBands::crossings(std::size_t band, double y, std::vector<double>& xs) const
{
    xs.clear();
    std::vector<std::size_t> runs{0};
    // Every side spanning the band is stored at exactly one node on the path from its leaf to the
    // root; the loop ends when node drops to 0.
    for (std::size_t node = band + m_leaves; node >= 1; node /= 2) {
        if (m_first[node] == m_first[node + 1])
            continue;
        const std::size_t start = xs.size();
        for (std::size_t k = m_first[node]; k < m_first[node + 1]; ++k) {
            const Side& s = m_sides[k];
            xs.push_back(s.a.x + (y - s.a.y) * (s.b.x - s.a.x) / (s.b.y - s.a.y));
        }
        // Sides crossing one another keep no order along the lines.
        if (!std::is_sorted(xs.begin() + static_cast<std::ptrdiff_t>(start), xs.end()))
            std::sort(xs.begin() + static_cast<std::ptrdiff_t>(start), xs.end());
        runs.push_back(xs.size());
    }
    // The runs merged pairwise until one is left.
    while (runs.size() > 2) {
        std::vector<std::size_t> merged{0};
        for (std::size_t r = 0; r + 1 < runs.size(); r += 2) {
            const std::size_t end = r + 2 < runs.size() ? runs[r + 2] : runs[r + 1];
            std::inplace_merge(xs.begin() + static_cast<std::ptrdiff_t>(runs[r]),
                               xs.begin() + static_cast<std::ptrdiff_t>(runs[r + 1]),
                               xs.begin() + static_cast<std::ptrdiff_t>(end));
            merged.push_back(end);
        }
        runs = std::move(merged);
    }
}

} // namespace site
