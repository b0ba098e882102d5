#include "network/makepath.h"

#include "model/rows.h"
#include "model/status_text.h"
#include "network/name_chains.h"
#include "network/path_table.h"

#include <algorithm>
#include <vector>

namespace network {

namespace {

std::int32_t upOf(const model::Tables& t, std::int32_t i)
{
    return model::lineOrNone(t, model::row(t.Links, i).Up);
}

// Rows of the table for the first count: the paths and two spare rows.
std::int32_t firstCount(const model::Tables& t, std::int32_t nL)
{
    std::int32_t count = 0;
    for (std::int32_t i = 1; i <= nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        const std::int32_t u = upOf(t, i);
        if (model::hasLetter(l.Status.str(), 'F') || u == 0)
            ++count;
        if (u > 0 && l.Package != model::row(t.Lines, u).Package)
            ++count;
    }
    return count;
}

// The build of the table: every head line, in ascending order, starts the
// next path, whose last line is the end of its chain. A head whose chain
// runs into a ring is walked (walkPath), the walk stopping at its bound.
void buildPaths(model::Tables& t, std::int32_t nL, LoopReport& loop)
{
    NameChains chains(t, nL);
    std::vector<std::int32_t> walkOf(static_cast<std::size_t>(nL) + 1, 0);
    std::int32_t p = 0;
    for (std::int32_t i = 1; i <= nL; ++i) {
        std::int32_t u = upOf(t, i);
        if (chains.ends(i))
            if (const std::int32_t by = chains.enteredBy(i); by != 0)
                u = by;
        if (u != 0 && !model::hasLetter(model::row(t.Lines, u).Status.str(), 'F'))
            continue;
        ++p;
        // More heads than the first count: the table grows so that every
        // path has its row.
        if (static_cast<std::size_t>(p) + 2 >= t.Path.size())
            t.Path.resize(static_cast<std::size_t>(p) + 3);
        setPathCell(t, p, kPathFirst, i);
        if (chains.ends(i)) {
            setPathCell(t, p, kPathLast, chains.last(i));
            chains.addWalk(i, i);
            walkOf[static_cast<std::size_t>(i)] = p;
        } else {
            walkPath(t, p, i, nL, loop);
        }
    }
    t.nPath = std::max(t.nPath, p);
    chains.settle(t, walkOf);
}

} // namespace

void walkPath(model::Tables& t, std::int32_t p, std::int32_t from, std::int32_t nL,
              LoopReport& loop)
{
    WalkLimit limit(nL);
    std::int32_t j = from;
    while (true) {
        model::LineLink& kj = model::row(t.Links, j);
        kj.PathNo = p;
        const std::int32_t d = model::lineOrNone(t, kj.Down);
        // The blank row 0 bears no name: the walk ends at an outlet line.
        const bool sameName =
            d != 0 && model::row(t.Lines, j).Latral == model::row(t.Lines, d).Latral;
        if (!sameName) {
            setPathCell(t, p, kPathLast, j);
            return;
        }
        model::LineLink& kd = model::row(t.Links, d);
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

std::int32_t linesWithoutLateralName(const model::Tables& t)
{
    const std::int32_t nL = std::min(t.nL, static_cast<std::int32_t>(t.Lines.size()) - 1);
    std::int32_t unnamed = 0;
    for (std::int32_t i = 1; i <= nL; ++i) {
        const std::string name = model::row(t.Lines, i).Latral.trimmed();
        if (name.empty() || name == kUnnamedLateral)
            ++unnamed;
    }
    return unnamed;
}

Outcome makepath(Net& net)
{
    model::Tables& t = net.t;
    const std::int32_t nL = model::linesInUse(t);
    for (std::int32_t i = 1; i <= nL; ++i) {
        model::SewerLine& l = model::row(t.Lines, i);
        if (!l.Status.str().empty())
            l.Status = model::upperStatus(l.Status.str());
    }
    t.nPath = firstCount(t, nL);
    model::resizeEmpty(t.Path, t.nPath + 2);

    LoopReport loop(t, net.out);
    buildPaths(t, nL, loop);

    // Lines on a ring of downstream links that no head leads into belong to
    // no path: the walks cannot meet that ring, so it is looked for here.
    if (!loop.found())
        if (const std::int32_t ring = firstLineOnRing(t, nL); ring > 0)
            loop(ring);

    for (std::int32_t i = 1; i <= nL; ++i)
        model::row(t.Calc, i).Chainage = 0;
    pathChainage(t, nL, loop);
    return loop.found() ? Outcome::Error : Outcome::Completed;
}

} // namespace network
