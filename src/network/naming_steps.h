// The error handling of the naming commands around one drawing step: the
// failures they mend are mended and the step is run once more; a second
// failure of the same step, and every other failure, go to the command.
#pragma once

#include "model/report.h"

#include <functional>

namespace network {

// Runs `step`. When it fails because an object was erased, the error's
// description goes into a box and the step runs once more; when it fails
// for a missing definition (kKeyNotFound) and `repair` is given, `repair`
// makes the definition and the step runs once more. Throws cad::Error for a
// second failure and for any other.
void runStep(model::Sink& out, const std::function<void()>& step,
             const std::function<void()>& repair = {});

} // namespace network
