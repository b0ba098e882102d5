#include "app/window_place.h"

#include <gtest/gtest.h>

namespace app {

// How a failing case prints a rectangle.
void PrintTo(const ScreenRect& r, std::ostream* os)
{
    *os << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

} // namespace app

namespace {

using app::ScreenRect;

TEST(WindowPlace, theDrawingWindowOpensBesideTheMainWindowOrBelowItNeverOverIt)
{
    const app::ScreenSize wanted{960, 720};
    const ScreenRect main{0, 0, 869, 367};
    struct Case {
        const char* what;
        ScreenRect screen, main, place;
    };
    const Case cases[] = {
        {"wide screen: right, wanted size", {0, 0, 1920, 1080}, main, {877, 0, 960, 720}},
        {"right, narrower than wanted", {0, 0, 1600, 1200}, main, {877, 0, 723, 720}},
        {"too narrow: below", {0, 0, 1280, 1024}, main, {0, 375, 960, 649}},
        {"main window at the right edge: left",
         {0, 0, 1600, 1200},
         {731, 0, 869, 367},
         {0, 0, 723, 720}},
        {"main window low on the screen: above",
         {0, 0, 1280, 1024},
         {0, 700, 869, 367},
         {0, 0, 960, 692}},
        {"no space holds the smallest: the largest", {0, 0, 1024, 768}, main, {0, 375, 960, 393}},
        {"a second screen with a task bar",
         {1920, 30, 1600, 1170},
         {1920, 30, 869, 400},
         {2797, 30, 723, 720}},
        {"main window fills the screen: covered",
         {0, 0, 1280, 1024},
         {0, 0, 1280, 1024},
         {320, 304, 960, 720}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::drawingWindowPlace(c.screen, c.main, wanted), c.place) << c.what;
}

TEST(WindowPlace, aRememberedPlaceIsBroughtBackOntoTheScreen)
{
    const ScreenRect screen{0, 0, 1600, 1200};
    struct Case {
        const char* what;
        ScreenRect remembered, place;
    };
    const Case cases[] = {
        {"on the screen: kept", {877, 40, 723, 720}, {877, 40, 723, 720}},
        {"on a screen no longer there", {2500, 100, 960, 720}, {640, 100, 960, 720}},
        {"above and left of it", {-300, -20, 400, 300}, {0, 0, 400, 300}},
        {"larger than the screen", {-50, -50, 2000, 1300}, {0, 0, 1600, 1200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::ontoScreen(screen, c.remembered), c.place) << c.what;
}

} // namespace
