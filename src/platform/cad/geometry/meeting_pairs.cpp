#include "platform/cad/geometry/meeting_pairs.h"

#include "platform/cad/geometry/segment_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace cad::geom {

namespace {

// A cell of this few segments pairs them all.
constexpr std::size_t kFew = 12;
// A cell where the segments ending in it times all its segments pass this
// is split into four, down to kDeepest splits.
constexpr std::size_t kMostEndPairs = 512;
constexpr int kDeepest = 12;
// The cells looked at between two questions whether to stop.
constexpr unsigned kCellsPerAsk = 16;
// Ends on a cell's border this close (a billionth of its way round) are
// taken as one point: the segments may meet there.
constexpr double kSameBorderPoint = 1e-9;

struct Rect {
    double x0, y0, x1, y1;
};

// A segment's part in a cell: whether it ends in the cell (or is a point),
// else where it crosses the border, as a position round it (0 to 4: along
// the bottom, up the right, back along the top, down the left side).
struct Part {
    std::uint32_t id = 0;
    bool ends = false;
    double enter = 0.0;
    double leave = 0.0;
};

double roundBorder(const Rect& r, double x, double y)
{
    const double w = r.x1 - r.x0;
    const double h = r.y1 - r.y0;
    const double bottom = std::fabs(y - r.y0) / h;
    const double right = std::fabs(x - r.x1) / w;
    const double top = std::fabs(y - r.y1) / h;
    const double left = std::fabs(x - r.x0) / w;
    const double nearest = std::min({bottom, right, top, left});
    if (nearest == bottom)
        return std::clamp((x - r.x0) / w, 0.0, 1.0);
    if (nearest == right)
        return 1.0 + std::clamp((y - r.y0) / h, 0.0, 1.0);
    if (nearest == top)
        return 2.0 + std::clamp((r.x1 - x) / w, 0.0, 1.0);
    return 3.0 + std::clamp((r.y1 - y) / h, 0.0, 1.0);
}

// The part of the segment in the closed cell (Liang-Barsky), if any.
bool clip(const Segment& s, std::uint32_t id, const Rect& r, Part& out)
{
    const double dx = s.b.x - s.a.x;
    const double dy = s.b.y - s.a.y;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.a.x - r.x0, r.x1 - s.a.x, s.a.y - r.y0, r.y1 - s.a.y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    out.id = id;
    out.ends = t0 == 0.0 || t1 == 1.0;
    if (!out.ends) {
        out.enter = roundBorder(r, s.a.x + t0 * dx, s.a.y + t0 * dy);
        out.leave = roundBorder(r, s.a.x + t1 * dx, s.a.y + t1 * dy);
        if (out.enter > out.leave)
            std::swap(out.enter, out.leave);
    }
    return true;
}

void pair(std::uint32_t a, std::uint32_t b, std::vector<SegmentPair>& out)
{
    if (a != b)
        out.emplace_back(std::min(a, b), std::max(a, b));
}

// Whether the boxes of two segments come within `reach` of each other, and
// whether a point comes within `reach` of a segment's box: they cannot meet
// otherwise.
bool boxesNear(const Segment& s, const Segment& t, double reach)
{
    return std::max(s.a.x, s.b.x) + reach >= std::min(t.a.x, t.b.x)
           && std::max(t.a.x, t.b.x) + reach >= std::min(s.a.x, s.b.x)
           && std::max(s.a.y, s.b.y) + reach >= std::min(t.a.y, t.b.y)
           && std::max(t.a.y, t.b.y) + reach >= std::min(s.a.y, s.b.y);
}
bool boxNear(const Segment& s, const Point& p, double reach)
{
    return boxesNear(s, Segment{p, p}, reach);
}

// The pairs of segments crossing the cell from border to border whose ends
// alternate round it, or lie together on it.
void crossingChords(const std::vector<Part>& chords, std::vector<SegmentPair>& out)
{
    struct End {
        double at;
        std::uint32_t chord; // index into chords
        bool opens;
    };
    std::vector<End> ends;
    for (std::uint32_t k = 0; k < chords.size(); ++k) {
        ends.push_back({chords[k].enter, k, true});
        ends.push_back({chords[k].leave, k, false});
    }
    std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) {
        return a.at != b.at ? a.at < b.at : a.opens > b.opens;
    });
    // Ends together on the border, the first and last round it too.
    for (std::size_t i = 0; i < ends.size(); ++i)
        for (std::size_t j = i + 1; j < ends.size(); ++j) {
            const double gap = ends[j].at - ends[i].at;
            if (gap > kSameBorderPoint && 4.0 - gap > kSameBorderPoint)
                break;
            pair(chords[ends[i].chord].id, chords[ends[j].chord].id, out);
        }
    for (std::size_t i = ends.size(); i-- > 0 && ends[i].at >= 4.0 - kSameBorderPoint;)
        for (std::size_t j = 0; j < ends.size() && ends[j].at <= kSameBorderPoint; ++j)
            pair(chords[ends[i].chord].id, chords[ends[j].chord].id, out);
    // A chord closing pairs with every chord opened after it and still open.
    std::vector<std::uint32_t> open;
    std::vector<std::size_t> slot(chords.size(), 0);
    std::vector<char> closed(chords.size(), 0);
    for (const End& e : ends) {
        if (e.opens) {
            slot[e.chord] = open.size();
            open.push_back(e.chord);
            continue;
        }
        for (std::size_t k = slot[e.chord] + 1; k < open.size(); ++k)
            if (closed[open[k]] == 0)
                pair(chords[e.chord].id, chords[open[k]].id, out);
        closed[e.chord] = 1;
        while (!open.empty() && closed[open.back()] != 0)
            open.pop_back();
    }
}

