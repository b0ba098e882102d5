#include "network/accumulate.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "model/status_text.h"
#include "network/makepath.h"
#include "network/walks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace network {

namespace {

using model::LineCalc;
using model::SewerLine;

// One population group (or area) as it is carried down the tree.
struct PopGroup {
    std::int32_t option = 0;          // 1 density, 2 population, 3 density curve, 4 total
    float SewerLine::*area = nullptr; // density input: persons = area x density
    float SewerLine::*pop = nullptr;  // the line's own value
    float LineCalc::*total = nullptr;

    bool walked() const { return option == 1 || option == 2; }

    // A head line's own value: the given number, or density times area.
    float head(const SewerLine& l) const
    {
        return option == 2 ? l.*pop : static_cast<float>(static_cast<double>(l.*area) * (l.*pop));
    }
    // The own value of a line below a head: density times area is rounded to
    // whole persons.
    double own(const SewerLine& l) const
    {
        return option == 2 ? static_cast<double>(l.*pop)
                           : model::roundHalfEven(static_cast<double>(l.*area) * (l.*pop));
    }
};

struct Accumulation {
    Net& net;
    model::Tables& t;
    std::int32_t nL;
    bool loopFound = false;

    std::int32_t down(std::int32_t k) const
    {
        return model::lineOrNone(t, model::row(t.Links, k).Down);
    }
    std::int32_t up(std::int32_t k) const
    {
        return model::lineOrNone(t, model::row(t.Links, k).Up);
    }

    void loopAt(LoopReport& report, std::int32_t k)
    {
        report(k);
        loopFound = true;
        net.out.status("Error");
    }

    bool resetLines();
    bool walkHeads(const PopGroup& a, const PopGroup& b);
    bool populations();
    void totalInputs();
    bool areas();
    bool curves();
    bool addedFlows();
    void defaults();
};

// What one group carries into a line while the lines draining into it are
// summed: the first value (that of the entering line whose heads include the
// highest-numbered one) and the sum of the others.
struct Carried {
    std::vector<float> first;  // the line's first total: its own value plus the first entering total
    std::vector<float> best;   // the first entering total so far
    std::vector<double> added; // everything else that enters, from all the way up
};

bool Accumulation::resetLines()
{
    const bool design = net.calc == model::Calculation::Design;
    net.progress.begin();
    for (std::int32_t i = 1; i <= nL; ++i) {
        if (net.progress.step(i, nL))
            return false;
        SewerLine& l = model::row(t.Lines, i);
        LineCalc& c = model::row(t.Calc, i);
        c.Qinf1 = 0;
        // A head line's own "F" starts nothing below it; its other letters stay.
        if (model::hasLetter(l.Status.str(), 'F') && up(i) == 0) {
            std::string s = l.Status.str();
            std::erase_if(s, [](char ch) { return ch == 'F' || ch == 'f'; });
            l.Status = s;
        }
        model::row(t.Links, i).Mark = 0;
        if (design)
            l.CT = 0;
        c.Pop2Tot = 0;
        c.Pop1Tot = 0;
        c.Area2Tot = 0;
        c.Area1Tot = 0;
        c.QaddTot = 0;
    }
    return true;
}

// The totals of two groups over every line that a head line leads to: a
// line's own value plus the totals of the lines entering it. The walks from
// the heads, the highest number first, set a line's total when they first
// reach it (its own value plus the total above it) and add what each later
// branch brings; the same sums are made here line by line in the order the
// lines drain, the first value exactly as the first walk makes it, what the
// other branches add summed apart and rounded once.
bool Accumulation::walkHeads(const PopGroup& a, const PopGroup& b)
{
    const auto rows = static_cast<std::size_t>(nL) + 1;
    std::vector<char> heads(rows, 0);
    for (std::int32_t i = 1; i <= nL; ++i)
        heads[static_cast<std::size_t>(i)] = up(i) == 0 ? 1 : 0;
    const DrainOrder order = drainOrder(t, nL, heads);
    // The highest-numbered head among the lines that entered each line so far.
    std::vector<std::int32_t> bestHead(rows, 0);
    std::array<Carried, 2> carried;
    for (Carried& c : carried) {
        c.first.assign(rows, 0);
        c.best.assign(rows, 0);
        c.added.assign(rows, 0);
    }
    const std::array<const PopGroup*, 2> groups{&a, &b};
    const auto count = static_cast<long long>(order.lines.size());
    net.progress.begin();
    for (long long n = 0; n < count; ++n) {
        if (net.progress.step(n + 1, count))
            return false;
        const std::int32_t k = order.lines[static_cast<std::size_t>(n)];
        const auto x = static_cast<std::size_t>(k);
        const bool head = heads[x] != 0;
        const SewerLine& l = model::row(t.Lines, k);
        LineCalc& c = model::row(t.Calc, k);
        const std::int32_t d = down(k);
        const auto y = static_cast<std::size_t>(d);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const PopGroup& group = *groups[g];
            if (!group.walked())
                continue;
            Carried& m = carried[g];
            // A head starts from its own value; what enters it (only where the
            // links contradict each other) is added like a branch.
            if (head) {
                m.first[x] = group.head(l);
                if (bestHead[x] != 0)
                    m.added[x] += m.best[x];
            } else {
                m.first[x] = static_cast<float>(group.own(l) + m.best[x]);
            }
            c.*group.total = m.added[x] == 0.0
                                 ? m.first[x]
                                 : static_cast<float>(m.first[x] + m.added[x]);
            if (d == 0)
                continue;
            m.added[y] += m.added[x];
            if (std::max(bestHead[x], head ? k : 0) > bestHead[y]) {
                if (bestHead[y] != 0)
                    m.added[y] += m.best[y];
                m.best[y] = m.first[x];
            } else {
                m.added[y] += m.first[x];
            }
        }
        if (d != 0)
            bestHead[y] = std::max({bestHead[y], bestHead[x], head ? k : 0});
    }
    if (order.ring != 0) {
        LoopReport report(t, net.out);
        loopAt(report, order.ring);
    }
    return true;
}

