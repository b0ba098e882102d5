// The chainage pass of the path table (declared in makepath.h).
#include "model/rows.h"
#include "network/makepath.h"
#include "network/path_table.h"

#include <algorithm>
#include <map>
#include <vector>

namespace network {

namespace {

std::int32_t upOf(const model::Tables& t, std::int32_t i)
{
    return model::lineOrNone(t, model::row(t.Links, i).Up);
}

std::int32_t downOf(const model::Tables& t, std::int32_t i)
{
    return model::lineOrNone(t, model::row(t.Links, i).Down);
}

// Each row walked in turn from its last line up the main upstream links,
// every line it passes taking the row's number and its chainage (its own
// length plus the chainage its downstream line holds at that moment).
void chainageByWalks(model::Tables& t, std::int32_t nL, LoopReport& loop)
{
    const std::int32_t rows = pathRows(t);
    for (std::int32_t p = 1; p <= rows; ++p) {
        if (emptyPath(t, p))
            continue;
        const std::int32_t first = pathCell(t, p, kPathFirst);
        std::int32_t j = model::lineOrNone(t, pathCell(t, p, kPathLast));
        if (j == 0)
            continue;
        model::row(t.Calc, j).Chainage = model::row(t.Lines, j).Length;
        WalkLimit limit(nL);
        while (true) {
            model::row(t.Links, j).PathNo = p;
            if (j == first)
                break;
            j = upOf(t, j);
            if (j == 0)
                break;
            if (!limit.step()) {
                loop(j);
                break;
            }
            model::row(t.Calc, j).Chainage =
                model::row(t.Lines, j).Length + model::row(t.Calc, downOf(t, j)).Chainage;
        }
    }
}

// Where the main upstream links run as chains, each line the main upstream
// line of the line below it: the chain of every line and its place on it,
// counted from the chain's lowest line upward. Empty when a line's main
// upstream line drains elsewhere or the links form a ring.
struct UpChains {
    std::vector<std::int32_t> chain; // 0: not on a chain
    std::vector<std::int32_t> place;
    std::vector<std::int32_t> top; // by chain: its highest line
};

UpChains upChains(const model::Tables& t, std::int32_t nL)
{
    const auto rows = static_cast<std::size_t>(nL) + 1;
    UpChains c;
    for (std::int32_t y = 1; y <= nL; ++y)
        if (const std::int32_t u = upOf(t, y); u != 0 && downOf(t, u) != y)
            return {};
    c.chain.assign(rows, 0);
    c.place.assign(rows, 0);
    c.top.push_back(0);
    for (std::int32_t y = 1; y <= nL; ++y) {
        const std::int32_t d = downOf(t, y);
        if (d != 0 && upOf(t, d) == y)
            continue; // not the lowest line of its chain
        const auto id = static_cast<std::int32_t>(c.top.size());
        std::int32_t k = y;
        for (std::int32_t place = 0; k != 0; k = upOf(t, k), ++place) {
            c.chain[static_cast<std::size_t>(k)] = id;
            c.place[static_cast<std::size_t>(k)] = place;
            c.top.resize(static_cast<std::size_t>(id) + 1);
            c.top[static_cast<std::size_t>(id)] = k;
        }
    }
    // A line left over lies on a ring of main upstream links.
    for (std::int32_t y = 1; y <= nL; ++y)
        if (c.chain[static_cast<std::size_t>(y)] == 0)
            return {};
    return c;
}

} // namespace

// The walk of a row goes up one chain from the row's last line to its first
// line, or to the chain's top when the first line lies elsewhere, and every
// chainage on it depends only on where the walk began. So each line takes
// the number of the last row whose walk passes it, and the chainage counted
// from that row's last line: one count up the chain for all rows that begin
// at the same line, each line claimed once. Where the links are no chains
// (a line entered from a line that drains elsewhere, or a ring), the rows
// are walked one by one.
void pathChainage(model::Tables& t, std::int32_t nL, LoopReport& loop)
{
    const UpChains c = upChains(t, nL);
    if (c.chain.empty()) {
        chainageByWalks(t, nL, loop);
        return;
    }
    const auto rows = static_cast<std::size_t>(nL) + 1;
    auto at = [](std::int32_t x) { return static_cast<std::size_t>(x); };
    // The next line not yet claimed at or above a line (0 past a chain's top).
    std::vector<std::int32_t> free(rows);
    for (std::int32_t y = 0; y <= nL; ++y)
        free[at(y)] = y;
    auto firstFree = [&](std::int32_t y) {
        std::int32_t r = y;
        while (r != 0 && free[at(r)] != r)
            r = free[at(r)];
        while (y != r) {
            const std::int32_t next = free[at(y)];
            free[at(y)] = r;
            y = next;
        }
        return r;
    };
    std::vector<std::int32_t> owner(rows, 0);
    std::map<std::int32_t, std::int32_t> reach; // the highest place counted from each last line
    for (std::int32_t p = pathRows(t); p >= 1; --p) {
        if (emptyPath(t, p))
            continue;
        const std::int32_t last = model::lineOrNone(t, pathCell(t, p, kPathLast));
        if (last == 0)
            continue;
        const std::int32_t first = model::lineOrNone(t, pathCell(t, p, kPathFirst));
        const std::int32_t id = c.chain[at(last)];
        const std::int32_t end =
            first != 0 && c.chain[at(first)] == id && c.place[at(first)] >= c.place[at(last)]
                ? c.place[at(first)]
                : c.place[at(c.top[at(id)])];
        std::int32_t& r = reach.try_emplace(last, 0).first->second;
        r = std::max(r, end);
        for (std::int32_t y = firstFree(last); y != 0 && c.place[at(y)] <= end;
             y = firstFree(y)) {
            owner[at(y)] = p;
            free[at(y)] = upOf(t, y);
        }
    }
    for (const auto& [last, end] : reach) {
        float chainage = 0;
        for (std::int32_t y = last; y != 0 && c.place[at(y)] <= end; y = upOf(t, y)) {
            chainage = y == last ? model::row(t.Lines, y).Length
                                 : model::row(t.Lines, y).Length + chainage;
            const std::int32_t p = owner[at(y)];
            if (p != 0 && pathCell(t, p, kPathLast) == last) {
                model::row(t.Links, y).PathNo = p;
                model::row(t.Calc, y).Chainage = chainage;
            }
        }
    }
}

} // namespace network
