// The network check's totals down the tree, the path table and the sheets on
// trees of every shape: a deep trunk with laterals, a random tree, one name
// on every line (as after "Edit" and "Match"), "F" flags. Each must equal
// what the walks from every head line down to the outlet give, the way the
// network check and the path table once made them, at a cost of the lines
// times the depth of the tree (seconds on a deep tree of 100,000 lines).
#include "network/checknet.h"
#include "network/connect.h"
#include "network/makepath.h"
#include "network/path_criteria.h"
#include "network/setsheet.h"
#include "network_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using network::Outcome;
using networktest::Net;

// A tree of manholes: node 0 is the outlet, node k > 0 the upstream end of
// line k, which drains into node below[k]; at most three lines enter a node.
struct Tree {
    std::vector<int> below{0};
    std::vector<std::string> name{""};
    std::vector<std::string> status{""};
    std::vector<int> drawnAt{0}; // the node whose place a node is drawn at

    int add(int into, const std::string& latral)
    {
        below.push_back(into);
        name.push_back(latral);
        status.emplace_back("");
        drawnAt.push_back(static_cast<int>(below.size()) - 1);
        return static_cast<int>(below.size()) - 1;
    }
    int lines() const { return static_cast<int>(below.size()) - 1; }
};

// A trunk of `trunk` lines with a lateral of `lateral` lines entering each of
// its manholes from either side.
Tree deepTree(int trunk, int lateral)
{
    Tree t;
    for (int k = 1, top = 0; k <= trunk; ++k) {
        top = t.add(top, "T");
        for (int side = 0; side < 2; ++side)
            for (int j = 0, into = top; j < lateral; ++j)
                into = t.add(into, "L" + std::to_string(k) + "-" + std::to_string(side));
    }
    return t;
}

// Each line drains into a random earlier manhole with room; most keep the
// name of the line they enter.
Tree randomTree(int lines, unsigned seed)
{
    std::mt19937 rng(seed);
    Tree t;
    std::vector<int> entering(1, 0);
    for (int k = 1; k <= lines; ++k) {
        int into = 0;
        do
            into = std::uniform_int_distribution<int>(0, k - 1)(rng);
        while (entering[static_cast<std::size_t>(into)] == 3 || (into == 0 && k > 1));
        ++entering[static_cast<std::size_t>(into)];
        entering.push_back(0);
        const bool same = into > 0 && rng() % 10 < 7;
        t.add(into, same ? t.name[static_cast<std::size_t>(into)] : "R" + std::to_string(k));
    }
    return t;
}

// How the lines' own values are made up.
enum class Values {
    Exact, // eighths of a hectare, whole persons: every sum is exact in single precision
    Real,  // any decimals
};

// The tree drawn as lines numbered in shuffled order, linked.
void draw(Net& n, const Tree& tree, Values values, unsigned seed)
{
    std::vector<int> order(static_cast<std::size_t>(tree.lines()));
    for (int k = 0; k < tree.lines(); ++k)
        order[static_cast<std::size_t>(k)] = k + 1;
    std::mt19937 rng(seed);
    std::shuffle(order.begin(), order.end(), rng);
    auto x = [&tree](int node) { return 10.0 * tree.drawnAt[static_cast<std::size_t>(node)]; };
    auto y = [&tree](int node) { return 5.0 * (tree.drawnAt[static_cast<std::size_t>(node)] % 3); };
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const int k : order) {
        const int d = tree.below[static_cast<std::size_t>(k)];
        const std::int32_t i = n.add(x(k), y(k), x(d), y(d), "M" + std::to_string(k),
                                     "M" + std::to_string(d), tree.name[static_cast<std::size_t>(k)],
                                     10);
        model::SewerLine& l = n.line(i);
        l.Status = tree.status[static_cast<std::size_t>(k)];
        if (values == Values::Exact) {
            l.Area1 = static_cast<float>(k % 5) / 8;
            l.Pop1 = static_cast<float>(3 * (k % 7));
            l.Area2 = static_cast<float>(k % 3) / 4;
            l.Pop2 = static_cast<float>(k % 11);
            l.Qadd = k % 4 == 0 ? 0.25F * static_cast<float>(k % 3) : 0;
        } else {
            l.Area1 = static_cast<float>(0.1 + 0.25 * unit(rng));
            l.Pop1 = static_cast<float>(120 + 140 * unit(rng));
            l.Area2 = static_cast<float>(0.37 * unit(rng));
            l.Pop2 = static_cast<float>(std::floor(50 * unit(rng)));
            l.Qadd = k % 4 == 0 ? static_cast<float>(1.3 * unit(rng)) : 0;
        }
    }
    n.st.settings.Pop1Option = 1; // density
    n.st.settings.Pop2Option = 2; // population
}