bool Accumulation::populations()
{
    const model::Settings& s = net.settings;
    PopGroup g2{s.Pop2Option, &SewerLine::Area2, &SewerLine::Pop2, &LineCalc::Pop2Tot};
    PopGroup g1{s.Pop1Option, &SewerLine::Area1, &SewerLine::Pop1, &LineCalc::Pop1Tot};
    if (g1.option >= 3 && g2.option >= 3)
        return true;
    return walkHeads(g2, g1);
}

void Accumulation::totalInputs()
{
    const model::Settings& s = net.settings;
    for (std::int32_t i = 1; i <= nL; ++i) {
        const SewerLine& l = model::row(t.Lines, i);
        LineCalc& c = model::row(t.Calc, i);
        if (s.Pop1Option == 4)
            c.Pop1Tot = l.Pop1;
        if (s.Pop2Option == 4)
            c.Pop2Tot = l.Pop2;
    }
}

// The areas travel like given populations: each line's own value plus
// everything above it.
bool Accumulation::areas()
{
    PopGroup a2{2, nullptr, &SewerLine::Area2, &LineCalc::Area2Tot};
    PopGroup a1{2, nullptr, &SewerLine::Area1, &LineCalc::Area1Tot};
    return walkHeads(a2, a1);
}

bool Accumulation::curves()
{
    const model::Settings& s = net.settings;
    const DensityCurve c2 = curveOfGroup2(s);
    if (s.Pop2Option == 3 && model::toInt(s.Pop2Area1) != 0 && usableCurve(c2)) {
        net.progress.begin();
        for (std::int32_t i = 1; i <= nL; ++i) {
            if (net.progress.step(i, nL))
                return false;
            LineCalc& c = model::row(t.Calc, i);
            c.Pop2Tot = curvePopulation(c2, c.Area2Tot);
        }
    }
    const DensityCurve c1 = curveOfGroup1(s);
    if (s.Pop1Option == 3 && model::toInt(s.Pop1Area1) != 0 && usableCurve(c1)) {
        for (std::int32_t i = 1; i <= nL; ++i) {
            LineCalc& c = model::row(t.Calc, i);
            c.Pop1Tot = curvePopulation(c1, c.Area1Tot);
        }
    }
    return true;
}

