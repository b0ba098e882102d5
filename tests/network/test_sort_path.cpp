// sortpath: the paths of an imported network renumbered after the design,
// named by their place in the tree, and the line records put in path order
// with every per-line table moving along.
#include "network/connect.h"
#include "network/makepath.h"
#include "network/setsheet.h"
#include "network/sort_path.h"
#include "network_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using network::Outcome;
using networktest::Net;

struct Pipe {
    const char* from;
    const char* to;
    float dia;
};

// An imported network (lines joined by manhole names) of the pipes given,
// numbered in that order, each 30 m long.
void build(Net& n, const std::vector<Pipe>& pipes)
{
    n.net.mode = network::Mode::Names;
    for (const Pipe& p : pipes) {
        const std::int32_t i = n.add(0, 0, 30, 0, p.from, p.to, "");
        n.line(i).Dia = p.dia;
    }
}

// An outlet path P with a branch Q near the outlet that has a branch R of its
// own, a branch S further up, and a second outlet path T; the lines in an
// order a workbook might give.
const std::vector<Pipe> kExample{
    {"S1", "M2", 300},   {"M2", "M1", 400}, {"T1", "OUT2", 400},
    {"N1", "M1", 350},   {"M3", "M2", 400}, {"R1", "N1", 300},
    {"M1", "OUT1", 400}, {"N2", "N1", 350}, {"T2", "T1", 400},
};

// The lines in table order by their upstream manhole, and their names.
std::vector<std::string> order(Net& n)
{
    std::vector<std::string> out;
    for (std::int32_t i = 1; i <= n.t.nL; ++i)
        out.push_back(n.line(i).From.trimmed() + ":" + n.line(i).Latral.trimmed());
    return out;
}

TEST(sortpath, namesThePathsByTheirPlaceInTheTreeAndOrdersTheLines)
{
    Net n;
    build(n, kExample);
    ASSERT_EQ(network::sortpath(n.net), Outcome::Completed);
    // The larger diameter continues at M2 (the linking chose S1, the lower
    // number); the lines follow the rows from the smallest name up.
    EXPECT_EQ(order(n), (std::vector<std::string>{"M3:01", "M2:01", "M1:01", "N2:0101", "N1:0101",
                                                  "R1:010101", "S1:0102", "T2:02", "T1:02"}));
    const std::vector<std::int32_t> colour{1, 1, 1, 2, 2, 3, 2, 1, 1};
    for (std::int32_t i = 1; i <= 9; ++i)
        EXPECT_EQ(n.line(i).Color, colour[static_cast<std::size_t>(i - 1)]) << i;
    // Rows 02, 0102, 010101, 0101, 01 with the new line numbers.
    ASSERT_EQ(n.t.nPath, 5);
    ASSERT_EQ(n.t.Path.size(), 6U);
    const std::vector<std::pair<std::int32_t, std::int32_t>> rows{
        {8, 9}, {7, 7}, {6, 6}, {4, 5}, {1, 3}};
    for (std::int32_t p = 1; p <= 5; ++p) {
        EXPECT_EQ(n.path(p, 1), rows[static_cast<std::size_t>(p - 1)].first) << p;
        EXPECT_EQ(n.path(p, 2), rows[static_cast<std::size_t>(p - 1)].second) << p;
    }
    // Each line's path number is the row its path ended in; the links are
    // those of the new numbers.
    EXPECT_EQ(n.link(1).PathNo, 5);
    EXPECT_EQ(n.link(9).PathNo, 1);
    EXPECT_EQ(n.link(5).Down, 3);
    EXPECT_EQ(n.link(3).Up, 2);
}

TEST(sortpath, theMainLineAtAJunctionIsTheOneOfTheLargerDiameter)
{
    // Q2 (N2) against R1 at N1: larger, it continues the path; equal, the
    // linking's choice (R1, the lower number) stays.
    for (const float dia : {350.0F, 300.0F}) {
        Net n;
        std::vector<Pipe> pipes = kExample;
        pipes[7].dia = dia;
        build(n, pipes);
        ASSERT_EQ(network::sortpath(n.net), Outcome::Completed);
        std::map<std::string, std::string> name;
        for (std::int32_t i = 1; i <= n.t.nL; ++i)
            name[n.line(i).From.trimmed()] = n.line(i).Latral.trimmed();
        EXPECT_EQ(name["N2"], dia > 300 ? "0101" : "010101") << dia;
        EXPECT_EQ(name["R1"], dia > 300 ? "010101" : "0101") << dia;
    }
}

TEST(sortpath, aSecondFurtherUpstreamLineIsTwoLevelsDown)
{
    Net n;
    build(n, {{"M1", "OUT", 400}, {"M2", "M1", 400}, {"A", "M1", 300}, {"B", "M1", 200}});
    ASSERT_EQ(network::sortpath(n.net), Outcome::Completed);
    std::map<std::string, std::pair<std::string, std::int32_t>> got;
    for (std::int32_t i = 1; i <= n.t.nL; ++i)
        got[n.line(i).From.trimmed()] = {n.line(i).Latral.trimmed(), n.line(i).Color};
    EXPECT_EQ(got["A"], (std::pair<std::string, std::int32_t>{"0101", 2}));
    EXPECT_EQ(got["B"], (std::pair<std::string, std::int32_t>{"0102", 3}));
}

