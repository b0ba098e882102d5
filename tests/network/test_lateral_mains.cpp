// The main upstream line at each node as "By Len" and "Set-lateral" choose
// it, against the walks from every head down to the outlet that once chose
// it (the heads times the depth of the tree: 17 to 21 s on a deep network
// of 300,000 lines), on networks of every kind: trees numbered in random
// order, every head of one colour (every walk runs to the outlet), heads
// that lines drain into, further upstream items that drain elsewhere or
// twice, equal runs, and a ring. The work table, the colours and how the
// choice ended must be those of the walks.
#include "app/naming_commands.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "network/lateral_mains.h"
#include "support/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using network::AddrRow;
using network::Outcome;

std::size_t at(std::int32_t x) { return static_cast<std::size_t>(x); }

// What the walks leave: the work table, the colours, how they ended and
// the line where a walk met a ring (0: none).
struct Chosen {
    std::vector<AddrRow> addr;
    std::vector<std::int32_t> colour;
    Outcome end = Outcome::Completed;
    std::int32_t ring = 0;
};

bool sameRows(const AddrRow& a, const AddrRow& b)
{
    return a.down == b.down && a.up == b.up && a.more == b.more;
}

// "Set-lateral" as the walks from every head made it.
Chosen walkColours(Chosen w)
{
    const auto n = static_cast<std::int32_t>(w.addr.size()) - 1;
    auto down = [&](std::int32_t k) { return w.addr[at(k)].down; };
    for (std::int32_t h = 1; h <= n; ++h) {
        if (w.addr[at(h)].up != 0)
            continue;
        const std::int32_t c = w.colour[at(h)];
        std::int32_t steps = 0;
        for (std::int32_t j = down(h); j != 0; j = down(j)) {
            if (w.colour[at(j)] > c)
                w.colour[at(j)] = std::min(c, 255);
            if (++steps > n)
                return {w.addr, w.colour, Outcome::Error, j};
        }
    }
    for (std::int32_t h = 1; h <= n; ++h) {
        if (w.addr[at(h)].up != 0)
            continue;
        std::int32_t steps = 0;
        for (std::int32_t prev = h, j = down(h); j != 0; prev = j, j = down(j)) {
            if (w.colour[at(prev)] > w.colour[at(j)])
                break;
            AddrRow& row = w.addr[at(j)];
            if (const auto k = std::find(row.more.begin(), row.more.end(), prev);
                k != row.more.end())
                std::swap(row.up, *k);
            if (++steps > n)
                return {w.addr, w.colour, Outcome::Error, j};
        }
    }
    return w;
}

// "By Len" as the walks from every head made it.
Chosen walkLengths(Chosen w, const std::vector<double>& length)
{
    const auto n = static_cast<std::int32_t>(w.addr.size()) - 1;
    std::vector<std::int32_t> run(at(n) + 1, 0);
    for (std::int32_t h = 1; h <= n; ++h) {
        if (w.addr[at(h)].up != 0)
            continue;
        double sum = 0;
        std::int32_t steps = 0;
        for (std::int32_t j = h; j != 0; j = w.addr[at(j)].down) {
            sum += length[at(j)];
            if (run[at(j)] < sum)
                run[at(j)] = model::toInt(sum);
            if (++steps > n)
                return {w.addr, w.colour, Outcome::Error, j};
        }
    }
    for (std::int32_t i = 1; i <= n; ++i) {
        AddrRow& row = w.addr[at(i)];
        for (std::size_t k = 0; k < 2; ++k)
            if (row.more[k] > 0 && run[at(row.more[k])] > run[at(row.up)])
                std::swap(row.up, row.more[k]);
    }
    return w;
}

// A network of n lines as "Match" addresses it: a tree of downstream links
// numbered in random order, at most four lines entering a manhole (the
// first the main upstream line, the others further upstream items), a few
// outlets; lengths, colours of the heads from `palette` and 21 for every
// other line, as the scan gives them.
struct Network {
    Chosen w;
    std::vector<double> length;
};

