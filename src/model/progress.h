// Esc polling and the progress displays of long commands. A command sets up
// the keyboard once (EscPollStart) before its loops and asks EscPressed once
// per pass; the helpers below drive the progress bar, status panel 1 and
// status panel 3 the way every long loop does. Calls the keyboard and the
// panel held by the program state.
#pragma once

#include <string>

namespace model {

struct State;
class Panel;

// Sets up the keyboard for the running command.
void EscPollStart(State& st);

// Reads the keyboard into st.KeyState; true when Esc (entry 1) is down now.
bool EscPressed(State& st);

// The percentage of a loop's pass: Fix(100 x count / total), truncated toward
// zero and kept within 0..100; 0 when total is not positive.
int progressPercent(long long count, long long total);

// Start of a loop: bar 0, status panel 3 "0", status panel 1 the activity.
void progressStart(Panel& panel, const std::string& activity);

// One pass: the bar and status panel 3 show the percentage.
void progressShow(Panel& panel, int percent);

// Esc check of one pass: when Esc is down, status panel 1 reads "Ready", the
// bar is cleared, status panel 3 emptied and "Cancel" logged (unless
// logCancel is false); true then, and the command stops.
bool escCancelled(State& st, bool logCancel = true);

// End of a command: bar 0, status panel 3 empty, status panel 1 `status`.
void progressEnd(Panel& panel, const std::string& status);

} // namespace model
