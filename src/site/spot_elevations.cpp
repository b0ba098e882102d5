/*
 * Gives levels to the nodes of a selection set. ElvSet first notes the level TEXTs already drawn
 * and reads the spot texts. It then makes three passes. The first interpolates a level from nearby
 * spots for each node at z 0. The second writes a level text at every node. The third erases the
 * noted old texts. It ends by showing the counts and deleting the node set. Esc in the first or
 * third pass returns Cancelled, and whatever was already changed stays.
 */
#include "site/spot_elevations.h"

#include "cad/selection_sets.h"
#include "cad/unread_entities.h"
#include "model/numtext.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"
#include "site/level_interpolation.h"
#include "site/level_messages.h"
#include "site/level_texts.h"

#include <vector>

namespace site {

namespace {

constexpr double kTextHeight = 0.4;
constexpr int kTextDecimals = 2;

cad::Point nodePoint(const cad::Entity& e)
{
    // Lines stand for their start point, other nodes for their insertion point.
    return e.EntityName() == "AcDbLine" ? e.StartPoint() : e.InsertionPoint();
}

cad::Entity addLevelText(cad::Document& doc, const std::string& text, const cad::Point& at)
{
    cad::Entity t = doc.ModelSpace().AddText(text, at, kTextHeight);
    t.setLayer(kLevelLayer);
    return t;
}

// The spots of a node's window, for the rule; a text that is no number is
// skipped (named at the start).
std::vector<Spot> spotsAround(const LevelTexts& spots, const cad::Point& p, double half)
{
    std::vector<Spot> out;
    for (const LevelText* t : spots.around(p, half))
        if (t->read.read != model::DrawnRead::NoNumber)
            out.push_back({t->at.x, t->at.y, t->level});
    return out;
}

// Levels one node at z 0; its level (0 when none) for the text pass.
double levelNode(Levels& w, cad::Entity& node, cad::Point p, const LevelTexts& spots, double half,
                 SpotCounts& counts)
{
    const NodeLevel found = interpolateLevel(p, spotsAround(spots, p, half));
    // With no rule the node is left alone and the text pass writes 0 for it.
    if (found.rule == NodeLevel::Rule::None)
        return 0;
    ++counts.found;
    p.z = found.level;
    // Only the Single rule gets a text here, beside the one the text pass writes at the same
    // point.
    if (found.rule == NodeLevel::Rule::Single)
        addLevelText(w.doc, model::numText(found.level), p);
    // Only lines take the new z; other nodes stay at z 0, and their level reaches the text pass
    // only through the return value.
    if (node.EntityName() == "AcDbLine")
        node.setStartPoint(p);
    return found.level;
}

bool cancelled(Levels& w, std::int64_t done, std::int64_t total)
{
    // step reporting Esc ends the run after reportCancel.
    if (!w.progress.step(done, total))
        return false;
    model::reportCancel(w.out, w.progress);
    return true;
}

} // namespace

SpotRun ElvSet(Levels& w, cad::SelectionSet& nodes, double half)
{
    w.out.log(kElvSetLog);
    // Collected before any new text is written, so this run's own texts are never among those
    // erased.
    cad::SelectionSet old = cad::freshSet(w.doc, "temp");
    old.Select(cad::kSelectAll, {{0, "TEXT"}, {8, kLevelLayer}});
    const std::vector<cad::Entity> oldTexts = old.items();
    const LevelTexts spots = LevelTexts::take(w.doc, kSpotLayer);
    spots.nameUnread(w.out, kSpotTextName, kElvSetCommand);
    w.unread = cad::logUnread(
        cad::unreadEntities(w.doc, levelTextsUse(kSpotLayer, kSpotLevelsRead)), w.out);

    SpotRun run;
    std::vector<cad::Entity> items = nodes.items();
    const auto n = static_cast<std::int64_t>(items.size());
    run.counts.total = static_cast<std::int32_t>(n);
    std::vector<double> levels(items.size());
    w.progress.begin();
    w.out.status(kSetGelvStatus);
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (cancelled(w, static_cast<std::int64_t>(k) + 1, n)) {
            run.end = LevelsEnd::Cancelled;
            return run;
        }
        const cad::Point p = nodePoint(items[k]);
        levels[k] = p.z;
        // Only a z of exactly 0 counts as unlevelled; any other z is kept as the node's level.
        if (p.z != 0)
            continue;
        ++run.counts.noLevel;
        levels[k] = levelNode(w, items[k], p, spots, half, run.counts);
    }

    w.progress.begin();
    w.out.status(kSetGlvTextStatus);
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Counted from 0 here, unlike the other two passes.
        w.progress.show(static_cast<std::int64_t>(k), n);
        const cad::Point p = nodePoint(items[k]);
        addLevelText(w.doc, model::FormatNum(levels[k], kTextDecimals), {p.x, p.y, levels[k]})
            .setColor(cad::kColorByLayer);
    }

    // The old texts go only now that their replacements stand.
    w.progress.begin();
    w.out.status(kClearGelvStatus);
    const auto m = static_cast<std::int64_t>(oldTexts.size());
    for (std::size_t k = 0; k < oldTexts.size(); ++k) {
        if (cancelled(w, static_cast<std::int64_t>(k) + 1, m)) {
            run.end = LevelsEnd::Cancelled;
            return run;
        }
        cad::Entity text = oldTexts[k];
        // A text already erased is skipped.
        if (!text.erased())
            text.Erase();
    }

    w.progress.clear();
    w.out.status("");
    w.out.box(elvSetCounts(run.counts.total, run.counts.noLevel, run.counts.found));
    // The node set is deleted only on a run that was not cancelled.
    nodes.Delete();
    w.out.log(kElvSetDone);
    return run;
}

} // namespace site