// The walks as the check and the path table made them, on copies of the
// tables of a linked network.
struct Walks {
    struct Group {
        float model::SewerLine::*area;
        float model::SewerLine::*own;
        float model::LineCalc::*total;
        int option;
    };
    std::vector<model::SewerLine> lines;
    std::vector<model::LineLink> links;
    std::vector<model::LineCalc> calc;
    std::vector<std::array<std::int32_t, 2>> path{{0, 0}};
    std::int32_t nL;
    int popOption1;
    int popOption2;

    int down(int k) const { return links[static_cast<std::size_t>(k)].Down; }
    int up(int k) const { return links[static_cast<std::size_t>(k)].Up; }
    bool flagged(int k) const
    {
        return lines[static_cast<std::size_t>(k)].Status.str().find('F') != std::string::npos;
    }

    Walks(const Net& n)
        : lines(n.t.Lines), links(n.t.Links), calc(n.t.Calc.size()), nL(n.t.nL),
          popOption1(n.st.settings.Pop1Option), popOption2(n.st.settings.Pop2Option)
    {
        for (int i = 1; i <= nL; ++i)
            if (flagged(i) && up(i) == 0)
                lines[static_cast<std::size_t>(i)].Status = "";
        walkHeads({&model::SewerLine::Area1, &model::SewerLine::Pop1, &model::LineCalc::Pop1Tot,
                   popOption1},
                  {&model::SewerLine::Area2, &model::SewerLine::Pop2, &model::LineCalc::Pop2Tot,
                   popOption2});
        makepath();
        walkHeads({nullptr, &model::SewerLine::Area1, &model::LineCalc::Area1Tot, 2},
                  {nullptr, &model::SewerLine::Area2, &model::LineCalc::Area2Tot, 2});
        for (int i = 1; i <= nL; ++i) {
            const float q = lines[static_cast<std::size_t>(i)].Qadd;
            for (int k = i; k != 0; k = down(k))
                calc[static_cast<std::size_t>(k)].QaddTot += q;
        }
    }

    // From every head, the highest number first: a line reached first takes
    // its own value and the total above it, later branches add what they carry.
    void walkHeads(const Group& a, const Group& b)
    {
        for (int i = nL; i >= 1; --i) {
            if (up(i) != 0)
                continue;
            std::array<float, 2> carried{};
            const std::array<const Group*, 2> groups{&a, &b};
            for (std::size_t g = 0; g < 2; ++g) {
                const Group& gr = *groups[g];
                const model::SewerLine& l = lines[static_cast<std::size_t>(i)];
                float& total = calc[static_cast<std::size_t>(i)].*gr.total;
                total = gr.option == 2 ? l.*gr.own
                                       : static_cast<float>(static_cast<double>(l.*gr.area)
                                                            * (l.*gr.own));
                carried[g] = total;
            }
            for (int k = i, d = down(k); d != 0; k = d, d = down(k)) {
                for (std::size_t g = 0; g < 2; ++g) {
                    const Group& gr = *groups[g];
                    const model::SewerLine& ld = lines[static_cast<std::size_t>(d)];
                    float& total = calc[static_cast<std::size_t>(d)].*gr.total;
                    if (total == 0) {
                        const double own =
                            gr.option == 2
                                ? static_cast<double>(ld.*gr.own)
                                : std::nearbyint(static_cast<double>(ld.*gr.area) * (ld.*gr.own));
                        total = static_cast<float>(own
                                                   + calc[static_cast<std::size_t>(k)].*gr.total);
                        carried[g] = total;
                    } else {
                        total += carried[g];
                    }
                }
            }
        }
    }

    void makepath()
    {
        for (int i = 1; i <= nL; ++i) {
            const int u = up(i);
            if (u != 0 && !flagged(u))
                continue;
            const auto p = static_cast<std::int32_t>(path.size());
            path.push_back({i, 0});
            for (int j = i;; j = down(j)) {
                links[static_cast<std::size_t>(j)].PathNo = p;
                const int d = down(j);
                if (d == 0 || !(lines[static_cast<std::size_t>(j)].Latral
                                == lines[static_cast<std::size_t>(d)].Latral)) {
                    path.back()[1] = j;
                    break;
                }
                links[static_cast<std::size_t>(d)].Up = j;
            }
        }
        for (std::size_t p = 1; p < path.size(); ++p) {
            int j = path[p][1];
            calc[static_cast<std::size_t>(j)].Chainage = lines[static_cast<std::size_t>(j)].Length;
            while (true) {
                links[static_cast<std::size_t>(j)].PathNo = static_cast<std::int32_t>(p);
                if (j == path[p][0] || (j = up(j)) == 0)
                    break;
                calc[static_cast<std::size_t>(j)].Chainage =
                    lines[static_cast<std::size_t>(j)].Length
                    + calc[static_cast<std::size_t>(down(j))].Chainage;
            }
        }
    }
};

