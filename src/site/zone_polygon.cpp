#include "site/zone_polygon.h"

#include "platform/cad/geometry/regions.h"

#include <algorithm>
#include <map>
#include <numeric>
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

// The first unused piece touching the current one becomes the current one
// (turned round where the chain needs it); false when none touches.
bool advance(std::vector<Piece>& rows, std::vector<bool>& used, ZonePolygon& z, Piece& cur)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Piece& row = rows[i];
        if (meets(z.ref, row.start))
            z.next = flat(row.end);
        if (meets(z.ref, row.end))
            z.prev = flat(row.start);
        if (used[i])
            continue;
        const bool forward = meets(row.start, cur.end);
        const bool turned = !forward && meets(row.start, cur.start);
        const bool backward = !forward && !turned && meets(row.end, cur.start);
        const bool turnedAtEnd = !forward && !turned && !backward && meets(row.end, cur.end);
        if (turned || turnedAtEnd)
            std::swap(row.start, row.end);
        const bool taken = forward || turned || backward || turnedAtEnd;
        if (taken) {
            used[i] = true;
            cur = row;
            return true;
        }
    }
    return false;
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
    Piece cur = rows[0];
    z.ref = flat(cur.start);
    z.next = z.ref;
    z.prev = z.ref;
    for (std::size_t round = 0; round < rows.size(); ++round) {
        z.vertices.push_back(flat(cur.start));
        if (cur.start.x < z.ref.x)
            z.ref = flat(cur.start);
        advance(rows, used, z, cur);
    }
    z.vertices.push_back(z.vertices.front());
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
    std::map<std::pair<double, double>, std::size_t> pieceAt;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (const cad::Point& end : {pieces[i].start, pieces[i].end}) {
            const auto [at, added] = pieceAt.emplace(std::make_pair(end.x, end.y), i);
            if (!added)
                root[find(i)] = find(at->second);
        }
    std::vector<std::vector<Piece>> loops;
    std::map<std::size_t, std::size_t> loopOf;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto [at, added] = loopOf.emplace(find(i), loops.size());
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
                       const std::vector<std::vector<cad::Point>>& holes)
{
    if (outer.empty())
        return {};
    std::vector<const std::vector<cad::Point>*> loops{&outer};
    for (const auto& hole : holes)
        loops.push_back(&hole);
    std::vector<double> ys;
    for (const auto* loop : loops)
        for (const cad::Point& p : *loop)
            ys.push_back(p.y);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<std::pair<double, double>> bands; // low, high
    for (std::size_t i = 0; i + 1 < ys.size(); ++i)
        bands.emplace_back(ys[i], ys[i + 1]);
    // The room at a point is at most its band's height: the bands are tried
    // from the highest down until none can give more room.
    std::stable_sort(bands.begin(), bands.end(), [](const auto& a, const auto& b) {
        return a.second - a.first > b.second - b.first;
    });
    cad::Point best = flat(outer.front());
    double room = 0.0;
    std::vector<double> xs;
    for (const auto& [low, high] : bands) {
        const double height = high - low;
        if (height <= room)
            break;
        const double y = (low + high) / 2;
        xs.clear();
        for (const auto* loop : loops)
            for (std::size_t i = 0; i < loop->size(); ++i) {
                const cad::Point& a = (*loop)[i];
                const cad::Point& b = (*loop)[(i + 1) % loop->size()];
                if ((a.y < y) != (b.y < y))
                    xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            if (std::min(xs[i + 1] - xs[i], height) > room) {
                room = std::min(xs[i + 1] - xs[i], height);
                best = {(xs[i] + xs[i + 1]) / 2, y, 0.0};
            }
    }
    return best;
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
