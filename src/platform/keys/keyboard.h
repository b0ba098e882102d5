// Whether the Esc key is down at this moment, or went down since the last
// poll, read without processing window events (the loops of long commands
// poll it).
#pragma once

#include <array>
#include <cstdint>

namespace keys {

// Key state indexed by key code; entry 1 is Esc, non-zero means down.
using KeyStateArray = std::array<std::uint8_t, 256>;

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // Prepares the device for the running command: a press made before it
    // does not count.
    virtual void start() = 0;
    // Reads the key state: a key is down when it is held now or went down
    // since the last read, however short the press.
    virtual KeyStateArray read() = 0;
};

// A keyboard on which nothing is ever pressed (no display).
class NoKeyboard : public Keyboard {
public:
    void start() override {}
    KeyStateArray read() override { return {}; }
};

} // namespace keys
