/*
 * Two display commands over a DrawnNet. colorReset recolours each LINE of the sewer layer from its
 * MAA group: an upstream link wins, otherwise the colour stored in item 7 is used, and lines it
 * cannot read are logged by handle. errDisplay toggles the error markers on ERROR between two
 * forms: marker lines running from P0 to a fault become circles at the fault, and only when no
 * marker line is left do the circles turn back into lines. markersOf drops every entity
 * cad::isMarker rejects, so the user's own entities on ERROR are never converted.
 */
#include "annotate/line_display.h"

#include "annotate/messages.h"
#include "annotate/placing.h"
#include "cad/markers.h"
#include "model/numtext.h"
#include "network/line_groups.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"

namespace annotate {

namespace {

constexpr const char* kCommand = "Color Reset";
// Radius in drawing units of the circle a marker line turns into.
constexpr double kMarkerRadius = 3;
// Colour of a line that has a main upstream line.
constexpr std::int32_t kHasUpstream = 21;

// The markers of kind `type` on "ERROR"; the user's own entities there are
// left alone.
std::vector<cad::Entity> markersOf(network::DrawnNet& net, const char* type)
{
    cad::SelectionSet set = net.freshSet("temp");
    set.Select(cad::kSelectAll, {{0, type}, {8, cad::kErrorLayer}});
    std::vector<cad::Entity> markers = set.items();
    // Markers are recognised against P0, the point marker lines start from.
    std::erase_if(markers, [&](const cad::Entity& e) { return !cad::isMarker(e, net.t.P0); });
    return markers;
}

} // namespace

void colorReset(network::DrawnNet& net)
{
    net.doc.application().ZoomExtents();
    net.out.log(kResetColorLog);
    cad::SelectionSet set = net.freshSet("TEMP");
    net.out.status(kResetColorStatus);
    set.Select(cad::kSelectAll, {{0, "LINE"}, {8, net.sewerLayer}});
    const std::vector<cad::Entity> lines = set.items();
    const auto n = static_cast<long long>(lines.size());
    for (long long k = 1; k <= n; ++k) {
        cad::Entity line = lines[static_cast<std::size_t>(k - 1)];
        const auto maa = line.GetXData(network::kMaa);
        if (!maa) {
            net.out.log(skipped(kCommand, "it has no MAA data"), 0, entityWhere(line));
        } else if (network::itemNumber(*maa, network::kMaaUp) > 0) {
            line.setColor(kHasUpstream);
        } else if (const double c = network::hasItems(*maa, network::kMaaLevel)
                                        ? (*maa)[network::kMaaLevel].number()
                                        : 0.0;
                   c > 0) {
            // For example, 5 becomes colour 5. A value above kColorByLayer, such as 300, names no
            // colour and is logged instead.
            if (c <= cad::kColorByLayer)
                line.setColor(model::toInt(c));
            else
                net.out.log(skipped(kCommand, "MAA item 7 holds no colour"), 0, entityWhere(line));
        }
        net.progress.show(k, n);
    }
    net.progress.clear();
    net.out.log(kResetColorDone);
}

void errDisplay(network::DrawnNet& net)
{
    net.doc.application().ZoomExtents();
    const std::vector<cad::Entity> lines = markersOf(net, "LINE");
    // When both kinds exist, only the lines convert in this run and the circles already there stay
    // as they are.
    if (!lines.empty()) {
        for (cad::Entity line : lines) {
            // A marker line runs from P0 to the fault, so its end point is the fault.
            cad::Entity circle = net.space.AddCircle(line.EndPoint(), kMarkerRadius);
            circle.setLayer(cad::kErrorLayer);
            circle.setColor(line.Color());
            cad::markAsMarker(circle);
            // The old marker is erased only after its replacement is made and marked, so a call
            // that fails leaves the old one standing.
            line.Erase();
        }
        return;
    }
    for (cad::Entity circle : markersOf(net, "CIRCLE")) {
        // Drawing from P0 to the circle's centre restores the marker line's original form.
        cad::Entity line = net.space.AddLine(net.t.P0, circle.Center());
        line.setLayer(cad::kErrorLayer);
        line.setColor(circle.Color());
        cad::markAsMarker(line);
        circle.Erase();
    }
}

} // namespace annotate
