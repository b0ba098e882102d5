/*
 * Checks bounding boxes and transforms against hand-worked answers: the extents of each shape
 * kind, the four-corner outline that textOutline builds for a text, and how a Placement maps
 * points, boxes and shapes. Placement is checked as scaling about the base point, then rotating,
 * then moving to the insertion point. Where unequal scales turn curves into fine polylines, boxes
 * are compared to 1e-3 only.
 */
#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/extents.h"
#include "platform/cad/geometry/placement.h"
#include "platform/cad/geometry/text_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using namespace cad::geom;
using cad::Point;

double rad(double deg) { return deg * std::numbers::pi / 180.0; }

// Checks each edge on its own within tol, and tags any failure with what so the failing table row
// can be named.
void expectBox(const Box& b, double minX, double minY, double maxX, double maxY,
               const std::string& what, double tol = 1e-9)
{
    EXPECT_NEAR(b.minX, minX, tol) << what;
    EXPECT_NEAR(b.minY, minY, tol) << what;
    EXPECT_NEAR(b.maxX, maxX, tol) << what;
    EXPECT_NEAR(b.maxY, maxY, tol) << what;
}

Polyline pline(std::initializer_list<PolyVertex> v, bool closed = false)
{
    return Polyline{v, closed};
}

struct ExtentCase {
    const char* what;
    Shape shape;
    double minX, minY, maxX, maxY;
};

TEST(Extents, coverEachShapeExactlyIncludingArcsBulgesAndWidths)
{
    // Worked arcs: radius 10 from 30 to 120 degrees runs from (c30, 5) to (-5, 8.66) and passes 90
    // degrees, so it tops out at y = 10; the arc from 350 to 10 degrees passes angle zero, so its
    // right edge is the full radius 10.
    const double c30 = 10 * std::cos(rad(30));
    const double s10 = 10 * std::sin(rad(10));
    // A bulge of 1 over the 10-long span is a half circle of radius 5, lying below the span for
    // +1. Widths are given start then end, so a taper to 4 reaches y = ±2. A width of 2 on the
    // half circle reaches radius 6.
    const ExtentCase cases[] = {
        {"line, ends in any order", Segment{{3, 4, 0}, {1, -2, 0}}, 1, -2, 3, 4},
        {"point", Point{7, -3, 2}, 7, -3, 7, -3},
        {"circle", Circle{{1, 1, 0}, 2}, -1, -1, 3, 3},
        {"arc through 90 degrees", Arc{{0, 0, 0}, 10, rad(30), rad(120)}, -5, 5, c30, 10},
        {"arc over the zero angle", Arc{{0, 0, 0}, 10, rad(350), rad(10)}, 10 * std::cos(rad(10)),
         -s10, 10, s10},
        {"arc of equal angles is a full turn", Arc{{0, 0, 0}, 1, 1.0, 1.0}, -1, -1, 1, 1},
        {"bulge half circle bulges right of its direction", pline({{{0, 0, 0}, 1}, {{10, 0, 0}}}),
         0, -5, 10, 0},
        {"negative bulge bulges left", pline({{{0, 0, 0}, -1}, {{10, 0, 0}}}), 0, 0, 10, 5},
        {"closing span takes the last bulge", pline({{{0, 0, 0}}, {{10, 0, 0}, 1}}, true), 0, 0, 10,
         5},
        {"tapering width", pline({{{0, 0, 0}, 0, 2, 4}, {{10, 0, 0}}}), 0, -2, 10, 2},
        {"wide arc span: ring sector", pline({{{0, 0, 0}, 1, 2, 2}, {{10, 0, 0}}}), -1, -6, 11, 0},
        {"filled outline", Polygon{{{0, 0, 0}, {4, 1, 0}, {2, 5, 0}}}, 0, 0, 4, 5},
    };
    for (const auto& c : cases)
        expectBox(extents(c.shape), c.minX, c.minY, c.maxX, c.maxY, c.what);
    EXPECT_TRUE(isEmpty(extents(Polyline{})));
    EXPECT_TRUE(isEmpty(extents(std::vector<Shape>{})));
}

TEST(TextBox, countsCharactersAsShown)
{
    // A %% code counts as one character, so "%%c200" is 4. A \U+ escape counts as one, and so does
    // a two-byte UTF-8 sequence.
    EXPECT_EQ(textCharCount(""), 0u);
    EXPECT_EQ(textCharCount("12"), 2u);
    EXPECT_EQ(textCharCount("%%c200"), 4u);
    EXPECT_EQ(textCharCount("\\U+00D8x"), 2u);
    EXPECT_EQ(textCharCount("M\xC3\x9C"
                            "1"),
              3u);
}

struct TextCase {
    const char* what;
    TextShape text;
    double minX, minY, maxX, maxY;
};

