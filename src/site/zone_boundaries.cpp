#include "site/zone_boundaries.h"

#include "cad/selection_sets.h"
#include "platform/cad/database.h"
#include "platform/cad/document.h"
#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/intersect.h"
#include "platform/cad/geometry/segment_grid.h"
#include "platform/cad/geometry/selection.h"
#include "platform/cad/selection.h"
#include "site/boundary_cuts.h"
#include "site/boundary_ends.h"
#include "site/zone_messages.h"
#include "site/zone_mistakes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace site {

namespace {

constexpr double kJoin = kJoinEnds; // ends joined, in x and in y
constexpr double kShortest = 0.1;   // a shorter stretch gets no marker 12
// The sides round a meeting point that may cut or touch the sides there:
// those ending within kSameLine of it, with room.
constexpr double kFence = 2 * kSameLine;

// The order in which copies of one side are kept.
constexpr std::array<const char*, 3> kCopyOrder{"AREA-DENSITY", "AREA", "DENSITY"};

Piece pieceOf(const Side& s) { return {s.a, s.b}; }

// Whether a side on `kept` bounds the zones of every pass that one on
// `layer` bounds.
bool serves(const std::string& kept, const std::string& layer)
{
    for (int pass = 1; pass <= 3; ++pass) {
        const std::vector<const char*> layers = boundaryLayers(pass);
        const auto on = [&](const std::string& name) {
            return std::any_of(layers.begin(), layers.end(),
                               [&](const char* l) { return cad::sameName(l, name); });
        };
        if (on(layer) && !on(kept))
            return false;
    }
    return true;
}

std::size_t copyRank(const std::string& layer)
{
    const auto at = std::find_if(kCopyOrder.begin(), kCopyOrder.end(),
                                 [&](const char* l) { return cad::sameName(l, layer); });
    return static_cast<std::size_t>(at - kCopyOrder.begin());
}

// Whether the spans a and b run along one another side by side, in the
// same order or the other way round.
bool sameSpan(const ZoneSides& s, const Span& a, const Span& b)
{
    const std::size_t n = a.last - a.first;
    if (b.last - b.first != n)
        return false;
    const auto along = [&](bool reversed) {
        for (std::size_t k = 0; k <= n; ++k) {
            const Side& p = s.sides[a.first + k];
            const Side& q = s.sides[reversed ? b.last - k : b.first + k];
            if (!sameSide(p.a, p.b, q.a, q.b))
                return false;
        }
        return true;
    };
    return along(false) || along(true);
}

// Of pairs of spans (by number, the lower first), whether they coincide
// (sameSpan), each pair compared once.
using SpanPairs = std::map<std::pair<std::uint32_t, std::uint32_t>, bool>;

// Whether side j is side i drawn again: their ends lie together, and where
// either follows a curve, the whole curve is the other's. Two curves
// touching at one point have chords there whose ends lie together; each
// keeps them, and neither is drawn twice.
bool copyOf(const ZoneSides& s, std::size_t i, std::size_t j, SpanPairs& compared)
{
    const Side& a = s.sides[i];
    const Side& b = s.sides[j];
    if (!sameSide(a.a, a.b, b.a, b.b))
        return false;
    const Span& sa = s.spans[a.span];
    const Span& sb = s.spans[b.span];
    if (sa.first == sa.last && sb.first == sb.last)
        return true;
    const auto [at, added] = compared.try_emplace(std::minmax(a.span, b.span), false);
    if (added)
        at->second = sameSpan(s, sa, sb);
    return at->second;
}

// The copies of each side drawn on another entity: one of them set aside
// once a copy kept before it bounds the zones of every pass it bounds; each
// entity with sides set aside named once, at its first. `stop` is asked side
// by side: stopped, the copies found so far are set aside, none named.
void setAsideCopies(ZoneDrawing& z, ZoneSides& s, const cad::geom::Stop& stop)
{
    const EndGrid ends(s);
    cad::geom::StopAsk stopped(stop);
    struct Named {
        std::size_t first = 0; // its first side set aside
        std::size_t copyOf = 0;
        std::size_t count = 0;
    };
    std::map<std::uint32_t, Named> named; // by entity
    SpanPairs compared;
    for (std::size_t i = 0; i < s.sides.size(); ++i) {
        if (stopped())
            return;
        if (s.aside[i])
            continue;
        const Side& side = s.sides[i];
        std::vector<std::size_t> copies{i};
        for (const std::size_t j : ends.endingNear(s, side.a, kSameLine))
            if (j != i && !s.aside[j] && s.sides[j].source != side.source
                && copyOf(s, i, j, compared))
                copies.push_back(j);
        if (copies.size() < 2)
            continue;
        std::stable_sort(copies.begin(), copies.end(), [&](std::size_t a, std::size_t b) {
            const std::size_t ra = copyRank(s.sources[s.sides[a].source].layer);
            const std::size_t rb = copyRank(s.sources[s.sides[b].source].layer);
            return ra != rb ? ra < rb : a < b;
        });
        std::vector<std::size_t> kept;
        for (const std::size_t c : copies) {
            const std::string& layer = s.sources[s.sides[c].source].layer;
            const auto by = std::find_if(kept.begin(), kept.end(), [&](std::size_t k) {
                return serves(s.sources[s.sides[k].source].layer, layer);
            });
            if (by == kept.end()) {
                kept.push_back(c);
                continue;
            }
            s.aside[c] = true;
            const auto [at, added] = named.try_emplace(s.sides[c].source, Named{c, *by, 0});
            ++at->second.count;
        }
    }
    for (const auto& [source, n] : named)
        z.out.log(drawnTwice(s.where(s.sides[n.first].span), s.kind(s.sides[n.copyOf].span),
                             n.count - 1));
}

// The sides in `fence` as pieces, with `line` and `other` among them.
std::vector<Piece> piecesOf(const ZoneSides& s, const std::vector<std::size_t>& fence)
{
    std::vector<Piece> pieces;
    for (const std::size_t k : fence)
        pieces.push_back(pieceOf(s.sides[k]));
    return pieces;
}

// Whether `at` is a point where a side running along `line` or along
// `other` cuts it: the regions are made as if it had been drawn in pieces
// there, so two sides meeting there are joined, not crossing.
bool cutAt(const ZoneSides& s, const std::vector<std::size_t>& fence, std::size_t line,
           std::size_t other, const cad::Point& at)
{
    const std::vector<std::vector<cad::Point>> cuts = cutsAlong(piecesOf(s, fence), kJoin);
    for (std::size_t i = 0; i < fence.size(); ++i) {
        if (fence[i] != line && fence[i] != other)
            continue;
        for (const cad::Point& cut : cuts[i])
            if (near(cut, at, kSameLine))
                return true;
    }
    return false;
}

// cutAt with the sides ending near `at` too: a zone's side 5 cm outside a
// frame's does not touch the side examined.
bool cutNear(const ZoneSides& s, const SideIndex& index, const std::vector<std::size_t>& fence,
             std::size_t line, std::size_t other, const cad::Point& at)
{
    std::vector<std::size_t> more = fence;
    for (const std::size_t k : index.near(at, kJoin))
        if (std::find(fence.begin(), fence.end(), k) == fence.end())
            more.push_back(k);
    return more.size() > fence.size() && cutAt(s, more, line, other, at);
}

// Which side of the line from a to b the point p lies: 1 left, -1 right,
// 0 on it (within kSameLine).
int sideOf(const cad::Point& a, const cad::Point& b, const cad::Point& p)
{
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length == 0)
        return 0;
    const double offset = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
    return offset > kSameLine ? 1 : offset < -kSameLine ? -1 : 0;
}

