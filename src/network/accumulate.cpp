#include "network/accumulate.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "model/status_text.h"
#include "network/makepath.h"
#include "network/walks.h"

#include <algorithm>
#include <cmath>

namespace network {

namespace {

using model::LineCalc;
using model::SewerLine;

// One population group (or area) as the walks carry it.
struct PopGroup {
    std::int32_t option = 0;          // 1 density, 2 population, 3 density curve, 4 total
    float SewerLine::*area = nullptr; // density input: persons = area x density
    float SewerLine::*pop = nullptr;  // the line's own value
    float LineCalc::*total = nullptr;
    float carried = 0; // what the current branch adds below a junction

    bool walked() const { return option == 1 || option == 2; }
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
    bool walkHeads(PopGroup& a, PopGroup& b);
    bool populations();
    void totalInputs();
    bool areas();
    bool curves();
    bool addedFlows();
    void defaults();
};

// A head line's own population: the given number, or density times area.
void startHead(PopGroup& g, const SewerLine& l, LineCalc& c)
{
    if (g.option == 2)
        c.*g.total = l.*g.pop;
    else if (g.option == 1)
        c.*g.total = static_cast<float>(static_cast<double>(l.*g.area) * (l.*g.pop));
    else
        return;
    g.carried = c.*g.total;
}

// One step of a head's walk from line k to its downstream line d: a line not
// yet reached gets its own value plus the total of k, and its total becomes
// what the branch carries; a line reached before only adds what is carried.
void stepDown(PopGroup& g, const SewerLine& ld, LineCalc& cd, const LineCalc& ck)
{
    if (!g.walked())
        return;
    float& total = cd.*g.total;
    if (total == 0) {
        const double own =
            g.option == 2 ? static_cast<double>(ld.*g.pop)
                          : model::roundHalfEven(static_cast<double>(ld.*g.area) * (ld.*g.pop));
        total = static_cast<float>(own + ck.*g.total);
        g.carried = total;
    } else {
        total += g.carried;
    }
}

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

// One walk from every head line, from the highest number down, carrying two
// groups down the tree.
bool Accumulation::walkHeads(PopGroup& a, PopGroup& b)
{
    LoopReport report(t, net.out);
    net.progress.begin();
    for (std::int32_t i = nL; i >= 1; --i) {
        if (up(i) != 0)
            continue;
        if (net.progress.step(nL - i + 1, nL))
            return false;
        const SewerLine& head = model::row(t.Lines, i);
        startHead(a, head, model::row(t.Calc, i));
        startHead(b, head, model::row(t.Calc, i));
        WalkLimit limit(nL);
        for (std::int32_t k = i;;) {
            if (!limit.step()) {
                loopAt(report, k);
                break;
            }
            const std::int32_t d = down(k);
            if (d == 0)
                break;
            const SewerLine& ld = model::row(t.Lines, d);
            LineCalc& cd = model::row(t.Calc, d);
            const LineCalc& ck = model::row(t.Calc, k);
            stepDown(a, ld, cd, ck);
            stepDown(b, ld, cd, ck);
            k = d;
        }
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

bool Accumulation::addedFlows()
{
    LoopReport report(t, net.out);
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
        const float q = l.Qadd;
        model::row(t.Calc, i).QaddTot += q;
        // Adding nothing changes no total: only lines with an added flow walk.
        if (q == 0)
            continue;
        WalkLimit limit(nL);
        for (std::int32_t k = i;;) {
            if (!limit.step()) {
                loopAt(report, k);
                break;
            }
            k = down(k);
            if (k == 0)
                break;
            model::row(t.Calc, k).QaddTot += q;
        }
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
    if (!done || !acc.areas() || !acc.curves() || !acc.addedFlows()) {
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
