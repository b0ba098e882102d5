/*
 * Splits lines into pieces at two kinds of point. cutsAlong finds, for each line, the ends of
 * other lines that run along it within kOnSide; crossingsOf finds proper crossings clear of every
 * end. regionPieces applies the first to the input lines and the second to the sub-lines this
 * makes, then maps each final piece back to its input line. A stop request ends the cutsAlong loop
 * early and leaves the remaining lines without cuts.
 */
#include "site/boundary_cuts.h"

#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/meeting_pairs.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace site {

namespace {

double length(const Piece& l) { return std::hypot(l.end.x - l.start.x, l.end.y - l.start.y); }

// Per-axis and strict: a point exactly tolerance away on either axis does not count as near.
bool near(const cad::Point& a, const cad::Point& b, double tolerance)
{
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

// Widened by kOnSide on every side, so lines that touch or nearly touch still overlap.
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
    // Sorted by distance along the line. Exact duplicate points sort together and are kept once,
    // and each point takes the z of the line's start.
    std::sort(at.begin(), at.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<cad::Point> out;
    for (const auto& [t, p] : at)
        if (out.empty() || out.back().x != p.x || out.back().y != p.y)
            out.push_back({p.x, p.y, line.start.z});
    return out;
}

// Whether the line from `line` runs along `other`: both ends of `other` lie
// within kOnSide of its line, and their boxes, widened by kOnSide, meet.
// Then the ends of `other` lying on it cut it: each end between its ends
// and clear of them, with how far along it lies.
void cutsBy(const Piece& line, const Piece& other, double clearOfEnds,
            std::vector<std::pair<double, cad::Point>>& cuts)
{
    // A line of length kOnSide or less is never cut here and never cuts another line.
    const double span = length(line);
    if (span <= kOnSide || length(other) <= kOnSide
        || !cad::geom::overlaps(boxOf(line), boxOf(other)))
        return;
    // Unit direction of line; offset is a point's perpendicular distance from that line, taken as
    // the cross product with the unit vector.
    const double ux = (line.end.x - line.start.x) / span;
    const double uy = (line.end.y - line.start.y) / span;
    const auto offset = [&](const cad::Point& p) {
        return std::fabs(ux * (p.y - line.start.y) - uy * (p.x - line.start.x));
    };
    // Both ends of other must lie within kOnSide, so only a line running along this one cuts it; a
    // line touching it with a single end, as at a T, does not.
    if (offset(other.start) >= kOnSide || offset(other.end) >= kOnSide)
        return;
    for (const cad::Point& p : {other.start, other.end}) {
        // t is the distance along line from its start. Example: line (0,0)-(10,0) and other
        // (4,0)-(12,0) have offsets 0 and give t = 4 and 12; only 4 lies inside the span, so it
        // becomes a cut if it is clear of the ends.
        const double t = ux * (p.x - line.start.x) + uy * (p.y - line.start.y);
        if (t > 0 && t < span && !near(p, line.start, clearOfEnds) && !near(p, line.end, clearOfEnds))
            cuts.emplace_back(t, cad::Point{p.x, p.y, line.start.z});
    }
}

std::vector<cad::geom::Segment> segmentsOf(const std::vector<Piece>& lines)
{
    std::vector<cad::geom::Segment> out;
    out.reserve(lines.size());
    for (const Piece& l : lines)
        out.push_back({l.start, l.end});
    return out;
}

} // namespace

std::vector<std::vector<cad::Point>> cutsAlong(const std::vector<Piece>& lines, double clearOfEnds,
                                               const cad::geom::Stop& stop)
{
    // A line cut by another has an end of the other within kOnSide of it:
    // the lines near each end are the ones it may cut.
    std::vector<cad::Point> ends;
    // endOf maps each entry of ends back to its line, with two entries for each line longer than
    // kOnSide.
    std::vector<std::uint32_t> endOf;
    for (std::uint32_t j = 0; j < lines.size(); ++j)
        if (length(lines[j]) > kOnSide)
            for (const cad::Point& p : {lines[j].start, lines[j].end}) {
                ends.push_back(p);
                endOf.push_back(j);
            }
    // By line, in order (the pairs come so).
    const std::vector<cad::geom::SegmentPair> near =
        cad::geom::segmentsNearPoints(segmentsOf(lines), ends, kOnSide, stop);
    std::vector<std::vector<cad::Point>> out(lines.size());
    std::vector<std::uint32_t> others;
    cad::geom::StopAsk stopped(stop);
    // k advances inside the inner loop over one line's run of pairs. A stop request ends the loop
    // between lines and leaves the rest without cuts.
    for (std::size_t k = 0; k < near.size() && !stopped();) {
        const std::uint32_t i = near[k].first;
        others.clear();
        // A line's own ends are skipped. Sorting and unique keep each other line once, since both
        // of its ends may lie near.
        for (; k < near.size() && near[k].first == i; ++k)
            if (endOf[near[k].second] != i)
                others.push_back(endOf[near[k].second]);
        std::sort(others.begin(), others.end());
        others.erase(std::unique(others.begin(), others.end()), others.end());
        std::vector<std::pair<double, cad::Point>> cuts;
        for (const std::uint32_t j : others)
            cutsBy(lines[i], lines[j], clearOfEnds, cuts);
        if (!cuts.empty())
            out[i] = inOrder(lines[i], std::move(cuts));
    }
    return out;
}

std::vector<std::vector<cad::Point>> crossingsOf(const std::vector<Piece>& lines,
                                                 const cad::geom::Stop& stop)
{
    // far is the largest coordinate magnitude or line length, and the meeting tolerance scales
    // with it: coordinates near 1e6 give about 1e-3.
    double far = 0.0;
    for (const Piece& l : lines)
        far = std::max({far, std::fabs(l.start.x), std::fabs(l.start.y), std::fabs(l.end.x),
                        std::fabs(l.end.y), length(l)});
    std::vector<std::vector<std::pair<double, cad::Point>>> found(lines.size());
    // In order of the first line of each pair, then of the second.
    for (const auto& [i, j] :
         cad::geom::meetingPairs(segmentsOf(lines), 1e-9 * (1.0 + far), stop)) {
        const Piece& a = lines[i];
        const Piece& b = lines[j];
        // meetingPairs works with a tolerance, so the widened boxes are checked again before the
        // exact intersection is computed.
        if (!cad::geom::overlaps(boxOf(a), boxOf(b)))
            continue;
        const double ax = a.end.x - a.start.x;
        const double ay = a.end.y - a.start.y;
        const double lengthA = std::hypot(ax, ay);
        const double bx = b.end.x - b.start.x;
        const double by = b.end.y - b.start.y;
        const double lengthB = std::hypot(bx, by);
        const double across = ax * by - ay * bx;
        // Parallel, collinear and zero-length pairs give no crossing here; overlaps along a line
        // are handled by cutsAlong.
        if (lengthA == 0 || lengthB == 0 || across == 0)
            continue;
        const double dx = b.start.x - a.start.x;
        const double dy = b.start.y - a.start.y;
        // Example: a (0,0)-(10,0) and b (5,-5)-(5,5) give across = 100, dx = 5, dy = -5, t = 0.5
        // and u = 0.5, meeting at (5,0).
        const double t = (dx * by - dy * bx) / across; // along a
        const double u = (dx * ay - dy * ax) / across; // along b
        // Keeps only crossings more than kOffEnd inside both lines. This also rejects t or u
        // outside 0..1, so lines meeting at an end are not split there.
        if (t * lengthA <= kOffEnd || (1 - t) * lengthA <= kOffEnd || u * lengthB <= kOffEnd
            || (1 - u) * lengthB <= kOffEnd)
            continue;
        const cad::Point at{a.start.x + t * ax, a.start.y + t * ay, 0.0};
        found[i].emplace_back(t, at);
        // The same point goes to both lines, each with its own fraction along it.
        found[j].emplace_back(u, at);
    }
    std::vector<std::vector<cad::Point>> out(lines.size());
    // Every line gets a list, empty when nothing crosses it.
    for (std::size_t i = 0; i < lines.size(); ++i)
        out[i] = inOrder(lines[i], std::move(found[i]));
    return out;
}

RegionPieces regionPieces(const std::vector<Piece>& lines, double clearOfEnds,
                          const cad::geom::Stop& stop)
{
    // Cuts come from the input lines and crossings from the sub-lines the cuts make. A crossing at
    // a cut point lies at a sub-line's end and is dropped.
    const std::vector<std::vector<cad::Point>> cuts = cutsAlong(lines, clearOfEnds, stop);
    std::vector<Piece> cut;
    std::vector<std::size_t> cutOwner;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        cad::Point from = lines[k].start;
        for (const cad::Point& to : cuts[k]) {
            cut.push_back({from, to});
            cutOwner.push_back(k);
            from = to;
        }
        // Each line gives at least one sub-line, and the last one ends at the line's own end.
        cut.push_back({from, lines[k].end});
        cutOwner.push_back(k);
    }
    const std::vector<std::vector<cad::Point>> crossings = crossingsOf(cut, stop);
    RegionPieces out;
    out.whole.assign(lines.size(), true);
    for (std::size_t i = 0; i < cut.size(); ++i) {
        const std::size_t k = cutOwner[i];
        // whole stays true only for a line with no cut along it and no crossing on any of its
        // sub-lines. For example, one cut and one crossing split a line into three pieces, all
        // owned by it, with whole false.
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