Network randomNetwork(std::int32_t n, const std::vector<std::int32_t>& palette, bool wholeLengths,
                      unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<std::int32_t> number(at(n) + 1);
    std::iota(number.begin(), number.end(), 0);
    std::shuffle(number.begin() + 1, number.end(), rng);
    Network net;
    Chosen& w = net.w;
    w.addr.assign(at(n) + 1, AddrRow{});
    w.colour.assign(at(n) + 1, 0);
    net.length.assign(at(n) + 1, 0);
    std::vector<std::vector<std::int32_t>> entering(at(n) + 1);
    for (std::int32_t k = 2; k <= n; ++k) {
        if (unit(rng) < 0.005)
            continue;
        std::int32_t into = 0;
        do
            into = std::uniform_int_distribution<std::int32_t>(1, k - 1)(rng);
        while (entering[at(into)].size() == 4);
        entering[at(into)].push_back(k);
    }
    for (std::int32_t k = 1; k <= n; ++k) {
        AddrRow& row = w.addr[at(number[at(k)])];
        std::vector<std::int32_t> in = entering[at(k)];
        std::shuffle(in.begin(), in.end(), rng);
        for (std::size_t m = 0; m < in.size(); ++m) {
            const std::int32_t x = number[at(in[m])];
            w.addr[at(x)].down = number[at(k)];
            (m == 0 ? row.up : row.more[m - 1]) = x;
        }
        net.length[at(number[at(k)])] =
            wholeLengths ? std::floor(5 + 10 * unit(rng)) : 35 + 40 * unit(rng);
    }
    for (std::int32_t i = 1; i <= n; ++i)
        w.colour[at(i)] = w.addr[at(i)].up != 0
                              ? 21
                              : palette[at(std::uniform_int_distribution<std::int32_t>(
                                  0, static_cast<std::int32_t>(palette.size()) - 1)(rng))];
    return net;
}

// Addresses a drawing's stale or damaged data may hold: a head that lines
// drain into (they stand as its further upstream items only), further
// upstream items of lines that drain elsewhere, an item twice.
Network damaged(Network net, unsigned seed)
{
    std::mt19937 rng(seed);
    Chosen& w = net.w;
    const auto n = static_cast<std::int32_t>(w.addr.size()) - 1;
    auto any = [&] { return std::uniform_int_distribution<std::int32_t>(1, n)(rng); };
    for (int k = 0; k < n / 20; ++k) {
        AddrRow& row = w.addr[at(any())];
        switch (k % 3) {
        case 0: // the main upstream line moved to the items
            if (row.up != 0 && row.more[2] == 0) {
                row.more[2] = row.up;
                row.up = 0;
            }
            break;
        case 1: row.more[1] = any(); break;
        case 2: row.more[2] = row.more[0]; break;
        }
    }
    return net;
}

// The choice made by the naming's own routine on the same work table, the
// lengths those of lines drawn in a drawing.
struct Naming {
    testsupport::DrawingState d;
    model::Recorder out;
    model::Progress progress{nullptr, &d.keyboard, std::chrono::milliseconds(0)};

    // The lines drawn, their lengths as the drawing gives them.
    std::vector<double> draw(const Network& net)
    {
        const auto n = static_cast<std::int32_t>(net.w.addr.size()) - 1;
        model::resizeEmpty(d.st.tables.Ent, n);
        std::vector<double> drawn(at(n) + 1, 0);
        for (std::int32_t i = 1; i <= n; ++i) {
            cad::Entity& e = model::row(d.st.tables.Ent, i);
            e = d.st.cad.MdlSpace.AddLine({0, 0, 0}, {net.length[at(i)], 0, 0});
            drawn[at(i)] = e.Length();
        }
        return drawn;
    }

    Chosen choose(const Network& net, network::NamingMode mode)
    {
        const auto n = static_cast<std::int32_t>(net.w.addr.size()) - 1;
        network::DrawnNet drawn = app::drawnNetOf(d.st, out, progress);
        network::Laterals w(drawn, mode);
        w.n = n;
        w.addr = net.w.addr;
        w.colour = net.w.colour;
        w.drawn = net.w.colour;
        const Outcome end = mode == network::NamingMode::Lengths ? network::mainByLength(w)
                                                                 : network::mainByColour(w);
        std::int32_t ring = 0;
        if (!out.boxes().empty())
            ring = std::stoi(out.boxes().front().substr(std::string("Error: Check line").size()));
        return {w.addr, w.colour, end, ring};
    }
};

