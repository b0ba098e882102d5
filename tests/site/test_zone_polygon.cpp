#include "site/zone_polygon.h"

#include "support/outlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace {

using site::Piece;

std::vector<std::pair<double, double>> xy(const std::vector<cad::Point>& pts)
{
    std::vector<std::pair<double, double>> out;
    for (const cad::Point& p : pts)
        out.emplace_back(p.x, p.y);
    return out;
}

using XY = std::vector<std::pair<double, double>>;

TEST(ZonePolygon, chainsThePiecesForwardOrBackwardFromPieceZero)
{
    // Drawn round: the chain walks forward.
    const site::ZonePolygon a = site::chainPieces(
        {{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {0, 10, 0}}, {{0, 10, 0}, {0, 0, 0}}});
    EXPECT_EQ(xy(a.vertices), (XY{{0, 0}, {10, 0}, {0, 10}, {0, 0}}));
    EXPECT_EQ(xy({a.ref, a.next, a.prev}), (XY{{0, 0}, {10, 0}, {0, 10}}));
    const cad::Point label = site::labelPoint(a.ref, a.next, a.prev);
    EXPECT_DOUBLE_EQ(label.x, (10.0 / 3 + 0.1) / 4);
    EXPECT_DOUBLE_EQ(label.y, (10.0 / 3 + 0.1) / 4);

    // The first piece drawn the other way: the chain walks backward, turning
    // the pieces round, and the reference vertex is the first of least x.
    const site::ZonePolygon b = site::chainPieces(
        {{{10, 0, 0}, {0, 0, 0}}, {{10, 0, 0}, {0, 10, 0}}, {{0, 10, 0}, {0, 0, 0}}});
    EXPECT_EQ(xy(b.vertices), (XY{{10, 0}, {0, 10}, {0, 0}, {10, 0}}));
    EXPECT_EQ(xy({b.ref, b.next, b.prev}), (XY{{0, 10}, {10, 0}, {0, 0}}));
    EXPECT_EQ(xy({b.low, b.high}), (XY{{0, 0}, {10, 10}}));

    // Two loops: the loop of piece 0, its last vertex repeated.
    const site::ZonePolygon c = site::chainPieces({{{0, 0, 0}, {1, 0, 0}},
                                                   {{1, 0, 0}, {0, 1, 0}},
                                                   {{0, 1, 0}, {0, 0, 0}},
                                                   {{5, 5, 0}, {6, 5, 0}},
                                                   {{6, 5, 0}, {5, 6, 0}},
                                                   {{5, 6, 0}, {5, 5, 0}}});
    EXPECT_EQ(xy(c.vertices), (XY{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 0}}));
}

TEST(ZonePolygon, aPolylineOutlineTakesTheLastVertexOfLeastXWithItsNeighboursRoundTheEnds)
{
    const site::PolylineOutline a = site::outlineOf({{5, 0, 3}, {0, 0, 0}, {5, 5, 0}, {0, 5, 0}});
    EXPECT_EQ(a.ref, 3U);
    EXPECT_EQ(a.prev, 2U);
    EXPECT_EQ(a.next, 0U) << "past the last vertex";
    EXPECT_EQ(a.vertices[0].z, 0) << "flattened";
    const site::PolylineOutline b = site::outlineOf({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}});
    EXPECT_EQ(b.ref, 0U);
    EXPECT_EQ(b.prev, 2U) << "before the first vertex";
    EXPECT_EQ(b.next, 1U);
}

std::vector<cad::Point> box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {x0, y0, 0}};
}

