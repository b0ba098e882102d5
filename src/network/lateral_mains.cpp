#include "network/lateral_mains.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "network/colour_walks.h"
#include "network/messages.h"
#include "network/walks.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace network {

namespace {

std::size_t at(std::int32_t x) { return static_cast<std::size_t>(x); }

// Where the downstream walk from each line ends.
std::vector<WalkEnd> downstreamEnds(const Laterals& w)
{
    return walkEnds(w.n, [&w](std::int32_t k) { return w.at(k).down; });
}

// A head whose walk runs into a ring: walked as far as the walks' bound,
// where the loop is reported.
Outcome walkIntoRing(Laterals& w, std::int32_t h)
{
    WalkLimit limit(w.n);
    std::int32_t j = h;
    while (limit.step())
        j = w.at(j).down;
    w.loop(j);
    return Outcome::Error;
}

// The colour of each head spread down its walk to every line of a larger
// colour, the heads in ascending order. A walk stops at the first line that
// an earlier walk of a colour no larger passed: every line below holds such a
// colour already. So a line is passed once for each smaller colour a head
// brings it, a few times however deep the network. The walk of a head that
// runs into a ring goes on to the walks' bound, where the ring is reported.
Outcome spreadColours(Laterals& w, const std::vector<WalkEnd>& ends)
{
    DrawnNet& net = w.net;
    const std::int32_t n = w.n;
    std::vector<std::int32_t> offered(at(n) + 1, std::numeric_limits<std::int32_t>::max());
    for (std::int32_t h = 1; h <= n; ++h) {
        if (w.at(h).up != 0)
            continue;
        if (escaped(net, h, n))
            return Outcome::Cancelled;
        const std::int32_t headColour = w.colourOf(h);
        WalkLimit limit(n);
        for (std::int32_t j = w.at(h).down; j != 0; j = w.at(j).down) {
            if (ends[at(h)] == WalkEnd::Ends && offered[at(j)] <= headColour)
                break;
            offered[at(j)] = std::min(offered[at(j)], headColour);
            if (w.colourOf(j) > headColour)
                w.paint(j, headColour);
            if (!limit.step()) {
                w.loop(j);
                return Outcome::Error;
            }
        }
    }
    return Outcome::Completed;
}

} // namespace

Outcome mainByColour(Laterals& w)
{
    DrawnNet& net = w.net;
    if (const Outcome spread = spreadColours(w, downstreamEnds(w)); spread != Outcome::Completed)
        return spread;

    net.out.status(kSetData);
    net.progress.begin();
    std::vector<AddrRow> rows = w.addr;
    for (const std::int32_t h : walkColourChains(rows, w.colour, w.n))
        if (escaped(net, h, w.n))
            return Outcome::Cancelled;
    w.addr = std::move(rows);
    return Outcome::Completed;
}

Outcome mainByLength(Laterals& w)
{
    DrawnNet& net = w.net;
    const std::int32_t n = w.n;
    net.out.log(kByLength);
    net.out.status(kMaxLength);
    std::vector<double> length(at(n) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i)
        length[at(i)] = model::row(net.t.Ent, i).Length();

    const std::vector<WalkEnd> ends = downstreamEnds(w);
    std::vector<char> heads(at(n) + 1, 0);
    for (std::int32_t h = 1; h <= n; ++h) {
        if (w.at(h).up != 0)
            continue;
        net.progress.show(h, n);
        if (ends[at(h)] != WalkEnd::Ends)
            return walkIntoRing(w, h);
        heads[at(h)] = 1;
    }
    // The longest run from any head down to the end of each line, the lines
    // taken in drain order: the longest run into a line plus its length, or
    // its length alone when it is a head. Adding a length keeps the order of
    // two sums, so this is the longest of the sums the walk from each head
    // makes; a sum that is no number stays out, as it does of the walks.
    const DrainOrder order = drainOrderBy(n, heads, [&w](std::int32_t k) { return w.at(k).down; });
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    std::vector<double> into(at(n) + 1, kNone);
    std::vector<std::int32_t> run(at(n) + 1, 0);
    for (const std::int32_t x : order.lines) {
        double longest = into[at(x)] + length[at(x)];
        if (heads[at(x)] != 0 && length[at(x)] > longest)
            longest = length[at(x)];
        // The walks kept the longest run rounded to whole units.
        if (longest > 0)
            run[at(x)] = model::toInt(longest);
        if (const std::int32_t d = w.at(x).down; d != 0 && longest > into[at(d)])
            into[at(d)] = longest;
    }
    auto runOf = [&](std::int32_t i) { return run[at(i)]; };
    for (std::int32_t i = 1; i <= n; ++i) {
        AddrRow& row = w.at(i);
        for (std::size_t k = 0; k < 2; ++k)
            if (row.more[k] > 0 && runOf(row.more[k]) > runOf(row.up))
                std::swap(row.up, row.more[k]);
    }
    return Outcome::Completed;
}

} // namespace network
