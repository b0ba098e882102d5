// The error handling of a drawing run. Every drawing call and every step is
// guarded alone: a drawing call the drawing refuses as an invalid call is
// skipped; a missing block has the profile blocks defined (cfgplot) and the
// call made once more; an unset reference switches the run to the block
// target and tries once more; a type mismatch or any other error is tried
// once more. A second failure of the same call, a closed drawing (462) or a
// table row out of range (9) ends the run with one "Err#" message, logged.
#pragma once

#include "platform/cad/errors.h"
#include "profile/draw/run.h"

#include <cstdint>
#include <functional>
#include <string>

namespace profile {

// The error numbers the run dispatches on.
inline constexpr std::int32_t kSkipError = static_cast<std::int32_t>(0x80200015u);
inline constexpr std::int32_t kBlockNotDefined = static_cast<std::int32_t>(0x80200033u);
inline constexpr std::int32_t kServerGone = 462;
inline constexpr std::int32_t kOutOfRange = 9;

// The run's number of a drawing host error: kKeyNotFound -> &H80200033;
// kInvalidArgument and kCallFailed -> &H80200015; kDisconnected -> 462;
// the others as they are.
[[nodiscard]] std::int32_t runErrorNumber(std::int32_t hostNumber);

// The message that ends a run: "Err#" + description as a log line and a box.
void reportRunError(Run& r, const std::string& description);

// Ends the run with that message (throws StopRun).
[[noreturn]] void endRun(Run& r, const std::string& description);

// Runs `op` under the run's error handling (above); returns when it has run
// or was skipped, throws StopRun when the run ends.
void guard(Run& r, const std::function<void()>& op);

} // namespace profile
