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

// The secondary windows once opened at the screen's corner, over the main
// window.
TEST(WindowPlace, aSecondaryWindowOpensWhereMostOfItShowsBesideTheMainWindow)
{
    const ScreenRect main{0, 0, 869, 367};
    const app::ScreenSize any{0, 0};
    struct Case {
        const char* what;
        ScreenRect screen, main;
        app::ScreenSize wanted, least;
        ScreenRect place;
    };
    const Case cases[] = {
        {"small: right, whole", {0, 0, 1600, 1200}, main, {450, 380}, any, {877, 0, 450, 380}},
        {"small on a narrow screen: right, whole",
         {0, 0, 1280, 1024},
         main,
         {400, 380},
         any,
         {877, 0, 400, 380}},
        {"too wide for the right: below",
         {0, 0, 1600, 1200},
         main,
         {940, 640},
         any,
         {0, 375, 940, 640}},
        {"larger than every space: the one showing most",
         {0, 0, 1280, 800},
         main,
         {1200, 900},
         any,
         {0, 375, 1200, 425}},
        {"no smaller than its least: into the gap",
         {0, 0, 1280, 1024},
         main,
         {980, 655},
         {980, 655},
         {0, 369, 980, 655}},
        {"the screen cannot hold both: over the main window's edge",
         {0, 0, 1280, 800},
         main,
         {980, 655},
         {980, 655},
         {0, 145, 980, 655}},
        {"main window at the right edge: left",
         {0, 0, 1600, 1200},
         {731, 0, 869, 367},
         {450, 380},
         any,
         {273, 0, 450, 380}},
        {"main window fills the screen: covered",
         {0, 0, 1280, 1024},
         {0, 0, 1280, 1024},
         {450, 380},
         any,
         {830, 644, 450, 380}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::secondaryWindowPlace(c.screen, c.main, c.wanted, c.least), c.place)
            << c.what;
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
