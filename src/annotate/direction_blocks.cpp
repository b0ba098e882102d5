#include "annotate/direction_blocks.h"

#include "annotate/messages.h"
#include "annotate/placing.h"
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

std::optional<std::int32_t> velocityColour(float vd)
{
    if (!(vd > 0))
        return std::nullopt;
    constexpr float kFrom[] = {0.3F, 0.6F, 1.0F, 2.0F, 3.0F};
    std::int32_t c = 1;
    for (const float from : kFrom)
        if (vd >= from)
            ++c;
    return c;
}

std::optional<std::int32_t> depthColour(float grUp, float invUp)
{
    const auto d = static_cast<float>(static_cast<double>(grUp) - invUp);
    if (!(d > 0))
        return std::nullopt;
    std::int32_t c = 1;
    for (float from = 2; from <= 7 && d >= from; ++from)
        ++c;
    return c;
}

void Direct(network::DrawnNet& net)
{
    net.doc.application().ZoomExtents();
    net.doc.Layers().Add(kLayer);
    cad::SelectionSet old = net.freshSet("TEST_SS1");
    old.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "SWD"}});
    old.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "MHB"}});
    net.out.status(kClearDirect);
    eraseShown(net, old.items());
    net.out.status(kDirectStatus);
    net.out.log(kDirectLog);

    const std::vector<cad::Entity> lines = net.sewerLines();
    const auto known = tableLines(net.t, net.doc);
    const auto n = static_cast<long long>(lines.size());
    const OnLayer on(net.doc, kLayer);
    for (long long k = 1; k <= n; ++k) {
        net.progress.show(k, n);
        const cad::Entity& line = lines[static_cast<std::size_t>(k - 1)];
        const cad::Point s = line.StartPoint();
        const cad::Point e = line.EndPoint();
        const auto it = known.find(line.id());
        const std::int32_t i = it == known.end() ? 0 : it->second;

        cad::Entity arrow =
            insertProgramBlock(net.space, "swd", midpoint(s, e), line.Angle(), "MHB");
        if (i > 0)
            colour(arrow, velocityColour(model::row(net.t.Calc, i).Vd));
        cad::Entity manhole = insertProgramBlock(net.space, "MHB", s, 0, "swd");
        if (i > 0) {
            const model::SewerLine& l = model::row(net.t.Lines, i);
            colour(manhole, depthColour(l.GrUp, l.InvUp));
        }
    }
    net.progress.clear();
    net.out.log(kDirectDone);
}

} // namespace annotate
