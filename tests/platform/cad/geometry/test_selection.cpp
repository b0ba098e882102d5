// Selection and intersection cases beyond the shapely table: texts, the zone
// polygons the region command builds, and projected coordinates.
#include "platform/cad/geometry/intersect.h"
#include "platform/cad/geometry/selection.h"
#include "platform/cad/geometry/text_box.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace cad::geom;
using cad::Point;

// The 10 × 10 square used as the window polygon.
const std::vector<Point> kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

Polygon text(const char* s, Point at, double height)
{
    // Builds the outline of the text's box from its string, insertion point and height.
    return textOutline(TextShape{s, at, {}, height});
}

TEST(WindowPolygon, takesATextOnlyWhenAllOfItsBoxIsStrictlyInside)
{
    // At height 0.01, "12" is a tiny box well inside the square.
    EXPECT_TRUE(insidePolygon(text("12", {5, 5, 0}, 0.01), kSquare));
    EXPECT_FALSE(insidePolygon(text("12", {5, 0, 0}, 0.01), kSquare)) << "baseline on the edge";
    EXPECT_FALSE(insidePolygon(text("12", {9.99, 5, 0}, 0.01), kSquare)) << "sticks out";
    // Together with the cases on either side, this shows that "12" is about 0.02 wide here:
    // starting at 9.98 it ends on the edge x = 10, while starting at 9.97 it stays inside.
    EXPECT_FALSE(insidePolygon(text("12", {9.98, 5, 0}, 0.01), kSquare)) << "ends on the edge";
    EXPECT_TRUE(insidePolygon(text("12", {9.97, 5, 0}, 0.01), kSquare));
}

TEST(WindowPolygon, acceptsTheClosedVertexListWithRepeatedVertices)
{
    // A chained zone polygon: repeated vertices and the first one again.
    const std::vector<Point> zone = {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 0}};
    EXPECT_TRUE(insidePolygon(Point{2, 2, 0}, zone));
    // (5,5) lies on the side from (10,0) to (0,10), and a point on an edge counts as outside.
    EXPECT_FALSE(insidePolygon(Point{5, 5, 0}, zone)) << "on the long edge";
    // A polygon that goes out and back along one line encloses no area, and an empty vertex list
    // encloses nothing.
    EXPECT_FALSE(insidePolygon(Point{2, 2, 0}, {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}));
    EXPECT_FALSE(insidePolygon(Point{2, 2, 0}, {}));
}

TEST(Fence, findsTheSmallTextItRunsThrough)
{
    // With height 0.01 set at y = −0.005, the text spans y from −0.005 to 0.005, so the fence
    // along y = 0 runs through its middle.
    const Polygon mark = text("7", {5, -0.005, 0}, 0.01);
    EXPECT_TRUE(touchesFence(mark, {{0, 0, 0}, {10, 0, 0}}));
    EXPECT_FALSE(touchesFence(mark, {{0, 1, 0}, {10, 1, 0}}));
    EXPECT_FALSE(touchesFence(mark, {}));
    // A fence of one point touches a segment that ends there.
    EXPECT_TRUE(touchesFence(Segment{{0, 0, 0}, {5, 5, 0}}, {{5, 5, 0}})) << "one-point fence";
}

TEST(ProjectedCoordinates, pointsComputedOnALineStillTouchIt)
{
    const Point a{512345.123, 4012345.321, 0};
    const Point b{512395.771, 4012450.007, 0};
    // The midpoint is computed in floating point at large coordinates, so it may not lie exactly
    // on the line; a window shrunk to it must still be crossed.
    const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
    EXPECT_TRUE(crossesWindow(Segment{a, b}, mid, mid));
    EXPECT_FALSE(
        crossesWindow(Segment{a, b}, {mid.x + 0.001, mid.y, 0}, {mid.x + 0.001, mid.y, 0}));
    EXPECT_TRUE(crossesWindow(Segment{a, b}, b, b));

    const Segment across{{512340, 4012400, 0}, {512400, 4012400, 0}};
    // The crossing of the horizontal line at y = 4012400 with the slanted segment is expected to
    // keep that y exactly and to count as on the segment.
    const auto hit = intersectWith(across, Segment{a, b});
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_TRUE(crossesWindow(Segment{a, b}, hit[0], hit[0]));
    EXPECT_EQ(hit[0].y, 4012400);
}

TEST(IntersectWith, givesTheSharedEndExactlyAndZAlongTheLine)
{
    const Point end{0.1, 0.7, 0};
    // The two segments share the end (0.1, 0.7), which is returned bit for bit even though its
    // decimals are not exact in binary.
    const auto hits = intersectWith(Segment{{-3.3, 2.9, 0}, end}, Segment{end, {5.1, -2.3, 0}});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], end);

    // The crossing at x = 5 is halfway along a line rising from z = 0 to z = 4, so z = 2.
    const auto sloped =
        intersectWith(Segment{{0, 0, 0}, {10, 0, 4}}, Segment{{5, -1, 0}, {5, 1, 0}});
    ASSERT_EQ(sloped.size(), 1u);
    EXPECT_DOUBLE_EQ(sloped[0].z, 2);
}

TEST(IntersectWith, listsAVertexOfAClosedPolylineOnce)
{
    const Polyline square{{{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}}, true};
    // The diagonal passes through the corners (0,0) and (10,10). Each corner ends one span and
    // starts another, yet each is expected only once.
    const auto hits = intersectWith(Segment{{-5, -5, 0}, {15, 15, 0}}, square);
    ASSERT_EQ(hits.size(), 2u);
    // (0,0) starts the first span and ends the closing one.
    EXPECT_EQ(hits[0], (Point{0, 0, 0}));
    EXPECT_EQ(hits[1], (Point{10, 10, 0}));
}

} // namespace
