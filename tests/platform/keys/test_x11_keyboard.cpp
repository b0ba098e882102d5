#include "model/progress.h"
#include "platform/keys/x11_keyboard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

TEST(X11Keyboard, escIsDownWhileHeldOnTheXServerAndUpAfterRelease)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X display";
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr)
        GTEST_SKIP() << "the X display cannot be opened";
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(d, &event, &error, &major, &minor)) {
        XCloseDisplay(d);
        GTEST_SKIP() << "the X server has no XTEST";
    }
    const KeyCode esc = XKeysymToKeycode(d, XK_Escape);

    // A loop's progress polls the real keyboard at every new percent.
    keys::X11Keyboard keyboard;
    model::Progress progress(nullptr, &keyboard, {});
    progress.begin();
    EXPECT_FALSE(progress.step(1, 100));
    EXPECT_EQ(keyboard.read()[1], 0);

    XTestFakeKeyEvent(d, esc, True, CurrentTime);
    XSync(d, False);
    EXPECT_TRUE(progress.step(2, 100));
    EXPECT_NE(keyboard.read()[1], 0);
    EXPECT_TRUE(progress.step(3, 100)); // still held at the next poll

    XTestFakeKeyEvent(d, esc, False, CurrentTime);
    XSync(d, False);
    EXPECT_FALSE(progress.step(4, 100));
    XCloseDisplay(d);
}

} // namespace