void inCell(const std::vector<Segment>& segments, double reach, const Rect& r,
            std::span<const std::uint32_t> ids, int depth, StopAsk& stopped,
            std::vector<SegmentPair>& out)
{
    if (ids.size() < 2 || stopped())
        return;
    if (ids.size() <= kFew) {
        for (std::size_t i = 0; i < ids.size(); ++i)
            for (std::size_t j = i + 1; j < ids.size(); ++j)
                if (boxesNear(segments[ids[i]], segments[ids[j]], reach))
                    pair(ids[i], ids[j], out);
        return;
    }
    std::vector<Part> parts;
    std::size_t ending = 0;
    for (const std::uint32_t id : ids) {
        Part part;
        if (!clip(segments[id], id, r, part))
            continue;
        parts.push_back(part);
        ending += part.ends ? 1 : 0;
    }
    const double w = r.x1 - r.x0;
    const double h = r.y1 - r.y0;
    // A cell a few reaches wide is not split: its quarters would hold what it
    // holds.
    if (ending * parts.size() > kMostEndPairs && depth < kDeepest && w > 4 * reach && h > 4 * reach) {
        const double mx = r.x0 + w / 2;
        const double my = r.y0 + h / 2;
        // The quarters overlap by the reach, so that two segments within it
        // of each other are seen together in the quarter where one of them
        // ends nearest to the other (a pair that does not meet is found only
        // where one of them ends), and a little more, so that a meeting on a
        // line between them is seen from both.
        const double e = reach + kSameBorderPoint * (w + h);
        std::vector<std::uint32_t> kept;
        for (const Part& part : parts)
            kept.push_back(part.id);
        for (const Rect& quarter :
             {Rect{r.x0, r.y0, mx + e, my + e}, Rect{mx - e, r.y0, r.x1, my + e},
              Rect{r.x0, my - e, mx + e, r.y1}, Rect{mx - e, my - e, r.x1, r.y1}})
            inCell(segments, reach, quarter, kept, depth + 1, stopped, out);
        return;
    }
    std::vector<Part> chords;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].ends) {
            chords.push_back(parts[i]);
            continue;
        }
        for (std::size_t j = 0; j < parts.size(); ++j)
            if (j != i && (!parts[j].ends || j > i)
                && boxesNear(segments[parts[i].id], segments[parts[j].id], reach))
                pair(parts[i].id, parts[j].id, out);
    }
    crossingChords(chords, out);
}