TEST(ZonePolygon, insidePointLiesInTheWidestRoomLeftOutsideTheHoles)
{
    struct Case {
        const char* name;
        std::vector<cad::Point> outer;
        std::vector<std::vector<cad::Point>> holes;
        double x, y; // where the point lies
    };
    // A U: its middle is outside.
    const std::vector<cad::Point> u{{0, 0, 0},  {30, 0, 0}, {30, 30, 0}, {20, 30, 0},
                                    {20, 5, 0}, {10, 5, 0}, {10, 30, 0}, {0, 30, 0}};
    const Case cases[] = {
        {"a U", u, {}, 5, 17.5},
        // A frame round two zones: a margin of 10 and a strip of 20 between.
        {"a frame", box(0, 0, 300, 200), {box(10, 10, 130, 190), box(150, 10, 290, 190)}, 140, 100},
        // Zones drawn 0.3 short of the frame and of each other: the widest
        // sliver.
        {"slivers",
         box(0, 0, 300, 200),
         {box(0.3, 0.3, 149.7, 199.7), box(150.3, 0.3, 299.7, 199.7)},
         150,
         100},
    };
    for (const Case& c : cases) {
        const cad::Point p = site::insidePoint(c.outer, c.holes);
        EXPECT_TRUE(site::insideLeft(c.outer, c.holes, p)) << c.name;
        EXPECT_NEAR(p.x, c.x, 1e-9) << c.name;
        EXPECT_NEAR(p.y, c.y, 1e-9) << c.name;
    }
    EXPECT_FALSE(site::inside(u, {15, 20, 0}));
    EXPECT_FALSE(site::insideLeft(box(0, 0, 10, 10), {box(2, 2, 4, 4)}, {3, 3, 0}));
}

TEST(ZonePolygon, piecesFallIntoTheLoopsTheyForm)
{
    // A square cut by a joined island: its four sides drawn apart, the
    // island's between them; then a lone piece.
    const std::vector<Piece> pieces{
        {{0, 0, 0}, {10, 0, 0}}, {{4, 4, 0}, {6, 4, 0}},    {{10, 0, 0}, {10, 10, 0}},
        {{6, 4, 0}, {6, 6, 0}},  {{0, 10, 0}, {10, 10, 0}}, {{6, 6, 0}, {4, 6, 0}},
        {{0, 10, 0}, {0, 0, 0}}, {{4, 6, 0}, {4, 4, 0}},    {{20, 0, 0}, {21, 0, 0}}};
    const auto loops = site::loopsOf(pieces);
    ASSERT_EQ(loops.size(), 3U);
    EXPECT_EQ(loops[0].size(), 4U);
    EXPECT_EQ(loops[1].size(), 4U);
    EXPECT_EQ(loops[2].size(), 1U);
    EXPECT_EQ(loops[0][1].start.y, 0) << "in their given order";
    EXPECT_EQ(loops[1][0].start.x, 4);
    EXPECT_DOUBLE_EQ(site::loopArea(site::chainPieces(loops[0]).vertices), 100);
    EXPECT_DOUBLE_EQ(site::loopArea(site::chainPieces(loops[1]).vertices), 4);
}

TEST(ZonePolygon, baysOpenWhereTheBoundaryLeavesAStraightSideAndComesBackOntoIt)
{
    struct Case {
        const char* name;
        std::vector<cad::Point> loop;
        std::vector<XY> bays;
    };
    const Case cases[] = {
        // A frame's west side split where a zone drawn against it touches
        // it, walked either way round.
        {"a bay",
         {{0, 0, 0},
          {300, 0, 0},
          {300, 200, 0},
          {0, 200, 0},
          {0, 160, 0},
          {130, 160, 0},
          {130, 40, 0},
          {0, 40, 0},
          {0, 0, 0}},
         {{{0, 160}, {130, 160}, {130, 40}, {0, 40}, {0, 160}}}},
        {"the same walked clockwise",
         {{0, 0, 0},
          {0, 40, 0},
          {130, 40, 0},
          {130, 160, 0},
          {0, 160, 0},
          {0, 200, 0},
          {300, 200, 0},
          {300, 0, 0}},
         {{{0, 160}, {130, 160}, {130, 40}, {0, 40}, {0, 160}}}},
        // Its mouth 0.05 off the side's line still lies on it.
        {"a mouth within 0.1",
         {{0, 0, 0},
          {300, 0, 0},
          {300, 200, 0},
          {0, 200, 0},
          {0.05, 160, 0},
          {130, 160, 0},
          {130, 40, 0},
          {0.05, 40, 0},
          {0, 0, 0}},
         {{{0.05, 160}, {130, 160}, {130, 40}, {0.05, 40}, {0.05, 160}}}},
        // A zone in the frame's corner: the boundary does not go on along
        // the side it left.
        {"a corner",
         {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 30, 0}, {30, 30, 0}, {30, 0, 0}},
         {}},
        // A U: its notch is a bay; a rectangle has none, nor has a bump
        // standing out of a side.
        {"a U",
         {{0, 0, 0},
          {30, 0, 0},
          {30, 20, 0},
          {20, 20, 0},
          {20, 5, 0},
          {10, 5, 0},
          {10, 20, 0},
          {0, 20, 0}},
         {{{20, 20}, {20, 5}, {10, 5}, {10, 20}, {20, 20}}}},
        {"a rectangle", box(0, 0, 10, 5), {}},
        {"a bump",
         {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {6, 5, 0}, {6, 8, 0}, {4, 8, 0}, {4, 5, 0}, {0, 5, 0}},
         {}},
    };
    for (const Case& c : cases) {
        std::vector<XY> got;
        for (const auto& bay : site::baysOf(c.loop))
            got.push_back(xy(bay));
        EXPECT_EQ(got, c.bays) << c.name;
    }
}