// Where two sides meet at `at` off their ends, whether the zone boundary
// only touches one of them there: two or more sides of the fence end at
// `at`, on the middle of the other, all on one side of it (a zone's corner
// touching a frame's side from inside or outside). Each loop keeps its own
// boundary, so the regions come out as drawn.
bool touchesOnly(const ZoneSides& s, const std::vector<std::size_t>& fence, std::size_t line,
                 std::size_t other, const cad::Point& at)
{
    const auto endsAt = [&](const Side& p) {
        return near(p.a, at, kSameLine) || near(p.b, at, kSameLine);
    };
    const Side* middle = nullptr;
    for (const std::size_t k : fence)
        if ((k == line || k == other) && !endsAt(s.sides[k]))
            middle = &s.sides[k];
    if (middle == nullptr)
        return false;
    int ending = 0;
    int left = 0;
    int right = 0;
    for (const std::size_t k : fence) {
        const Side& c = s.sides[k];
        if (!endsAt(c))
            continue;
        ++ending;
        const cad::Point& far = near(c.a, at, kSameLine) ? c.b : c.a;
        const int side = sideOf(middle->a, middle->b, far);
        left += side > 0 ? 1 : 0;
        right += side < 0 ? 1 : 0;
    }
    return ending >= 2 && (left == ending || right == ending);
}

