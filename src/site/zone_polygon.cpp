#include "site/zone_polygon.h"

#include "platform/cad/geometry/regions.h"
#include "site/ring_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>

namespace site {

namespace {

bool meets(const cad::Point& a, const cad::Point& b) { return a.x == b.x && a.y == b.y; }

cad::Point flat(const cad::Point& p) { return {p.x, p.y, 0.0}; }

void grow(cad::Point& low, cad::Point& high, const cad::Point& p)
{
    low.x = std::min(low.x, p.x);
    low.y = std::min(low.y, p.y);
    high.x = std::max(high.x, p.x);
    high.y = std::max(high.y, p.y);
}

using Key = std::pair<double, double>;

Key keyOf(const cad::Point& p) { return {p.x, p.y}; }

struct KeyHash {
    std::size_t operator()(const Key& k) const
    {
        return std::hash<double>()(k.first) * 1000003u ^ std::hash<double>()(k.second);
    }
};

template <typename T> using ByKey = std::unordered_map<Key, T, KeyHash>;

// The pieces by the points their ends lie at: each point's pieces in piece
// order, found by halving a sorted list (no list kept per point).
class PiecesAt {
public:
    PiecesAt(const std::vector<Piece>& pieces, const std::vector<std::size_t>& members)
    {
        m_ends.reserve(members.size() * 2);
        for (const std::size_t i : members) {
            m_ends.emplace_back(keyOf(pieces[i].start), i);
            if (!meets(pieces[i].start, pieces[i].end))
                m_ends.emplace_back(keyOf(pieces[i].end), i);
        }
        // Merge sorting: the ends of an outline walked round in order are
        // the input a partitioning sort handles worst.
        std::stable_sort(m_ends.begin(), m_ends.end());
    }
    template <typename F> void each(const cad::Point& p, F&& f) const
    {
        const Key k = keyOf(p);
        for (auto it = std::lower_bound(m_ends.begin(), m_ends.end(), std::pair(k, std::size_t{0}));
             it != m_ends.end() && it->first == k; ++it)
            if (f(it->second))
                return;
    }

private:
    std::vector<std::pair<Key, std::size_t>> m_ends;
};

std::vector<std::size_t> allOf(std::size_t n)
{
    std::vector<std::size_t> all(n);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// The first unused piece, in piece order, touching the current one becomes
// the current one (turned round where the chain needs it: its start at the
// current end, its start at the current start, its end at the current
// start, its end at the current end, tested in this order); false when none
// touches.
bool advance(std::vector<Piece>& rows, std::vector<bool>& used, const PiecesAt& at, Piece& cur)
{
    std::optional<std::size_t> first;
    for (const cad::Point& end : {cur.start, cur.end})
        at.each(end, [&](std::size_t i) {
            if (used[i])
                return false;
            if (!first || i < *first)
                first = i;
            return true;
        });
    if (!first)
        return false;
    Piece& row = rows[*first];
    const bool forward = meets(row.start, cur.end);
    const bool turned = !forward && meets(row.start, cur.start);
    const bool backward = !forward && !turned && meets(row.end, cur.start);
    if (turned || (!forward && !backward))
        std::swap(row.start, row.end);
    used[*first] = true;
    cur = row;
    return true;
}

// The loop's vertices once each (a repeated vertex and the closing one
// dropped), running counter-clockwise: the inside on the left.
std::vector<cad::Point> ringOf(const std::vector<cad::Point>& loop)
{
    std::vector<cad::Point> ring;
    for (const cad::Point& p : loop)
        if (ring.empty() || !meets(ring.back(), p))
            ring.push_back(flat(p));
    while (ring.size() > 1 && meets(ring.front(), ring.back()))
        ring.pop_back();
    double twice = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const cad::Point& a = ring[i];
        const cad::Point& b = ring[(i + 1) % ring.size()];
        twice += (a.x - ring[0].x) * (b.y - ring[0].y) - (b.x - ring[0].x) * (a.y - ring[0].y);
    }
    if (twice < 0.0)
        std::reverse(ring.begin(), ring.end());
    return ring;
}

// The pieces `members` (indexes into `pieces`, joined through their ends)
// walked into simple closed loops, each cut off where the walk comes back
// to a point it passed: a zone touching the inside of a frame's boundary at
// one point gives the frame's loop and the zone's. Empty when the walk ends
// short of closing a loop.
std::vector<std::vector<std::size_t>> simpleLoops(const std::vector<Piece>& pieces,
                                                  const std::vector<std::size_t>& members)
{
    const PiecesAt at(pieces, members);
    std::vector<bool> used(pieces.size(), false);
    std::vector<std::vector<std::size_t>> loops;
    for (const std::size_t first : members) {
        if (used[first])
            continue;
        std::vector<Key> path{keyOf(pieces[first].start)}; // path[k] to path[k + 1] along walked[k]
        ByKey<std::size_t> onPath{{path[0], 0}};
        std::vector<std::size_t> walked;
        for (std::optional<std::size_t> next = first; next;) {
            used[*next] = true;
            const Piece& p = pieces[*next];
            const Key to = keyOf(p.start) == path.back() ? keyOf(p.end) : keyOf(p.start);
            walked.push_back(*next);
            if (const auto back = onPath.find(to); back != onPath.end()) {
                const std::size_t k = back->second;
                loops.emplace_back(walked.begin() + static_cast<std::ptrdiff_t>(k), walked.end());
                walked.resize(k);
                for (std::size_t m = k + 1; m < path.size(); ++m)
                    onPath.erase(path[m]);
                path.resize(k + 1);
            } else {
                onPath.emplace(to, path.size());
                path.push_back(to);
            }
            next.reset();
            const cad::Point back{path.back().first, path.back().second, 0.0};
            at.each(back, [&](std::size_t j) {
                if (!used[j])
                    next = j;
                return next.has_value();
            });
        }
        if (!walked.empty())
            return {};
    }
    return loops;
}

// The loops of one set of joined pieces: the loops cut off where the set's
// boundary touches itself when each of them lies inside the largest (a zone
// touching the frame round it at a point is a loop cut out of the frame);
// otherwise the set is one loop (two zones touching at a corner).
std::vector<std::vector<std::size_t>> touchingLoops(const std::vector<Piece>& pieces,
                                                    const std::vector<std::size_t>& members)
{
    const std::vector<std::vector<std::size_t>> loops = simpleLoops(pieces, members);
    if (loops.size() < 2)
        return {members};
    std::vector<std::vector<cad::Point>> rings;
    std::size_t largest = 0;
    for (const std::vector<std::size_t>& loop : loops) {
        std::vector<Piece> own;
        for (const std::size_t i : loop)
            own.push_back(pieces[i]);
        rings.push_back(chainPieces(std::move(own)).vertices);
        if (loopArea(rings.back()) > loopArea(rings[largest]))
            largest = rings.size() - 1;
    }
    for (std::size_t l = 0; l < loops.size(); ++l) {
        const Piece& p = pieces[loops[l].front()];
        const cad::Point middle{(p.start.x + p.end.x) / 2, (p.start.y + p.end.y) / 2, 0.0};
        if (l != largest && !inside(rings[largest], middle))
            return {members};
    }
    std::vector<std::vector<std::size_t>> out = loops;
    for (std::vector<std::size_t>& loop : out)
        std::sort(loop.begin(), loop.end());
    return out;
}

// Whether the four points lie in this order along one straight line, within
// kOnSide of the line through the first and the last: a side running on
// across a mouth from a to b.
bool straight(const cad::Point& before, const cad::Point& a, const cad::Point& b,
              const cad::Point& after)
{
    const double length = std::hypot(after.x - before.x, after.y - before.y);
    if (length == 0.0)
        return false;
    const double ux = (after.x - before.x) / length;
    const double uy = (after.y - before.y) / length;
    const auto offset = [&](const cad::Point& p) {
        return std::fabs(ux * (p.y - before.y) - uy * (p.x - before.x));
    };
    const auto along = [&](const cad::Point& p) {
        return ux * (p.x - before.x) + uy * (p.y - before.y);
    };
    return offset(a) <= kOnSide && offset(b) <= kOnSide && along(a) > 0.0
           && along(a) + kOnSide < along(b) && along(b) < length;
}

} // namespace

ZonePolygon chainPieces(std::vector<Piece> rows)
{
    ZonePolygon z;
    if (rows.empty())
        return z;
    z.low = rows[0].start;
    z.high = rows[0].start;
    for (const Piece& p : rows) {
        grow(z.low, z.high, p.start);
        grow(z.low, z.high, p.end);
    }
    std::vector<bool> used(rows.size(), false);
    used[0] = true;
    const PiecesAt at(rows, allOf(rows.size()));
    Piece cur = rows[0];
    z.ref = flat(cur.start);
    for (std::size_t round = 0; round < rows.size(); ++round) {
        z.vertices.push_back(flat(cur.start));
        if (cur.start.x < z.ref.x)
            z.ref = flat(cur.start);
        advance(rows, used, at, cur);
    }
    z.vertices.push_back(z.vertices.front());
    // The neighbours of the reference vertex: of the pieces as the chain
    // left them, the last starting at it and the last ending at it.
    z.next = z.ref;
    z.prev = z.ref;
    for (const Piece& row : rows) {
        if (meets(z.ref, row.start))
            z.next = flat(row.end);
        if (meets(z.ref, row.end))
            z.prev = flat(row.start);
    }
    return z;
}

std::vector<std::vector<Piece>> loopsOf(const std::vector<Piece>& pieces)
{
    // Pieces joined through a shared end fall into one set.
    std::vector<std::size_t> root(pieces.size());
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&](std::size_t i) {
        while (root[i] != i)
            i = root[i] = root[root[i]];
        return i;
    };
    // Each point with the first piece ending there and how many do.
    ByKey<std::pair<std::size_t, int>> pieceAt;
    pieceAt.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (const cad::Point& end : {pieces[i].start, pieces[i].end}) {
            const auto [at, added] = pieceAt.emplace(keyOf(end), std::pair(i, 1));
            if (!added) {
                root[find(i)] = find(at->second.first);
                ++at->second.second;
            }
        }
    std::map<std::size_t, std::vector<std::size_t>> sets;
    std::map<std::size_t, bool> plain; // every point of the set ends two pieces: one loop
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        sets[find(i)].push_back(i);
        const bool two = pieceAt[keyOf(pieces[i].start)].second == 2
                         && pieceAt[keyOf(pieces[i].end)].second == 2;
        const auto [at, added] = plain.emplace(find(i), two);
        at->second = at->second && two;
    }
    // Each piece's loop, named by the loop's first piece.
    std::vector<std::size_t> loopOf(pieces.size());
    for (const auto& [first, members] : sets) {
        if (plain[first]) {
            for (const std::size_t i : members)
                loopOf[i] = members.front();
            continue;
        }
        for (const std::vector<std::size_t>& loop : touchingLoops(pieces, members))
            for (const std::size_t i : loop)
                loopOf[i] = loop.front();
    }
    std::vector<std::vector<Piece>> loops;
    std::map<std::size_t, std::size_t> slot;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto [at, added] = slot.emplace(loopOf[i], loops.size());
        if (added)
            loops.emplace_back();
        loops[at->second].push_back(pieces[i]);
    }
    return loops;
}

