#include "network/path_criteria.h"

#include "model/line_points.h"
#include "model/rows.h"
#include "network/makepath.h"
#include "network/name_chains.h"
#include "network/path_table.h"
#include "network/setsheet.h"
#include "network/walks.h"
#include "platform/cad/errors.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace network {

namespace {

enum class Better { Lower, Larger };

struct OrderRule {
    Better better = Better::Lower;
    bool tiesToHigherRow = false; // equal keys: the higher row first
    std::optional<double> start;  // a row is placed only when its key beats this
};

bool beats(double a, double b, Better better) { return better == Better::Lower ? a < b : a > b; }

struct Placed {
    std::int32_t row = 0;
    double key = 0;
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// Writes the first and last lines of the placed rows into rows 1..n in order,
// rows without a place left without lines.
void writeOrder(model::Tables& t, const std::vector<Placed>& order, std::int32_t rows)
{
    for (std::int32_t k = 1; k <= rows; ++k) {
        const auto n = static_cast<std::size_t>(k - 1);
        setPathCell(t, k, kPathFirst, n < order.size() ? order[n].first : 0);
        setPathCell(t, k, kPathLast, n < order.size() ? order[n].last : 0);
    }
}

// How a builder ended: Error when the rebuild, a walk or the sheets met a fault.
Outcome ending(Outcome built, const LoopReport& loop, Outcome cut)
{
    return built == Outcome::Completed && !loop.found() && cut == Outcome::Completed
               ? Outcome::Completed
               : Outcome::Error;
}

// The junction choice, the rebuild and the ordering of the family of
// criteria keyed by a value of each line (key[0] is the blank line's).
Outcome junctionsAndOrder(Net& net, const SheetOptions& sheets, const std::vector<double>& key,
                          const OrderRule& rule)
{
    model::Tables& t = net.t;
    const std::int32_t nL = model::linesInUse(t);
    for (std::int32_t i = 1; i <= nL; ++i) {
        const model::LineLink& k = model::row(t.Links, i);
        const std::int32_t d = model::lineOrNone(t, k.Down);
        const std::int32_t j2 = model::lineOrNone(t, k.Join2);
        const std::int32_t j3 = model::lineOrNone(t, k.Join3);
        const auto K = [&](std::int32_t line) { return key[static_cast<std::size_t>(line)]; };
        if (d != 0) {
            if (j2 > 0 && beats(K(j2), K(i), rule.better))
                model::row(t.Links, d).Up = j2;
            if (j3 > 0 && beats(K(j3), K(j2), rule.better) && beats(K(j3), K(i), rule.better))
                model::row(t.Links, d).Up = j3;
        }
        model::row(t.Calc, i).Chainage = 0;
    }
    const Outcome built = makepath(net);

    const std::int32_t rows = pathRows(t);
    std::vector<Placed> order;
    for (std::int32_t p = 1; p <= rows; ++p) {
        const bool empty = emptyPath(t, p);
        const double k =
            empty ? 0.0
                  : key[static_cast<std::size_t>(model::lineOrNone(t, pathCell(t, p, kPathLast)))];
        // A key that compares with nothing (not a number) is never chosen.
        if (std::isnan(k))
            continue;
        if (rule.start && !beats(k, *rule.start, rule.better)
            && !(rule.tiesToHigherRow && k == *rule.start))
            continue;
        order.push_back({p, k, pathCell(t, p, kPathFirst), pathCell(t, p, kPathLast)});
    }
    std::stable_sort(order.begin(), order.end(), [&](const Placed& a, const Placed& b) {
        if (a.key != b.key)
            return beats(a.key, b.key, rule.better);
        return rule.tiesToHigherRow && a.row > b.row;
    });
    writeOrder(t, order, rows);
    LoopReport loop(t, net.out);
    pathChainage(t, nL, loop);
    return ending(built, loop, setsheet(net, sheets));
}

std::vector<double> lineKeys(const model::Tables& t, std::int32_t nL,
                             float model::SewerLine::*field)
{
    std::vector<double> key(static_cast<std::size_t>(nL) + 1, 0.0);
    for (std::int32_t i = 1; i <= nL; ++i)
        key[static_cast<std::size_t>(i)] = model::row(t.Lines, i).*field;
    return key;
}

// Item 7 of the "MAA" data of every line's drawing entity.
std::vector<double> lateralLevels(const model::Tables& t, std::int32_t nL)
{
    constexpr std::size_t kLevelItem = 7;
    std::vector<double> key(static_cast<std::size_t>(nL) + 1, 0.0);
    for (std::int32_t i = 1; i <= nL; ++i) {
        std::optional<cad::XData> maa;
        if (const cad::Entity* e = model::lineEntity(t, i))
            maa = e->GetXData("MAA");
        if (!maa || maa->size() <= kLevelItem)
            throw cad::Error(cad::kTypeMismatch, "Type mismatch");
        key[static_cast<std::size_t>(i)] = (*maa)[kLevelItem].number();
    }
    return key;
}

// The trimmed lateral name of a row's first line; rows sort by it, empty
// names after all others.
struct NamedRow {
    std::string name;
    std::int32_t first = 0;
    std::int32_t last = 0;
};

} // namespace

Outcome makepathinv(Net& net, const SheetOptions& sheets)
{
    const std::int32_t nL = model::linesInUse(net.t);
    return junctionsAndOrder(net, sheets, lineKeys(net.t, nL, &model::SewerLine::InvDown),
                             {Better::Lower, false, 9000000.0});
}

Outcome PathByDia(Net& net, const SheetOptions& sheets)
{
    const std::int32_t nL = model::linesInUse(net.t);
    return junctionsAndOrder(net, sheets, lineKeys(net.t, nL, &model::SewerLine::Dia),
                             {Better::Larger, false, std::nullopt});
}

Outcome PathByLatral(Net& net, const SheetOptions& sheets)
{
    if (net.mode == Mode::Names)
        return Outcome::Completed;
    const std::int32_t nL = model::linesInUse(net.t);
    return junctionsAndOrder(net, sheets, lateralLevels(net.t, nL), {Better::Lower, true, 256.0});
}

Outcome makepathname(Net& net, const SheetOptions& sheets)
{
    model::Tables& t = net.t;
    const Outcome built = makepath(net);
    const std::int32_t nL = model::linesInUse(t);
    const std::int32_t rows = pathRows(t);
    std::vector<NamedRow> named;
    for (std::int32_t p = 1; p <= rows; ++p) {
        const std::int32_t first = model::lineOrNone(t, pathCell(t, p, kPathFirst));
        named.push_back(
            {model::row(t.Lines, first).Latral.trimmed(), first, pathCell(t, p, kPathLast)});
    }
    std::stable_sort(named.begin(), named.end(), [](const NamedRow& a, const NamedRow& b) {
        if (a.name.empty() || b.name.empty())
            return !a.name.empty() && b.name.empty();
        return a.name < b.name;
    });
    // Each row walked again from its first line in the new order, the walks
    // made by their chains (a line visited a bounded number of times).
    LoopReport loop(t, net.out);
    NameChains chains(t, nL);
    std::vector<std::int32_t> pathOf(static_cast<std::size_t>(rows) + 1, 0);
    for (std::int32_t p = 1; p <= rows; ++p) {
        const NamedRow& r = named[static_cast<std::size_t>(p - 1)];
        setPathCell(t, p, kPathFirst, r.first);
        setPathCell(t, p, kPathLast, r.last);
        if (r.first == 0)
            continue;
        if (chains.ends(r.first)) {
            setPathCell(t, p, kPathLast, chains.last(r.first));
            chains.addWalk(r.first, p);
            pathOf[static_cast<std::size_t>(p)] = p;
        } else {
            walkPath(t, p, r.first, nL, loop);
        }
    }
    chains.settle(t, pathOf);
    return ending(built, loop, setsheet(net, sheets));
}

Outcome runPathCriterion(Net& net, const SheetOptions& sheets, int position)
{
    switch (position) {
    case 0: return makepathname(net, sheets);
    case 1: return makepathinv(net, sheets);
    case 2: return PathByDia(net, sheets);
    case 3: return PathByLen(net, sheets);
    case 4: return PathByLatral(net, sheets);
    default: return Outcome::Completed;
    }
}

bool hasPackageData(const model::Tables& t)
{
    const cad::Entity* e = model::lineEntity(t, 1);
    return e != nullptr && e->GetXData("PACKAGE").has_value();
}

} // namespace network
