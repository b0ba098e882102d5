/*
 * Drives one naming run through its stages in order: the scan, the choice of main lines by mode,
 * the cut into laterals, then either the manhole naming or the lateral names, their formats and
 * the line order. Whenever a stage ends short, or a cad::Error is thrown, the lines are written
 * before the outcome or the exception goes on.
 */
#include "network/set_latral.h"

#include "network/lateral_formats.h"
#include "network/lateral_mains.h"
#include "network/lateral_naming.h"
#include "network/lateral_writes.h"
#include "network/line_order.h"
#include "network/manhole_naming.h"
#include "platform/cad/errors.h"

namespace network {

namespace {

// Manhole naming chooses no main lines: this stage completes at once.
Outcome mainLines(Laterals& w)
{
    switch (w.mode) {
    case NamingMode::Colours: return mainByColour(w);
    case NamingMode::Lengths: return mainByLength(w);
    case NamingMode::Manholes: break;
    }
    return Outcome::Completed;
}

Outcome run(Laterals& w, std::int32_t option)
{
    for (Outcome (*stage)(Laterals&) : {scanLines, mainLines, cutLaterals}) {
        if (const Outcome end = stage(w); end != Outcome::Completed) {
            writeLines(w);
            return end;
        }
    }
    // The manhole naming skips the name and format stages; the lines are written before it runs.
    if (w.mode == NamingMode::Manholes) {
        writeLines(w);
        return nameManholes(w, option);
    }
    const auto format = static_cast<LatnameOption>(option);
    for (Outcome (*stage)(Laterals&, LatnameOption) : {nameLaterals, formatNames}) {
        if (const Outcome end = stage(w, format); end != Outcome::Completed) {
            writeLines(w);
            return end;
        }
    }
    return orderLines(w);
}

} // namespace

Outcome SetLatral(DrawnNet& net, NamingMode mode, std::int32_t option)
{
    Laterals w(net, mode);
    try {
        return run(w, option);
    } catch (const cad::Error&) {
        // What the run gave the lines so far stays, as far as the drawing
        // takes it; the failure goes on to the command.
        writeLines(w);
        throw;
    }
}

} // namespace network