// Totals equal within `relative` (0: to the last bit).
void expectTotal(float got, float want, double relative, const std::string& what)
{
    if (relative == 0)
        EXPECT_EQ(got, want) << what;
    else
        EXPECT_NEAR(got, want, relative * std::max(std::abs(want), 1.0F)) << what;
}

void expectAsTheWalks(Net& n, double relative, const std::string& what)
{
    ASSERT_EQ(network::connect(n.net), Outcome::Completed) << what;
    const Walks w(n);
    std::int32_t status = 0;
    ASSERT_EQ(network::checknet(n.net, status), Outcome::Completed) << what;
    // The table keeps the rows of its first count; those past the paths stay empty.
    ASSERT_GE(n.t.nPath, static_cast<std::int32_t>(w.path.size()) - 1) << what;
    for (std::int32_t p = 1; p <= n.t.nPath; ++p) {
        const auto row = static_cast<std::size_t>(p) < w.path.size()
                             ? w.path[static_cast<std::size_t>(p)]
                             : std::array<std::int32_t, 2>{0, 0};
        EXPECT_EQ(n.path(p, 1), row[0]) << what << " path " << p;
        EXPECT_EQ(n.path(p, 2), row[1]) << what << " path " << p;
    }
    for (std::int32_t i = 1; i <= n.t.nL; ++i) {
        const std::string line = what + " line " + std::to_string(i);
        const model::LineCalc& c = n.calc(i);
        const model::LineCalc& want = w.calc[static_cast<std::size_t>(i)];
        EXPECT_EQ(n.link(i).Up, w.links[static_cast<std::size_t>(i)].Up) << line;
        EXPECT_EQ(n.link(i).PathNo, w.links[static_cast<std::size_t>(i)].PathNo) << line;
        EXPECT_EQ(c.Chainage, want.Chainage) << line;
        expectTotal(c.Area1Tot, want.Area1Tot, relative, line + " Area1Tot");
        expectTotal(c.Area2Tot, want.Area2Tot, relative, line + " Area2Tot");
        expectTotal(c.Pop1Tot, want.Pop1Tot, relative, line + " Pop1Tot");
        expectTotal(c.Pop2Tot, want.Pop2Tot, relative, line + " Pop2Tot");
        expectTotal(c.QaddTot, want.QaddTot, relative, line + " QaddTot");
    }
}

// The trees of every shape: a deep trunk with laterals, a random tree, one
// name on every line (as after "Edit" and "Match"), one name with "F" flags.
std::vector<std::pair<const char*, Tree>> treesOfEveryShape()
{
    Tree oneName = randomTree(400, 3);
    std::fill(oneName.name.begin(), oneName.name.end(), "");
    Tree flagged = deepTree(30, 4);
    std::fill(flagged.name.begin(), flagged.name.end(), "T");
    for (std::size_t k = 7; k < flagged.status.size(); k += 13)
        flagged.status[k] = "F";
    return {{"deep tree", deepTree(40, 5)},
            {"random tree", randomTree(600, 1)},
            {"one name", oneName},
            {"one name with F flags", flagged}};
}

TEST(treeShapes, totalsPathsAndChainagesAreThoseOfTheWalksFromEveryHead)
{
    auto cases = treesOfEveryShape();
    // A lateral head drawn from the start of another line: the lines below
    // that point take one of the two as their main upstream line.
    Tree twoStarts = deepTree(30, 4);
    twoStarts.drawnAt[14] = 24;
    cases.emplace_back("two lines from one point", twoStarts);
    for (const auto& [what, tree] : cases) {
        Net n;
        draw(n, tree, Values::Exact, 11);
        expectAsTheWalks(n, 0, what);
    }
}

// With values of any decimals the totals are the same sums: each line's
// first total exactly as the walks make it, what further branches add summed
// and rounded to single precision once instead of branch by branch.
TEST(treeShapes, totalsOfAnyValuesDifferFromTheWalksOnlyInTheirRounding)
{
    Net n;
    draw(n, deepTree(40, 5), Values::Real, 5);
    expectAsTheWalks(n, 1e-6, "deep tree");
}

// "LatName" as the walks made it: the rows of the path table sorted by the
// trimmed name of their first lines (empty names last), then walked again
// from their first lines in that order, on copies of the tables.
struct NameWalks {
    std::vector<std::array<std::int32_t, 2>> rows{{0, 0}};
    std::vector<model::LineLink> links;

