// Runs the geometry on the case table geometry_cases.txt and compares every
// answer with the one shapely gives for the same case (geometry_expect.py).
#include "platform/cad/geometry/intersect.h"
#include "platform/cad/geometry/regions.h"
#include "platform/cad/geometry/selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace cad::geom;
using cad::Point;

// Both the case table and the script that answers it are read from this folder under
// KULDO_SOURCE_DIR.
const std::string kDir = std::string(KULDO_SOURCE_DIR) + "/tests/platform/cad/geometry/";

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Parses every word from index from onward; std::stod throws on a word that does not start with a
// number.
std::vector<double> numbers(const std::vector<std::string>& w, std::size_t from)
{
    std::vector<double> out;
    for (std::size_t i = from; i < w.size(); ++i)
        out.push_back(std::stod(w[i]));
    return out;
}

// Reads x y pairs into points at z 0; an unpaired last number is dropped.
std::vector<Point> pointList(const std::string& text)
{
    const auto n = numbers(words(text), 0);
    std::vector<Point> out;
    for (std::size_t i = 0; i + 1 < n.size(); i += 2)
        out.push_back({n[i], n[i + 1], 0.0});
    return out;
}

// Expects "pline", then a word that must be closed for a closed polyline, then x y bulge triples.
// Widths are set to zero, and an incomplete last triple is dropped.
Polyline polyline(const std::vector<std::string>& w)
{
    Polyline pl;
    pl.closed = w[1] == "closed";
    const auto n = numbers(w, 2);
    for (std::size_t i = 0; i + 2 < n.size(); i += 3)
        pl.vertices.push_back({{n[i], n[i + 1], 0.0}, n[i + 2], 0.0, 0.0});
    return pl;
}

// Picks the shape by its first word. Arc angles are given in degrees and become radians. Any kind
// not recognised is read as a polygon from x y pairs.
Shape shape(const std::string& text)
{
    const auto w = words(text);
    const std::string& kind = w[0];
    if (kind == "pline")
        return polyline(w);
    const auto n = numbers(w, 1);
    if (kind == "point")
        return Point{n[0], n[1], 0.0};
    if (kind == "line")
        return Segment{{n[0], n[1], 0.0}, {n[2], n[3], 0.0}};
    if (kind == "circle")
        return Circle{{n[0], n[1], 0.0}, n[2]};
    if (kind == "arc")
        return Arc{{n[0], n[1], 0.0},
                   n[2],
                   n[3] * std::numbers::pi / 180.0,
                   n[4] * std::numbers::pi / 180.0};
    Polygon area;
    for (std::size_t i = 0; i + 1 < n.size(); i += 2)
        area.corners.push_back({n[i], n[i + 1], 0.0});
    return area;
}

std::string yes(bool flag) { return flag ? "yes" : "no"; }

// Writes each value to 12 significant digits followed by a space; an empty list becomes "none",
// which agree then compares as a word.
std::string numberList(const std::vector<double>& values)
{
    if (values.empty())
        return "none";
    std::ostringstream out;
    out.precision(12);
    for (double v : values)
        out << v << ' ';
    return out.str();
}

