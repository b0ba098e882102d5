// The route rule of "Edit": the figures of a first reach and of a change of
// route, and when a line already routed takes the new route.
#include "capture/route_rule.h"

#include <gtest/gtest.h>

namespace {

using capture::Reach;
using capture::Route;

TEST(RouteRule, aFirstReachAddsTheGroundFallLessTwoPerMilleRoundedHalfToEvenAndAtMostFour)
{
    struct Case {
        Route via;
        Reach line;
        Route expected;
    };
    const Case cases[] = {
        // From an outlet line: 100 m, upstream end 1.0 above: 0.8 -> 1.
        {{0, 0}, {100, 1.0, 0}, {100, 1}},        {{0, 0}, {100, 0.3, 0}, {100, 0}}, // 0.1 -> 0
        {{0, 0}, {100, 6.2, 0}, {100, 4}},  // 6 -> at most 4
        {{0, 0}, {100, 0, 0}, {100, 0}},    // -0.2 -> 0
        {{0, 0}, {300, 0, 0}, {300, -1}},   // -0.6 -> -1
        {{0, 0}, {300, 10, 10}, {300, -1}}, // only the difference of the ends counts
        {{50, 2}, {100, 0.7, 0}, {150, 2}}, // 2 + 0.5 -> 2, the even neighbour
        {{50, 3}, {100, 0.7, 0}, {150, 4}}, // 3 + 0.5 -> 4
        {{0, -3}, {100, 0, 2}, {100, -5}},  // drawn uphill: -3 - 2.2 -> -5
        {{12.5F, 4}, {20.25, 0, 0}, {32.75F, 4}},
    };
    for (const Case& c : cases) {
        const Route r = capture::firstReach(c.via, c.line);
        EXPECT_FLOAT_EQ(r.OutletDist, c.expected.OutletDist) << c.line.length;
        EXPECT_EQ(r.CoverFig, c.expected.CoverFig) << c.line.length << " " << c.line.zUp;
    }
}

TEST(RouteRule, twentyFlatLinesInARowKeepTheCoverFigureAtZero)
{
    Route r;
    for (int k = 0; k < 20; ++k)
        r = capture::firstReach(r, Reach{100, 0, 0});
    EXPECT_EQ(r.CoverFig, 0);
    EXPECT_FLOAT_EQ(r.OutletDist, 2000);
}

TEST(RouteRule, aLineMovesToAShorterRouteWithMoreCoverOrFromANegativeFigureToAPositiveOne)
{
    struct Case {
        const char* what;
        Route current;
        Route via;
        Reach line;
        bool changes;
    };
    // x = fall - 0.003 per metre: 100 m falling 1.3 towards S gives 1.
    const Case cases[] = {
        {"shorter and more cover", {500, 1}, {300, 1}, {100, 1.3, 0}, true},
        {"shorter, as much cover", {500, 2}, {300, 1}, {100, 1.3, 0}, false},
        {"as long, more cover", {400, 1}, {300, 1}, {100, 1.3, 0}, false},
        {"longer, more cover", {350, 0}, {300, 1}, {100, 1.3, 0}, false},
        {"negative made positive", {100, -1}, {900, 0}, {100, 0.4, 0}, true},
        {"negative, new figure not positive", {100, -1}, {900, 0}, {100, 0.25, 0}, false},
        {"zero is not negative", {100, 0}, {900, 3}, {100, 1.3, 0}, false},
        {"a change of route takes 0.003, not 0.002", {500, 0}, {300, 0}, {100, 0.25, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(capture::changesRoute(c.current, c.via, c.line), c.changes) << c.what;
}

TEST(RouteRule, aChangeOfRouteTakesTheFiguresOfTheNewRoute)
{
    const Route r = capture::reroute(Route{300, 1}, Reach{100, 1.35, 0});
    EXPECT_FLOAT_EQ(r.OutletDist, 400);
    EXPECT_EQ(r.CoverFig, 2) << "1 + 1.05";
    EXPECT_EQ(capture::reroute(Route{300, 3}, Reach{100, 2.3, 0}).CoverFig, 4) << "5 -> 4";
}

} // namespace
