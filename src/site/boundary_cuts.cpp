#include "site/boundary_cuts.h"

#include "platform/cad/geometry/spatial_index.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace site {

namespace {

double length(const Piece& l) { return std::hypot(l.end.x - l.start.x, l.end.y - l.start.y); }

bool near(const cad::Point& a, const cad::Point& b, double tolerance)
{
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

cad::geom::Box boxOf(const Piece& l)
{
    return {std::min(l.start.x, l.end.x) - kOnSide, std::min(l.start.y, l.end.y) - kOnSide,
            std::max(l.start.x, l.end.x) + kOnSide, std::max(l.start.y, l.end.y) + kOnSide};
}

// Distance from an end within which two lines meeting there do not cross.
constexpr double kOffEnd = 1e-6;

// The points along each line, in order from its start, each once.
std::vector<cad::Point> inOrder(const Piece& line, std::vector<std::pair<double, cad::Point>> at)
{
    std::sort(at.begin(), at.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<cad::Point> out;
    for (const auto& [t, p] : at)
        if (out.empty() || out.back().x != p.x || out.back().y != p.y)
            out.push_back({p.x, p.y, line.start.z});
    return out;
}

// The cuts of one line by the lines running along it, in order from its
// start.
std::vector<cad::Point> cutsOf(const std::vector<Piece>& lines, std::size_t i,
                               const cad::geom::SpatialIndex& index, double clearOfEnds)
{
    const Piece& line = lines[i];
    const double span = length(line);
    if (span <= kOnSide)
        return {};
    const double ux = (line.end.x - line.start.x) / span;
    const double uy = (line.end.y - line.start.y) / span;
    const auto offset = [&](const cad::Point& p) {
        return std::fabs(ux * (p.y - line.start.y) - uy * (p.x - line.start.x));
    };
    const auto along = [&](const cad::Point& p) {
        return ux * (p.x - line.start.x) + uy * (p.y - line.start.y);
    };
    std::vector<std::pair<double, cad::Point>> cuts;
    for (const auto j : index.query(boxOf(line))) {
        const Piece& other = lines[j];
        if (j == i || length(other) <= kOnSide || offset(other.start) >= kOnSide
            || offset(other.end) >= kOnSide)
            continue;
        for (const cad::Point& p : {other.start, other.end}) {
            const double t = along(p);
            if (t > 0 && t < span && !near(p, line.start, clearOfEnds)
                && !near(p, line.end, clearOfEnds))
                cuts.emplace_back(t, cad::Point{p.x, p.y, line.start.z});
        }
    }
    return inOrder(line, std::move(cuts));
}

} // namespace

std::vector<std::vector<cad::Point>> cutsAlong(const std::vector<Piece>& lines, double clearOfEnds)
{
    cad::geom::SpatialIndex index;
    for (std::size_t i = 0; i < lines.size(); ++i)
        index.insert(static_cast<cad::geom::SpatialIndex::Id>(i), boxOf(lines[i]));
    std::vector<std::vector<cad::Point>> out(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        out[i] = cutsOf(lines, i, index, clearOfEnds);
    return out;
}

std::vector<std::vector<cad::Point>> crossingsOf(const std::vector<Piece>& lines)
{
    cad::geom::SpatialIndex index;
    for (std::size_t i = 0; i < lines.size(); ++i)
        index.insert(static_cast<cad::geom::SpatialIndex::Id>(i), boxOf(lines[i]));
    std::vector<std::vector<std::pair<double, cad::Point>>> found(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Piece& a = lines[i];
        const double ax = a.end.x - a.start.x;
        const double ay = a.end.y - a.start.y;
        const double lengthA = std::hypot(ax, ay);
        for (const auto j : index.query(boxOf(a))) {
            if (j <= i)
                continue;
            const Piece& b = lines[j];
            const double bx = b.end.x - b.start.x;
            const double by = b.end.y - b.start.y;
            const double lengthB = std::hypot(bx, by);
            const double across = ax * by - ay * bx;
            if (lengthA == 0 || lengthB == 0 || across == 0)
                continue;
            const double dx = b.start.x - a.start.x;
            const double dy = b.start.y - a.start.y;
            const double t = (dx * by - dy * bx) / across; // along a
            const double u = (dx * ay - dy * ax) / across; // along b
            if (t * lengthA <= kOffEnd || (1 - t) * lengthA <= kOffEnd || u * lengthB <= kOffEnd
                || (1 - u) * lengthB <= kOffEnd)
                continue;
            const cad::Point at{a.start.x + t * ax, a.start.y + t * ay, 0.0};
            found[i].emplace_back(t, at);
            found[j].emplace_back(u, at);
        }
    }
    std::vector<std::vector<cad::Point>> out(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        out[i] = inOrder(lines[i], std::move(found[i]));
    return out;
}

RegionPieces regionPieces(const std::vector<Piece>& lines, double clearOfEnds)
{
    const std::vector<std::vector<cad::Point>> cuts = cutsAlong(lines, clearOfEnds);
    std::vector<Piece> cut;
    std::vector<std::size_t> cutOwner;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        cad::Point from = lines[k].start;
        for (const cad::Point& to : cuts[k]) {
            cut.push_back({from, to});
            cutOwner.push_back(k);
            from = to;
        }
        cut.push_back({from, lines[k].end});
        cutOwner.push_back(k);
    }
    const std::vector<std::vector<cad::Point>> crossings = crossingsOf(cut);
    RegionPieces out;
    out.whole.assign(lines.size(), true);
    for (std::size_t i = 0; i < cut.size(); ++i) {
        const std::size_t k = cutOwner[i];
        out.whole[k] = out.whole[k] && cuts[k].empty() && crossings[i].empty();
        cad::Point from = cut[i].start;
        for (const cad::Point& to : crossings[i]) {
            out.pieces.push_back({from, to});
            out.owner.push_back(k);
            from = to;
        }
        out.pieces.push_back({from, cut[i].end});
        out.owner.push_back(k);
    }
    return out;
}

} // namespace site
