// "Region" and "Set Package" on generated towns of 10,000, 30,000 and
// 100,000 sewer lines: a grid of square area zones of 100 m (500, 1,500 and
// 5,000 of them) drawn as lines that meet at their ends, on AREA and, every
// tenth grid line and the frame, on AREA-DENSITY, so that each block of ten
// by ten zones is a density zone with a text D1=120; twenty sewer lines of
// 15 m in every zone carrying their "SEWER", "MAA" and "PACKAGE" data; one
// package polygon with its name text over each block of zones (6, 15 and
// 50). The commands run through the panel's buttons on the drawing host;
// prints their times ("Region"'s processor time too; targets at 100,000
// lines: "Region" under 20 s, "Set Package" under 3 s) and whether a line's
// share and package came out right.
// Zones drawn as curves and long outlines: bench_zone_outlines.
#include "app/large_pages.h"
#include "line_data.h"
#include "zone_session.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kX0 = 500000.0;
constexpr double kY0 = 3500000.0;
constexpr double kCell = 100.0; // m, the side of an area zone
constexpr int kBlock = 10;      // zones per side of a density zone and a package
constexpr int kLinesPerRow = 5; // sewer lines in a zone: 4 rows of 5
constexpr int kRowsOfLines = 4;
constexpr double kLineLength = 15.0;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

struct Town {
    int cols = 0;
    int rows = 0;
    int lines = 0;
    int packages = 0;
};

void boundaries(cad::Block& ms, const Town& t)
{
    auto layerOf = [](int k, int last) {
        return k % kBlock == 0 || k == last ? "AREA-DENSITY" : "AREA";
    };
    for (int j = 0; j <= t.rows; ++j)
        for (int i = 0; i < t.cols; ++i)
            ms.AddLine({kX0 + i * kCell, kY0 + j * kCell, 0},
                       {kX0 + (i + 1) * kCell, kY0 + j * kCell, 0})
                .setLayer(layerOf(j, t.rows));
    for (int i = 0; i <= t.cols; ++i)
        for (int j = 0; j < t.rows; ++j)
            ms.AddLine({kX0 + i * kCell, kY0 + j * kCell, 0},
                       {kX0 + i * kCell, kY0 + (j + 1) * kCell, 0})
                .setLayer(layerOf(i, t.cols));
}

// Density texts and package polygons over the blocks of zones.
int blocks(cad::Block& ms, const Town& t)
{
    int packages = 0;
    for (int bi = 0; bi < t.cols; bi += kBlock)
        for (int bj = 0; bj < t.rows; bj += kBlock) {
            const double x1 = kX0 + bi * kCell;
            const double y1 = kY0 + bj * kCell;
            const double x2 = kX0 + std::min(bi + kBlock, t.cols) * kCell;
            const double y2 = kY0 + std::min(bj + kBlock, t.rows) * kCell;
            ms.AddText("D1=120", {x1 + 5, y1 + 5, 0}, 2).setLayer("DENSITY");
            ms.AddLightWeightPolyline({x1, y1, x2, y1, x2, y2, x1, y2}).setLayer("Package");
            ms.AddText("Pack=P" + std::to_string(++packages), {x1 + 5, y1 + 50, 0}, 2)
                .setLayer("Package");
        }
    return packages;
}

Town makeTown(cad::Document& doc, int cols, int rows)
{
    Town t{cols, rows, 0, 0};
    cad::Block ms = doc.ModelSpace();
    boundaries(ms, t);
    t.packages = blocks(ms, t);
    const cad::XData sewer = bench::sewerData("MH-A", "MH-B", "L1");
    const cad::XData package = [] {
        cad::XData d{cad::xText(1001, "PACKAGE"), cad::xText(1000, "0")};
        for (int k = 0; k < 19; ++k)
            d.push_back(cad::xText(1000, "0"));
        return d;
    }();
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j)
            for (int r = 0; r < kRowsOfLines; ++r)
                for (int c = 0; c < kLinesPerRow; ++c) {
                    const double x = kX0 + i * kCell + 8 + c * 18;
                    const double y = kY0 + j * kCell + 12 + r * 22;
                    cad::Entity e = ms.AddLine({x, y, 0}, {x + kLineLength, y, 0});
                    e.setLayer("SEWER");
                    e.SetXData(sewer);
                    e.SetXData(bench::maaData(++t.lines));
                    e.SetXData(package);
                }
    return t;
}

void run(int cols, int rows)
{
    bench::ZoneSession s;
    const Town town = makeTown(*s.doc, cols, rows);
    const bench::Lap region = s.region().lap;
    const auto t = Clock::now();
    s.commands.click(s.st, "Command27");
    const double package = seconds(t);

    // The first line: a zone of 10000 m2 over 20 lines of 15 m; package P1.
    cad::Entity first;
    for (const cad::Entity& e : s.doc->ModelSpace().entities())
        if (e.Layer() == "SEWER") {
            first = e;
            break;
        }
    const double share = first.GetXData("SEWER")->at(4).number();
    const std::string name = first.GetXData("PACKAGE")->at(1).text();
    const bool right = std::fabs(share - 0.05) < 1e-12 && name == "P1";
    std::printf("%6d lines, %4d zones, %2d packages: Region %.2f s (processor %.2f s), Set "
                "Package %.2f s (%s)\n",
                town.lines, cols * rows, town.packages, region.wall, region.cpu, package,
                right ? "values right" : "VALUES WRONG");
}


} // namespace

int main(int, char** argv)
{
    app::useLargeHeapPages(argv);
    run(25, 20);
    run(50, 30);
    run(100, 50);
    return 0;
}