TEST(ZonePolygon, aLoopTouchingTheInsideOfAnotherAtOnePointIsCutOutOfIt)
{
    // A frame whose top is split where a triangle touches it from inside:
    // the frame's loop and the triangle's. Two squares touching at a corner
    // stay one loop.
    const std::vector<Piece> frame{{{0, 0, 0}, {300, 0, 0}},       {{300, 0, 0}, {300, 200, 0}},
                                   {{300, 200, 0}, {200, 200, 0}}, {{200, 200, 0}, {240, 170, 0}},
                                   {{240, 170, 0}, {160, 170, 0}}, {{160, 170, 0}, {200, 200, 0}},
                                   {{200, 200, 0}, {0, 200, 0}},   {{0, 200, 0}, {0, 0, 0}}};
    const auto loops = site::loopsOf(frame);
    ASSERT_EQ(loops.size(), 2U);
    EXPECT_EQ(loops[0].size(), 5U);
    EXPECT_EQ(loops[1].size(), 3U);
    EXPECT_EQ(loops[1][0].start.x, 200) << "in their given order";
    EXPECT_DOUBLE_EQ(site::loopArea(site::chainPieces(loops[0]).vertices), 60000);
    EXPECT_DOUBLE_EQ(site::loopArea(site::chainPieces(loops[1]).vertices), 1200);

    const std::vector<Piece> squares{{{0, 0, 0}, {10, 0, 0}},    {{10, 0, 0}, {10, 10, 0}},
                                     {{10, 10, 0}, {20, 10, 0}}, {{20, 10, 0}, {20, 20, 0}},
                                     {{20, 20, 0}, {10, 20, 0}}, {{10, 20, 0}, {10, 10, 0}},
                                     {{10, 10, 0}, {0, 10, 0}},  {{0, 10, 0}, {0, 0, 0}}};
    EXPECT_EQ(site::loopsOf(squares).size(), 1U);
}


