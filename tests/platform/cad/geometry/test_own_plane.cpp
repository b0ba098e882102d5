// Curves in planes of their own shown in plan (geometry/own_plane.h): a
// point of the plane against ezdxf's reading of the same plane
// (own_plane_expect.py), and written back into the plane; a curve drawn
// from below as the plan's curve mirrored; a curve in a tilted plane as its
// projection.
#include "platform/cad/geometry/extents.h"
#include "platform/cad/geometry/own_plane.h"
#include "support/ezdxf_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using cad::Point;
using namespace cad::geom;

constexpr double kDeg = std::numbers::pi / 180;

// Planes facing up and down (the drawing's and a mirrored curve's), along
// each axis either way, leaning off z on both sides of the arbitrary-axis
// rule's 1/64, tilted, and normals not of unit length.
TEST(OwnPlane, aPointOfItsPlaneStandsWhereAnIndependentReaderPutsIt)
{
    const Point normals[] = {
        {0, 0, 1}, {0, 0, -1},    {0, 0, -2.5},    {1, 0, 0},     {-1, 0, 0},
        {0, 1, 0}, {0, -1, 0},    {0.01, 0.01, 1}, {0.02, 0, -1}, {0, -0.8660254, 0.5},
        {1, 2, 3}, {0.6, -0.8, 0}};
    const Point points[] = {{3, 4, 5}, {830420.5, 4200100.25, 0}, {-7, 0, -2}};
    std::vector<std::string> args;
    for (const Point& n : normals)
        for (const Point& p : points) {
            std::ostringstream s;
            s.precision(17);
            s << n.x << ',' << n.y << ',' << n.z << ',' << p.x << ',' << p.y << ',' << p.z;
            args.push_back(s.str());
        }
    std::istringstream expected(
        testsupport::pythonScript("tests/platform/cad/geometry/own_plane_expect.py", args));
    std::size_t k = 0;
    for (const Point& n : normals)
        for (const Point& p : points) {
            Point want;
            ASSERT_TRUE(expected >> want.x >> want.y >> want.z) << args[k];
            const Point got = inDrawing(n, p);
            const double tolerance = 1e-9 * (1 + std::fabs(p.x) + std::fabs(p.y));
            EXPECT_NEAR(got.x, want.x, tolerance) << args[k];
            EXPECT_NEAR(got.y, want.y, tolerance) << args[k];
            EXPECT_NEAR(got.z, want.z, tolerance) << args[k];
            // A point of the drawing written into the plane comes back.
            const Point back = fromDrawing(n, want);
            EXPECT_NEAR(back.x, p.x, tolerance) << args[k] << " written back";
            EXPECT_NEAR(back.y, p.y, tolerance) << args[k] << " written back";
            EXPECT_NEAR(back.z, p.z, tolerance) << args[k] << " written back";
            ++k;
        }
    EXPECT_EQ(inDrawing({0, 0, 1}, {830420.5, 4200100.25, 3}), (Point{830420.5, 4200100.25, 3}))
        << "the plan's own points stay bit for bit";
    EXPECT_EQ(inDrawing({0, 0, -1}, {830420.5, 4200100.25, 3}), (Point{-830420.5, 4200100.25, -3}));
    EXPECT_EQ(fromDrawing({0, 0, -1}, {-830420.5, 4200100.25, -3}),
              (Point{830420.5, 4200100.25, 3}));
}

// Seen from below, an arc runs the other way round and a bulge turns the
// other way: the curve shows as the plan's curve, standing where its own
// plane's points do.
TEST(OwnPlane, aCurveDrawnFromBelowIsAPlanCurveMirrored)
{
    const Point below{0, 0, -1};
    EXPECT_TRUE(facesPlan(below));
    EXPECT_TRUE(facesPlan({1e-12, 0, -3}));
    EXPECT_FALSE(facesPlan({0.001, 0, 1}));

    const Arc own{{-10, 5, 2}, 3, 30 * kDeg, 120 * kDeg};
    const Arc arc = std::get<Arc>(inPlan(below, Shape{own}));
    EXPECT_EQ(arc.center, (Point{10, 5, -2}));
    EXPECT_DOUBLE_EQ(arc.radius, 3);
    EXPECT_NEAR(arc.startAngle, 60 * kDeg, 1e-12);
    EXPECT_NEAR(arc.endAngle, 150 * kDeg, 1e-12);
    // The own plane's end shows where the plan arc starts.
    const Point end = inDrawing(below, {own.center.x + 3 * std::cos(own.endAngle),
                                        own.center.y + 3 * std::sin(own.endAngle), 2});
    EXPECT_NEAR(arc.center.x + 3 * std::cos(arc.startAngle), end.x, 1e-12);
    EXPECT_NEAR(arc.center.y + 3 * std::sin(arc.startAngle), end.y, 1e-12);

    Polyline own2;
    own2.closed = true;
    own2.vertices = {{{-1, 0, 0}, 0.5, 0.2, 0.4}, {{-5, 0, 0}, 0, 0, 0}, {{-5, 3, 0}, -1, 0, 0}};
    const Polyline pl = inPlan(below, own2);
    ASSERT_EQ(pl.vertices.size(), 3U);
    EXPECT_TRUE(pl.closed);
    EXPECT_EQ(pl.vertices[0].p, (Point{1, 0, 0}));
    EXPECT_EQ(pl.vertices[2].p, (Point{5, 3, 0}));
    EXPECT_EQ(pl.vertices[0].bulge, -0.5);
    EXPECT_EQ(pl.vertices[2].bulge, 1);
    EXPECT_EQ(pl.vertices[0].endWidth, 0.4);

    const Circle circle = std::get<Circle>(inPlan(below, Shape{Circle{{-4, 1, 0}, 2}}));
    EXPECT_EQ(circle.center.x, 4);
    EXPECT_EQ(circle.radius, 2);
}

// A circle in a plane leaning 60 degrees off the plan shows as an ellipse
// half as high as it is wide; an arc of it as a stretch of that ellipse.
TEST(OwnPlane, aCurveInATiltedPlaneShowsAsItsProjection)
{
    const Point leaning{0, -std::sin(60 * kDeg), std::cos(60 * kDeg)};
    const Shape circle = inPlan(leaning, Shape{Circle{{0, 0, 0}, 10}});
    ASSERT_TRUE(std::holds_alternative<Polyline>(circle));
    EXPECT_TRUE(std::get<Polyline>(circle).closed);
    const Box box = extents(circle);
    EXPECT_NEAR(box.minX, -10, 1e-9);
    EXPECT_NEAR(box.maxX, 10, 1e-9);
    EXPECT_NEAR(box.minY, -5, 1e-9);
    EXPECT_NEAR(box.maxY, 5, 1e-9);
    for (const PolyVertex& v : std::get<Polyline>(circle).vertices)
        EXPECT_NEAR(v.p.x * v.p.x / 100 + v.p.y * v.p.y / 25, 1, 1e-12);

    const Polyline quarter =
        std::get<Polyline>(inPlan(leaning, Shape{Arc{{0, 0, 0}, 10, 0, 90 * kDeg}}));
    EXPECT_FALSE(quarter.closed);
    EXPECT_EQ(quarter.vertices.size(), 65U) << "64 straight spans to the quarter turn";
    EXPECT_NEAR(quarter.vertices.front().p.x, 10, 1e-12);
    EXPECT_NEAR(quarter.vertices.back().p.y, 5, 1e-12);
}

} // namespace