// The points of `at` in the cell, each with the segments of `ids` that come
// within `reach` of the cell (the cell widened by it).
void nearInCell(const std::vector<Segment>& segments, const std::vector<Point>& points,
                const Rect& r, double reach, std::span<const std::uint32_t> ids,
                std::span<const std::uint32_t> at, int depth, StopAsk& stopped,
                std::vector<SegmentPair>& out)
{
    if (stopped())
        return;
    if (ids.size() * at.size() <= kMostEndPairs) {
        for (const std::uint32_t id : ids)
            for (const std::uint32_t p : at)
                if (boxNear(segments[id], points[p], reach))
                    out.emplace_back(id, p);
        return;
    }
    const Rect wide{r.x0 - reach, r.y0 - reach, r.x1 + reach, r.y1 + reach};
    std::vector<std::uint32_t> kept;
    for (const std::uint32_t id : ids) {
        Part part;
        if (clip(segments[id], id, wide, part))
            kept.push_back(id);
    }
    const double w = r.x1 - r.x0;
    const double h = r.y1 - r.y0;
    if (kept.size() * at.size() <= kMostEndPairs || depth >= kDeepest || w <= 0 || h <= 0) {
        for (const std::uint32_t id : kept)
            for (const std::uint32_t p : at)
                if (boxNear(segments[id], points[p], reach))
                    out.emplace_back(id, p);
        return;
    }
    const double mx = r.x0 + w / 2;
    const double my = r.y0 + h / 2;
    std::array<std::vector<std::uint32_t>, 4> quarters;
    for (const std::uint32_t p : at)
        quarters[(points[p].x < mx ? 0 : 1) + (points[p].y < my ? 0 : 2)].push_back(p);
    const Rect parts[4] = {{r.x0, r.y0, mx, my}, {mx, r.y0, r.x1, my}, {r.x0, my, mx, r.y1},
                           {mx, my, r.x1, r.y1}};
    for (std::size_t q = 0; q < 4; ++q)
        nearInCell(segments, points, parts[q], reach, kept, quarters[q], depth + 1, stopped, out);
}

} // namespace

std::vector<SegmentPair> segmentsNearPoints(const std::vector<Segment>& segments,
                                            const std::vector<Point>& points, double reach,
                                            const Stop& stop)
{
    StopAsk stopped(stop, kCellsPerAsk);
    std::vector<SegmentPair> out;
    if (segments.empty() || points.empty())
        return out;
    const SegmentGrid grid(segments, reach);
    // Each point in the cell holding it, where every segment passing within
    // `reach` of it is listed.
    const auto cellOf = [&](const Point& p) {
        return static_cast<std::size_t>(grid.rowOf(p.y)) * static_cast<std::size_t>(grid.cols())
               + static_cast<std::size_t>(grid.colOf(p.x));
    };
    std::vector<std::uint32_t> first(
        static_cast<std::size_t>(grid.cols()) * static_cast<std::size_t>(grid.rows()) + 1, 0);
    for (const Point& p : points)
        ++first[cellOf(p) + 1];
    for (std::size_t c = 1; c < first.size(); ++c)
        first[c] += first[c - 1];
    std::vector<std::uint32_t> at(points.size());
    std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
    for (std::uint32_t j = 0; j < points.size(); ++j)
        at[next[cellOf(points[j])]++] = j;
    // Rounding is taken as reach too.
    const double wide = grid.reach() + reach;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) {
            const std::size_t cell = static_cast<std::size_t>(r) * static_cast<std::size_t>(grid.cols())
                                     + static_cast<std::size_t>(c);
            const std::span<const std::uint32_t> here{at.data() + first[cell],
                                                      at.data() + first[cell + 1]};
            const auto listed = grid.cell(c, r);
            if (here.empty() || listed.empty())
                continue;
            nearInCell(segments, points,
                       {grid.colX(c), grid.rowY(r), grid.colX(c + 1), grid.rowY(r + 1)}, wide,
                       listed, here, 0, stopped, out);
        }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<SegmentPair> meetingPairs(const std::vector<Segment>& segments, double reach,
                                      const Stop& stop)
{
    StopAsk stopped(stop, kCellsPerAsk);
    std::vector<SegmentPair> out;
    if (segments.size() < 2)
        return out;
    const SegmentGrid grid(segments, reach);
    // A cell widened by how far the segments listed in it may lie off it.
    const double wide = grid.reach();
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) {
            const auto listed = grid.cell(c, r);
            if (listed.size() < 2)
                continue;
            inCell(segments, wide,
                   {grid.colX(c) - wide, grid.rowY(r) - wide, grid.colX(c + 1) + wide,
                    grid.rowY(r + 1) + wide},
                   listed, 0, stopped, out);
        }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace cad::geom
