/*
 * Records the mistakes a zone command finds in the ZoneDrawing. Markers are sent to z.out, and
 * those naming a mistake also go into the z.mistakes tally. mistakesOf later returns that tally
 * after the unread entries.
 */
#include "site/zone_mistakes.h"

namespace site {

void countMistake(ZoneDrawing& z, const MistakeName& kind, const cad::Point& at)
{
    z.mistakes.add(kind.one, kind.several, {at, {}, {}});
}

void markZone(ZoneDrawing& z, const Marker& m, const cad::Point& at, std::string where,
              cad::PlacesMet* met)
{
    z.out.marker(at, m.number, m.text, 0, std::move(where));
    // A marker whose mistake has no name is drawn but never counted. When `met` is given, only the
    // first marker at a place is counted, so a crossing drawn by both lines counts once.
    if (m.mistake.one != nullptr && (met == nullptr || met->first(at)))
        countMistake(z, m.mistake, at);
}

bool densityFaultCounted(ZoneDrawing& z, const cad::Entity& text, const DensityText& d,
                         double density, const std::string& command)
{
    const DensityFault fault = densityFault(d, density);
    // A text with no fault returns false without logging or counting anything.
    if (fault == DensityFault::None)
        return false;
    z.out.log(densityFaultNote(text.TextString(), text.InsertionPoint(), d, fault, command));
    countMistake(z, fault == DensityFault::Negative ? kNegativeDensity : kUnstorableDensity,
                 text.InsertionPoint());
    return true;
}

std::vector<model::DrawingMistake> mistakesOf(const ZoneDrawing& z)
{
    std::vector<model::DrawingMistake> found = z.unread;
    // The counted mistakes come after the unread entries, in the order cad::counted yields them.
    for (model::DrawingMistake& m : cad::counted(z.mistakes))
        found.push_back(std::move(m));
    return found;
}

} // namespace site
