// The "Length" criterion. Each position takes the longest run from a head
// (the first line of a row not yet taken) downstream to the outlet or to the
// first line already taken; among equal runs the later row. Runs only shrink
// as lines are taken, so the candidates wait in a heap under their last
// known length and a candidate on top is measured again before it is placed.
#include "model/rows.h"
#include "network/makepath.h"
#include "network/path_criteria.h"
#include "network/path_table.h"
#include "network/setsheet.h"

#include <queue>
#include <string>
#include <utility>
#include <vector>

namespace network {

namespace {

struct Run {
    double length = 0; // m, summed from the head down as the lines come
    std::int32_t end = 0;
};

struct LengthCut {
    model::Tables& t;
    std::int32_t nL;
    LoopReport& loop;
    std::vector<bool> taken;

    Run measure(std::int32_t first)
    {
        Run r;
        WalkLimit limit(nL);
        for (std::int32_t j = first; j != 0 && !taken[static_cast<std::size_t>(j)];) {
            r.length += model::row(t.Lines, j).Length;
            r.end = j;
            j = model::lineOrNone(t, model::row(t.Links, j).Down);
            if (!limit.step()) {
                loop(j);
                break;
            }
        }
        return r;
    }

    // The run becomes one chain of main upstream links.
    void take(std::int32_t first, std::int32_t end)
    {
        WalkLimit limit(nL);
        for (std::int32_t j = first;;) {
            taken[static_cast<std::size_t>(j)] = true;
            if (j == end || !limit.step())
                return;
            const std::int32_t d = model::lineOrNone(t, model::row(t.Links, j).Down);
            if (d == 0)
                return;
            model::row(t.Links, d).Up = j;
            j = d;
        }
    }
};

} // namespace

Outcome PathByLen(Net& net, const SheetOptions& sheets)
{
    model::Tables& t = net.t;
    const std::int32_t nL = model::linesInUse(t);
    const std::int32_t rows = pathRows(t);
    for (std::int32_t i = 1; i <= nL; ++i)
        model::row(t.Calc, i).Chainage = 0;
    LoopReport loop(t, net.out);
    LengthCut cut{t, nL, loop, std::vector<bool>(static_cast<std::size_t>(nL) + 1, false)};

    // Largest length first, then the higher row.
    std::priority_queue<std::pair<double, std::int32_t>> heap;
    for (std::int32_t q = 1; q <= rows; ++q) {
        const std::int32_t f = model::lineOrNone(t, pathCell(t, q, kPathFirst));
        if (f != 0)
            heap.emplace(cut.measure(f).length, q);
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> placed(static_cast<std::size_t>(rows) + 1);
    for (std::int32_t k = 1; k <= rows && !heap.empty();) {
        const auto [known, q] = heap.top();
        heap.pop();
        const std::int32_t f = model::lineOrNone(t, pathCell(t, q, kPathFirst));
        if (cut.taken[static_cast<std::size_t>(f)])
            continue;
        const Run run = cut.measure(f);
        if (run.length != known) {
            heap.emplace(run.length, q);
            continue;
        }
        cut.take(f, run.end);
        placed[static_cast<std::size_t>(k)] = {f, run.end};
        ++k;
    }
    for (std::int32_t k = 1; k <= rows; ++k) {
        setPathCell(t, k, kPathFirst, placed[static_cast<std::size_t>(k)].first);
        setPathCell(t, k, kPathLast, placed[static_cast<std::size_t>(k)].second);
    }
    pathChainage(t, nL, loop);
    const Outcome placedOnSheets = setsheet(net, sheets);
    net.out.status(std::string(22, ' '));
    return !loop.found() && placedOnSheets == Outcome::Completed ? Outcome::Completed
                                                                 : Outcome::Error;
}

} // namespace network
