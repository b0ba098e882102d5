// The error handling of the naming commands around one drawing step: the
// failures they mend are mended and the step is run once more; a second
// failure of the same step, and every other failure, go to the command.
#pragma once

#include "model/report.h"
#include "platform/cad/errors.h"

#include <type_traits>

namespace network {

// No definition to make for the step.
struct NoRepair {
    void operator()() const {}
};

// Runs `step`. When it fails because an object was erased, the error's
// description goes into a box and the step runs once more; when it fails
// for a missing definition (kKeyNotFound) and a `repair` is given, `repair`
// makes the definition and the step runs once more. Throws cad::Error for a
// second failure and for any other.
template <typename Step, typename Repair = NoRepair>
void runStep(model::Sink& out, Step&& step, Repair&& repair = {})
{
    constexpr bool repairs = !std::is_same_v<std::decay_t<Repair>, NoRepair>;
    try {
        step();
        return;
    } catch (const cad::Error& e) {
        if (e.number() == cad::kObjectErased)
            out.box(e.description());
        else if (repairs && e.number() == cad::kKeyNotFound)
            repair();
        else
            throw;
    }
    step();
}

} // namespace network
