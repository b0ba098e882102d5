#include "annotate/plan_redraw.h"

#include "annotate/messages.h"
#include "annotate/placing.h"
#include "capture/asbuilt_snapshot.h"
#include "model/fixed_text.h"
#include "model/rows.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

#include <algorithm>
#include <vector>

namespace annotate {

namespace {

constexpr const char* kLayer = "sewer";
constexpr const char* kPlanLayers[] = {"KULDO",   "sewer",     "MH-TEXT", "Cordinate",
                                       "out-Dia", "out-Slope", "LATRAL"};
constexpr std::size_t kPlanItems = 53; // three application names and 20 + 20 + 10 items
constexpr double kMargin = 5000; // drawing units the view reaches past the extreme start points

cad::XItem text(const std::string& s, std::size_t width)
{
    return cad::xText(1000, model::fitChars(s, width));
}
cad::XItem single(float x) { return cad::xReal(1040, x); }
cad::XItem zeroText() { return cad::XItem{1000, std::int32_t{0}}; }

struct Window {
    cad::Point lower;
    cad::Point upper;
};

// Comparisons in single precision, as the view window was always taken.
Window viewWindow(const model::Tables& t, std::int32_t n)
{
    const model::SewerLine& first = model::row(t.Lines, 1);
    Window w{{first.X1, first.Y1, 0}, {0, 0, 0}};
    for (std::int32_t i = 1; i <= n; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        const auto x = static_cast<float>(l.X1);
        const auto y = static_cast<float>(l.Y1);
        if (x > static_cast<float>(w.upper.x))
            w.upper.x = l.X1 + kMargin;
        if (y > static_cast<float>(w.upper.y))
            w.upper.y = l.Y1 + kMargin;
        if (x < static_cast<float>(w.lower.x))
            w.lower.x = l.X1 - kMargin;
        if (y < static_cast<float>(w.lower.y))
            w.lower.y = l.Y1 - kMargin;
    }
    return w;
}

std::vector<std::uint32_t> sortedIds(const std::vector<cad::Entity>& entities)
{
    std::vector<std::uint32_t> ids;
    ids.reserve(entities.size());
    for (const cad::Entity& e : entities)
        ids.push_back(e.id());
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

cad::XData planGroups(const model::Tables& t, std::int32_t i)
{
    const model::SewerLine& l = model::row(t.Lines, i);
    const model::LineLink& k = model::row(t.Links, i);
    cad::XData g;
    g.reserve(kPlanItems);
    g.insert(g.end(), {cad::xText(1001, "SEWER"), text(l.From.str(), 20), text(l.To.str(), 20),
                       single(l.Qadd), single(l.Area1), single(l.Area2), single(l.Pop1),
                       single(l.Pop2), text(l.Latral.str(), 40), single(l.Dia), single(l.Slope),
                       single(l.CoverMin), single(l.Slope2), cad::xReal(1040, l.DiaSel),
                       single(l.InvUp), text(l.Status.str(), 7)});
    for (int j = 16; j <= 19; ++j)
        g.push_back(cad::xReal(1040, 0));
    g.push_back(zeroText());

    cad::XData asbuilt = capture::asbuiltGroup(l);
    asbuilt[1] = text(l.From.str(), 20);
    asbuilt[2] = text(l.To.str(), 20);
    asbuilt[8] = text(l.Latral.str(), 40);
    g.insert(g.end(), asbuilt.begin(), asbuilt.end());

    g.insert(g.end(), {cad::xText(1001, "MAA"), cad::xReal(1040, i), cad::xReal(1040, k.Down),
                       cad::xReal(1040, k.Up), cad::xReal(1040, k.Join2), cad::xReal(1040, k.Join3),
                       cad::xReal(1040, 0), cad::xReal(1040, 0), zeroText(), cad::xReal(1040, 0),
                       zeroText()});
    return g;
}

namespace {

// Line i of the tables drawn in `space` with its colour and groups; a line
// that cannot be made whole is taken out again before the error goes on.
cad::Entity drawLine(cad::Block& space, const model::Tables& t, std::int32_t i)
{
    const model::SewerLine& l = model::row(t.Lines, i);
    cad::Entity line = space.AddLine({l.X1, l.Y1, l.GrUp}, {l.X2, l.Y2, l.GrDown});
    try {
        if (l.Color != cad::kColorByLayer)
            line.setColor(l.Color);
        line.SetXData(planGroups(t, i));
    } catch (const cad::Error&) {
        // A line left half made would stand beside the old one it replaces.
        line.Erase();
        throw;
    }
    return line;
}

} // namespace

void drawPlan(network::DrawnNet& net)
{
    model::Tables& t = net.t;
    prepareDocument(net, kDrawPlanLog, kPlanLayers);
    cad::SelectionSet set = net.freshSet("TEST3");
    set.Select(cad::kSelectAll, {{0, "LINE"}, {8, kLayer}});
    net.out.status(kClearText);
    const std::int32_t n = model::linesInUse(t);
    if (n < 1)
        return;
    const std::vector<cad::Entity> old = set.items();

    const Window w = viewWindow(t, n);
    cad::Application& acad = net.doc.application();
    acad.ZoomWindow(w.lower, w.upper);
    acad.setVisible(true);
    acad.bringToFront();
    if (t.Ent.size() <= static_cast<std::size_t>(n))
        t.Ent.resize(static_cast<std::size_t>(n) + 1);
    if (t.EntHandle.size() <= static_cast<std::size_t>(n))
        t.EntHandle.resize(static_cast<std::size_t>(n) + 1);
    const std::vector<std::uint32_t> oldIds = sortedIds(old);
    const OnLayer on(net.doc, kLayer);
    for (std::int32_t i = 1; i <= n; ++i) {
        net.progress.show(i, n);
        cad::Entity replaced = lineInDrawing(t, i, net.doc);
        const bool wasOld =
            !replaced.isNull() && std::binary_search(oldIds.begin(), oldIds.end(), replaced.id());
        model::row(t.Ent, i) = drawLine(net.space, t, i);
        model::row(t.EntHandle, i) = model::row(t.Ent, i).Handle();
        // The old line goes as soon as its new one stands: a run again draws
        // in the room the old lines leave, and a run that fails part way
        // leaves each line once, the tables naming it.
        if (wasOld)
            replaced.Erase();
    }
    net.progress.clear();
    eraseShown(net.progress, old);
    acad.ZoomWindow(w.lower, w.upper);
}

} // namespace annotate