// A line's added-flow total: its own added flow and that of every line
// draining into it. Only lines with an added flow carry one down.
bool Accumulation::addedFlows()
{
    const auto rows = static_cast<std::size_t>(nL) + 1;
    std::vector<char> adding(rows, 0);
    net.progress.begin();
    for (std::int32_t i = 1; i <= nL; ++i) {
        if (net.progress.step(i, nL))
            return false;
        SewerLine& l = model::row(t.Lines, i);
        const std::int32_t u = up(i);
        const SewerLine& lu = model::row(t.Lines, u);
        if (u != 0 && model::hasLetter(l.Status.str(), 'E')
            && model::hasLetter(lu.Status.str(), 'E'))
            l.Slope2 = lu.Slope2;
        adding[static_cast<std::size_t>(i)] = l.Qadd != 0 ? 1 : 0;
    }
    const DrainOrder order = drainOrder(t, nL, adding);
    std::vector<double> sum(rows, 0);
    for (const std::int32_t k : order.lines) {
        const auto x = static_cast<std::size_t>(k);
        sum[x] += model::row(t.Lines, k).Qadd;
        model::row(t.Calc, k).QaddTot = static_cast<float>(sum[x]);
        if (const std::int32_t d = down(k); d != 0)
            sum[static_cast<std::size_t>(d)] += sum[x];
    }
    if (order.ring != 0) {
        LoopReport report(t, net.out);
        loopAt(report, order.ring);
    }
    return true;
}

void Accumulation::defaults()
{
    const auto minCover = static_cast<float>(net.settings.MinCover);
    for (std::int32_t i = 1; i <= nL; ++i) {
        SewerLine& l = model::row(t.Lines, i);
        if (l.CoverMin <= 0)
            l.CoverMin = minCover;
        model::row(t.Links, i).Mark = 0;
    }
}

} // namespace

DensityCurve curveOfGroup1(const model::Settings& s)
{
    return {s.Pop1Area1, s.Pop1Density1, s.Pop1Area2, s.Pop1Density2};
}

DensityCurve curveOfGroup2(const model::Settings& s)
{
    return {s.Pop2Area1, s.Pop2Density1, s.Pop2Area2, s.Pop2Density2};
}

bool usableCurve(const DensityCurve& c) { return c.area1 > 0 && c.area2 > 0 && c.area1 != c.area2; }

double curveDensity(const DensityCurve& c, double areaHa)
{
    double a = areaHa;
    if (a < c.area1)
        a = c.area1;
    if (a > c.area2)
        a = c.area2;
    return c.density1
           + (c.density2 - c.density1) * std::log10(a / c.area1) / std::log10(c.area2 / c.area1);
}

float curvePopulation(const DensityCurve& c, double areaHa)
{
    return static_cast<float>(std::floor(curveDensity(c, areaHa) * areaHa));
}

Outcome accumulate(Net& net)
{
    model::Tables& t = net.t;
    model::Sink& out = net.out;
    Accumulation acc{net, t, model::linesInUse(t)};
    const bool done = acc.resetLines() && acc.populations();
    if (done) {
        acc.totalInputs();
        if (makepath(net) != Outcome::Completed) {
            acc.loopFound = true;
            out.status("Error");
        }
    }
    // The path table is built between two loops: Esc is read after it.
    if (!done || net.progress.between() || !acc.areas() || !acc.curves() || !acc.addedFlows()) {
        model::reportCancel(out, net.progress, false);
        out.status("Error");
        return Outcome::Cancelled;
    }
    acc.defaults();
    net.progress.clear();
    if (acc.loopFound) {
        out.status("Error");
        return Outcome::Error;
    }
    return Outcome::Completed;
}

} // namespace network
