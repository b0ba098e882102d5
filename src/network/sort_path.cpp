/*
 * Renumbers the network by diameter. The widest line entering a junction becomes the main upstream
 * line, and a path runs from each head down its main chain. Names grow from each outlet upward,
 * each side branch taking its parent's name plus a two-digit count. Lines with a blank lateral
 * name get the computed name, path rows are reordered by the names of their first lines, and line
 * records are renumbered so that paths read consecutively; a walk in a loop ends with Error.
 */
#include "network/sort_path.h"

#include "model/rows.h"
#include "network/connect.h"
#include "network/name_order.h"
#include "network/path_table.h"
#include "network/walks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace network {

namespace {

// Naming passes: a branch whose level exceeds this is named at its last line only and is never
// walked up.
constexpr std::int32_t kLevels = 6;

struct Work {
    std::int32_t down = 0;
    std::int32_t up = 0;      // main upstream line, chosen by diameter
    std::int32_t branch1 = 0; // first further upstream line
    std::int32_t branch2 = 0; // second further upstream line
    float key = 0;            // diameter, a negative one as 0
    std::int32_t path = 0;
    // 1 for an outlet path, the parent level + 1 or + 2 for a first or second branch, 0 until
    // named.
    std::int32_t level = 0;
    bool named = false;
    std::string name = "00";
};

// "01" .. "09", then "10", "11" ... "100".
std::string twoDigits(std::int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

class Renumber {
public:
    Renumber(Net& net, std::int32_t nL)
        : m_net(net), m_t(net.t), m_nL(nL), m_w(static_cast<std::size_t>(nL) + 1),
          m_loop(net.t, net.out)
    {
    }

    void chooseByDiameter();
    [[nodiscard]] bool buildPaths();
    [[nodiscard]] bool name();
    void giveLatral();
    void orderRows();
    void reorderLines();

private:
    Work& w(std::int32_t i) { return m_w[static_cast<std::size_t>(i)]; }
    // Whether c is its downstream line's main upstream line, so that a path goes on past c.
    bool continues(std::int32_t c) { return w(c).down != 0 && w(w(c).down).up == c; }
    void nameBranch(std::int32_t b, std::int32_t level, const std::string& name);
    [[nodiscard]] bool walkUp(std::int32_t last, std::int32_t k);
    std::vector<std::int32_t> positions();
    void moveRecords(const std::vector<std::int32_t>& newNo);

    Net& m_net;
    model::Tables& m_t;
    std::int32_t m_nL;
    std::vector<Work> m_w;
    LoopReport m_loop;
    std::vector<bool> m_pathNamed;
    std::int32_t m_branches = 0;
};

void Renumber::chooseByDiameter()
{
    for (std::int32_t i = 1; i <= m_nL; ++i) {
        const model::LineLink& k = model::row(m_t.Links, i);
        Work& x = w(i);
        x.down = model::lineOrNone(m_t, k.Down);
        x.up = model::lineOrNone(m_t, k.Up);
        const model::LineLink& u = model::row(m_t.Links, x.up);
        x.branch1 = x.up == 0 ? 0 : model::lineOrNone(m_t, u.Join2);
        x.branch2 = x.up == 0 ? 0 : model::lineOrNone(m_t, u.Join3);
        x.key = std::max(model::row(m_t.Lines, i).Dia, 0.0F);
    }
    // The joining lines are those of the upstream line's links, and the widest of the three
    // becomes up: up 200, branch1 300, branch2 250 leaves up 300 and branch1 200. On equal
    // diameters the linked upstream line stays.
    for (std::int32_t i = 1; i <= m_nL; ++i) {
        Work& x = w(i);
        for (std::int32_t* b : {&x.branch1, &x.branch2})
            if (*b != 0 && w(x.up).key < w(*b).key)
                std::swap(x.up, *b);
    }
}

// Every line without a main upstream line heads a path. The path walks down while each line
// continues its downstream line's main chain, so it ends at an outlet or where it joins another
// path as a branch.
bool Renumber::buildPaths()
{
    std::int32_t p = 0;
    for (std::int32_t i = 1; i <= m_nL; ++i)
        p += w(i).up == 0 ? 1 : 0;
    m_t.nPath = p;
    model::resizeEmpty(m_t.Path, p);
    p = 0;
    for (std::int32_t h = 1; h <= m_nL; ++h) {
        if (w(h).up != 0)
            continue;
        setPathCell(m_t, ++p, kPathFirst, h);
        WalkLimit limit(m_nL);
        for (std::int32_t c = h;; c = w(c).down) {
            w(c).path = p;
            if (!continues(c)) {
                setPathCell(m_t, p, kPathLast, c);
                break;
            }
            // A loop stops the renumbering before any line record is moved.
            if (!limit.step()) {
                m_loop(c);
                return false;
            }
        }
    }
    return true;
}

// A side branch takes its parent's name plus the next two-digit count of the current walk, and its
// level. Its path is marked so that the pass at that level walks it up; a line already named is
// left alone.
void Renumber::nameBranch(std::int32_t b, std::int32_t level, const std::string& name)
{
    if (b == 0 || w(b).named)
        return;
    w(b).level = level;
    model::row(m_t.Lines, b).Color = level;
    w(b).named = true;
    w(b).name = name + twoDigits(++m_branches);
    m_pathNamed[static_cast<std::size_t>(w(b).path)] = true;
}

// Gives the last line's name to its whole main chain upward and counts the branches met from 01:
// on path 01 the first branch met becomes 0101, the next 0102.
bool Renumber::walkUp(std::int32_t last, std::int32_t k)
{
    const std::string name = w(last).name;
    m_branches = 0;
    WalkLimit limit(m_nL);
    for (std::int32_t c = last; c != 0; c = w(c).up) {
        w(c).name = name;
        w(c).level = k;
        model::row(m_t.Lines, c).Color = k;
        w(c).named = true;
        nameBranch(w(c).branch1, k + 1, name);
        nameBranch(w(c).branch2, k + 2, name);
        if (!limit.step()) {
            m_loop(c);
            return false;
        }
    }
    return true;
}

// The first pass names each unnamed outlet 01, 02 ... in row order. Pass k then walks up every
// marked path whose last line has level k, so branches are walked after their parents.
bool Renumber::name()
{
    m_pathNamed.assign(static_cast<std::size_t>(m_t.nPath) + 1, false);
    std::int32_t outlets = 0;
    for (std::int32_t k = 1; k <= kLevels; ++k) {
        for (std::int32_t p = 1; p <= m_t.nPath; ++p) {
            const std::int32_t i = pathCell(m_t, p, kPathLast);
            if (k == 1 && w(i).down == 0 && !w(i).named) {
                w(i).name = twoDigits(++outlets);
                w(i).level = 1;
                w(i).named = true;
                m_pathNamed[static_cast<std::size_t>(p)] = true;
            }
            if (m_pathNamed[static_cast<std::size_t>(p)] && w(i).level == k && !walkUp(i, k))
                return false;
        }
    }
    return true;
}

// Only blank lateral names are replaced; a line the naming never reached gets "00".
void Renumber::giveLatral()
{
    for (std::int32_t i = 1; i <= m_nL; ++i) {
        model::SewerLine& l = model::row(m_t.Lines, i);
        if (l.Latral.trimmed().empty())
            l.Latral = w(i).name;
    }
}

// Rows follow the order descendingByName gives for the computed names of their first lines, and
// keep only their first and last lines. Each line's path number follows its row; rowOf[0] keeps 0
// for a line without a path.
void Renumber::orderRows()
{
    const std::int32_t rows = m_t.nPath;
    std::vector<std::string> names(static_cast<std::size_t>(rows) + 1);
    for (std::int32_t p = 1; p <= rows; ++p)
        names[static_cast<std::size_t>(p)] = w(pathCell(m_t, p, kPathFirst)).name;
    const std::vector<std::int32_t> order = descendingByName(names);
    const std::vector<model::PathRow> before = m_t.Path;
    std::vector<std::int32_t> rowOf(static_cast<std::size_t>(rows) + 1, 0);
    for (std::int32_t r = 1; r <= rows; ++r) {
        const std::int32_t from = order[static_cast<std::size_t>(r)];
        model::row(m_t.Path, r) = model::PathRow{};
        setPathCell(m_t, r, kPathFirst,
                    static_cast<std::int32_t>(before[static_cast<std::size_t>(from)][kPathFirst]));
        setPathCell(m_t, r, kPathLast,
                    static_cast<std::int32_t>(before[static_cast<std::size_t>(from)][kPathLast]));
        rowOf[static_cast<std::size_t>(from)] = r;
    }
    for (std::int32_t i = 1; i <= m_nL; ++i)
        w(i).path = rowOf[static_cast<std::size_t>(w(i).path)];
}

// Each line's place in the new order: the rows from the last up, each path
// from its head down; 0 for a line no path reaches.
std::vector<std::int32_t> Renumber::positions()
{
    std::vector<std::int32_t> pos(static_cast<std::size_t>(m_nL) + 1, 0);
    std::int32_t c = 0;
    for (std::int32_t p = m_t.nPath; p >= 1; --p) {
        const std::int32_t last = pathCell(m_t, p, kPathLast);
        WalkLimit limit(m_nL);
        for (std::int32_t j = pathCell(m_t, p, kPathFirst); j != 0; j = w(j).down) {
            pos[static_cast<std::size_t>(j)] = ++c;
            if (j == last || !limit.step())
                break;
        }
    }
    return pos;
}

// newNo is a permutation of 1..nL: row i of each table moves to row newNo[i], while row 0 and rows
// beyond nL stay.
void Renumber::moveRecords(const std::vector<std::int32_t>& newNo)
{
    const auto n = static_cast<std::size_t>(m_nL);
    auto permute = [&](auto& table) {
        auto moved = table;
        for (std::size_t i = 1; i <= n && i < table.size(); ++i)
            moved[static_cast<std::size_t>(newNo[i])] = table[i];
        table = std::move(moved);
    };
    // The drawing order is kept by position; only the line numbers in it change.
    std::vector<std::int32_t> order(m_t.Links.size(), 0);
    std::vector<std::int32_t> positionOf(n + 1, 0);
    // Order shares its rows with the line links, so it is read out before Links moves and written
    // back by position; positionOf keeps each new line number's first position.
    for (std::size_t k = 1; k < m_t.Links.size(); ++k) {
        const std::int32_t line = model::lineOrNone(m_t, m_t.Links[k].Order);
        order[k] = line == 0 ? m_t.Links[k].Order : newNo[static_cast<std::size_t>(line)];
        if (line != 0 && positionOf[static_cast<std::size_t>(order[k])] == 0)
            positionOf[static_cast<std::size_t>(order[k])] = static_cast<std::int32_t>(k);
    }
    for (std::size_t i = 1; i <= n; ++i)
        model::row(m_t.Links, static_cast<std::int32_t>(i)).PathNo =
            w(static_cast<std::int32_t>(i)).path;
    permute(m_t.Lines);
    permute(m_t.Calc);
    permute(m_t.Links);
    if (m_t.Ent.size() > n)
        permute(m_t.Ent);
    for (std::size_t k = 1; k < m_t.Links.size(); ++k)
        m_t.Links[k].Order = order[k];
    // A path starts where its last line is first drawn, on that line's sheet after the move; a
    // last line that was never drawn gives 0 for both.
    for (std::int32_t p = 1; p <= m_t.nPath; ++p) {
        const auto last =
            static_cast<std::size_t>(newNo[static_cast<std::size_t>(pathCell(m_t, p, kPathLast))]);
        setPathCell(m_t, p, kPathFirst,
                    newNo[static_cast<std::size_t>(pathCell(m_t, p, kPathFirst))]);
        setPathCell(m_t, p, kPathLast, static_cast<std::int32_t>(last));
        setPathCell(m_t, p, kPathStartPos, positionOf[last]);
        setPathCell(m_t, p, kPathStartSheet,
                    positionOf[last] == 0 ? 0 : static_cast<std::int32_t>(m_t.Calc[last].Sheet));
    }
}

void Renumber::reorderLines()
{
    const std::vector<std::int32_t> pos = positions();
    // Records exchanged place by place: the record of position a comes to
    // place a; a record no path reached moves on with each exchange.
    std::vector<std::int32_t> recordAt(static_cast<std::size_t>(m_nL) + 1);
    std::vector<std::int32_t> placeOfPos(static_cast<std::size_t>(m_nL) + 1, 0);
    for (std::int32_t i = 1; i <= m_nL; ++i) {
        recordAt[static_cast<std::size_t>(i)] = i;
        placeOfPos[static_cast<std::size_t>(pos[static_cast<std::size_t>(i)])] = i;
    }
    // Example: nL 5, with records 1..5 at positions 4, 0, 2, 3, 1. Places 1..4 take records 5, 3,
    // 4, 1, and record 2, which no path reached, ends at place 5, so newNo maps 5→1, 3→2, 4→3,
    // 1→4, 2→5.
    for (std::int32_t a = 1; a <= m_nL; ++a) {
        const std::int32_t from = placeOfPos[static_cast<std::size_t>(a)];
        // from is below a only when it is 0, that is, when no record has position a; the places
        // past the last position keep what the exchanges left there.
        if (from < a)
            continue;
        const std::int32_t displaced = recordAt[static_cast<std::size_t>(a)];
        std::swap(recordAt[static_cast<std::size_t>(a)], recordAt[static_cast<std::size_t>(from)]);
        placeOfPos[static_cast<std::size_t>(pos[static_cast<std::size_t>(displaced)])] = from;
        placeOfPos[static_cast<std::size_t>(a)] = a;
    }
    std::vector<std::int32_t> newNo(static_cast<std::size_t>(m_nL) + 1, 0);
    for (std::int32_t a = 1; a <= m_nL; ++a)
        newNo[static_cast<std::size_t>(recordAt[static_cast<std::size_t>(a)])] = a;
    moveRecords(newNo);
}

} // namespace

Outcome sortpath(Net& net)
{
    if (const Outcome linked = connect(net); linked != Outcome::Completed)
        return linked;
    const std::int32_t nL = model::linesInUse(net.t);
    Renumber r(net, nL);
    r.chooseByDiameter();
    if (!r.buildPaths() || !r.name())
        return Outcome::Error;
    r.giveLatral();
    r.orderRows();
    r.reorderLines();
    // The line numbers have changed, so the links are connected again, and that outcome is the
    // result.
    return connect(net);
}

} // namespace network
