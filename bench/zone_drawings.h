// The drawings of the zone benchmarks (`bench_zone_outlines`,
// `bench_zone_dump`), each a file of zone outlines (old-style polylines on
// AREA-DENSITY) and what is added to it once it is open: zone sides drawn
// as LINEs, density texts D1=120 and sewer lines. Sizes are given, so that
// a benchmark draws them large and a dump small.
#pragma once

#include "site/curve_follow.h"
#include "zone_session.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace bench {

inline constexpr double kZoneX0 = 500000.0;
inline constexpr double kZoneY0 = 3500000.0;

struct ZoneContents {
    std::vector<cad::Point> sides; // pairs of ends, drawn as LINEs on AREA-DENSITY
    std::vector<cad::Point> texts; // D1=120 on DENSITY
    std::vector<std::pair<cad::Point, double>> lines; // sewer lines: start, length along x
};

struct ZoneDrawing {
    std::string name;
    std::filesystem::path file; // the outlines; none for a new drawing
    ZoneContents contents;
};

// Adds the contents to the drawing of the session.
inline void fill(ZoneSession& s, const ZoneContents& c)
{
    cad::Block ms = s.doc->ModelSpace();
    for (std::size_t k = 0; k + 1 < c.sides.size(); k += 2)
        ms.AddLine(c.sides[k], c.sides[k + 1]).setLayer("AREA-DENSITY");
    for (const cad::Point& t : c.texts)
        ms.AddText("D1=120", t, 2).setLayer("DENSITY");
    int own = 0;
    for (const auto& [at, length] : c.lines)
        s.sewerLine(at.x, at.y, length, ++own);
}

// Sewer lines of `length` in a grid of about `count` over the square of
// side `side` centred at (x, y).
inline void gridLines(ZoneContents& c, double x, double y, double side, int count, double length)
{
    const int n = static_cast<int>(std::ceil(std::sqrt(count)));
    const double step = side / n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n && static_cast<int>(c.lines.size()) < count; ++j)
            c.lines.push_back(
                {{x - side / 2 + i * step, y - side / 2 + (j + 0.5) * step, 0}, length});
}

// A zone of 96 x 96 m at (x, y) with corners rounded to 12 m, as a polyline.
inline cad::geom::Polyline roundedZone(double x, double y)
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

// cols x rows rounded zones in rooms of 100 m, each with its density text
// and twenty sewer lines of 15 m; drawn as polylines with bulges, or as
// LINEs through the points "Region" follows the curves by.
inline ZoneDrawing roundedTown(int cols, int rows, bool asLines)
{
    ZoneDrawing d;
    d.name = std::to_string(cols * rows) + " rounded zones as " + (asLines ? "LINEs" : "polylines");
    std::vector<cad::geom::Polyline> zones;
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j) {
            const double x = kZoneX0 + i * 100.0;
            const double y = kZoneY0 + j * 100.0;
            zones.push_back(roundedZone(x, y));
            d.contents.texts.push_back({x + 30, y + 50, 0});
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 5; ++c)
                    d.contents.lines.push_back({{x + 8 + c * 18, y + 12 + r * 22, 0}, 15.0});
            if (!asLines)
                continue;
            std::vector<cad::Point> p = site::followedOutline(zones.back());
            p.push_back(p.front());
            for (std::size_t v = 0; v + 1 < p.size(); ++v) {
                d.contents.sides.push_back(p[v]);
                d.contents.sides.push_back(p[v + 1]);
            }
        }
    if (!asLines)
        d.file = polylineFile(zones, "rounded" + std::to_string(cols * rows));
    return d;
}

// One zone of `vertices` vertices 0.3 m apart round a circle, as a survey
// gives it, with `count` sewer lines inside.
inline ZoneDrawing surveyedZone(int vertices, int count)
{
    const double radius = 0.3 * vertices / (2 * std::numbers::pi);
    cad::geom::Polyline pl;
    pl.closed = true;
    for (int k = 0; k < vertices; ++k) {
        const double angle = 2 * std::numbers::pi * k / vertices;
        const double r = radius + ((k * 7919) % 11 - 5) * 0.002;
        pl.vertices.push_back(
            {{kZoneX0 + r * std::cos(angle), kZoneY0 + r * std::sin(angle), 0}, 0, 0, 0});
    }
    ZoneDrawing d;
    d.name = std::to_string(vertices) + " vertices, " + std::to_string(count) + " lines";
    d.contents.texts.push_back({kZoneX0 + 1, kZoneY0 + 1, 0});
    const double side = radius * 1.2;
    gridLines(d.contents, kZoneX0, kZoneY0, side, count, std::min(15.0, side / 200));
    d.file = polylineFile({pl}, "survey" + std::to_string(vertices));
    return d;
}

