#include "network/set_latral.h"

#include "network/lateral_formats.h"
#include "network/lateral_naming.h"
#include "network/line_order.h"
#include "network/manhole_naming.h"

namespace network {

namespace {

Outcome mainLines(Laterals& w)
{
    switch (w.mode) {
    case NamingMode::Colours: return mainByColour(w);
    case NamingMode::Lengths: return mainByLength(w);
    case NamingMode::Manholes: break;
    }
    return Outcome::Completed;
}

} // namespace

Outcome SetLatral(DrawnNet& net, NamingMode mode, std::int32_t option)
{
    Laterals w(net, mode);
    for (Outcome (*stage)(Laterals&) : {scanLines, mainLines, cutLaterals})
        if (const Outcome end = stage(w); end != Outcome::Completed)
            return end;
    if (mode == NamingMode::Manholes)
        return nameManholes(w, option);
    const auto format = static_cast<LatnameOption>(option);
    if (const Outcome end = nameLaterals(w, format); end != Outcome::Completed)
        return end;
    if (const Outcome end = formatNames(w, format); end != Outcome::Completed)
        return end;
    return orderLines(w);
}

} // namespace network
