/*
 * Draws, finds and erases the program's error markers. Finding always selects the LINEs, and on
 * request the CIRCLEs, of the error layer into "ss4" and keeps those that isMarker accepts.
 * ErrMark draws from P0, StandingMarkers caches what it finds by colour and end point, and the
 * clearing functions erase what it finds. st.tables.P0 must be the point the markers were drawn
 * from, because unmarked older lines are recognised by their start.
 */
#include "cad/markers.h"

#include "cad/selection_sets.h"
#include "model/state.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"
#include "platform/cad/entity_factory.h"
#include "platform/cad/errors.h"

#include <algorithm>
#include <optional>
#include <variant>

namespace cad {

namespace {

// The markers among the LINEs (and, when `circles`, the CIRCLEs) on "ERROR",
// selected into "ss4".
std::vector<Entity> markersIn(Document& doc, const Point& P0, bool circles)
{
    SelectionSet set = freshSet(doc, "ss4");
    // Group code 0 filters by entity type and code 8 by layer; the second Select adds the circles
    // to the same set.
    set.Select(kSelectAll, {{0, "LINE"}, {8, kErrorLayer}});
    if (circles)
        set.Select(kSelectAll, {{0, "CIRCLE"}, {8, kErrorLayer}});
    std::vector<Entity> markers = set.items();
    // Whatever the user drew on the layer is dropped here, so neither the cache nor the clearing
    // functions ever touch it.
    std::erase_if(markers, [&](const Entity& e) { return !isMarker(e, P0); });
    return markers;
}

} // namespace

void ErrMark(model::State& st, const Point& at, std::int32_t code, const std::string& message)
{
    try {
        // Throwing here reuses the catch below, so a missing drawing is logged like a drawing
        // error, and the message is still logged afterwards.
        if (st.cad.MdlSpace.isNull())
            throw Error(kNoDocument, "no drawing is connected");
        Entity marker = addLine(st.cad.MdlSpace, st.tables.P0, at, kErrorLayer, code);
        markAsMarker(marker);
    } catch (const Error& e) {
        model::LogMsg(*st.panel,
                      "Error marker " + std::to_string(code) + " not drawn: " + e.description());
    }
    if (!message.empty())
        model::LogMsg(*st.panel, message);
}

bool StandingMarkers::stands(std::int32_t code, const Point& at)
{
    if (!m_read) {
        m_read = true;
        // m_read is set before the read, so a failed or empty read is never retried; later calls
        // only look up the cache.
        if (m_st.cad.doc != nullptr) {
            try {
                for (const Entity& marker : markersIn(*m_st.cad.doc, m_st.tables.P0, false)) {
                    const Point end = marker.EndPoint();
                    // The key is the colour and the exact end coordinates: stands(3, {10,20,0})
                    // matches only a marker of colour 3 ending exactly at 10,20,0.
                    m_markers.emplace(std::tuple{marker.Color(), end.x, end.y, end.z}, marker);
                }
            } catch (const Error&) {
                // Unread, nothing stands: the markers are drawn as they come.
                m_markers.clear();
            }
        }
    }
    const auto it = m_markers.find(std::tuple{code, at.x, at.y, at.z});
    // erased() turns away a marker removed after the cache was filled.
    return it != m_markers.end() && !it->second.erased();
}

void markAsMarker(Entity& e) { e.SetXData({xText(1001, kMarkerApp), xText(1000, kMarkerValue)}); }

bool isMarker(const Entity& e, const Point& P0)
{
    const std::string type = e.EntityType();
    if ((type != "LINE" && type != "CIRCLE") || !(e.OwnerBlock() == e.Document().ModelSpace()))
        return false;
    if (const std::optional<XData> mark = e.GetXData(kMarkerApp))
        return mark->size() == 2 && (*mark)[1].code == 1000
               && std::holds_alternative<std::string>((*mark)[1].value)
               && std::get<std::string>((*mark)[1].value) == kMarkerValue;
    if (type != "LINE")
        return false;
    const Point start = e.StartPoint();
    // The comparison is exact, so a line that starts only near P0 is left as the user's.
    return start.x == P0.x && start.y == P0.y && start.z == P0.z;
}

void ClearErr(model::State& st)
{
    try {
        ClearErr(use(st.cad.doc), st.tables.P0);
    } catch (const Error& e) {
        st.dialogs->message(e.description());
    }
}

void ClearMarkers(model::State& st, const std::vector<std::int32_t>& numbers)
{
    if (st.cad.doc == nullptr)
        return;
    try {
        for (Entity& marker : markersIn(*st.cad.doc, st.tables.P0, false))
            if (std::find(numbers.begin(), numbers.end(), marker.Color()) != numbers.end())
                marker.Erase();
    } catch (const Error& e) {
        st.dialogs->message(e.description());
    }
}

void ClearErr(Document& doc, const Point& P0)
{
    // Only this clearing takes circles; ClearMarkers selects lines alone and picks them by colour.
    for (Entity& marker : markersIn(doc, P0, true))
        marker.Erase();
}

} // namespace cad