// A zone of the outline (relative to kZoneX0, kZoneY0) with its contents.
inline ZoneDrawing outlineDrawing(const std::string& name, const std::vector<cad::Point>& outline,
                                  ZoneContents contents)
{
    cad::geom::Polyline pl;
    pl.closed = true;
    for (const cad::Point& p : outline)
        pl.vertices.push_back({{kZoneX0 + p.x, kZoneY0 + p.y, 0}, 0, 0, 0});
    for (cad::Point& t : contents.texts)
        t = {kZoneX0 + t.x, kZoneY0 + t.y, 0};
    for (auto& [at, length] : contents.lines)
        at = {kZoneX0 + at.x, kZoneY0 + at.y, 0};
    return {name, polylineFile({pl}, name.substr(0, name.find(' ')) + std::to_string(outline.size())),
            std::move(contents)};
}

// A star of `spikes` spikes from a body of radius 0.048 m a spike out to
// 0.08 m a spike (2,400 m to 4,000 m at 50,000 spikes), `count` sewer lines
// of 15 m in the body.
inline ZoneDrawing star(int spikes, int count)
{
    const double inner = 0.048 * spikes;
    const double outer = 0.08 * spikes;
    std::vector<cad::Point> outline;
    for (int k = 0; k < spikes; ++k) {
        const double a = 2 * std::numbers::pi * k / spikes;
        const double b = 2 * std::numbers::pi * (k + 0.5) / spikes;
        outline.push_back({inner * std::cos(a), inner * std::sin(a), 0});
        outline.push_back({outer * std::cos(b), outer * std::sin(b), 0});
    }
    ZoneContents c;
    c.texts.push_back({1, 1, 0});
    gridLines(c, 0, 0, inner * 1.3, count, 15.0);
    return outlineDrawing("star of " + std::to_string(outline.size()) + " vertices, "
                              + std::to_string(count) + " lines",
                          outline, std::move(c));
}

// A comb of `teeth` teeth of 2 x 200 m, 2 m apart, on a base of 100 m,
// `count` sewer lines of 15 m along the base.
inline ZoneDrawing comb(int teeth, int count)
{
    constexpr double kPitch = 4.0;
    const double width = teeth * kPitch - kPitch / 2;
    std::vector<cad::Point> outline{{0, 0, 0}, {width, 0, 0}};
    for (int t = teeth - 1; t >= 0; --t) {
        const double x = t * kPitch;
        outline.push_back({x + kPitch / 2, 100, 0});
        outline.push_back({x + kPitch / 2, 300, 0});
        outline.push_back({x, 300, 0});
        outline.push_back({x, 100, 0});
    }
    ZoneContents c;
    c.texts.push_back({1, 20, 0});
    const double step = (width - 20) / count;
    for (int k = 0; k < count; ++k)
        c.lines.push_back({{10 + k * step, 50, 0}, std::min(15.0, step / 2)});
    return outlineDrawing("comb of " + std::to_string(outline.size()) + " vertices, "
                              + std::to_string(count) + " lines",
                          outline, std::move(c));
}

// A band 10 m wide along a spiral of `turns` turns 20 m apart, each edge of
// `steps` vertices, `count` sewer lines of 4 m along its middle.
inline ZoneDrawing spiral(int steps, double turns, int count)
{
    constexpr double kStart = 50.0;
    constexpr double kPitch = 20.0;
    const double last = 2 * std::numbers::pi * turns;
    const auto at = [&](double angle, double offset) {
        const double r = kStart + kPitch * angle / (2 * std::numbers::pi) + offset;
        return cad::Point{r * std::cos(angle), r * std::sin(angle), 0};
    };
    std::vector<cad::Point> outline;
    for (int k = 0; k < steps; ++k)
        outline.push_back(at(last * k / (steps - 1), 5));
    for (int k = steps - 1; k >= 0; --k)
        outline.push_back(at(last * k / (steps - 1), -5));
    ZoneContents c;
    c.texts.push_back(at(1.0, 0));
    for (int k = 0; k < count; ++k) {
        const cad::Point p = at(last * (k + 0.5) / count, 0);
        c.lines.push_back({{p.x - 2, p.y, 0}, 4.0});
    }
    return outlineDrawing("spiral of " + std::to_string(outline.size()) + " vertices, "
                              + std::to_string(count) + " lines",
                          outline, std::move(c));
}

} // namespace bench