// The bays as the plain walk from each mouth over every vertex after it finds
// them, against which baysOf, which passes over the runs of vertices lying
// wholly inside a side's line, is checked.
std::vector<std::vector<cad::Point>> baysWalked(const std::vector<cad::Point>& loop)
{
    std::vector<cad::Point> ring;
    for (const cad::Point& p : loop)
        if (ring.empty() || ring.back().x != p.x || ring.back().y != p.y)
            ring.push_back({p.x, p.y, 0});
    while (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().y == ring.back().y)
        ring.pop_back();
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const cad::Point& a = ring[i];
        const cad::Point& b = ring[(i + 1) % ring.size()];
        twice += (a.x - ring[0].x) * (b.y - ring[0].y) - (b.x - ring[0].x) * (a.y - ring[0].y);
    }
    if (twice < 0)
        std::reverse(ring.begin(), ring.end());
    const std::size_t n = ring.size();
    std::vector<std::vector<cad::Point>> bays;
    if (n < 4)
        return bays;
    const auto at = [&](std::size_t k) -> const cad::Point& { return ring[k % n]; };
    const auto straight = [](const cad::Point& before, const cad::Point& a, const cad::Point& b,
                             const cad::Point& after) {
        const double length = std::hypot(after.x - before.x, after.y - before.y);
        if (length == 0.0)
            return false;
        const double ux = (after.x - before.x) / length;
        const double uy = (after.y - before.y) / length;
        const auto off = [&](const cad::Point& p) {
            return std::fabs(ux * (p.y - before.y) - uy * (p.x - before.x));
        };
        const auto along = [&](const cad::Point& p) {
            return ux * (p.x - before.x) + uy * (p.y - before.y);
        };
        return off(a) <= site::kOnSide && off(b) <= site::kOnSide && along(a) > 0.0
               && along(a) + site::kOnSide < along(b) && along(b) < length;
    };
    for (std::size_t i = n; i < 2 * n; ++i) {
        const cad::Point& a = at(i);
        const cad::Point& before = at(i - 1);
        const double length = std::hypot(a.x - before.x, a.y - before.y);
        const double ux = (a.x - before.x) / length;
        const double uy = (a.y - before.y) / length;
        const auto offset = [&](const cad::Point& p) { return ux * (p.y - a.y) - uy * (p.x - a.x); };
        const auto ahead = [&](const cad::Point& p) { return ux * (p.x - a.x) + uy * (p.y - a.y); };
        if (offset(at(i + 1)) <= site::kOnSide)
            continue;
        std::size_t end = 0;
        for (std::size_t k = i + 2; k < i + n && end == 0; ++k) {
            const cad::Point& p = at(k);
            if (straight(before, a, p, at(k + 1)))
                end = k;
            else if (offset(p) < -site::kOnSide
                     || (offset(p) <= site::kOnSide && ahead(p) <= site::kOnSide))
                break;
        }
        if (end == 0)
            continue;
        std::vector<cad::Point> bay;
        for (std::size_t k = i; k <= end; ++k)
            bay.push_back(at(k));
        bay.push_back(a);
        bays.push_back(std::move(bay));
        i = end - 1;
    }
    return bays;
}

TEST(ZonePolygon, theBaysOfLongJaggedOutlinesAreThoseTheWalkOverEveryVertexFinds)
{
    const double pi = std::acos(-1.0);
    std::vector<std::pair<std::string, std::vector<cad::Point>>> loops;
    // A comb, whose gaps are bays; the same comb with its teeth leaning.
    for (const double lean : {0.0, 0.7}) {
        std::vector<cad::Point> comb{{0, 0, 0}, {798, 0, 0}};
        for (int t = 199; t >= 0; --t)
            comb.insert(comb.end(), {{4.0 * t + 2, 10, 0}, {4.0 * t + 2 + lean, 60, 0},
                                     {4.0 * t + lean, 60, 0}, {4.0 * t, 10, 0}});
        loops.emplace_back("comb leaning " + std::to_string(lean), comb);
    }
    // A star, and a frame of many short sides with zones drawn against it.
    loops.emplace_back("star", testsupport::star(400, 48, 80, {500000, 3500000, 0}));
    std::vector<cad::Point> frame;
    for (int k = 0; k <= 300; ++k) {
        const double x = k * 1.0;
        frame.push_back({x, (k % 50 == 10) ? 0.05 : 0.0, 0});
        if (k % 50 == 20)
            frame.insert(frame.end(), {{x, 30, 0}, {x + 10, 30, 0}, {x + 10, 0.02, 0}});
    }
    frame.insert(frame.end(), {{300, 200, 0}, {0, 200, 0}});
    loops.emplace_back("frame with zones against it", frame);
    // A frame's short side drawn askew up to a mouth: the boundary comes
    // back onto the frame's line where the side's own line runs far below.
    loops.emplace_back("a side askew to its mouth",
                       std::vector<cad::Point>{{0, 0, 0},
                                               {10, -0.08, 0},
                                               {10, 40, 0},
                                               {100, 40, 0},
                                               {100, 0, 0},
                                               {300, 0, 0},
                                               {300, 200, 0},
                                               {0, 200, 0}});
    // Random jagged loops round a circle, of sides short and long.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> jag(0.6, 1.0);
    for (const int count : {60, 600}) {
        std::vector<cad::Point> loop;
        for (int k = 0; k < count; ++k) {
            const double a = 2 * pi * k / count;
            const double r = 100 * (k % 3 == 0 ? 1.0 : jag(random));
            loop.push_back({r * std::cos(a), r * std::sin(a), 0});
        }
        loops.emplace_back("jagged " + std::to_string(count), loop);
    }
    for (const auto& [name, loop] : loops) {
        std::vector<XY> got;
        for (const auto& bay : site::baysOf(loop))
            got.push_back(xy(bay));
        std::vector<XY> walked;
        for (const auto& bay : baysWalked(loop))
            walked.push_back(xy(bay));
        EXPECT_EQ(got, walked) << name;
        if (name.starts_with("comb")) {
            EXPECT_EQ(got.size(), 199U) << name;
        }
    }
}


