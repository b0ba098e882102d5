// The chainage of the path table against the walks that once made it, row
// after row, on links of every kind: main upstream links that drain into
// their line, links to a line that drains elsewhere (two manholes drawn a
// few centimetres apart leave one), rows sharing their last line (one name
// on every line), first lines that no walk meets, chainages left from
// before. With one such link a row was walked one line at a time, every row
// up the whole path again: seconds on a deep tree of 100,000 lines.
#include "model/report.h"
#include "model/rows.h"
#include "network/makepath.h"
#include "network/path_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::size_t at(std::int32_t x) { return static_cast<std::size_t>(x); }

// Each row's walk as it was made: from its last line up the main upstream
// links to its first line, each line its own length plus what its
// downstream line holds at that moment; more steps than lines is a loop.
bool walkEveryRow(model::Tables& t)
{
    bool looped = false;
    for (std::int32_t p = 1; p <= t.nPath; ++p) {
        const auto first = static_cast<std::int32_t>(t.Path[at(p)][1]);
        std::int32_t j = static_cast<std::int32_t>(t.Path[at(p)][2]);
        if (first == 0 || j == 0)
            continue;
        if (j > t.nL)
            continue;
        t.Calc[at(j)].Chainage = t.Lines[at(j)].Length;
        for (std::int32_t steps = 0;; ++steps) {
            t.Links[at(j)].PathNo = p;
            if (j == first)
                break;
            j = t.Links[at(j)].Up;
            if (j == 0)
                break;
            if (steps + 1 > t.nL) {
                looped = true;
                break;
            }
            t.Calc[at(j)].Chainage =
                t.Lines[at(j)].Length + t.Calc[at(t.Links[at(j)].Down)].Chainage;
        }
    }
    return looped;
}

// Links of n lines: a tree of downstream links (at most three lines entering
// a manhole, line 1 and a few others outlets), main upstream links that
// mostly drain into their line and else (`elsewhere` of them) lead to a
// line further up that drains elsewhere, so that every walk up ends; rows of
// a first and last line, sharing last lines, their first lines on the walk
// or anywhere, some rows empty; lengths and chainages with decimals.
model::Tables randomLinks(std::int32_t n, double elsewhere, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto pick = [&](std::int32_t lo, std::int32_t hi) {
        return std::uniform_int_distribution<std::int32_t>(lo, hi)(rng);
    };
    model::Tables t;
    t.nL = n;
    t.Lines.resize(at(n) + 1);
    t.Links.resize(at(n) + 1);
    t.Calc.resize(at(n) + 1);
    std::vector<std::int32_t> depth(at(n) + 1, 0);
    std::vector<std::vector<std::int32_t>> entering(at(n) + 1);
    for (std::int32_t k = 1; k <= n; ++k) {
        std::int32_t d = 0;
        if (k > 1 && unit(rng) > 0.01)
            do
                d = pick(1, k - 1);
            while (entering[at(d)].size() == 3);
        t.Links[at(k)].Down = d;
        if (d != 0)
            entering[at(d)].push_back(k);
        depth[at(k)] = d != 0 ? depth[at(d)] + 1 : 0;
        t.Lines[at(k)].Length = static_cast<float>(35 + 40 * unit(rng));
        t.Calc[at(k)].Chainage = static_cast<float>(100 * unit(rng));
        t.Links[at(k)].PathNo = pick(0, 9);
    }
    t.Calc[0].Chainage = 7.25F;
    for (std::int32_t y = 1; y <= n; ++y) {
        std::int32_t& up = t.Links[at(y)].Up;
        const auto& in = entering[at(y)];
        if (unit(rng) < elsewhere) {
            // A deeper line that does not drain here.
            for (int tries = 0; tries < 20 && up == 0; ++tries)
                if (const std::int32_t z = pick(1, n);
                    depth[at(z)] > depth[at(y)] && t.Links[at(z)].Down != y)
                    up = z;
        } else if (!in.empty()) {
            up = in[at(pick(0, static_cast<std::int32_t>(in.size()) - 1))];
        }
    }
    const std::int32_t rows = n / 3;
    t.nPath = rows;
    t.Path.assign(at(rows) + 1, model::PathRow{});
    const std::int32_t shared[] = {1, pick(1, n), pick(1, n)};
    for (std::int32_t p = 1; p <= rows; ++p) {
        const double r = unit(rng);
        const std::int32_t last = r < 0.5 ? shared[at(pick(0, 2))] : r < 0.97 ? pick(1, n) : 0;
        std::int32_t first = last;
        const double f = unit(rng);
        if (f < 0.5) {
            for (std::int32_t steps = pick(0, 60);
                 steps > 0 && first != 0 && t.Links[at(first)].Up != 0; --steps)
                first = t.Links[at(first)].Up;
        } else if (f < 0.8) {
            first = pick(1, n);
        } else if (f < 0.95) {
            first = 0;
        } else {
            first = n + 5; // no line
        }
        t.Path[at(p)][1] = first;
        t.Path[at(p)][2] = last;
    }
    return t;
}