PolylineOutline outlineOf(const std::vector<cad::Point>& vertices)
{
    PolylineOutline o;
    if (vertices.empty())
        return o;
    o.low = flat(vertices[0]);
    o.high = o.low;
    const std::size_t last = vertices.size() - 1;
    for (std::size_t v = 0; v <= last; ++v) {
        const cad::Point& p = vertices[v];
        o.high.x = std::max(o.high.x, p.x);
        o.high.y = std::max(o.high.y, p.y);
        if (p.x <= o.low.x) {
            o.low.x = p.x;
            o.ref = v;
            o.prev = v == 0 ? last : v - 1;
            o.next = v == last ? 0 : v + 1;
        }
        o.low.y = std::min(o.low.y, p.y);
        o.vertices.push_back(flat(p));
    }
    return o;
}

cad::Point labelPoint(const cad::Point& ref, const cad::Point& next, const cad::Point& prev)
{
    cad::Point g{(ref.x + next.x + prev.x) / 3 + 0.1, (ref.y + next.y + prev.y) / 3 + 0.1, 0.0};
    for (int halving = 0; halving < 2; ++halving) {
        g.x = (g.x + ref.x) / 2;
        g.y = (g.y + ref.y) / 2;
    }
    return g;
}

cad::Point insidePoint(const std::vector<cad::Point>& outer,
                       const std::vector<std::vector<cad::Point>>& holes,
                       const cad::geom::Stop& stop)
{
    if (outer.empty())
        return {};
    std::vector<const std::vector<cad::Point>*> loops{&outer};
    for (const auto& hole : holes)
        loops.push_back(&hole);
    const SideBands sides(loops);
    const std::vector<double>& ys = sides.heights();
    struct Band {
        double low, high;
        std::size_t index;
    };
    std::vector<Band> bands;
    for (std::size_t i = 0; i + 1 < ys.size(); ++i)
        bands.push_back({ys[i], ys[i + 1], i});
    // The room at a point is at most its band's height: the bands are tried
    // from the highest down until none can give more room.
    std::stable_sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) {
        return a.high - a.low > b.high - b.low;
    });
    cad::Point best = flat(outer.front());
    double room = 0.0;
    std::vector<double> xs;
    cad::geom::StopAsk stopped(stop, 16);
    for (const Band& band : bands) {
        if (stopped())
            break;
        const double height = band.high - band.low;
        if (height <= room)
            break;
        const double y = (band.low + band.high) / 2;
        if (y > band.low && y < band.high) {
            sides.crossings(band.index, y, xs);
        } else {
            // The middle rounds onto a height of vertices: every side is
            // asked whether it crosses there.
            xs.clear();
            for (const auto* loop : loops)
                for (std::size_t i = 0; i < loop->size(); ++i) {
                    const cad::Point& a = (*loop)[i];
                    const cad::Point& b = (*loop)[(i + 1) % loop->size()];
                    if ((a.y < y) != (b.y < y))
                        xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
                }
            std::sort(xs.begin(), xs.end());
        }
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            if (std::min(xs[i + 1] - xs[i], height) > room) {
                room = std::min(xs[i + 1] - xs[i], height);
                best = {(xs[i] + xs[i + 1]) / 2, y, 0.0};
            }
    }
    return best;
}