// The end of side i lying at `at` that no side of its own entity
// continues, if any.
std::optional<SideEnd> freeEndAt(const ZoneSides& s, std::size_t i, const cad::Point& at)
{
    const auto continued = [&](std::optional<std::size_t> next) { return next && !s.aside[*next]; };
    if (!continued(s.before(i)) && near(s.sides[i].a, at, kSameLine))
        return SideEnd{i, true};
    if (!continued(s.after(i)) && near(s.sides[i].b, at, kSameLine))
        return SideEnd{i, false};
    return std::nullopt;
}

// Whether the boxes of sides i and j share a point.
bool boxesMeet(const ZoneSides& s, std::size_t i, std::size_t j)
{
    return cad::geom::overlaps(cad::geom::boxOf(s.sides[i].a, s.sides[i].b),
                               cad::geom::boxOf(s.sides[j].a, s.sides[j].b));
}

// The sides round `at` whose boxes meet side i's: those whose ends may cut
// or touch side i or another side there. Sides farther off lie neither on a
// side through `at` nor end beside it, so they change nothing of what is
// found there.
std::vector<std::size_t> fenceAt(const ZoneSides& s, const SideIndex& index, std::size_t i,
                                 const cad::Point& at)
{
    std::vector<std::size_t> fence = index.near(at, kFence);
    std::erase_if(fence, [&](std::size_t k) { return !boxesMeet(s, i, k); });
    return fence;
}

// Side i against the sides meeting it (`meeting`, in order): marker 13 where
// they meet off their ends and neither a cut nor a corner touching explains
// it, each place counted once (`met`), though each side meeting there marks
// it; a free end lying on the other's middle there noted in `onMiddle` (by
// endIndex).
void examine(ZoneDrawing& z, const ZoneSides& s, const SideIndex& index,
             std::span<const std::uint32_t> meeting, std::size_t i, cad::PlacesMet& met,
             std::vector<char>& onMiddle)
{
    const Side& line = s.sides[i];
    for (const std::size_t j : meeting) {
        const Side& c = s.sides[j];
        if (j == s.before(i) || j == s.after(i) || !boxesMeet(s, i, j) || meets(line.a, c.a)
            || meets(line.a, c.b) || meets(line.b, c.a) || meets(line.b, c.b)
            || sameSide(line.a, line.b, c.a, c.b))
            continue;
        const std::vector<cad::Point> hit = cad::geom::intersectWith(
            cad::geom::Segment{line.a, line.b}, cad::geom::Segment{c.a, c.b});
        if (hit.empty())
            continue;
        const cad::Point at{hit[0].x, hit[0].y, 0.0};
        const std::vector<std::size_t> fence = fenceAt(s, index, i, at);
        if (cutAt(s, fence, i, j, at) || touchesOnly(s, fence, i, j, at)
            || cutNear(s, index, fence, i, j, at))
            continue;
        const std::optional<SideEnd> lineEnd = freeEndAt(s, i, at);
        const std::optional<SideEnd> otherEnd = lineEnd ? std::nullopt : freeEndAt(s, j, at);
        const Meeting meeting = lineEnd    ? Meeting::LineEnds
                                : otherEnd ? Meeting::OtherEnds
                                           : Meeting::Crossing;
        if (const std::optional<SideEnd> end = lineEnd ? lineEnd : otherEnd)
            onMiddle[endIndex(*end)] = 1;
        markZone(z, kMarkCrossing, at,
                 crossingWhere(s.where(line.span), s.kind(c.span), at, meeting), &met);
    }
}