TEST(sortpath, aLateralNameGivenStaysAndTenOutletsCountOn)
{
    Net n;
    n.net.mode = network::Mode::Names;
    for (int k = 1; k <= 10; ++k)
        n.add(0, 0, 30, 0, "H" + std::to_string(k), "O" + std::to_string(k), k == 3 ? "GIVEN" : "");
    ASSERT_EQ(network::sortpath(n.net), Outcome::Completed);
    // Outlets 01 .. 09, 10 in head order; the lines from the smallest name.
    std::vector<std::string> expected{"H1:01", "H2:02", "H3:GIVEN", "H4:04", "H5:05",
                                      "H6:06", "H7:07", "H8:08",    "H9:09", "H10:10"};
    EXPECT_EQ(order(n), expected);
}

TEST(sortpath, pathsDeeperThanSixLevelsStayUnnamedAndComeFirst)
{
    // Path k runs Xk -> Yk; path k + 1 enters at the start of Yk, beside the
    // larger Xk, so each path is a branch of the one before.
    Net n;
    std::vector<Pipe> pipes;
    std::vector<std::string> names;
    for (int k = 1; k <= 8; ++k) {
        names.push_back("H" + std::to_string(k));
        names.push_back("M" + std::to_string(k));
        names.push_back(k == 1 ? "OUT" : "M" + std::to_string(k - 1));
    }
    for (std::size_t b = 0; b < names.size(); b += 3) {
        pipes.push_back({names[b].c_str(), names[b + 1].c_str(), 400});
        pipes.push_back({names[b + 1].c_str(), names[b + 2].c_str(), 300});
    }
    build(n, pipes);
    ASSERT_EQ(network::sortpath(n.net), Outcome::Completed);
    std::map<std::string, std::string> name;
    for (std::int32_t i = 1; i <= n.t.nL; ++i)
        name[n.line(i).From.trimmed()] = n.line(i).Latral.trimmed();
    EXPECT_EQ(name["H6"], "010101010101");
    EXPECT_EQ(name["M7"], "01010101010101"); // named as a branch, never walked
    EXPECT_EQ(name["H7"], "00");
    EXPECT_EQ(name["H8"], "00");
    EXPECT_EQ(name["M8"], "00");
    // Their rows sort last, so their lines come first.
    std::vector<std::string> first;
    for (std::int32_t i = 1; i <= 4; ++i)
        first.push_back(n.line(i).From.trimmed());
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::string>{"H7", "H8", "M7", "M8"}));
}

// After the renumbering every table shows each line its own values: the
// computed flows and velocities, the sheet, the drawing position, the drawing
// entity; the path table names the right lines.
TEST(sortpath, everyPerLineTableKeepsEachLinesValues)
{
    Net n;
    build(n, kExample);
    // Lateral names as a workbook gives them, so that the paths of the design
    // are those of the names.
    for (std::int32_t i = 1; i <= n.t.nL; ++i)
        n.line(i).Latral = std::string(1, n.line(i).From.trimmed()[0]);
    ASSERT_EQ(network::connect(n.net), Outcome::Completed);
    ASSERT_EQ(network::makepath(n.net), Outcome::Completed);
    ASSERT_EQ(network::setsheet(n.net, network::SheetOptions{2, 0, 1}), Outcome::Completed);
    struct Before {
        float qd, vd, sheet, mark;
        std::int32_t position;
        cad::Entity ent;
    };
    auto positionOf = [&](std::int32_t line) {
        for (std::size_t k = 1; k < n.t.Links.size(); ++k)
            if (n.t.Links[k].Order == line)
                return static_cast<std::int32_t>(k);
        return 0;
    };
    std::map<std::string, Before> before;
    for (std::int32_t i = 1; i <= n.t.nL; ++i) {
        n.calc(i).Qd = 10.0F * static_cast<float>(i);
        n.calc(i).Vd = 0.1F * static_cast<float>(i);
        n.link(i).Mark = 0.01F * static_cast<float>(i);
        before[n.line(i).From.trimmed()] = {n.calc(i).Qd,    n.calc(i).Vd,
                                            n.calc(i).Sheet, n.link(i).Mark,
                                            positionOf(i),   n.t.Ent[static_cast<std::size_t>(i)]};
    }
    ASSERT_GT(n.t.nSheet, 1);

    ASSERT_EQ(network::sortpath(n.net), Outcome::Completed);
    for (std::int32_t i = 1; i <= n.t.nL; ++i) {
        const std::string from = n.line(i).From.trimmed();
        const Before& b = before.at(from);
        EXPECT_EQ(n.calc(i).Qd, b.qd) << from;
        EXPECT_EQ(n.calc(i).Vd, b.vd) << from;
        EXPECT_EQ(n.calc(i).Sheet, b.sheet) << from;
        EXPECT_EQ(n.link(i).Mark, b.mark) << from;
        EXPECT_EQ(positionOf(i), b.position) << from;
        EXPECT_EQ(n.t.Ent[static_cast<std::size_t>(i)], b.ent) << from;
    }
    // Each row starts where its last line is drawn, on that line's sheet.
    for (std::int32_t p = 1; p <= n.t.nPath; ++p) {
        const std::int32_t last = n.path(p, 2);
        EXPECT_EQ(n.path(p, 3), positionOf(last)) << p;
        EXPECT_EQ(n.path(p, 4), static_cast<std::int32_t>(n.calc(last).Sheet)) << p;
        for (std::int32_t i = n.path(p, 1); i <= last; ++i)
            EXPECT_EQ(n.link(i).PathNo, p) << p;
    }
}

} // namespace