std::vector<std::vector<cad::Point>> baysOf(const std::vector<cad::Point>& loop,
                                            const cad::geom::Stop& stop)
{
    const std::vector<cad::Point> ring = ringOf(loop);
    const std::size_t n = ring.size();
    std::vector<std::vector<cad::Point>> bays;
    if (n < 4)
        return bays;
    // Built for the first side a bay may open at: along a convex outline (a
    // survey of a round zone) none does.
    std::optional<VertexRuns> runs;
    double far = 0.0;
    for (const cad::Point& p : ring)
        far = std::max({far, std::fabs(p.x), std::fabs(p.y)});
    // Beyond the rounding of any test of a vertex against a side's line.
    const double margin = 1e-9 * (1.0 + far);
    // Indexes run from n on, so that the vertex before the first is ring[n - 1].
    const auto at = [&](std::size_t k) -> const cad::Point& { return ring[k % n]; };
    cad::geom::StopAsk stopped(stop);
    for (std::size_t i = n; i < 2 * n && !stopped(); ++i) {
        // The side runs from the vertex before `a` to `a` along u; the mouth
        // of a bay opens at `a`.
        const cad::Point& a = at(i);
        const cad::Point& before = at(i - 1);
        const double length = std::hypot(a.x - before.x, a.y - before.y);
        const cad::Point u{(a.x - before.x) / length, (a.y - before.y) / length, 0.0};
        const auto offset = [&](const cad::Point& p) {
            return u.x * (p.y - a.y) - u.y * (p.x - a.x); // left of the side positive
        };
        const auto ahead = [&](const cad::Point& p) {
            return u.x * (p.x - a.x) + u.y * (p.y - a.y);
        };
        if (offset(at(i + 1)) <= kOnSide)
            continue;
        // A vertex where the boundary comes back onto the side's line lies
        // within kOnSide of a line through `before` passing within kOnSide of
        // `a`: not left of the one of those turned farthest left (`w`) by
        // more than kOnSide. The vertices left of both lines by more are
        // passed over, as the walk along them passes them.
        const double turn = length > kOnSide + margin ? kOnSide / length : 1.0;
        const cad::Point w{u.x * std::sqrt(1.0 - turn * turn) - u.y * turn,
                           u.x * turn + u.y * std::sqrt(1.0 - turn * turn), 0.0};
        const NearSide onLine{-u.y, u.x, kOnSide + u.x * a.y - u.y * a.x};
        const NearSide backOnLine =
            turn < 1.0 ? NearSide{-w.y, w.x, kOnSide + w.x * before.y - w.y * before.x}
                       : NearSide{0.0, 0.0, std::numeric_limits<double>::infinity()};
        if (!runs)
            runs.emplace(ring);
        std::size_t end = 0;
        for (std::size_t k = runs->firstNear(i + 2, i + n, onLine, backOnLine, margin);
             k < i + n && end == 0; k = runs->firstNear(k + 1, i + n, onLine, backOnLine, margin)) {
            const cad::Point& p = at(k);
            if (straight(before, a, p, at(k + 1)))
                end = k;
            // Past the side's line, or back on it behind the mouth: the
            // boundary goes round the polygon, not round a bay.
            else if (offset(p) < -kOnSide || (offset(p) <= kOnSide && ahead(p) <= kOnSide))
                break;
        }
        if (end == 0)
            continue;
        std::vector<cad::Point> bay;
        for (std::size_t k = i; k <= end; ++k)
            bay.push_back(at(k));
        bay.push_back(a);
        bays.push_back(std::move(bay));
        i = end - 1; // the next mouth opens after this one closes
    }
    return bays;
}

bool inside(const std::vector<cad::Point>& loop, const cad::Point& p)
{
    bool in = false;
    if (loop.empty())
        return in;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const cad::Point& a = loop[i];
        const cad::Point& b = loop[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

bool insideLeft(const std::vector<cad::Point>& outer,
                const std::vector<std::vector<cad::Point>>& holes, const cad::Point& p)
{
    return inside(outer, p) && std::none_of(holes.begin(), holes.end(), [&](const auto& hole) {
               return inside(hole, p);
           });
}

double loopArea(const std::vector<cad::Point>& loop)
{
    cad::geom::Polyline pl;
    for (const cad::Point& p : loop)
        pl.vertices.push_back({p});
    pl.closed = true;
    return cad::geom::polylineArea(pl);
}

std::vector<double> flatXyz(const std::vector<cad::Point>& vertices)
{
    std::vector<double> xyz;
    xyz.reserve(vertices.size() * 3);
    for (const cad::Point& p : vertices)
        xyz.insert(xyz.end(), {p.x, p.y, 0.0});
    return xyz;
}

} // namespace site
