/*
 * Finds manholes where lines draining to two different outlets start. outletsOf follows the walk's
 * Down links to give each line the outlet it reaches. nameSplits puts the start points of lines
 * with an outlet in a PointGrid and visits each manhole once, from its lowest-numbered line. For
 * each pair of outlets it keeps the first shared manhole and a count of all of them. It then picks
 * the outlet draining fewer lines, marks the manhole with the details, and tallies one mistake per
 * pair.
 */
#include "capture/outlet_splits.h"

#include "cad/tally.h"
#include "capture/messages.h"
#include "network/point_grid.h"
#include "network/walks.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace capture {

namespace {

// The outlet each line drains to along the walk's links (0 for a line not
// reached and for one on a ring, which the walk never makes): the outlet
// lines first, then each line after the line it drains into.
std::vector<std::int32_t> outletsOf(const NetWalk& walk, std::int32_t n)
{
    const auto rows = static_cast<std::size_t>(n) + 1;
    // Every reached line is passed as a start; unreached lines keep 0.
    std::vector<char> starts(rows, 0);
    for (std::int32_t k = 1; k <= n; ++k)
        starts[static_cast<std::size_t>(k)] = walk.reached(k) ? 1 : 0;
    const network::DrainOrder order =
        network::drainOrderBy(n, starts, [&](std::int32_t k) { return model::row(walk.Down, k); });
    std::vector<std::int32_t> of(rows, 0);
    // A line with Down 0 takes its outlet from OutletOf; any other line copies the outlet already
    // set for its down line, so that line must be filled in earlier in this loop.
    for (auto it = order.lines.rbegin(); it != order.lines.rend(); ++it) {
        const std::int32_t down = model::row(walk.Down, *it);
        of[static_cast<std::size_t>(*it)] =
            down == 0 ? model::row(walk.OutletOf, *it) : of[static_cast<std::size_t>(down)];
    }
    return of;
}

// Two outlets meeting: the first manhole where lines of both start, the two
// lines there (`first` draining to outlet `a`), and how many such manholes.
struct Meeting {
    cad::Point at;
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int64_t places = 0;
};

} // namespace

std::vector<model::DrawingMistake> nameSplits(Reader& r, const EditLines& edit, const NetWalk& walk,
                                              const LineEnds& ends)
{
    const std::int32_t n = edit.count();
    const std::vector<std::int32_t> outlet = outletsOf(walk, n);
    // Lines with no outlet get NaN coordinates instead of their start point; the loop below skips
    // them anyway.
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    network::PointGrid starts;
    (void)starts.build(n, [&](std::int32_t k) {
        const cad::Point& s = ends.of(k).s;
        return outlet[static_cast<std::size_t>(k)] > 0 ? std::pair{s.x, s.y}
                                                       : std::pair{kNone, kNone};
    });
    // By pair of outlets, the lesser first.
    std::map<std::pair<std::int32_t, std::int32_t>, Meeting> meetings;
    // One buffer is reused for every line's neighbour query.
    std::vector<std::int32_t> near;
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t a = outlet[static_cast<std::size_t>(k)];
        if (a == 0)
            continue;
        near.clear();
        starts.near(ends.of(k).s.x, ends.of(k).s.y, near);
        // Each manhole once: from the first of its lines.
        if (std::any_of(near.begin(), near.end(), [&](std::int32_t m) {
                return m < k && coincide(ends.of(m).s, ends.of(k).s);
            }))
            continue;
        std::vector<std::pair<std::int32_t, std::int32_t>> met;
        for (const std::int32_t m : near) {
            const std::int32_t b = outlet[static_cast<std::size_t>(m)];
            // m <= k leaves out lines already handled from k; b == a is not a split.
            if (m <= k || b == 0 || b == a || !coincide(ends.of(m).s, ends.of(k).s))
                continue;
            const std::pair<std::int32_t, std::int32_t> pair{std::min(a, b), std::max(a, b)};
            // A pair counts once per manhole. For example, lines of outlets 1, 2 and 2 starting
            // together add one place to pair (1, 2).
            if (std::find(met.begin(), met.end(), pair) != met.end())
                continue;
            met.emplace_back(pair);
            Meeting& meeting = meetings[pair];
            // Only the first manhole of a pair is kept for the marker; places counts every one.
            if (meeting.places++ == 0) {
                meeting.at = ends.of(k).s;
                meeting.first = a == pair.first ? k : m;
                meeting.second = a == pair.first ? m : k;
            }
        }
    }
    if (meetings.empty())
        return {};
    // Indexed by outlet number; slot 0 counts the lines with no outlet.
    std::vector<std::int64_t> drained(walk.outlets.size() + 1, 0);
    for (std::int32_t k = 1; k <= n; ++k)
        ++drained[static_cast<std::size_t>(outlet[static_cast<std::size_t>(k)])];
    cad::Tally split;
    for (const auto& [pair, meeting] : meetings) {
        const auto [a, b] = pair;
        // Ties go to a. For example, 12 lines against 12 picks a, and 5 against 12 picks b.
        const std::int32_t fewer =
            drained[static_cast<std::size_t>(b)] < drained[static_cast<std::size_t>(a)] ? b : a;
        std::vector<std::int32_t> lines;
        for (std::int32_t k = 1; k <= n; ++k)
            if (outlet[static_cast<std::size_t>(k)] == fewer)
                lines.push_back(k);
        // Outlet k is outlets[k - 1], as numbering starts at 1.
        OutletSplit s{walk.outlets[static_cast<std::size_t>(a) - 1],
                      walk.outlets[static_cast<std::size_t>(b) - 1],
                      meeting.at,
                      meeting.first,
                      meeting.second,
                      drained[static_cast<std::size_t>(a)],
                      drained[static_cast<std::size_t>(b)],
                      fewer == a,
                      std::move(lines),
                      meeting.places};
        // One marker per pair of outlets, at their first shared manhole.
        r.out.marker(meeting.at, kMarkOutlet, kOutletError, 0, outletSplitText(s));
        split.add(kOutletSplitOne, kOutletSplitSeveral, {meeting.at, {}, {}});
    }
    return cad::counted(split);
}

} // namespace capture
