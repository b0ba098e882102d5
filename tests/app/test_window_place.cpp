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

// A place left partly off a 1280x1024 screen, beside the main window, came
// back over the main window (38 x 167 pixels of it): moved onto the screen
// the least, it now stays on its side of the main window, cut where that
// side is smaller than it.
TEST(WindowPlace, aRememberedPlacePartlyOffTheScreenComesBackBesideTheMainWindow)
{
    const ScreenRect screen{0, 0, 1280, 1024};
    const ScreenRect main{0, 0, 869, 367};
    const app::ScreenSize least{300, 300};
    struct Case {
        const char* what;
        ScreenRect main, remembered;
        app::ScreenSize least;
        ScreenRect place;
    };
    const Case cases[] = {
        {"off the right edge, level with the main window: right of it, cut",
         main,
         {907, 200, 450, 500},
         least,
         {877, 200, 403, 500}},
        {"off the bottom edge, below the main window: below it, cut",
         main,
         {100, 600, 600, 700},
         least,
         {100, 375, 600, 649}},
        {"off the bottom edge, moved up clear of the main window: as ontoScreen",
         main,
         {100, 700, 600, 500},
         least,
         {100, 524, 600, 500}},
        {"off two edges: on the side where most of it shows",
         {0, 0, 1000, 600},
         {1050, 650, 400, 500},
         {200, 200},
         {880, 608, 400, 416}},
        {"no side holds its least size: over the main window's edge",
         main,
         {907, 200, 450, 500},
         {420, 300},
         {830, 200, 450, 500}},
        {"left over the main window by the user: only brought onto the screen",
         main,
         {500, 100, 900, 400},
         least,
         {380, 100, 900, 400}},
        {"wholly on the screen: kept", main, {877, 40, 403, 720}, least, {877, 40, 403, 720}},
    };
    for (const Case& c : cases) {
        const ScreenRect r = app::rememberedPlace(screen, c.main, c.remembered, c.least);
        EXPECT_EQ(r, c.place) << c.what;
        EXPECT_EQ(app::ontoScreen(screen, r), r) << c.what << ": wholly on the screen";
    }
}

} // namespace