// The stretches of each entity between sides set aside, with their free
// ends: marker 12 at the first end of a stretch longer than kShortest that
// nothing joined, the log naming each. The stretch is counted as a zone line
// with an open end unless each of its open ends lies on another line's
// middle (`onMiddle`, by endIndex), a place marker 13 counted already.
// `stop` is asked end by end.
void markOpenEnds(ZoneDrawing& z, const ZoneSides& s, const SideIndex& index,
                  const std::vector<char>& onMiddle, const cad::geom::Stop& stop)
{
    const std::vector<SideEnd> ends = freeEnds(s);
    cad::geom::StopAsk stopped(stop);
    for (std::size_t k = 0; k < ends.size(); ++k) {
        if (stopped())
            return;
        if (!ends[k].atStart)
            continue;
        // The stretch from this start to its end.
        std::size_t last = ends[k].side;
        double length = lengthOf(s.sides[last]);
        const SideSource& source = s.sources[s.sides[last].source];
        for (auto next = s.after(last); next && !s.aside[*next]; next = s.after(last)) {
            last = *next;
            length += lengthOf(s.sides[last]);
        }
        const SideEnd start = ends[k];
        const SideEnd finish{last, false};
        const bool openStart = !joined(s, index, start);
        const bool openEnd = !joined(s, index, finish);
        if ((!openStart && !openEnd) || length <= kShortest)
            continue;
        std::vector<OpenEnd> open;
        if (openStart)
            open.push_back(site::openEnd(s, index, start));
        if (openEnd)
            open.push_back(site::openEnd(s, index, finish));
        const bool counted = (openStart && onMiddle[endIndex(start)] == 0)
                             || (openEnd && onMiddle[endIndex(finish)] == 0);
        const std::size_t first = s.sides[start.side].span;
        const std::size_t final = s.sides[last].span;
        const std::string where =
            first == final ? s.where(first)
                           : boundaryWhere("polyline", source.layer, pointOf(s, start),
                                           pointOf(s, finish));
        markZone(z, counted ? kMarkOpenEnd : kMarkOpenEndOnMiddle, open.front().end,
                 openEndsWhere(where, open));
    }
}

// Per side, the first of the text boxes (in order) that it runs through: each
// box against the sides near it.
std::vector<std::optional<std::size_t>> textsOnSides(ZoneDrawing& z, const ZoneSides& s,
                                                     const std::vector<cad::geom::Box>& boxes,
                                                     bool& stopped)
{
    std::vector<cad::geom::Segment> segments;
    for (const Side& side : s.sides)
        segments.push_back({side.a, side.b});
    const cad::geom::SegmentGrid grid(segments);
    std::vector<std::optional<std::size_t>> first(s.sides.size());
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        if (z.progress.poll()) {
            stopped = true;
            return first;
        }
        const cad::geom::Box& b = boxes[k];
        if (cad::geom::isEmpty(b))
            continue;
        for (const auto i : grid.inBox(b)) {
            const Side& side = s.sides[i];
            if (first[i] || !cad::geom::overlaps(cad::geom::boxOf(side.a, side.b), b)
                || !cad::geom::crossesWindow(cad::geom::Segment{side.a, side.b},
                                             {b.minX, b.minY, 0}, {b.maxX, b.maxY, 0}))
                continue;
            first[i] = k;
        }
    }
    return first;
}

} // namespace

