/*
 * Two passes over the lines in use. Marking colours the drawing entity of each line of 400 mm or
 * more with the main colour. Copying takes each entity so coloured and folds the loads of its
 * upstream non-main branches into its "SEWER" areas and populations. It then draws a copy on the
 * main layer carrying the folded data. The colour is the shared state: copying reads what marking,
 * or the user, set, and isMain uses it to choose which branches to fold. Both passes first zoom to
 * extents and add the main layer.
 */
#include "capture/main_lines.h"

#include "capture/branch_loads.h"
#include "capture/messages.h"
#include "model/rows.h"
#include "network/line_groups.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"

namespace capture {

namespace {

constexpr float kMainDia = 400;       // mm
constexpr std::size_t kArea1Item = 4; // "SEWER" items 4 to 7: area 1, area 2, pop 1, pop 2
constexpr const char* kMarkCommand = "C";
constexpr const char* kCopyCommand = "Main";

void prepare(network::DrawnNet& net)
{
    net.doc.application().ZoomExtents();
    net.doc.Layers().Add(kMainLayer);
    net.out.log(kMainLayerLog);
}

// The drawing entity of line i; empty, and the line logged, when it is gone.
cad::Entity entityOf(network::DrawnNet& net, std::int32_t i, const char* command)
{
    const model::Tables& t = net.t;
    cad::Entity e;
    if (static_cast<std::size_t>(i) < t.Ent.size())
        e = model::row(t.Ent, i);
    // An entity counts only when it is set, belongs to this document and is not erased; a row past
    // the end of Ent counts as gone too.
    if (!e.isNull() && &e.Document() == &net.doc && !e.erased())
        return e;
    const model::SewerLine& line = model::row(t.Lines, i);
    net.out.log(entityGone(command), i, model::lineWhere(i, line.From.str(), line.To.str()));
    return {};
}

// Whether line x is a main line in the drawing (its entity coloured 7).
bool isMain(const network::DrawnNet& net, std::int32_t x)
{
    if (static_cast<std::size_t>(x) >= net.t.Ent.size())
        return false;
    const cad::Entity& e = model::row(net.t.Ent, x);
    return !e.isNull() && &e.Document() == &net.doc && !e.erased() && e.Color() == kMainColour;
}

// The non-main lines entering the upstream node of line i.
std::vector<Branch> branchesOf(network::DrawnNet& net, std::int32_t i)
{
    model::Tables& t = net.t;
    std::vector<Branch> out;
    const std::int32_t x1 = model::lineOrNone(t, model::row(t.Links, i).Up);
    if (x1 == 0)
        return out;
    const model::LineLink& up = model::row(t.Links, x1);
    // x1 and the Join2 and Join3 lines of its link are the candidates; the last field passed marks
    // whether the branch is x1 itself.
    const std::int32_t candidates[] = {x1, model::lineOrNone(t, up.Join2),
                                       model::lineOrNone(t, up.Join3)};
    for (const std::int32_t x : candidates) {
        if (x == 0 || isMain(net, x))
            continue;
        const model::LineCalc& c = model::row(t.Calc, x);
        out.push_back({c.Area1Tot, c.Area2Tot, c.Pop1Tot, c.Pop2Tot, x == x1});
    }
    return out;
}

} // namespace

network::Outcome markMainLines(network::DrawnNet& net)
{
    prepare(net);
    const std::int32_t n = model::linesInUse(net.t);
    for (std::int32_t i = 1; i <= n; ++i) {
        // Lines below 400 mm keep whatever colour they have; marking never clears the main colour.
        if (model::row(net.t.Lines, i).Dia >= kMainDia)
            if (cad::Entity e = entityOf(net, i, kMarkCommand); !e.isNull())
                e.setColor(kMainColour);
        net.progress.show(i, n);
    }
    net.progress.clear();
    net.out.log(kMainColourDone);
    return network::Outcome::Completed;
}

network::Outcome copyMainLines(network::DrawnNet& net, const model::Settings& settings)
{
    prepare(net);
    const std::int32_t n = model::linesInUse(net.t);
    for (std::int32_t i = 1; i <= n; ++i) {
        net.progress.show(i, n);
        cad::Entity e = entityOf(net, i, kCopyCommand);
        if (e.isNull() || e.Color() != kMainColour)
            continue;
        auto sewer = e.GetXData(network::kSewer);
        const auto maa = e.GetXData(network::kMaa);
        const model::SewerLine& row = model::row(net.t.Lines, i);
        const std::string where = model::lineWhere(i, row.From.str(), row.To.str());
        // Items 4 to 7 must exist. The message names "MAA" whenever "MAA" is missing, and "SEWER"
        // otherwise.
        if (!sewer || !network::hasItems(*sewer, kArea1Item + 3) || !maa) {
            net.out.log(lineSkipped(kCopyCommand, maa ? "SEWER" : "MAA"), i, where);
            continue;
        }
        cad::XData& v = *sewer;
        const LineLoads own{v[kArea1Item].number(), v[kArea1Item + 1].number(),
                            v[kArea1Item + 2].number(), v[kArea1Item + 3].number()};
        const FoldedLoads f =
            foldBranches(own, branchesOf(net, i), settings.Pop1Option, settings.Pop2Option);
        // The folded values go only into the group written on the copy; SetXData is never called
        // on the entity itself here.
        v[kArea1Item].value = f.loads.area1;
        v[kArea1Item + 1].value = f.loads.area2;
        v[kArea1Item + 2].value = f.loads.pop1;
        v[kArea1Item + 3].value = f.loads.pop2;
        if (f.skipped1 > 0)
            net.out.log(densityNotFolded(1, f.skipped1), i, where);
        if (f.skipped2 > 0)
            net.out.log(densityNotFolded(2, f.skipped2), i, where);

        cad::Entity copy = net.space.AddLine(e.StartPoint(), e.EndPoint());
        copy.setLayer(kMainLayer);
        copy.setColor(e.Color());
        // The copy gets "PACKAGE" first, then "SEWER" and "MAA"; it also takes the entity's
        // colour, so it is main-coloured too.
        if (const auto package = e.GetXData("PACKAGE"))
            copy.SetXData(*package);
        copy.SetXData(v);
        copy.SetXData(*maa);
    }
    net.progress.clear();
    return network::Outcome::Completed;
}

} // namespace capture