// Computes this code's answer for one table row in the text form the script prints: yes or no for
// the selection tests, intersection points flattened to x y numbers, region areas largest first,
// or a polyline's area. For crossing, the first two operand points are the window corners. For
// intersect, the subject must be a line and the operand a line or a polyline, or std::get throws.
std::string answer(const std::string& test, const std::string& subject, const std::string& operand)
{
    if (test == "crossing") {
        const auto c = pointList(operand);
        return yes(crossesWindow(shape(subject), c[0], c[1]));
    }
    if (test == "fence")
        return yes(touchesFence(shape(subject), pointList(operand)));
    if (test == "inside")
        return yes(insidePolygon(shape(subject), pointList(operand)));
    if (test == "intersect") {
        const Segment line = std::get<Segment>(shape(subject));
        const Shape other = shape(operand);
        const auto found = std::holds_alternative<Segment>(other)
                               ? intersectWith(line, std::get<Segment>(other))
                               : intersectWith(line, std::get<Polyline>(other));
        std::vector<double> xy;
        for (const Point& p : found) {
            xy.push_back(p.x);
            xy.push_back(p.y);
        }
        return numberList(xy);
    }
    // The subject's points are taken in pairs as segments; when makeRegions gives nothing, the
    // answer is none, and otherwise the areas are sorted in descending order through the reverse
    // iterators.
    if (test == "regions") {
        const auto p = pointList(subject);
        std::vector<Segment> lines;
        for (std::size_t i = 0; i + 1 < p.size(); i += 2)
            lines.push_back({p[i], p[i + 1]});
        const auto regions = makeRegions(lines);
        if (!regions)
            return "none";
        std::vector<double> areas;
        for (const Region& r : *regions)
            areas.push_back(regionArea(r));
        std::sort(areas.rbegin(), areas.rend());
        return numberList(areas);
    }
    if (test == "parea")
        return numberList({polylineArea(std::get<Polyline>(shape(subject)))});
    return "unknown test " + test;
}

// Line number -> shapely's answer.
std::map<int, std::string> expectedAnswers()
{
    // Runs the script on the table and reads all of its output. Each "N:answer" line maps table
    // line N to its answer. Lines without a colon are skipped, and a pipe that fails to open
    // leaves the map empty.
    const std::string command =
        "/usr/bin/python3 " + kDir + "geometry_expect.py " + kDir + "geometry_cases.txt";
    std::map<int, std::string> out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return out;
    std::string text;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        text.append(buffer, n);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(':');
        if (colon != std::string::npos)
            out[std::stoi(line.substr(0, colon))] = line.substr(colon + 1);
    }
    return out;
}

// Two answers agree when they have as many words and each pair matches. Numbers may differ by up
// to 1e-6 times (1 + |theirs|), so against 1000 a gap of up to 0.001001 passes. A word that is not
// wholly numeric, such as yes or none, must match exactly.
bool agree(const std::string& ours, const std::string& theirs)
{
    const auto a = words(ours);
    const auto b = words(theirs);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char* endA = nullptr;
        char* endB = nullptr;
        const double x = std::strtod(a[i].c_str(), &endA);
        const double y = std::strtod(b[i].c_str(), &endB);
        const bool numeric = *endA == '\0' && *endB == '\0';
        if (numeric ? std::fabs(x - y) > 1e-6 * (1.0 + std::fabs(y)) : a[i] != b[i])
            return false;
    }
    return true;
}

std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    const auto e = s.find_last_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

TEST(GeometryAgreement, everyCaseGivesShapelysAnswer)
{
    const auto expected = expectedAnswers();
    ASSERT_FALSE(expected.empty())
        << "geometry_expect.py gave no answers (python3-shapely missing?)";
    std::ifstream in(kDir + "geometry_cases.txt");
    ASSERT_TRUE(in) << "geometry_cases.txt not found";
    // number counts every line, blanks and # comments included, so it lines up with the script's
    // line keys; cases counts only the rows that are tested.
    int number = 0;
    int cases = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (trim(line).empty() || trim(line)[0] == '#')
            continue;
        ++cases;
        std::vector<std::string> parts;
        std::istringstream fields(line);
        for (std::string part; std::getline(fields, part, '|');)
            parts.push_back(trim(part));
        // The fields are test | subject | operand; resizing pads missing fields with empty strings
        // and drops any extra ones.
        parts.resize(3);
        const std::string ours = answer(parts[0], parts[1], parts[2]);
        ASSERT_TRUE(expected.count(number)) << "no expected answer for line " << number;
        EXPECT_TRUE(agree(ours, expected.at(number)))
            << "line " << number << ": " << line << "\n  ours:    " << ours
            << "\n  shapely: " << expected.at(number);
    }
    // Equal counts show that the script answered no line that was skipped here.
    EXPECT_EQ(cases, static_cast<int>(expected.size()));
}

} // namespace
