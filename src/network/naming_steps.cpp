/*
 * Runs one drawing step; after an erased object (shown in a box) or a missing definition mended by
 * a given repair, the step runs once more.
 */
#include "network/naming_steps.h"

#include "platform/cad/errors.h"

namespace network {

void runStep(model::Sink& out, const std::function<void()>& step,
             const std::function<void()>& repair)
{
    try {
        step();
        return;
    } catch (const cad::Error& e) {
        if (e.number() == cad::kObjectErased)
            out.box(e.description());
        else if (e.number() == cad::kKeyNotFound && repair)
            repair();
        else
            throw;
    }
    // This second run is outside the try, so its failure reaches the caller.
    step();
}

} // namespace network
