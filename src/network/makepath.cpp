#include "network/makepath.h"

#include "model/rows.h"
#include "model/status_text.h"
#include "network/path_table.h"

#include <algorithm>

namespace network {

namespace {

// Rows of the table for the first count: the paths and two spare rows.
std::int32_t firstCount(const model::Tables& t, std::int32_t nL)
{
    std::int32_t count = 0;
    for (std::int32_t i = 1; i <= nL; ++i) {
        const model::SewerLine& l = t.Lines[static_cast<std::size_t>(i)];
        const std::int32_t u = model::lineOrNone(t, t.Links[static_cast<std::size_t>(i)].Up);
        if (model::hasLetter(l.Status.str(), 'F') || u == 0)
            ++count;
        if (u > 0 && l.Package != t.Lines[static_cast<std::size_t>(u)].Package)
            ++count;
    }
    return count;
}

bool isHead(const model::Tables& t, std::int32_t i)
{
    const std::int32_t u = model::lineOrNone(t, t.Links[static_cast<std::size_t>(i)].Up);
    return u == 0 || model::hasLetter(t.Lines[static_cast<std::size_t>(u)].Status.str(), 'F');
}

} // namespace

void walkPath(model::State& st, std::int32_t p, std::int32_t from, std::int32_t nL,
              LoopReport& loop)
{
    model::Tables& t = st.tables;
    WalkLimit limit(nL);
    std::int32_t j = from;
    while (true) {
        model::LineLink& kj = t.Links[static_cast<std::size_t>(j)];
        kj.PathNo = p;
        const std::int32_t d = model::lineOrNone(t, kj.Down);
        // The blank row 0 bears no name: the walk ends at an outlet line.
        const bool sameName = d != 0
                              && t.Lines[static_cast<std::size_t>(j)].Latral
                                     == t.Lines[static_cast<std::size_t>(d)].Latral;
        if (!sameName) {
            setPathCell(t, p, kPathLast, j);
            return;
        }
        model::LineLink& kd = t.Links[static_cast<std::size_t>(d)];
        if (kd.Up != j)
            kd.Up = j;
        if (!limit.step()) {
            loop(j);
            setPathCell(t, p, kPathLast, j);
            return;
        }
        j = d;
    }
}

void pathChainage(model::State& st, std::int32_t nL, LoopReport& loop)
{
    model::Tables& t = st.tables;
    const std::int32_t rows = pathRows(t);
    for (std::int32_t p = 1; p <= rows; ++p) {
        if (emptyPath(t, p))
            continue;
        const std::int32_t first = pathCell(t, p, kPathFirst);
        std::int32_t j = model::lineOrNone(t, pathCell(t, p, kPathLast));
        if (j == 0)
            continue;
        t.Calc[static_cast<std::size_t>(j)].Chainage = t.Lines[static_cast<std::size_t>(j)].Length;
        WalkLimit limit(nL);
        while (true) {
            t.Links[static_cast<std::size_t>(j)].PathNo = p;
            if (j == first)
                break;
            j = model::lineOrNone(t, t.Links[static_cast<std::size_t>(j)].Up);
            if (j == 0)
                break;
            if (!limit.step()) {
                loop(j);
                break;
            }
            const std::int32_t d = model::lineOrNone(t, t.Links[static_cast<std::size_t>(j)].Down);
            t.Calc[static_cast<std::size_t>(j)].Chainage =
                t.Lines[static_cast<std::size_t>(j)].Length
                + t.Calc[static_cast<std::size_t>(d)].Chainage;
        }
    }
}

bool makepath(model::State& st)
{
    model::Tables& t = st.tables;
    const std::int32_t nL = model::linesInUse(t);
    for (std::int32_t i = 1; i <= nL; ++i) {
        model::SewerLine& l = t.Lines[static_cast<std::size_t>(i)];
        if (!l.Status.str().empty())
            l.Status = model::upperStatus(l.Status.str());
    }
    t.nPath = firstCount(t, nL);
    model::resizeEmpty(t.Path, t.nPath + 2);

    LoopReport loop(st);
    std::int32_t p = 0;
    for (std::int32_t i = 1; i <= nL; ++i) {
        if (!isHead(t, i))
            continue;
        ++p;
        // More heads than the first count: the table grows so that every
        // path has its row.
        if (static_cast<std::size_t>(p) + 2 >= t.Path.size())
            t.Path.resize(static_cast<std::size_t>(p) + 3);
        setPathCell(t, p, kPathFirst, i);
        walkPath(st, p, i, nL, loop);
    }
    t.nPath = std::max(t.nPath, p);

    for (std::int32_t i = 1; i <= nL; ++i)
        t.Calc[static_cast<std::size_t>(i)].Chainage = 0;
    pathChainage(st, nL, loop);
    return !loop.found();
}

} // namespace network