TEST(TextBox, placesTheRectangleByJustificationAndRotation)
{
    const Point at{10, 20, 0};
    const Point al{10, 0, 0};
    // Each character is one height wide times the width factor, so "ABC" at height 2 spans 6.
    // Aligned fits five characters into the 10-unit span, so the height becomes 2 and the text
    // follows the span's direction rather than the 45 degrees given. Fit keeps height 1 and turns
    // with its vertical span.
    const TextCase cases[] = {
        {"left baseline at the insertion point", {"ABC", at, {}, 2}, 10, 20, 16, 22},
        {"rotated a quarter turn", {"AB", {0, 0, 0}, {}, 1, rad(90)}, -1, 0, 0, 2},
        {"width factor", {"ABCD", at, {}, 1, 0, 0.5}, 10, 20, 12, 21},
        {"centre at the alignment point",
         {"ABCD", at, al, 1, 0, 1, TextHAlign::Center},
         8,
         0,
         12,
         1},
        {"right top", {"AB", at, al, 1, 0, 1, TextHAlign::Right, TextVAlign::Top}, 8, -1, 10, 0},
        {"left middle",
         {"AB", at, al, 2, 0, 1, TextHAlign::Left, TextVAlign::Middle},
         10,
         -1,
         14,
         1},
        {"middle", {"AB", at, al, 2, 0, 1, TextHAlign::Middle}, 8, -1, 12, 1},
        {"aligned: between the points, height to fit",
         {"ABCDE", {0, 0, 0}, {10, 0, 0}, 1, rad(45), 1, TextHAlign::Aligned},
         0,
         0,
         10,
         2},
        {"fit: between the points, height kept",
         {"ABCDE", {0, 0, 0}, {0, 10, 0}, 1, 0, 1, TextHAlign::Fit},
         -1,
         0,
         0,
         10},
        {"empty text is a stroke of its height", {"", at, {}, 2}, 10, 20, 10, 22},
    };
    for (const auto& c : cases) {
        const Polygon outline = textOutline(c.text);
        ASSERT_EQ(outline.corners.size(), 4u) << c.what;
        expectBox(extents(outline), c.minX, c.minY, c.maxX, c.maxY, c.what);
    }
}

TEST(Placement, scalesAboutTheBasePointRotatesAndMoves)
{
    // Trace: (2, 1) less base (1, 1) is (1, 0), scaled is (2, 0), turned 90 degrees is (0, 2), and
    // moved by (10, 10) it lands on (10, 12); z comes from the insertion point.
    const Placement pl{{10, 10, 5}, {1, 1, 0}, 2, 2, rad(90)};
    const Point p = place(pl, {2, 1, 0});
    EXPECT_NEAR(p.x, 10, 1e-12);
    EXPECT_NEAR(p.y, 12, 1e-12);
    EXPECT_EQ(p.z, 5);
    expectBox(placeBox(Placement{{0, 0, 0}, {}, 1, 1, rad(45)}, Box{0, 0, 1, 1}), -std::sqrt(0.5),
              0, std::sqrt(0.5), std::sqrt(2.0), "turned unit box");
    EXPECT_TRUE(isEmpty(placeBox(pl, Box{})));
    // Corner 2 is the box's (2, 3): less base (1, 2), scaled (2, 4), turned (-4, 2), moved (6,
    // 12).
    const Polygon outline = placeOutline(pl, Box{1, 1, 2, 3});
    ASSERT_EQ(outline.corners.size(), 4u);
    EXPECT_NEAR(outline.corners[2].x, 6, 1e-12);
    EXPECT_NEAR(outline.corners[2].y, 12, 1e-12);
}

TEST(Placement, keepsCirclesArcsAndBulgesExactUnderEqualScalesAndMirroring)
{
    const Placement twice{{100, 0, 0}, {}, 2, 2, 0};
    const Shape circle = placeShape(twice, Circle{{1, 0, 0}, 3});
    ASSERT_TRUE(std::holds_alternative<Circle>(circle));
    EXPECT_EQ(std::get<Circle>(circle).radius, 6);
    expectBox(extents(circle), 96, -6, 108, 6, "scaled circle");

    // Mirroring in x reverses the turn direction, so the quarter arc moves into the second
    // quadrant and a bulge's sign flips.
    const Placement mirror{{0, 0, 0}, {}, -1, 1, 0};
    const Shape arc = placeShape(mirror, Arc{{0, 0, 0}, 1, 0, rad(90)});
    ASSERT_TRUE(std::holds_alternative<Arc>(arc));
    expectBox(extents(arc), -1, 0, 0, 1, "mirrored quarter arc");

    const Shape bulged = placeShape(mirror, pline({{{0, 0, 0}, 1}, {{10, 0, 0}}}));
    ASSERT_TRUE(std::holds_alternative<Polyline>(bulged));
    EXPECT_EQ(std::get<Polyline>(bulged).vertices[0].bulge, -1);
    expectBox(extents(bulged), -10, -5, 0, 0, "mirrored bulge");
}

TEST(Placement, turnsArcsIntoFinePolylinesUnderUnequalScales)
{
    const Placement stretch{{0, 0, 0}, {}, 2, 1, 0};
    const Shape ellipse = placeShape(stretch, Circle{{0, 0, 0}, 1});
    ASSERT_TRUE(std::holds_alternative<Polyline>(ellipse));
    EXPECT_TRUE(std::get<Polyline>(ellipse).closed);
    expectBox(extents(ellipse), -2, -1, 2, 1, "stretched circle", 1e-3);

    // Widths scale by the larger scale, giving 2; zeroing them below leaves only the stretched
    // half circle's own box.
    const Shape half = placeShape(stretch, pline({{{0, 0, 0}, 1, 1, 1}, {{2, 0, 0}}}));
    const auto& v = std::get<Polyline>(half).vertices;
    EXPECT_EQ(v.front().p, (Point{0, 0, 0}));
    EXPECT_EQ(v.back().p, (Point{4, 0, 0}));
    EXPECT_EQ(v.front().startWidth, 2) << "widths scale by the larger scale";
    Polyline centreLine{v, false};
    for (auto& vertex : centreLine.vertices)
        vertex.startWidth = vertex.endWidth = 0;
    expectBox(extents(centreLine), 0, -1, 4, 0, "stretched half circle", 1e-3);

    const std::vector<Shape> block = {Segment{{0, 0, 0}, {1, 0, 0}}, Circle{{0, 0, 0}, 0.5}};
    // The segment stretches to x = 2, and the circle becomes an ellipse reaching x = -1 and y =
    // ±0.5.
    expectBox(extents(placeShapes(stretch, block)), -1, -0.5, 2, 0.5, "block contents", 1e-3);
}

} // namespace
