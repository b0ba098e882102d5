// The Esc key read from the X server's key map (XQueryKeymap) on the display
// named by DISPLAY. The display is opened at the first use and kept for the
// program's run; when none can be opened, nothing is ever pressed.
#pragma once

#include "platform/keys/keyboard.h"

struct _XDisplay;

namespace keys {

class X11Keyboard : public Keyboard {
public:
    X11Keyboard() = default;
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;
    ~X11Keyboard() override;

    void start() override;
    // Entry 1 (Esc) is 0x80 while the Esc key is down; the other entries
    // stay 0.
    KeyStateArray read() override;

private:
    // The display, opened on the first call; nullptr when it cannot be.
    _XDisplay* display();

    _XDisplay* m_display = nullptr;
    bool m_tried = false;
    unsigned char m_escCode = 0; // keycode of Escape on that display
};

} // namespace keys
