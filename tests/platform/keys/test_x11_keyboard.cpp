#include "app/program_fixture.h"
#include "model/progress.h"
#include "platform/keys/x11_keyboard.h"
#include "town_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

// Last: Xlib defines macros (None, True, False) that clash with other headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// Sets DISPLAY for the life of the object and puts the former value back.
class DisplayVariable {
public:
    explicit DisplayVariable(const char* value)
    {
        if (const char* old = std::getenv("DISPLAY")) {
            m_had = true;
            m_old = old;
        }
        setenv("DISPLAY", value, 1);
    }
    ~DisplayVariable()
    {
        if (m_had)
            setenv("DISPLAY", m_old.c_str(), 1);
        else
            unsetenv("DISPLAY");
    }

private:
    bool m_had = false;
    std::string m_old;
};

TEST(X11Keyboard, nothingIsPressedWhenNoDisplayCanBeOpened)
{
    const DisplayVariable none(":4711");
    keys::X11Keyboard keyboard;
    keyboard.start();
    EXPECT_EQ(keyboard.read(), keys::KeyStateArray{});
}

// The X server's XTest extension, pressing and releasing Esc as a user
// does; unavailable without a display or without XTest.
class FakeEsc {
public:
    FakeEsc()
    {
        if (std::getenv("DISPLAY") == nullptr)
            return;
        m_display = XOpenDisplay(nullptr);
        int event = 0, error = 0, major = 0, minor = 0;
        if (m_display != nullptr && XTestQueryExtension(m_display, &event, &error, &major, &minor))
            m_esc = XKeysymToKeycode(m_display, XK_Escape);
    }
    ~FakeEsc()
    {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }
    FakeEsc(const FakeEsc&) = delete;
    FakeEsc& operator=(const FakeEsc&) = delete;

    bool usable() const { return m_esc != 0; }
    void down(bool pressed)
    {
        XTestFakeKeyEvent(m_display, m_esc, pressed ? True : False, CurrentTime);
        XSync(m_display, False);
    }
    // Down for `ms` milliseconds, then up.
    void tap(int ms)
    {
        down(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        down(false);
    }

private:
    Display* m_display = nullptr;
    KeyCode m_esc = 0;
};

// A press released between two polls was once missed: the key map only
// tells whether the key is down at the moment of the poll.
TEST(X11Keyboard, escCountsWhileHeldAndOnceAfterAPressBetweenTwoPolls)
{
    FakeEsc esc;
    if (!esc.usable())
        GTEST_SKIP() << "no X display with XTEST";

    // A loop's progress polls the real keyboard at every new percent.
    keys::X11Keyboard keyboard;
    model::Progress progress(nullptr, &keyboard, {});
    progress.begin();
    EXPECT_FALSE(progress.step(1, 100));
    EXPECT_EQ(keyboard.read()[1], 0);

    esc.down(true);
    EXPECT_TRUE(progress.step(2, 100));
    EXPECT_NE(keyboard.read()[1], 0);
    EXPECT_TRUE(progress.step(3, 100)); // still held at the next poll
    esc.down(false);
    EXPECT_FALSE(progress.step(4, 100));

    esc.tap(50);
    EXPECT_TRUE(progress.step(5, 100));
    EXPECT_FALSE(progress.step(6, 100)) << "the press counts once";

    esc.tap(50); // before the next command starts: it does not count
    model::Progress next(nullptr, &keyboard, {});
    next.begin();
    EXPECT_FALSE(next.step(1, 100));
}

// "Solve" on the sample drawing with the X keyboard, Esc tapped for 50 ms
// between two polls while the network check or the design runs. Such a press
// was once missed, and a held Esc stopped the command with status "Error"
// and nothing in the log.
TEST(X11Keyboard, aFiftyMillisecondEscStopsSolveAndTheLogSaysSo)
{
    FakeEsc esc;
    if (!esc.usable())
        GTEST_SKIP() << "no X display with XTEST";
    const std::pair<const char*, const char*> cases[] = {
        {"Check data", "Cancel"},
        {"Invert Calculation", "Invert Calculation cancelled (Esc): the network is not solved"},
    };
    for (const auto& [during, last] : cases) {
        testsupport::Program p;
        p.host.Documents().Open(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
        p.click("Command10"); // Start
        p.click("Command16"); // Get Data
        keys::X11Keyboard keyboard;
        p.st.keyboard = &keyboard;
        bool tapped = false;
        p.panel.onStatus = [&](const std::string& text) {
            if (!tapped && text == during) {
                tapped = true;
                esc.tap(50);
            }
        };
        p.click("Command12"); // Solve
        ASSERT_TRUE(tapped) << during;
        const auto log = p.panel.logLines();
        EXPECT_EQ(std::count(log.begin(), log.end(), "Cancel"), 1) << during;
        EXPECT_EQ(log.back(), last) << during;
        EXPECT_FALSE(p.logged("Solve...")) << during;
        EXPECT_EQ(p.panel.StatusPane(), "Ready") << during;
        EXPECT_NE(p.st.run.Solved, 2) << during;
        EXPECT_FALSE(p.panel.enabled("Command13")) << "no results to view";
    }
}

// "Solve" on a generated town of 100,000 lines with the X keyboard, Esc
// tapped for 50 ms by another thread while the network check runs: the
// check stops within half a second of the press and the log says "Cancel".
// The check once read the key only in some of its loops; building the grid
// of the line ends alone took up to a third of a second unread, and on a
// loaded machine a press waited for the check to end, seconds later.
TEST(X11Keyboard, aFiftyMillisecondEscStopsTheCheckOfALargeNetworkWithinHalfASecond)
{
    FakeEsc esc;
    if (!esc.usable())
        GTEST_SKIP() << "no X display with XTEST";
    using Clock = std::chrono::steady_clock;
    const auto town = testsupport::scratchDir() / "esc-town-100000.dxf";
    bench::TownOptions o;
    o.lines = 100000;
    ASSERT_EQ(bench::writeTown(town, o), o.lines);

    testsupport::Program p;
    p.host.Documents().Open(town);
    p.click("Command10"); // Start
    p.click("Command16"); // Get Data
    ASSERT_EQ(p.st.tables.nL, o.lines);
    keys::X11Keyboard keyboard;
    p.st.keyboard = &keyboard;
    // The press comes a little after the check has begun, while it runs on.
    std::thread tapper;
    Clock::time_point pressed{};
    p.panel.onStatus = [&](const std::string& text) {
        if (text != "Check data" || tapper.joinable())
            return;
        tapper = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            pressed = Clock::now();
            esc.tap(50);
        });
    };
    p.click("Command12"); // Solve
    const Clock::time_point stopped = Clock::now();
    ASSERT_TRUE(tapper.joinable()) << "the check never began";
    tapper.join();
    const auto log = p.panel.logLines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Cancel"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Invert Calculation"), 0) << "stopped in the check";
    EXPECT_EQ(p.panel.StatusPane(), "Ready");
    EXPECT_NE(p.st.run.Solved, 2);
    EXPECT_LE(std::chrono::duration<double>(stopped - pressed).count(), 0.5);
    std::filesystem::remove(town);
}

} // namespace