    explicit NameWalks(const Net& n) : links(n.t.Links)
    {
        const auto name = [&n](std::int32_t i) -> const auto& {
            return model::row(n.t.Lines, i).Latral;
        };
        std::vector<std::pair<std::string, std::array<std::int32_t, 2>>> named;
        for (std::int32_t p = 1; p <= n.t.nPath; ++p)
            named.push_back({name(n.path(p, 1)).trimmed(), {n.path(p, 1), n.path(p, 2)}});
        std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
            if (a.first.empty() || b.first.empty())
                return !a.first.empty() && b.first.empty();
            return a.first < b.first;
        });
        for (const auto& [rowName, row] : named) {
            rows.push_back(row);
            const auto p = static_cast<std::int32_t>(rows.size()) - 1;
            for (std::int32_t j = row[0]; j != 0;) {
                links[static_cast<std::size_t>(j)].PathNo = p;
                const std::int32_t d = links[static_cast<std::size_t>(j)].Down;
                if (d == 0 || !(name(j) == name(d))) {
                    rows.back()[1] = j;
                    break;
                }
                links[static_cast<std::size_t>(d)].Up = j;
                j = d;
            }
        }
    }
};

// "LatName" (on every "View") walked each row again from its first line; with
// one name on every line, as after "Edit" and "Match", every walk ran to the
// outlet: the lines times the depth of the tree, 59.5 million line visits on
// a town of 100,000 lines. The rows, path numbers and main upstream links
// must be those of the walks.
TEST(treeShapes, latNamePathsAreThoseOfTheWalksInNameOrder)
{
    auto cases = treesOfEveryShape();
    // Names that sort otherwise than the heads are numbered, some blank.
    Tree mixed = randomTree(600, 9);
    for (std::size_t k = 5; k < mixed.name.size(); k += 4)
        mixed.name[k] = "";
    cases.emplace_back("some names blank", mixed);
    for (const auto& [what, tree] : cases) {
        Net n;
        draw(n, tree, Values::Exact, 4);
        ASSERT_EQ(network::connect(n.net), Outcome::Completed) << what;
        std::int32_t status = 0;
        ASSERT_EQ(network::checknet(n.net, status), Outcome::Completed) << what;
        // The walks start from the rows of the rebuild "LatName" begins with.
        const model::Tables before = n.t;
        ASSERT_EQ(network::makepath(n.net), Outcome::Completed) << what;
        const NameWalks w(n);
        n.t = before;
        EXPECT_EQ(network::makepathname(n.net, network::sheetOptionsOf(n.st)),
                  Outcome::Completed)
            << what;
        for (std::int32_t p = 1; p <= n.t.nPath; ++p) {
            EXPECT_EQ(n.path(p, 1), w.rows[static_cast<std::size_t>(p)][0]) << what << " path " << p;
            EXPECT_EQ(n.path(p, 2), w.rows[static_cast<std::size_t>(p)][1]) << what << " path " << p;
        }
        for (std::int32_t i = 1; i <= n.t.nL; ++i) {
            EXPECT_EQ(n.link(i).Up, w.links[static_cast<std::size_t>(i)].Up) << what << " line " << i;
            EXPECT_EQ(n.link(i).PathNo, w.links[static_cast<std::size_t>(i)].PathNo)
                << what << " line " << i;
        }
    }
}

// After "Edit" and "Match" every line bears one (empty) lateral name, so the
// path of every head runs down to the outlet; each such path drew its lines
// again, and a deep tree of 10,000 lines was cut into 40,953 sheets.
TEST(treeShapes, sheetsDrawEachLineOnceWhenPathsShareTheirLines)
{
    Tree tree = deepTree(40, 5);
    std::fill(tree.name.begin(), tree.name.end(), "");
    Net n;
    draw(n, tree, Values::Exact, 2);
    std::int32_t status = 0;
    ASSERT_EQ(network::checknet(n.net, status), Outcome::Completed);
    ASSERT_EQ(network::setsheet(n.net, network::sheetOptionsOf(n.st)), Outcome::Completed)
        << (n.boxes().empty() ? "" : n.boxes().front()) << n.boxes().size();
    std::int32_t positions = 0;
    for (const model::SheetRec& r : n.t.Sheets)
        positions = std::max({positions, r.End1, r.End2});
    std::vector<int> drawn(static_cast<std::size_t>(n.t.nL) + 1, 0);
    for (std::int32_t k = 1; k <= positions; ++k)
        ++drawn.at(static_cast<std::size_t>(n.link(k).Order));
    // Each line of a path's walk (those with a chainage) once, no other.
    for (std::int32_t i = 1; i <= n.t.nL; ++i)
        EXPECT_EQ(drawn[static_cast<std::size_t>(i)], n.calc(i).Chainage > 0 ? 1 : 0) << i;
    EXPECT_LT(n.t.nSheet, 10);
    EXPECT_TRUE(n.boxes().empty());
}

} // namespace
