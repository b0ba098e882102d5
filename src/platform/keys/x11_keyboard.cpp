#include "platform/keys/x11_keyboard.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace keys {

namespace {
constexpr std::size_t kEscEntry = 1;
constexpr std::uint8_t kDown = 0x80;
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
        if (m_display != nullptr)
            m_escCode = static_cast<unsigned char>(XKeysymToKeycode(m_display, XK_Escape));
    }
    return m_display;
}

void X11Keyboard::start() { display(); }

KeyStateArray X11Keyboard::read()
{
    KeyStateArray state{};
    Display* d = display();
    if (d == nullptr || m_escCode == 0)
        return state;
    char keys[32] = {};
    XQueryKeymap(d, keys);
    if ((static_cast<unsigned char>(keys[m_escCode / 8]) >> (m_escCode % 8)) & 1U)
        state[kEscEntry] = kDown;
    return state;
}

} // namespace keys