void expectSame(const Chosen& got, const Chosen& want, const std::string& what)
{
    EXPECT_EQ(got.end, want.end) << what;
    EXPECT_EQ(got.ring, want.ring) << what;
    ASSERT_EQ(got.addr.size(), want.addr.size()) << what;
    int differing = 0;
    for (std::size_t i = 1; i < got.addr.size(); ++i) {
        if (!sameRows(got.addr[i], want.addr[i]) || got.colour[i] != want.colour[i])
            if (++differing <= 5)
                ADD_FAILURE() << what << ": line " << i << " up " << got.addr[i].up << " against "
                              << want.addr[i].up << ", colour " << got.colour[i] << " against "
                              << want.colour[i];
    }
    EXPECT_EQ(differing, 0) << what;
}

struct Case {
    const char* what;
    Network net;
};

std::vector<Case> networksOfEveryKind()
{
    return {
        {"heads of a few colours", randomNetwork(4000, {1, 2, 3, 7, 256}, false, 1)},
        {"every head red", randomNetwork(4000, {1}, false, 2)},
        {"heads of any colour", randomNetwork(4000, {0, 1, 5, 21, 22, 40, 255, 256}, false, 3)},
        {"whole lengths: equal runs", randomNetwork(4000, {1, 2}, true, 4)},
        {"damaged addresses", damaged(randomNetwork(4000, {1, 2, 256}, false, 5), 6)},
        {"damaged addresses, every head red", damaged(randomNetwork(4000, {1}, true, 7), 8)},
    };
}

TEST(ByLen, theMainUpstreamLineIsTheOneTheWalksFromEveryHeadFindLongest)
{
    for (const Case& c : networksOfEveryKind()) {
        Naming naming;
        const std::vector<double> length = naming.draw(c.net);
        expectSame(naming.choose(c.net, network::NamingMode::Lengths), walkLengths(c.net.w, length),
                   c.what);
    }
}

TEST(SetLateral, theMainUpstreamLinesAndColoursAreThoseOfTheWalksFromEveryHead)
{
    for (const Case& c : networksOfEveryKind()) {
        Naming naming;
        naming.draw(c.net);
        expectSame(naming.choose(c.net, network::NamingMode::Colours), walkColours(c.net.w),
                   c.what);
    }
}

// The first head whose walk runs into a ring is walked to the walks' bound
// and the ring reported at the line where it stops; colours spread by the
// heads before it stay.
TEST(SetLateral, aRingBelowAHeadIsReportedWhereTheWalkStops)
{
    Network net = randomNetwork(500, {1, 3}, false, 9);
    // The outlet line of the tree drains into a line of its own tree.
    std::int32_t outlet = 1;
    while (net.w.addr[at(outlet)].down != 0)
        outlet = net.w.addr[at(outlet)].down;
    std::int32_t above = 0;
    for (std::int32_t i = 1; i < static_cast<std::int32_t>(net.w.addr.size()) && above == 0; ++i)
        for (std::int32_t k = i; k != 0 && above == 0; k = net.w.addr[at(k)].down)
            if (k == outlet && i != outlet)
                above = i;
    ASSERT_NE(above, 0);
    net.w.addr[at(outlet)].down = above;
    for (const auto mode : {network::NamingMode::Colours, network::NamingMode::Lengths}) {
        Naming naming;
        const std::vector<double> length = naming.draw(net);
        const Chosen want =
            mode == network::NamingMode::Colours ? walkColours(net.w) : walkLengths(net.w, length);
        ASSERT_EQ(want.end, Outcome::Error);
        const Chosen got = naming.choose(net, mode);
        EXPECT_EQ(got.end, Outcome::Error);
        EXPECT_EQ(got.ring, want.ring);
        EXPECT_EQ(naming.out.boxes().size(), 1U);
        if (mode == network::NamingMode::Colours) {
            EXPECT_EQ(got.colour, want.colour);
        }
    }
}

} // namespace