std::vector<const char*> boundaryLayers(int pass)
{
    if (pass == 1)
        return {"AREA", "DENSITY", "AREA-DENSITY"};
    if (pass == 2)
        return {"DENSITY", "AREA-DENSITY"};
    return {"AREA", "AREA-DENSITY"};
}

ZoneEnd checkTextsOnBoundaries(ZoneDrawing& z, const ZoneSides& s, int pass)
{
    z.progress.begin();
    z.out.log(kCheckPopLog);
    z.out.status(kCheckPopStatus);
    cad::SelectionSet set = cad::freshSet(z.doc, "TEST_SS3");
    set.Select(cad::kSelectAll, {{0, "TEXT"}, {8, z.sewerLayer}});
    std::vector<cad::Entity> texts = set.items();
    set.Delete();
    std::erase_if(texts, [&](const cad::Entity& t) { return z.gone.contains(t.id()); });
    std::vector<cad::geom::Box> boxes;
    for (const cad::Entity& text : texts)
        boxes.push_back(text.GetBoundingBox().value_or(cad::geom::Box{}));
    bool stopped = false;
    const std::vector<std::optional<std::size_t>> onSide = textsOnSides(z, s, boxes, stopped);
    if (stopped)
        return ZoneEnd::Cancelled;
    const auto n = static_cast<long long>(s.spans.size());
    for (long long k = 1; k <= n; ++k) {
        if (z.progress.step(k, n))
            return ZoneEnd::Cancelled;
        const Span& span = s.spans[static_cast<std::size_t>(k - 1)];
        if (!s.bounds(span.source, pass))
            continue;
        std::optional<std::size_t> first;
        for (std::size_t i = span.first; i <= span.last; ++i)
            if (const auto t = onSide[i]; !s.aside[i] && t && (!first || *t < *first))
                first = t;
        if (!first)
            continue;
        const cad::Entity& text = texts[*first];
        markZone(z, kMarkTextOnBoundary, text.InsertionPoint(),
                 throughLineMiddle(s.where(static_cast<std::size_t>(k - 1)), text.TextString(),
                                   text.InsertionPoint()));
    }
    return ZoneEnd::Done;
}

ZoneEnd checkBoundaryEnds(ZoneDrawing& z, ZoneSides& s)
{
    z.progress.begin();
    z.out.log(kCheckDensity);
    z.out.status(kCheckDensity);
    bool down = false;
    const cad::geom::Stop stop = escStop(z, down);
    setAsideCopies(z, s, stop);
    if (!down)
        joinEnds(s, stop);
    if (down)
        return ZoneEnd::Cancelled;
    const SideIndex index(s);
    cad::PlacesMet met;
    const MeetingSides meeting(s, stop);
    if (down)
        return ZoneEnd::Cancelled;
    std::vector<char> onMiddle(2 * s.sides.size(), 0);
    const auto n = static_cast<long long>(s.sides.size());
    for (long long k = 1; k <= n; ++k) {
        if (z.progress.step(k, n))
            return ZoneEnd::Cancelled;
        const auto i = static_cast<std::size_t>(k - 1);
        if (!s.aside[i])
            examine(z, s, index, meeting.of(i), i, met, onMiddle);
    }
    markOpenEnds(z, s, index, onMiddle, stop);
    return down ? ZoneEnd::Cancelled : ZoneEnd::Done;
}

std::vector<Piece> boundaryList(const ZoneSides& s, int pass, const cad::geom::Stop& stop)
{
    std::vector<Piece> flat;
    for (std::size_t i = 0; i < s.sides.size(); ++i)
        if (!s.aside[i] && s.bounds(s.sides[i].source, pass) && lengthOf(s.sides[i]) > 0)
            flat.push_back(pieceOf(s.sides[i]));
    return regionPieces(flat, kJoin, stop).pieces;
}

} // namespace site
