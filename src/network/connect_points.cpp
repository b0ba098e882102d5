// Coordinate mode of the linking. Every line is compared with the lines whose
// ends lie near its own ends (PointGrid) and with the lines of the same
// upstream name, taken from the highest number down, so that the lines that
// qualify last, the lowest-numbered, win exactly as in a scan of all lines.
#include "cad/markers.h"
#include "model/numtext.h"
#include "model/progress.h"
#include "network/connect_modes.h"
#include "network/line_points.h"
#include "network/messages.h"
#include "network/point_grid.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace network::detail {

namespace {

using model::SewerLine;

bool endMeetsStart(const SewerLine& a, const SewerLine& b)
{
    return pointsMeet(a.X2, a.Y2, b.X1, b.Y1);
}
bool startsMeet(const SewerLine& a, const SewerLine& b)
{
    return pointsMeet(a.X1, a.Y1, b.X1, b.Y1);
}
bool endsMeet(const SewerLine& a, const SewerLine& b)
{
    return pointsMeet(a.X2, a.Y2, b.X2, b.Y2);
}

struct Grids {
    PointGrid starts;
    PointGrid ends;
};

Grids gridsOf(const std::vector<SewerLine>& lines, std::int32_t count)
{
    Grids g;
    g.starts.build(count, [&](std::int32_t k) {
        const SewerLine& l = lines[static_cast<std::size_t>(k)];
        return std::pair{l.X1, l.Y1};
    });
    g.ends.build(count, [&](std::int32_t k) {
        const SewerLine& l = lines[static_cast<std::size_t>(k)];
        return std::pair{l.X2, l.Y2};
    });
    return g;
}

// Lines that share their stored upstream name with another line.
std::unordered_map<std::string, std::vector<std::int32_t>> sharedFromNames(
    const std::vector<SewerLine>& lines, std::int32_t nL)
{
    std::unordered_map<std::string, std::vector<std::int32_t>> byName;
    for (std::int32_t i = 1; i <= nL; ++i)
        byName[lines[static_cast<std::size_t>(i)].From.str()].push_back(i);
    std::erase_if(byName, [](const auto& entry) { return entry.second.size() < 2; });
    return byName;
}

void fourthBranch(model::State& st, std::int32_t i)
{
    const SewerLine& l = st.tables.Lines[static_cast<std::size_t>(i)];
    st.dialogs->message(manyBranchBoxText(l.To.str()));
    cad::ErrMark(st, markerEnd(st, i), kMarkBranches, kManyBranchMarker);
    model::progressEnd(*st.panel, "Error");
}

// Outer lines meeting the lines' ends: entering at a line's start
// (OutUp..OutUp3, lowest-numbered first) and leaving from its end (OutDown,
// the highest-numbered last and final).
void linkOuterLines(model::State& st, std::int32_t nL)
{
    model::Tables& t = st.tables;
    const auto rows = static_cast<std::int32_t>(t.OuterLines.size()) - 1;
    const std::int32_t nOuter = std::clamp(t.nOuter, 0, std::max(rows, 0));
    if (nOuter == 0)
        return;
    const Grids outer = gridsOf(t.OuterLines, nOuter);
    std::vector<std::int32_t> near;
    for (std::int32_t i = 1; i <= nL; ++i) {
        SewerLine& li = t.Lines[static_cast<std::size_t>(i)];
        model::LineLink& ki = t.Links[static_cast<std::size_t>(i)];
        near.clear();
        outer.ends.near(li.X1, li.Y1, near);
        std::sort(near.begin(), near.end());
        for (const std::int32_t k : near) {
            SewerLine& o = t.OuterLines[static_cast<std::size_t>(k)];
            if (!endMeetsStart(o, li))
                continue;
            if (ki.OutUp == 0 && ki.Up == 0)
                ki.OutUp = k;
            else if (ki.OutUp2 == 0)
                ki.OutUp2 = k;
            else if (ki.OutUp3 == 0)
                ki.OutUp3 = k;
            o.To = li.From;
        }
        near.clear();
        outer.starts.near(li.X2, li.Y2, near);
        std::sort(near.begin(), near.end());
        for (const std::int32_t k : near) {
            const SewerLine& o = t.OuterLines[static_cast<std::size_t>(k)];
            if (!endMeetsStart(li, o))
                continue;
            ki.OutDown = k;
            li.To = o.From;
        }
    }
}

} // namespace

Outcome connectByPoints(model::State& st, std::int32_t nL)
{
    model::Tables& t = st.tables;
    model::Panel& panel = *st.panel;
    std::vector<SewerLine>& lines = t.Lines;
    const Grids grid = gridsOf(lines, nL);
    const auto sameFrom = sharedFromNames(lines, nL);

    model::EscPollStart(st);
    int shown = -1;
    std::vector<std::int32_t> cand;
    for (std::int32_t i = 1; i <= nL; ++i) {
        const int percent = model::toInt(100.0 * i / nL);
        if (percent != shown) {
            shown = percent;
            model::progressShow(panel, percent);
            if (model::EscPressed(st)) {
                model::progressEnd(panel, "Ready");
                return Outcome::Cancelled;
            }
        }
        SewerLine& li = lines[static_cast<std::size_t>(i)];
        model::LineLink& ki = t.Links[static_cast<std::size_t>(i)];
        if (li.Length <= 4.0F)
            model::LogMsg(panel, shortLineText(i));

        cand.clear();
        grid.ends.near(li.X1, li.Y1, cand);
        grid.starts.near(li.X2, li.Y2, cand);
        grid.ends.near(li.X2, li.Y2, cand);
        grid.starts.near(li.X1, li.Y1, cand);
        if (const auto it = sameFrom.find(li.From.str()); it != sameFrom.end())
            cand.insert(cand.end(), it->second.begin(), it->second.end());
        std::sort(cand.begin(), cand.end(), std::greater<>());
        cand.erase(std::unique(cand.begin(), cand.end()), cand.end());

        for (const std::int32_t j : cand) {
            SewerLine& lj = lines[static_cast<std::size_t>(j)];
            if (endMeetsStart(lj, li)) {
                ki.Up = j;
                lj.To = li.From;
            }
            if (endMeetsStart(li, lj)) {
                ki.Down = j;
                li.To = lj.From;
            }
            if (j == i)
                continue;
            if (endsMeet(lj, li) && !addJoin(t.Links[static_cast<std::size_t>(j)], i)) {
                fourthBranch(st, i);
                return Outcome::Error;
            }
            if (startsMeet(lj, li))
                cad::ErrMark(st, markerStart(st, j), kMarkLoop, kSewerInLoop);
            if (lj.From == li.From) {
                cad::ErrMark(st, markerStart(st, i), kMarkSameFrom,
                             sameFromText(i, j, li.From.str()));
                cad::ErrMark(st, markerStart(st, j), kMarkSameFrom, "");
            }
        }
    }
    linkOuterLines(st, nL);
    return Outcome::Completed;
}

} // namespace network::detail
