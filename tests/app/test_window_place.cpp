#include "app/window_place.h"

#include <gtest/gtest.h>

#include <limits>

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

// A window remembered at `remembered`, wanting that size again, opens at
// `place` (rememberedPlace), wholly on the screen.
void expectRememberedPlace(ScreenRect screen, ScreenRect main, ScreenRect remembered,
                           app::ScreenSize least, ScreenRect place, const char* what)
{
    const ScreenRect r = app::rememberedPlace(screen, main, remembered, least,
                                              {remembered.width, remembered.height});
    EXPECT_EQ(r, place) << what;
    EXPECT_EQ(app::ontoScreen(screen, r), r) << what << ": wholly on the screen";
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
        {"its side does not hold its least size: the largest free space beside",
         main,
         {907, 200, 450, 500},
         {420, 300},
         {0, 375, 450, 500}},
        {"no side holds its least size: over the main window's edge",
         {0, 0, 1000, 800},
         {1050, 200, 450, 500},
         {420, 300},
         {860, 0, 420, 500}},
        {"left over the main window: the largest free space beside it",
         main,
         {500, 100, 900, 400},
         least,
         {0, 375, 900, 400}},
        {"wholly on the screen: kept", main, {877, 40, 403, 720}, least, {877, 40, 403, 720}},
    };
    for (const Case& c : cases)
        expectRememberedPlace(screen, c.main, c.remembered, c.least, c.place, c.what);
}

// A main window remembered 1x1 or 40x30 opened that small (the command
// panel could not be seen), and values near the end of an int overflowed in
// the arithmetic of the frame. Every value is brought within reach before
// anything is computed on it, and a size below the least or beyond the
// screen is not used: the window opens as the first time.
TEST(WindowPlace, aRememberedSizeTooSmallTooLargeOrOutOfRangeIsNotUsed)
{
    const ScreenRect screen{0, 0, 1280, 1024};
    const app::ScreenSize least{434, 183};
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kFar = app::kFarthest;
    struct Case {
        const char* what;
        ScreenRect remembered, within;
        bool usable;
    };
    const Case cases[] = {
        {"a usable size", {40, 30, 600, 300}, {40, 30, 600, 300}, true},
        {"the whole screen", {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, true},
        {"1x1", {40, 30, 1, 1}, {40, 30, 1, 1}, false},
        {"40x30", {40, 30, 40, 30}, {40, 30, 40, 30}, false},
        {"no size", {40, 30, 0, -5}, {40, 30, 0, 0}, false},
        {"beyond the screen", {0, 0, 3000, 2000}, {0, 0, 3000, 2000}, false},
        {"2^31 - 1 everywhere", {kMax, kMax, kMax, kMax}, {kFar, kFar, kFar, kFar}, false},
        {"the least int everywhere", {kMin, kMin, kMin, kMin}, {-kFar, -kFar, 0, 0}, false},
    };
    for (const Case& c : cases) {
        const ScreenRect within = app::withinReach(c.remembered);
        EXPECT_EQ(within, c.within) << c.what;
        EXPECT_EQ(app::usableSize(within, least, screen), c.usable) << c.what;
    }
}

// A grid window remembered at (-2000, -2000) and a profile window
// remembered 3000x2000 opened at (0, 0) over the whole command panel,
// though 1280x716 was free below it.
TEST(WindowPlace, aRememberedPlaceOverTheMainWindowOpensInTheLargestFreeSpaceBesideIt)
{
    const ScreenRect screen{0, 0, 1280, 1024};
    const ScreenRect main{0, 0, 869, 300};
    const app::ScreenSize least{300, 200};
    struct Case {
        const char* what;
        ScreenRect remembered, place;
    };
    const Case cases[] = {
        {"a grid window far above and left", {-2000, -2000, 600, 400}, {0, 308, 600, 400}},
        {"a window over the panel's right half", {400, 50, 600, 400}, {0, 308, 600, 400}},
        {"a window over the whole panel", {0, 0, 1000, 700}, {0, 308, 1000, 700}},
    };
    for (const Case& c : cases)
        expectRememberedPlace(screen, main, c.remembered, least, c.place, c.what);
    // The profile window's size is not usable: it opens as the first time,
    // filling the largest free space beside the main window.
    ASSERT_FALSE(app::usableSize(app::withinReach({0, 0, 3000, 2000}), {500, 400}, screen));
    EXPECT_EQ(app::secondaryWindowPlace(screen, main, {screen.width, screen.height}, {500, 400}),
              (ScreenRect{0, 308, 1280, 716}));
}

} // namespace
