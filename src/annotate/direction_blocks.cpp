/*
 * Marks every drawn sewer line with a flow arrow and a manhole symbol on layer "direct", colouring
 * them from the line's table record when the tables hold the line. tableLines builds a map from
 * entity id to line number once, before the loop, so each selected line looks up its record by id.
 * Blocks are inserted for every line; only the colours depend on the lookup, and a band of none
 * leaves the inserted colour.
 */
#include "annotate/direction_blocks.h"

#include "annotate/block_inserts.h"
#include "annotate/colour_bands.h"
#include "annotate/messages.h"
#include "annotate/placing.h"
#include "cad/block_set.h"
#include "model/rows.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"

#include <algorithm>
#include <unordered_map>

namespace annotate {

namespace {

constexpr const char* kLayer = "direct";

// Line number of each entity the tables hold (lines 1..nL).
std::unordered_map<std::uint32_t, std::int32_t> tableLines(const model::Tables& t,
                                                           const cad::Document& doc)
{
    std::unordered_map<std::uint32_t, std::int32_t> lines;
    // Caps the count at the last index of Ent so that row i is always in range. emplace keeps the
    // first line for a repeated id.
    const std::int32_t n =
        std::min<std::int32_t>(t.nL, static_cast<std::int32_t>(t.Ent.size()) - 1);
    for (std::int32_t i = 1; i <= n; ++i)
        if (const cad::Entity e = lineInDrawing(t, i, doc); !e.isNull() && model::isLine(t, i))
            lines.emplace(e.id(), i);
    return lines;
}

void colour(cad::Entity& block, std::optional<std::int32_t> c)
{
    if (c)
        block.setColor(*c);
}

} // namespace

std::optional<std::int32_t> directVelocityColour(float vd)
{
    // The negated test also turns a NaN into no colour.
    if (!(vd > 0))
        return std::nullopt;
    return bandOf(vd, kDirectVelocityBounds);
}

std::optional<std::int32_t> directDepthColour(float grUp, float invUp)
{
    // The difference is taken in double and only then narrowed: 105.5 - 102.0 gives 3.5, colour 3.
    const auto d = static_cast<float>(static_cast<double>(grUp) - invUp);
    if (!(d > 0))
        return std::nullopt;
    return depthColour(d);
}

void Direct(network::DrawnNet& net)
{
    net.doc.application().ZoomExtents();
    net.doc.Layers().Add(kLayer);
    cad::SelectionSet old = net.freshSet("TEST_SS1");
    old.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "SWD"}});
    old.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "MHB"}});
    net.out.status(kClearDirect);
    eraseShown(net.progress, old.items());
    net.out.status(kDirectStatus);
    net.out.log(kDirectLog);

    const std::vector<cad::Entity> lines = net.sewerLines();
    const auto known = tableLines(net.t, net.doc);
    const auto n = static_cast<long long>(lines.size());
    // Held for the whole loop so every insert lands on "direct".
    const OnLayer on(net.doc, kLayer);
    // No box is shown here; both blocks are defined, whichever was missing.
    const auto define = [&net](const cad::Error&) {
        (void)cad::defineProgramBlock(net.doc, "swd");
        (void)cad::defineProgramBlock(net.doc, "MHB");
    };
    for (long long k = 1; k <= n; ++k) {
        net.progress.show(k, n);
        const cad::Entity& line = lines[static_cast<std::size_t>(k - 1)];
        const cad::Point s = line.StartPoint();
        const cad::Point e = line.EndPoint();
        const auto it = known.find(line.id());
        const std::int32_t i = it == known.end() ? 0 : it->second;

        cad::Entity arrow = insertDefined(net.space, midpoint(s, e), "swd", line.Angle(), define);
        if (i > 0)
            colour(arrow, directVelocityColour(model::row(net.t.Calc, i).Vd));
        cad::Entity manhole = insertDefined(net.space, s, "MHB", 0, define);
        if (i > 0) {
            const model::SewerLine& l = model::row(net.t.Lines, i);
            colour(manhole, directDepthColour(l.GrUp, l.InvUp));
        }
    }
    net.progress.clear();
    net.out.log(kDirectDone);
}

} // namespace annotate
