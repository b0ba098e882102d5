// Name mode of the linking: lines join where a downstream manhole name (To)
// equals an upstream one (From), names compared without their leading and
// trailing blanks. The rule compares every line with every line from the
// highest number down; only the lines that share one of its names can pass a
// test, so only they are compared, in that order. A line renamed on the way
// ("*" & From) is looked up again under its new name for the lines still to
// come.
#include "model/rows.h"
#include "network/connect_modes.h"
#include "network/messages.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace network::detail {

namespace {

using model::SewerLine;
using NameIndex = std::unordered_map<std::string, std::vector<std::int32_t>>;

void indexAdd(NameIndex& index, const std::string& name, std::int32_t line)
{
    index[name].push_back(line);
}

void indexRemove(NameIndex& index, const std::string& name, std::int32_t line)
{
    const auto it = index.find(name);
    if (it == index.end())
        return;
    std::erase(it->second, line);
}

void appendBelow(const NameIndex& index, const std::string& name, std::int32_t below,
                 std::vector<std::int32_t>& out)
{
    const auto it = index.find(name);
    if (it == index.end())
        return;
    for (const std::int32_t j : it->second)
        if (j < below)
            out.push_back(j);
}

void descendingUnique(std::vector<std::int32_t>& v)
{
    std::sort(v.begin(), v.end(), std::greater<>());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

struct NameLinker {
    model::Sink& out;
    std::int32_t nL;
    const model::Tables& t;
    std::vector<SewerLine>& lines;
    std::vector<model::LineLink>& links;
    NameIndex byTo;   // trimmed To -> lines
    NameIndex byFrom; // trimmed From -> lines

    // Shows a name-mode fault about line i in a message box and logs it,
    // with the lines it is about (by number and manhole names).
    void tell(const std::string& text, std::int32_t i, const std::string& where)
    {
        out.box(text, i);
        out.log(text, i, where);
    }

    // The lines below `below` that can pass any test against line i.
    std::vector<std::int32_t> candidates(std::int32_t i, std::int32_t below)
    {
        std::vector<std::int32_t> c;
        const std::string from = model::row(lines, i).From.trimmed();
        const std::string to = model::row(lines, i).To.trimmed();
        appendBelow(byTo, from, below, c);
        appendBelow(byFrom, to, below, c);
        appendBelow(byTo, to, below, c);
        appendBelow(byFrom, from, below, c);
        descendingUnique(c);
        return c;
    }

    bool linkLine(std::int32_t i);
};

// One line against every other, j from nL down to 1. False after a fourth
// line ending at one manhole.
bool NameLinker::linkLine(std::int32_t i)
{
    SewerLine& li = model::row(lines, i);
    model::LineLink& ki = model::row(links, i);
    const std::string outlet = li.To.trimmed();
    if (outlet.empty() || outlet == "0") {
        indexRemove(byTo, outlet, i);
        li.To = "0-" + std::to_string(i);
        indexAdd(byTo, li.To.trimmed(), i);
    }
    // A line whose names are equal is reported once, at the first line of
    // the comparison order that is not a namesake of its upstream name.
    bool equalNamesTold = false;
    auto tellEqualNames = [&] {
        if (!equalNamesTold && li.From.trimmed() == li.To.trimmed()) {
            equalNamesTold = true;
            tell(fromEqualsToText(i), i, linesWhere(t, {i}));
        }
    };

    std::vector<std::int32_t> cand = candidates(i, nL + 1);
    std::int32_t previous = nL + 1;
    for (std::size_t n = 0; n < cand.size(); ++n) {
        const std::int32_t j = cand[n];
        if (j < previous - 1)
            tellEqualNames(); // lines between previous and j pass no test
        previous = j;
        SewerLine& lj = model::row(lines, j);
        const std::string fromI = li.From.trimmed();
        const std::string toI = li.To.trimmed();
        if (lj.To.trimmed() == fromI) {
            if (ki.Up == 0)
                ki.Up = j;
            if (lj.Latral.str() <= model::row(lines, ki.Up).Latral.str())
                ki.Up = j;
            lj.GrDown = li.GrUp;
        }
        if (lj.From.trimmed() == toI) {
            li.GrDown = lj.GrUp;
            ki.Down = j;
        }
        if (j != i && lj.To.trimmed() == toI && !addJoin(model::row(links, j), i)) {
            const model::LineLink& kj = model::row(links, j);
            tell(manyBranchNameText(li.To.str()), i, linesWhere(t, {j, kj.Join2, kj.Join3, i}));
            return false;
        }
        if (j != i && lj.From.trimmed() == fromI) {
            tell(sameFromNameText(i, j, li.From.str()), i, linesWhere(t, {i, j}));
            indexRemove(byFrom, fromI, i);
            li.From = "*" + fromI;
            indexAdd(byFrom, li.From.trimmed(), i);
            // The lines still to come are compared with the new name.
            std::vector<std::int32_t> rest(cand.begin() + static_cast<std::ptrdiff_t>(n) + 1,
                                           cand.end());
            const std::vector<std::int32_t> more = candidates(i, j);
            rest.insert(rest.end(), more.begin(), more.end());
            descendingUnique(rest);
            cand.erase(cand.begin() + static_cast<std::ptrdiff_t>(n) + 1, cand.end());
            cand.insert(cand.end(), rest.begin(), rest.end());
        } else {
            tellEqualNames();
        }
    }
    if (previous > 1)
        tellEqualNames();
    return true;
}

} // namespace

Outcome connectByNames(Net& net, std::int32_t nL)
{
    model::Tables& t = net.t;
    NameLinker linker{net.out, nL, t, t.Lines, t.Links, {}, {}};
    for (std::int32_t i = 1; i <= nL; ++i) {
        indexAdd(linker.byTo, model::row(t.Lines, i).To.trimmed(), i);
        indexAdd(linker.byFrom, model::row(t.Lines, i).From.trimmed(), i);
    }
    net.progress.begin();
    for (std::int32_t i = 1; i <= nL; ++i) {
        net.progress.show(i, nL);
        if (!linker.linkLine(i))
            return Outcome::Error;
    }
    return Outcome::Completed;
}

} // namespace network::detail
