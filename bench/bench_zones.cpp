// "Region" and "Set Package" on generated towns of 10,000, 30,000 and
// 100,000 sewer lines: a grid of square area zones of 100 m (500, 1,500 and
// 5,000 of them) drawn as lines that meet at their ends, on AREA and, every
// tenth grid line and the frame, on AREA-DENSITY, so that each block of ten
// by ten zones is a density zone with a text D1=120; twenty sewer lines of
// 15 m in every zone carrying their "SEWER", "MAA" and "PACKAGE" data; one
// package polygon with its name text over each block of zones (6, 15 and
// 50). The commands run through the panel's buttons on the drawing host;
// prints their times (targets at 100,000 lines: "Region" under 20 s, "Set
// Package" under 3 s) and whether a line's share and package came out right.
//
// Then "Region" on curves: 1,500 zones of 96 x 96 m with corners rounded to
// a radius of 12 m, each a closed polyline on AREA-DENSITY with its text
// D1=120 and twenty lines, against the very same zones drawn as LINEs
// through the points "Region" follows the curves by (target: within 1.5
// times); and one zone drawn as a closed polyline of 100,000 vertices 0.3 m
// apart, as a survey gives it, holding twenty lines (target: under 1 s), and
// one of 300,000 (linear: under 3 s).
#include "app/commands.h"
#include "app/large_pages.h"
#include "line_data.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "site/curve_follow.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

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

// The state of a program connected to a new drawing of the host.
struct Session {
    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    app::Commands commands = app::standardCommands();
    cad::Document* doc = nullptr;

    // A new drawing, or the drawing file `file`.
    explicit Session(const std::filesystem::path& file = {})
    {
        app::initPanel(st, panel, commands);
        panel.setLayCombo("SEWER");
        doc = file.empty() ? &host.Documents().Add() : &host.Documents().Open(file);
        st.cad.host = &host;
        st.cad.acad = &host;
        st.cad.doc = doc;
        st.cad.MdlSpace = doc->ModelSpace();
        st.cad.PSpace = doc->PaperSpace();
    }

    // "Region" clicked, its time in seconds.
    double region()
    {
        const auto t = Clock::now();
        commands.click(st, "Command8");
        return seconds(t);
    }

    // Twenty sewer lines in rows of five, from (x, y), numbered from `own`.
    void sewerLines(double x, double y, int& own)
    {
        const cad::XData sewer = bench::sewerData("MH-A", "MH-B", "L1");
        cad::Block ms = doc->ModelSpace();
        for (int r = 0; r < kRowsOfLines; ++r)
            for (int c = 0; c < kLinesPerRow; ++c) {
                const double lx = x + 8 + c * 18;
                const double ly = y + 12 + r * 22;
                cad::Entity e = ms.AddLine({lx, ly, 0}, {lx + kLineLength, ly, 0});
                e.setLayer("SEWER");
                e.SetXData(sewer);
                e.SetXData(bench::maaData(++own));
            }
    }

    // The share of the first line, m2.
    double firstShare()
    {
        for (const cad::Entity& e : doc->ModelSpace().entities())
            if (e.Layer() == "SEWER")
                return e.GetXData("SEWER")->at(4).number() * 10000;
        return 0.0;
    }
};

void run(int cols, int rows)
{
    Session s;
    const Town town = makeTown(*s.doc, cols, rows);
    const double region = s.region();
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
    std::printf("%6d lines, %4d zones, %2d packages: Region %.2f s, Set Package %.2f s (%s)\n",
                town.lines, cols * rows, town.packages, region, package,
                right ? "values right" : "VALUES WRONG");
}

// A zone of 96 x 96 m at (x, y) with corners rounded to 12 m, as a polyline.
cad::geom::Polyline roundedZone(double x, double y)
{
    constexpr double kSide = 96.0;
    constexpr double kRadius = 12.0;
    const double bulge = std::tan(std::numbers::pi / 8); // a quarter turn
    cad::geom::Polyline pl;
    pl.closed = true;
    const double a = x + 2;
    const double b = y + 2;
    const double c = a + kSide;
    const double d = b + kSide;
    for (const auto& [px, py, bu] :
         std::vector<std::tuple<double, double, double>>{{a + kRadius, b, 0},
                                                         {c - kRadius, b, bulge},
                                                         {c, b + kRadius, 0},
                                                         {c, d - kRadius, bulge},
                                                         {c - kRadius, d, 0},
                                                         {a + kRadius, d, bulge},
                                                         {a, d - kRadius, 0},
                                                         {a, b + kRadius, bulge}})
        pl.vertices.push_back({{px, py, 0}, bu, 0, 0});
    return pl;
}

