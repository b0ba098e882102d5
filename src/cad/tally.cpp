/*
 * Turns counted findings into log text. Tally groups them by the singular name of their kind,
 * counting every finding but keeping only kFewPlaces places, and countText and placesText then
 * word each kind. PlacesMet stands apart, letting a caller skip a point met before through a
 * spatial index.
 */
#include "cad/tally.h"

#include "model/report.h"
#include "platform/cad/entity.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

std::string placeText(const Place& p)
{
    if (!p.at)
        return "handle " + p.handle;
    const std::string at = model::pointWhere(*p.at);
    // A labelled place reads "\"Zone A\" at x,y"; an unlabelled one reads just the point.
    return p.label.empty() ? at : "\"" + p.label + "\" at " + at;
}

} // namespace

Place placeOf(const Entity& e, bool labelled)
{
    Place p;
    p.at = e.PlacePoint();
    if (!p.at)
        p.handle = e.Handle();
    if (labelled)
        p.label = e.TextString();
    return p;
}

std::string countText(const Tallied& t)
{
    return std::to_string(t.count) + " " + (t.count == 1 ? t.one : t.several);
}

std::string placesText(const Tallied& t)
{
    if (t.places.empty())
        return {};
    const Place& first = t.places.front();
    // A point alone reads after "at"; a labelled one carries its own.
    const std::string at = !first.at ? "with " : first.label.empty() ? "at " : "";
    // With 5 findings and 3 places kept, only the first is named: " (the first at 1.00,2.00)".
    if (t.count > static_cast<std::int64_t>(kFewPlaces))
        return " (the first " + at + placeText(first) + ")";
    std::string text = " (" + (first.at ? at : "");
    for (std::size_t k = 0; k < t.places.size(); ++k)
        text += (k == 0 ? "" : k + 1 == t.places.size() ? " and " : "; ") + placeText(t.places[k]);
    return text + ")";
}

void Tally::add(const std::string& one, const std::string& several, const Place& place)
{
    Tallied& t = kind(one, several);
    ++t.count;
    if (t.places.size() < kFewPlaces)
        t.places.push_back(place);
}

std::vector<model::DrawingMistake> counted(const Tally& found)
{
    std::vector<model::DrawingMistake> kinds;
    for (const Tallied& t : found.kinds())
        kinds.push_back({{}, nullptr, t.count, countText(t) + placesText(t)});
    return kinds;
}

bool PlacesMet::first(const Point& at)
{
    constexpr double kSame = 0.1;
    // The box query narrows the candidates; the strict test then makes a point exactly 0.1 away in
    // x a new place.
    const geom::Box around{at.x - kSame, at.y - kSame, at.x + kSame, at.y + kSame};
    for (const auto id : m_index.query(around)) {
        const Point& p = m_met[id];
        if (std::abs(p.x - at.x) < kSame && std::abs(p.y - at.y) < kSame)
            return false;
    }
    // The id is the index the point takes in m_met, which is pushed next.
    m_index.insert(static_cast<geom::SpatialIndex::Id>(m_met.size()),
                   geom::Box{at.x, at.y, at.x, at.y});
    m_met.push_back(at);
    return true;
}

Tallied& Tally::kind(const std::string& one, const std::string& several)
{
    // Kinds match by their singular name alone; a later call with another plural keeps the first
    // plural.
    auto it = std::find_if(m_kinds.begin(), m_kinds.end(),
                           [&](const Tallied& t) { return t.one == one; });
    if (it == m_kinds.end())
        it = m_kinds.insert(m_kinds.end(), Tallied{one, several, 0, {}});
    return *it;
}

} // namespace cad
