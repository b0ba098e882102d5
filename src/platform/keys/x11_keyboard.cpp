/*
 * Reads Esc from the X server through a connection of its own, which display() opens on the first
 * call. read() combines two sources: the key map bit of the Esc keycode at the poll, and the
 * XInput2 raw key presses queued since the previous poll, which escPressedSince drains. start()
 * drains that queue once, so presses made before the command do not count. Without a display
 * nothing is pressed; without XInput2 only the key map is consulted.
 */
#include "platform/keys/x11_keyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

namespace keys {

namespace {
constexpr std::size_t kEscEntry = 1;
// The value read() stores in the Esc entry; callers treat any non-zero entry as down.
constexpr std::uint8_t kDown = 0x80;

// The major opcode of XInput 2 with raw key presses selected on the root
// window of every screen; -1 when the server lacks it.
int selectRawKeyPresses(Display* d)
{
    int opcode = 0;
    int event = 0;
    int error = 0;
    if (!XQueryExtension(d, "XInputExtension", &opcode, &event, &error))
        return -1;
    // Asks for XInput 2.0; the call fails when the server has no XInput 2.
    int major = 2;
    int minor = 0;
    if (XIQueryVersion(d, &major, &minor) != Success)
        return -1;
    unsigned char bits[XIMaskLen(XI_RawKeyPress)] = {};
    XISetMask(bits, XI_RawKeyPress);
    // Raw events come only on root windows, so the root of each screen is selected, for all master
    // devices.
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof(bits)), bits};
    for (int s = 0; s < ScreenCount(d); ++s)
        XISelectEvents(d, RootWindow(d, s), &mask, 1);
    // The round trip makes the selection take effect before the first poll.
    XSync(d, False);
    return opcode;
}
} // namespace

X11Keyboard::~X11Keyboard()
{
    if (m_display != nullptr)
        XCloseDisplay(m_display);
}

_XDisplay* X11Keyboard::display()
{
    if (!m_tried) {
        m_tried = true;
        m_display = XOpenDisplay(nullptr);
        if (m_display != nullptr) {
            // Kept as one byte; 0, when Escape has no keycode on this display, makes read() report
            // nothing.
            m_escCode = static_cast<unsigned char>(XKeysymToKeycode(m_display, XK_Escape));
            m_xiOpcode = selectRawKeyPresses(m_display);
        }
    }
    return m_display;
}

bool X11Keyboard::escPressedSince()
{
    Display* d = m_display;
    // Without XInput2 no presses are queued for this connection.
    if (m_xiOpcode < 0)
        return false;
    // The round trip brings every event the server made before it.
    XSync(d, False);
    bool pressed = false;
    while (XPending(d) > 0) {
        XEvent e;
        XNextEvent(d, &e);
        XGenericEventCookie& cookie = e.xcookie;
        // Other events, and generic events whose data cannot be fetched, are dropped unread, and
        // the loop still empties the queue; data is freed only when it was fetched.
        if (cookie.type != GenericEvent || cookie.extension != m_xiOpcode
            || !XGetEventData(d, &cookie))
            continue;
        if (cookie.evtype == XI_RawKeyPress
            && static_cast<const XIRawEvent*>(cookie.data)->detail == m_escCode)
            pressed = true;
        XFreeEventData(d, &cookie);
    }
    return pressed;
}

void X11Keyboard::start()
{
    if (display() != nullptr)
        static_cast<void>(escPressedSince());
}

KeyStateArray X11Keyboard::read()
{
    KeyStateArray state{};
    Display* d = display();
    if (d == nullptr || m_escCode == 0)
        return state;
    char keys[32] = {};
    XQueryKeymap(d, keys);
    // XQueryKeymap fills 32 bytes with one bit per keycode, so keycode 9 is bit 1 of byte 1.
    const bool held =
        ((static_cast<unsigned char>(keys[m_escCode / 8]) >> (m_escCode % 8)) & 1U) != 0;
    // escPressedSince runs before held is tested, so queued presses are used up at every read even
    // while Esc is held.
    if (escPressedSince() || held)
        state[kEscEntry] = kDown;
    return state;
}

} // namespace keys