// Old-style polylines with their bulges on AREA-DENSITY as a drawing file
// of entities alone holds them, each vertex with its bulge.
std::filesystem::path polylineFile(const std::vector<cad::geom::Polyline>& polylines)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "bench_zones_polylines.dxf";
    std::ofstream out(path);
    out.precision(17);
    out << "0\nSECTION\n2\nENTITIES\n";
    for (const cad::geom::Polyline& pl : polylines) {
        out << "0\nPOLYLINE\n8\nAREA-DENSITY\n66\n1\n10\n0\n20\n0\n30\n0\n70\n"
            << (pl.closed ? 1 : 0) << "\n";
        for (const cad::geom::PolyVertex& v : pl.vertices)
            out << "0\nVERTEX\n8\nAREA-DENSITY\n10\n"
                << v.p.x << "\n20\n"
                << v.p.y << "\n30\n0\n42\n"
                << v.bulge << "\n";
        out << "0\nSEQEND\n8\nAREA-DENSITY\n";
    }
    out << "0\nENDSEC\n0\nEOF\n";
    return path;
}

// 1,500 rounded zones with their texts and lines, drawn as polylines with
// bulges or as the LINEs through the points the curves are followed by.
double roundedTown(bool asLines, double& share)
{
    std::vector<cad::geom::Polyline> zones;
    for (int i = 0; i < 50; ++i)
        for (int j = 0; j < 30; ++j)
            zones.push_back(roundedZone(kX0 + i * kCell, kY0 + j * kCell));
    Session s(asLines ? std::filesystem::path() : polylineFile(zones));
    cad::Block ms = s.doc->ModelSpace();
    int own = 0;
    for (std::size_t k = 0; k < zones.size(); ++k) {
        const double x = kX0 + static_cast<double>(k / 30) * kCell;
        const double y = kY0 + static_cast<double>(k % 30) * kCell;
        if (asLines) {
            std::vector<cad::Point> p = site::followedOutline(zones[k]);
            p.push_back(p.front());
            for (std::size_t v = 0; v + 1 < p.size(); ++v)
                ms.AddLine(p[v], p[v + 1]).setLayer("AREA-DENSITY");
        }
        ms.AddText("D1=120", {x + 30, y + 50, 0}, 2).setLayer("DENSITY");
        s.sewerLines(x, y, own);
    }
    const double t = s.region();
    share = s.firstShare();
    return t;
}

// One zone of `vertices` vertices 0.3 m apart round a circle.
double surveyedZone(int vertices, double& share)
{
    const double radius = 0.3 * vertices / (2 * std::numbers::pi);
    cad::geom::Polyline pl;
    pl.closed = true;
    for (int k = 0; k < vertices; ++k) {
        const double angle = 2 * std::numbers::pi * k / vertices;
        const double r = radius + ((k * 7919) % 11 - 5) * 0.002;
        pl.vertices.push_back({{kX0 + r * std::cos(angle), kY0 + r * std::sin(angle), 0}, 0, 0, 0});
    }
    Session s(polylineFile({pl}));
    cad::Block ms = s.doc->ModelSpace();
    ms.AddText("D1=120", {kX0, kY0 + 100, 0}, 2).setLayer("DENSITY");
    int own = 0;
    s.sewerLines(kX0 - 50, kY0 - 50, own);
    const double t = s.region();
    share = s.firstShare();
    return t;
}

void runCurves()
{
    double lineShare = 0.0;
    double curveShare = 0.0;
    const double lines = roundedTown(true, lineShare);
    const double curves = roundedTown(false, curveShare);
    std::printf("1500 rounded zones, 30000 lines: Region %.2f s as polylines, %.2f s as LINEs "
                "(%.2fx; a line's share %.2f and %.2f m2)\n",
                curves, lines, curves / lines, curveShare, lineShare);
    for (const int vertices : {100000, 300000}) {
        double share = 0.0;
        const double survey = surveyedZone(vertices, share);
        std::printf("1 zone of %d vertices, 20 lines: Region %.2f s (a line's share %.0f m2)\n",
                    vertices, survey, share);
    }
}

} // namespace

int main(int, char** argv)
{
    app::useLargeHeapPages(argv);
    run(25, 20);
    run(50, 30);
    run(100, 50);
    runCurves();
    return 0;
}
