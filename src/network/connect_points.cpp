// Coordinate mode of the linking. The rule compares every line with every
// line from the highest number down, the last that qualifies (the
// lowest-numbered) winning. Only the lines whose ends lie near its own ends
// (PointGrid) and the lines of the same upstream name can qualify, so only
// they are compared, in that order.
#include "model/line_points.h"
#include "model/rows.h"
#include "network/connect_modes.h"
#include "network/messages.h"
#include "network/point_grid.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace network::detail {

namespace {

using model::SewerLine;

// The end points of a line, kept apart from the line records so that the
// comparisons read a small table.
struct Ends {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

std::vector<Ends> endsTable(const std::vector<SewerLine>& lines, std::int32_t count)
{
    std::vector<Ends> e(static_cast<std::size_t>(count) + 1);
    for (std::int32_t i = 1; i <= count; ++i) {
        const SewerLine& l = model::row(lines, i);
        e[static_cast<std::size_t>(i)] = {l.X1, l.Y1, l.X2, l.Y2};
    }
    return e;
}

bool endMeetsStart(const Ends& a, const Ends& b) { return pointsMeet(a.x2, a.y2, b.x1, b.y1); }
bool startsMeet(const Ends& a, const Ends& b) { return pointsMeet(a.x1, a.y1, b.x1, b.y1); }
bool endsMeet(const Ends& a, const Ends& b) { return pointsMeet(a.x2, a.y2, b.x2, b.y2); }

// The start (id 2k - 1) and the end (id 2k) of lines 1..count in one grid;
// none when `stopped` ended the build.
std::optional<PointGrid> gridOf(const std::vector<Ends>& ends, std::int32_t count,
                                const std::function<bool()>& stopped = {})
{
    PointGrid g;
    const bool built = g.build(
        2 * count,
        [&](std::int32_t id) {
            const Ends& e = ends[static_cast<std::size_t>((id + 1) / 2)];
            return id % 2 == 1 ? std::pair{e.x1, e.y1} : std::pair{e.x2, e.y2};
        },
        stopped);
    if (!built)
        return std::nullopt;
    return g;
}

// The lines near a point, from the ids of gridOf.
void appendLines(const PointGrid& g, double x, double y, std::vector<std::int32_t>& ids,
                 std::vector<std::int32_t>& lines)
{
    ids.clear();
    g.near(x, y, ids);
    for (const std::int32_t id : ids)
        lines.push_back((id + 1) / 2);
}

// The lines near a point, each once, lowest number first.
void nearLines(const PointGrid& g, double x, double y, std::vector<std::int32_t>& ids,
               std::vector<std::int32_t>& lines)
{
    lines.clear();
    appendLines(g, x, y, ids, lines);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
}

// Groups of lines that share their stored upstream name: group[i] is the
// index in `members` of line i's group, -1 for a name of its own.
struct SharedNames {
    std::vector<std::int32_t> group;
    std::vector<std::vector<std::int32_t>> members;
};

SharedNames sharedFromNames(const std::vector<SewerLine>& lines, std::int32_t nL)
{
    SharedNames shared;
    shared.group.assign(static_cast<std::size_t>(nL) + 1, -1);
    std::vector<std::pair<std::size_t, std::int32_t>> byHash;
    byHash.reserve(static_cast<std::size_t>(nL));
    const std::hash<std::string> hash;
    for (std::int32_t i = 1; i <= nL; ++i)
        byHash.emplace_back(hash(model::row(lines, i).From.str()), i);
    std::sort(byHash.begin(), byHash.end());
    for (std::size_t k = 0; k < byHash.size();) {
        std::size_t e = k + 1;
        while (e < byHash.size() && byHash[e].first == byHash[k].first)
            ++e;
        // Lines of one hash value: sorted by number, grouped by equal names.
        for (std::size_t a = k; a < e; ++a) {
            const std::int32_t i = byHash[a].second;
            if (shared.group[static_cast<std::size_t>(i)] >= 0)
                continue;
            std::vector<std::int32_t> same{i};
            for (std::size_t b = a + 1; b < e; ++b) {
                const std::int32_t j = byHash[b].second;
                if (model::row(lines, j).From == model::row(lines, i).From)
                    same.push_back(j);
            }
            if (same.size() < 2)
                continue;
            for (const std::int32_t j : same)
                shared.group[static_cast<std::size_t>(j)] =
                    static_cast<std::int32_t>(shared.members.size());
            shared.members.push_back(std::move(same));
        }
        k = e;
    }
    return shared;
}

// Downstream names taken over from the lines met: To(j) := From(source[j]).
// They are written once at the end (the upstream names never change here),
// so that the comparisons do not reach into the line records of every line met.
struct NamesMet {
    std::vector<std::int32_t> source;

