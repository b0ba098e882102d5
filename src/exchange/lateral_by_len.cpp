#include "exchange/lateral_by_len.h"

#include "model/rows.h"
#include "network/connect.h"
#include "network/path_table.h"
#include "network/walks.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace exchange {

namespace {

constexpr int kPasses = 6;

struct Work {
    std::int32_t down = 0;
    std::int32_t up1 = 0;
    std::int32_t up2 = 0;
    std::int32_t up3 = 0;
    float measure = 0;
    std::int32_t path = 0;
    std::int32_t level = 0;
    int state = 0; // 0 not named, 1 on a walked path, 2 last line of a branch
    std::string name = "00";
};

struct PathEnds {
    std::int32_t first = 0;
    std::int32_t last = 0;
    bool marked = false;
};

// A count of at least two digits: 1 "01", 10 "10", 100 "100".
std::string twoDigits(std::int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::vector<Work> workOf(const model::Tables& t, std::int32_t nL)
{
    std::vector<Work> w(static_cast<std::size_t>(nL) + 1);
    for (std::int32_t i = 1; i <= nL; ++i) {
        const model::LineLink& l = model::row(t.Links, i);
        Work& x = w[static_cast<std::size_t>(i)];
        x.down = model::lineOrNone(t, l.Down);
        x.up1 = model::lineOrNone(t, l.Up);
        x.up2 = model::lineOrNone(t, model::row(t.Links, x.up1).Join2);
        x.up3 = model::lineOrNone(t, model::row(t.Links, x.up1).Join3);
    }
    return w;
}

// Every line measures its diameter (0 for none), reached from the heads
// downstream; the first of the other upstream lines that measures more than
// the chosen one takes its place, so equal diameters keep connect's choice.
void chooseUpstream(std::vector<Work>& w, const model::Tables& t, std::int32_t nL)
{
    // A walk ends where an earlier one passed: below it, it measured all.
    std::vector<bool> reached(static_cast<std::size_t>(nL) + 1, false);
    for (std::int32_t h = 1; h <= nL; ++h) {
        if (w[static_cast<std::size_t>(h)].up1 != 0)
            continue;
        network::WalkLimit limit(nL);
        for (std::int32_t j = h; j != 0 && !reached[static_cast<std::size_t>(j)] && limit.step();
             j = w[static_cast<std::size_t>(j)].down) {
            reached[static_cast<std::size_t>(j)] = true;
            const float dia = model::row(t.Lines, j).Dia;
            w[static_cast<std::size_t>(j)].measure = dia > 0 ? dia : 0;
        }
    }
    const auto measure = [&w](std::int32_t i) { return w[static_cast<std::size_t>(i)].measure; };
    for (std::int32_t i = 1; i <= nL; ++i) {
        Work& x = w[static_cast<std::size_t>(i)];
        if (x.up2 != 0 && measure(x.up1) < measure(x.up2))
            std::swap(x.up1, x.up2);
        if (x.up3 != 0 && measure(x.up1) < measure(x.up3))
            std::swap(x.up1, x.up3);
    }
}

// One path per head line, in line order, running down for as long as the
// next line continues it.
std::vector<PathEnds> buildPaths(std::vector<Work>& w, std::int32_t nL)
{
    std::vector<PathEnds> paths(1);
    for (std::int32_t h = 1; h <= nL; ++h) {
        if (w[static_cast<std::size_t>(h)].up1 != 0)
            continue;
        const auto p = static_cast<std::int32_t>(paths.size());
        std::int32_t j = h;
        network::WalkLimit limit(nL);
        while (limit.step()) {
            Work& x = w[static_cast<std::size_t>(j)];
            x.path = p;
            if (x.down == 0 || w[static_cast<std::size_t>(x.down)].up1 != j)
                break;
            j = x.down;
        }
        paths.push_back({h, j, false});
    }
    return paths;
}

// Names one branch line `b` of the walked path: level and colour `level`,
// the walked name & the next branch count, its path marked for walking.
void nameBranch(std::vector<Work>& w, std::vector<PathEnds>& paths, model::Tables& t,
                std::int32_t b, std::int32_t level, const std::string& name, std::int32_t& branches)
{
    Work& x = w[static_cast<std::size_t>(b)];
    if (b == 0 || x.state != 0)
        return;
    x.level = level;
    model::row(t.Lines, b).Color = level;
    x.state = 2;
    x.name = name + twoDigits(++branches);
    paths[static_cast<std::size_t>(x.path)].marked = true;
}

void namePaths(std::vector<Work>& w, std::vector<PathEnds>& paths, model::Tables& t,
               std::int32_t nL)
{
    std::int32_t outlets = 0;
    for (std::int32_t c = 1; c <= kPasses; ++c) {
        std::int32_t branches = 0;
        for (std::size_t p = 1; p < paths.size(); ++p) {
            Work& last = w[static_cast<std::size_t>(paths[p].last)];
            if (c == 1 && last.down == 0) {
                if (last.state == 0)
                    last.name = twoDigits(++outlets);
                last.level = 1;
                paths[p].marked = true;
                branches = 0;
            }
            if (!paths[p].marked || last.level != c)
                continue;
            const std::string name = last.name;
            network::WalkLimit limit(nL);
            for (std::int32_t j = paths[p].last; j != 0 && limit.step();
                 j = w[static_cast<std::size_t>(j)].up1) {
                Work& x = w[static_cast<std::size_t>(j)];
                x.name = name;
                x.level = c;
                x.state = 1;
                model::row(t.Lines, j).Color = c;
                nameBranch(w, paths, t, x.up2, c + 1, name, branches);
                nameBranch(w, paths, t, x.up3, c + 2, name, branches);
            }
        }
    }
}

// Path rows 1..n ordered by the name of their first line (character codes),
// the smallest found scanning from the last row up, a later equal name not
// taken: at each row the smallest name of the rows below it, of equal names
// the last row, swaps places with the row when it is smaller than its name.
// The rows below are kept in a tournament tree, so that each row costs a
// few comparisons instead of one per row below it.
void sortPaths(std::vector<PathEnds>& paths, const std::vector<Work>& w)
{
    const std::size_t n = paths.size() - 1;
    const auto nameAt = [&](std::size_t row) -> const std::string& {
        return w[static_cast<std::size_t>(paths[row].first)].name;
    };
    // Of two rows (0: none) the one taken: the smaller name, of equal names
    // the later row.
    const auto taken = [&](std::size_t a, std::size_t b) {
        if (a == 0 || b == 0)
            return a + b;
        const int order = nameAt(a).compare(nameAt(b));
        return order < 0 ? a : order > 0 ? b : std::max(a, b);
    };
    std::size_t leaves = 1;
    while (leaves <= n)
        leaves *= 2;
    std::vector<std::size_t> tree(2 * leaves, 0);
    for (std::size_t row = 1; row <= n; ++row)
        tree[leaves + row] = row;
    for (std::size_t i = leaves - 1; i >= 1; --i)
        tree[i] = taken(tree[2 * i], tree[2 * i + 1]);
    const auto set = [&](std::size_t row, std::size_t value) {
        std::size_t i = leaves + row;
        tree[i] = value;
        for (i /= 2; i >= 1; i /= 2)
            tree[i] = taken(tree[2 * i], tree[2 * i + 1]);
    };
    for (std::size_t p = 1; p < n; ++p) {
        set(p, 0);
        const std::size_t best = tree[1];
        if (nameAt(best) < nameAt(p)) {
            std::swap(paths[p], paths[best]);
            set(best, best);
        }
    }
}

} // namespace

network::Outcome setlatralbylen(network::Net& net)
{
    model::Tables& t = net.t;
    const std::int32_t nL = model::linesInUse(t);
    if (const network::Outcome linked = network::connect(net);
        linked != network::Outcome::Completed)
        return linked;
    if (const std::int32_t ring = network::firstLineOnRing(t, nL); ring != 0) {
        network::LoopReport loop(t, net.out);
        loop(ring);
        return network::Outcome::Error;
    }
    std::vector<Work> w = workOf(t, nL);
    chooseUpstream(w, t, nL);
    std::vector<PathEnds> paths = buildPaths(w, nL);
    namePaths(w, paths, t, nL);
    for (std::int32_t i = 1; i <= nL; ++i)
        model::row(t.Lines, i).Latral = w[static_cast<std::size_t>(i)].name;
    sortPaths(paths, w);
    t.nPath = static_cast<std::int32_t>(paths.size()) - 1;
    model::resizeEmpty(t.Path, t.nPath);
    for (std::int32_t p = 1; p <= t.nPath; ++p) {
        network::setPathCell(t, p, network::kPathFirst, paths[static_cast<std::size_t>(p)].first);
        network::setPathCell(t, p, network::kPathLast, paths[static_cast<std::size_t>(p)].last);
    }
    return network::connect(net);
}

} // namespace exchange
