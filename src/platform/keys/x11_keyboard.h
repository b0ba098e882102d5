// The Esc key read from the X server on the display named by DISPLAY: down
// when the server's key map (XQueryKeymap) holds it down at the poll, or when
// it went down since the last poll. A press shorter than the time between
// two polls is thus not missed: the server reports every key press to the
// keyboard's own connection (XInput2 raw key events on the root window, read
// only at a poll, never from the program's windows). The display is opened at
// the first use and kept for the program's run; when none can be opened,
// nothing is ever pressed; a server without XInput2 gives the key map alone.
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

    // Forgets the presses made before the command started.
    void start() override;
    // Entry 1 (Esc) is 0x80 while the Esc key is down or when it went down
    // since the last read; the other entries stay 0.
    KeyStateArray read() override;

private:
    // The display, opened on the first call; nullptr when it cannot be.
    _XDisplay* display();
    // Whether Esc went down since the last call; the reported presses are
    // used up.
    bool escPressedSince();

    _XDisplay* m_display = nullptr;
    bool m_tried = false;
    unsigned char m_escCode = 0; // keycode of Escape on that display
    int m_xiOpcode = -1;         // major opcode of XInput2; -1 without it
};

} // namespace keys