    void write(std::vector<SewerLine>& lines)
    {
        for (std::size_t j = 1; j < source.size(); ++j) {
            if (source[j] != 0)
                lines[j].To = model::row(lines, source[j]).From;
            source[j] = 0;
        }
    }
};

// Line i is the fourth line found ending where line j ends.
void fourthBranch(Net& net, std::int32_t i, std::int32_t j)
{
    const SewerLine& l = model::row(net.t.Lines, i);
    const model::LineLink& kj = model::row(net.t.Links, j);
    net.out.box(manyBranchBoxText(l.To.str()), i);
    net.out.marker(model::markerEnd(net.t, i), kMarkBranches, kManyBranchMarker, i,
                   endingLinesWhere(net.t, {j, kj.Join2, kj.Join3, i}));
    net.progress.clear();
    net.out.status("Error");
}

// Outer lines meeting the lines' ends: entering at a line's start
// (OutUp..OutUp3, lowest-numbered first) and leaving from its end (OutDown,
// the highest-numbered last and final).
void linkOuterLines(model::Tables& t, std::int32_t nL)
{
    const auto rows = static_cast<std::int32_t>(t.OuterLines.size()) - 1;
    const std::int32_t nOuter = std::clamp(t.nOuter, 0, std::max(rows, 0));
    if (nOuter == 0)
        return;
    const std::vector<Ends> outerEnds = endsTable(t.OuterLines, nOuter);
    const std::vector<Ends> ends = endsTable(t.Lines, nL);
    const PointGrid outer = *gridOf(outerEnds, nOuter);
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> near;
    for (std::int32_t i = 1; i <= nL; ++i) {
        SewerLine& li = model::row(t.Lines, i);
        model::LineLink& ki = model::row(t.Links, i);
        nearLines(outer, li.X1, li.Y1, ids, near);
        for (const std::int32_t k : near) {
            if (!endMeetsStart(outerEnds[static_cast<std::size_t>(k)],
                               ends[static_cast<std::size_t>(i)]))
                continue;
            SewerLine& o = model::row(t.OuterLines, k);
            if (ki.OutUp == 0 && ki.Up == 0)
                ki.OutUp = k;
            else if (ki.OutUp2 == 0)
                ki.OutUp2 = k;
            else if (ki.OutUp3 == 0)
                ki.OutUp3 = k;
            o.To = li.From;
        }
        nearLines(outer, li.X2, li.Y2, ids, near);
        for (const std::int32_t k : near) {
            if (!endMeetsStart(ends[static_cast<std::size_t>(i)],
                               outerEnds[static_cast<std::size_t>(k)]))
                continue;
            ki.OutDown = k;
            li.To = model::row(t.OuterLines, k).From;
        }
    }
}

} // namespace

// Lines sharing one start name are reported pair by pair while there are
// this many at most (as many as may meet at a manhole). A larger group, as in
// a drawing whose manholes have no names yet, reports each line once, with
// one other line of the group: pairwise reports would grow with the square
// of the line count and bury the drawing in markers.
constexpr std::size_t kMaxPairedNames = 3;

Outcome connectByPoints(Net& net, std::int32_t nL)
{
    model::Tables& t = net.t;
    std::vector<SewerLine>& lines = t.Lines;
    const auto cancelled = [&net] {
        model::reportCancel(net.out, net.progress, false);
        return Outcome::Cancelled;
    };
    const std::vector<Ends> ends = endsTable(lines, nL);
    // The grid of a large drawing takes long to build: Esc is read meanwhile.
    const std::optional<PointGrid> grid =
        gridOf(ends, nL, [&net] { return net.progress.poll(); });
    if (!grid)
        return cancelled();
    const SharedNames sameFrom = sharedFromNames(lines, nL);

    net.progress.begin();
    NamesMet names{std::vector<std::int32_t>(static_cast<std::size_t>(nL) + 1, 0)};
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> cand;
    for (std::int32_t i = 1; i <= nL; ++i) {
        if (net.progress.step(i, nL)) {
            names.write(lines);
            return cancelled();
        }
        SewerLine& li = model::row(lines, i);
        const Ends& ei = ends[static_cast<std::size_t>(i)];
        const std::int32_t nameGroup = sameFrom.group[static_cast<std::size_t>(i)];
        model::LineLink& ki = model::row(t.Links, i);
        if (li.Length <= 4.0F)
            net.out.log(shortLineText(i), i, lineStartWhere(t, i));

        cand.clear();
        appendLines(*grid, ei.x1, ei.y1, ids, cand);
        appendLines(*grid, ei.x2, ei.y2, ids, cand);
        if (nameGroup >= 0) {
            const auto& same = sameFrom.members[static_cast<std::size_t>(nameGroup)];
            if (same.size() <= kMaxPairedNames)
                cand.insert(cand.end(), same.begin(), same.end());
            else // only the partner met first: the highest-numbered other line
                cand.push_back(same.back() != i ? same.back() : same[same.size() - 2]);
        }
        std::sort(cand.begin(), cand.end(), std::greater<>());
        cand.erase(std::unique(cand.begin(), cand.end()), cand.end());

        for (const std::int32_t j : cand) {
            const Ends& ej = ends[static_cast<std::size_t>(j)];
            if (endMeetsStart(ej, ei)) {
                ki.Up = j;
                names.source[static_cast<std::size_t>(j)] = i;
            }
            if (endMeetsStart(ei, ej)) {
                ki.Down = j;
                names.source[static_cast<std::size_t>(i)] = j;
            }
            if (j == i)
                continue;
            if (endsMeet(ej, ei) && !addJoin(model::row(t.Links, j), i)) {
                names.write(lines);
                fourthBranch(net, i, j);
                return Outcome::Error;
            }
            if (startsMeet(ej, ei))
                net.out.marker(model::markerStart(t, j), kMarkLoop, kSewerInLoop, j,
                               twoStartsWhere(t, j, i));
            if (nameGroup >= 0 && sameFrom.group[static_cast<std::size_t>(j)] == nameGroup) {
                net.out.marker(model::markerStart(t, i), kMarkSameFrom,
                               sameFromText(i, j, li.From.str()), i,
                               lineStartWhere(t, i) + " and " + lineStartWhere(t, j));
                net.out.marker(model::markerStart(t, j), kMarkSameFrom, "", j);
            }
        }
    }
    names.write(lines);
    linkOuterLines(t, nL);
    return Outcome::Completed;
}

} // namespace network::detail