// The inside point as the plain scan of every side for each band finds it,
// against which insidePoint, which takes each band's sides from a tree of
// the bands, is checked.
cad::Point insideScanned(const std::vector<cad::Point>& outer,
                         const std::vector<std::vector<cad::Point>>& holes)
{
    std::vector<const std::vector<cad::Point>*> loops{&outer};
    for (const auto& hole : holes)
        loops.push_back(&hole);
    std::vector<double> ys;
    for (const auto* loop : loops)
        for (const cad::Point& p : *loop)
            ys.push_back(p.y);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<std::pair<double, double>> bands;
    for (std::size_t i = 0; i + 1 < ys.size(); ++i)
        bands.emplace_back(ys[i], ys[i + 1]);
    std::stable_sort(bands.begin(), bands.end(), [](const auto& a, const auto& b) {
        return a.second - a.first > b.second - b.first;
    });
    cad::Point best{outer.front().x, outer.front().y, 0};
    double room = 0.0;
    for (const auto& [low, high] : bands) {
        const double height = high - low;
        if (height <= room)
            break;
        const double y = (low + high) / 2;
        std::vector<double> xs;
        for (const auto* loop : loops)
            for (std::size_t i = 0; i < loop->size(); ++i) {
                const cad::Point& a = (*loop)[i];
                const cad::Point& b = (*loop)[(i + 1) % loop->size()];
                if ((a.y < y) != (b.y < y))
                    xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            if (std::min(xs[i + 1] - xs[i], height) > room) {
                room = std::min(xs[i + 1] - xs[i], height);
                best = {(xs[i] + xs[i + 1]) / 2, y, 0.0};
            }
    }
    return best;
}

TEST(ZonePolygon, theInsidePointOfLongJaggedOutlinesIsTheOneTheScanOfEverySideFinds)
{
    const double pi = std::acos(-1.0);
    std::vector<std::pair<std::string, std::vector<cad::Point>>> loops;
    loops.emplace_back("star", testsupport::star(400, 48, 80, {500000, 3500000, 0}));
    loops.emplace_back("comb", testsupport::comb(200, 600));
    // Heights one last place apart: a band's middle rounds onto its lower
    // height.
    const double y = 3500000.0;
    loops.emplace_back("heights a last place apart",
                       std::vector<cad::Point>{{0, y, 0},
                                               {10, std::nextafter(y, 1e300), 0},
                                               {20, y, 0},
                                               {20, y + 0.5, 0},
                                               {0, y + 0.5, 0}});
    std::mt19937 random(9);
    std::uniform_real_distribution<double> jag(0.4, 1.0);
    std::vector<cad::Point> jagged;
    for (int k = 0; k < 500; ++k) {
        const double a = 2 * pi * k / 500;
        jagged.push_back({100 * jag(random) * std::cos(a), 100 * jag(random) * std::sin(a), 0});
    }
    loops.emplace_back("jagged", jagged);
    const std::vector<std::vector<cad::Point>> holes{
        {{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}},
        {{20, 20, 0}, {30, 20, 0}, {25, 35, 0}}};
    for (const auto& [name, loop] : loops)
        for (const bool withHoles : {false, true}) {
            const auto in = withHoles ? holes : std::vector<std::vector<cad::Point>>{};
            const cad::Point got = site::insidePoint(loop, in);
            const cad::Point scanned = insideScanned(loop, in);
            EXPECT_EQ(got.x, scanned.x) << name << " " << withHoles;
            EXPECT_EQ(got.y, scanned.y) << name << " " << withHoles;
        }
}

} // namespace
