// The progress of a running command's loops and its Esc key, shown and polled
// in one place. Every long loop reports its pass through step(); the bar and
// status panel 3 follow the percentage and the Esc key is read at most once per
// whole percent and at most once per interval (50 ms in the program), whatever
// the loop, so that neither the display nor the key poll slows a large drawing
// down. The texts a loop reports (its activity, "Ready", "Cancel") go through
// the command's report sink (model/report.h).
#pragma once

#include <chrono>
#include <string>

namespace keys {
class Keyboard;
}

namespace model {

class Panel;
class Sink;

// The percentage of a loop's pass: Fix(100 x count / total), truncated toward
// zero and kept within 0..100; 0 when total is not positive.
int progressPercent(long long count, long long total);

class Progress {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kInterval{50};

    // Shows on `panel` and polls `keyboard` (either may be null: nothing is
    // shown, Esc is never down); sets the keyboard up for the command.
    Progress(Panel* panel, keys::Keyboard* keyboard, Clock::duration interval = kInterval);

    // A loop begins: the bar 0 and status panel 3 "0".
    void begin();
    // Pass `done` of `total`: at a new whole percent, once the interval has
    // passed since the last update, the bar and status panel 3 show it and the
    // Esc key is read. True when Esc was down then: the loop stops.
    bool step(long long done, long long total);
    // The same display without reading the key (loops that cannot stop).
    void show(long long done, long long total);
    // The key alone, for a loop inside another whose passes the display
    // shows: read at most once per interval. True when Esc was down then.
    bool poll();
    // The key read at once, whatever the interval: at a step between the
    // phases of a command, so that a press made after the last poll of one
    // phase stops the command before the next. True when Esc was down.
    bool between();
    // The end of a loop or of the command: the bar 0, status panel 3 empty.
    void clear();

private:
    bool due(long long done, long long total);
    void display(int percent);

    Panel* m_panel;
    keys::Keyboard* m_keyboard;
    Clock::duration m_interval;
    int m_percent = -1;
    Clock::time_point m_last{};
    bool m_updated = false;
    Clock::time_point m_lastPoll{};
    bool m_polled = false;
};

// What a loop does when Esc stopped it: status panel 1 "Ready", the bar
// cleared, and "Cancel" logged unless logCancel is false.
void reportCancel(Sink& out, Progress& progress, bool logCancel = true);

} // namespace model