// A trunk with laterals of `lateral` lines entering its manholes from
// either side, one name on every line, as after "Edit" and "Match": every
// row runs from its head to the outlet, and the main upstream line at each
// trunk manhole is the line the last head's walk came through. `near`
// lateral heads take the first line of the lateral across the manhole as
// their main upstream line, which drains into the trunk, as a head drawn
// 0.07 m off that manhole does.
model::Tables deepTree(std::int32_t trunk, std::int32_t lateral, int near, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    model::Tables t;
    std::vector<std::int32_t> down{0};
    std::vector<std::array<std::int32_t, 3>> entering{{}};
    auto add = [&](std::int32_t into) {
        const auto line = static_cast<std::int32_t>(down.size());
        down.push_back(into);
        entering.push_back({});
        if (into != 0)
            *std::find(entering[at(into)].begin(), entering[at(into)].end(), 0) = line;
        return line;
    };
    for (std::int32_t k = 1, top = 0; k <= trunk; ++k) {
        top = add(top);
        for (int side = 0; side < 2; ++side)
            for (std::int32_t j = 0, into = top; j < lateral; ++j)
                into = add(into);
    }
    const auto n = static_cast<std::int32_t>(down.size()) - 1;
    t.nL = n;
    t.Lines.resize(at(n) + 1);
    t.Links.resize(at(n) + 1);
    t.Calc.resize(at(n) + 1);
    for (std::int32_t k = 1; k <= n; ++k) {
        const auto& in = entering[at(k)];
        const auto count = static_cast<std::int32_t>(
            std::count_if(in.begin(), in.end(), [](std::int32_t x) { return x != 0; }));
        t.Links[at(k)].Down = down[at(k)];
        t.Links[at(k)].Up =
            count == 0 ? 0 : in[at(std::uniform_int_distribution<std::int32_t>(0, count - 1)(rng))];
        t.Lines[at(k)].Length = static_cast<float>(35 + 40 * unit(rng));
    }
    for (int k = 0; k < near; ++k) {
        const std::int32_t head = 2 + (k * 7 % trunk) * (2 * lateral + 1) + lateral - 1;
        t.Links[at(head)].Up = head + 1;
    }
    for (std::int32_t h = 1; h <= n; ++h)
        if (t.Links[at(h)].Up == 0 || t.Links[at(t.Links[at(h)].Up)].Down != h) {
            t.Path.push_back({0, static_cast<double>(h), 1});
            ++t.nPath;
        }
    return t;
}

void expectAsTheWalks(model::Tables t, const std::string& what)
{
    model::Tables walked = t;
    const bool looped = walkEveryRow(walked);
    model::Recorder out;
    network::LoopReport loop(t, out);
    network::pathChainage(t, t.nL, loop);
    EXPECT_EQ(loop.found(), looped) << what;
    for (std::int32_t i = 0; i <= t.nL; ++i) {
        const float got = t.Calc[at(i)].Chainage;
        const float want = walked.Calc[at(i)].Chainage;
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
            << what << " line " << i << ": " << got << " against " << want;
        EXPECT_EQ(t.Links[at(i)].PathNo, walked.Links[at(i)].PathNo) << what << " line " << i;
    }
}

TEST(pathChainage, everyLineTakesTheNumberAndChainageOfTheLastRowWhoseWalkPassesIt)
{
    struct Case {
        const char* what;
        model::Tables t;
    };
    const Case cases[] = {
        {"links that drain into their lines", randomLinks(3000, 0, 1)},
        {"some links to a line that drains elsewhere", randomLinks(3000, 0.05, 2)},
        {"most links to a line that drains elsewhere", randomLinks(3000, 0.7, 3)},
        {"deep tree, one name", deepTree(60, 4, 0, 4)},
        {"deep tree, one name, two manholes 0.07 m apart", deepTree(60, 4, 1, 5)},
        {"deep tree, one name, many manholes 0.07 m apart", deepTree(60, 4, 25, 6)},
    };
    for (const Case& c : cases)
        expectAsTheWalks(c.t, c.what);
}

// A walk that runs into a ring of main upstream links counts its chainages
// round the ring until its bound, and the ring is reported once.
TEST(pathChainage, aWalkIntoARingOfMainUpstreamLinksGoesRoundItToItsBoundAndIsReported)
{
    model::Tables t = randomLinks(300, 0.05, 7);
    const std::int32_t a = t.Links[1].Up != 0 ? t.Links[1].Up : 2;
    t.Links[at(a)].Up = 1; // 1 -> a -> 1
    t.Links[1].Up = a;
    t.Path[1][1] = t.nL + 5; // no line: the walk never meets it
    t.Path[1][2] = 1;
    expectAsTheWalks(t, "ring");

    model::Recorder out;
    network::LoopReport loop(t, out);
    network::pathChainage(t, t.nL, loop);
    EXPECT_EQ(out.boxes().size(), 1U);
}

} // namespace
