#include "annotate/data_blocks.h"

#include "annotate/block_inserts.h"
#include "annotate/messages.h"
#include "annotate/placing.h"
#include "annotate/result_blocks.h"
#include "cad/selection_sets.h"
#include "model/rows.h"
#include "platform/cad/document.h"
#include "platform/cad/entity_factory.h"

namespace annotate {

namespace {

bool drawn(const model::Tables& t)
{
    const cad::Document* doc = nullptr;
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        if (!model::isLine(t, i) || static_cast<std::size_t>(i) >= t.Ent.size())
            return false;
        const cad::Entity& e = t.Ent[static_cast<std::size_t>(i)];
        if (e.isNull() || e.erased() || (doc != nullptr && &e.Document() != doc))
            return false;
        doc = &e.Document();
    }
    return true;
}

void clearOutput(Plan& p)
{
    cad::SelectionSet set = cad::freshSet(p.doc, "TEST3");
    set.Select(cad::kSelectAll, {{0, "LINE"}, {8, kOutLayer}});
    set.Select(cad::kSelectAll, {{0, "INSERT"}, {8, kOutLayer}});
    p.out.status(kClearText);
    const std::vector<cad::Entity> found = set.items();
    const auto n = static_cast<long long>(found.size());
    for (long long c = 1; c <= n; ++c) {
        p.progress.show(c, n);
        cad::Entity e = found[static_cast<std::size_t>(c - 1)];
        if (!e.erased())
            e.Erase();
    }
}

struct Writer {
    Plan& p;
    cad::Block space;
    // Set for each line before its inserts; the manhole blocks reuse the pipe block's rotation.
    double rotation = 0;
    AttributeFiller filler{};

    // The block `name` at `at` with its attributes' texts, on the active
    // layer.
    cad::Entity insert(const cad::Point& at, const char* name, const TagTexts& texts)
    {
        return insertDefined(
            space, at, name, rotation, [this](const cad::Error&) { defineResultBlocks(p.doc); },
            filler.texts(name, texts));
    }

    // The manhole block at end point q of a line with its leader line;
    // false when Esc stopped the run after it.
    bool manhole(const cad::Point& q, const char* name, const model::SewerLine& l, bool atEnd)
    {
        // The block sits 0.5 right of and 0.5 below the end point, and the leader joins the two.
        const cad::Point at{q.x + 0.5, q.y - 0.5, 0};
        cad::addLine(space, q, at, kOutLayer, cad::kColorByLayer);
        (void)insert(at, name,
                     {kManholeTags, [&](std::size_t k) { return manholeText(l, atEnd, k); }});
        return !p.progress.poll();
    }
};

} // namespace

std::optional<std::string> dataBlocksRefusal(const model::Tables& t, DesignState design)
{
    // A workbook network or an undrawn one is refused as having no entities before the solved flag
    // is looked at.
    if (design.workbook || !drawn(t))
        return kNoEntities;
    if (!design.solved)
        return kNotSolved;
    return std::nullopt;
}

PlanEnd writeDataBlocks(Plan& p, DesignState design)
{
    model::Tables& t = p.t;
    std::optional<std::string> refusal = dataBlocksRefusal(t, design);
    // The nL guard keeps row 1 from being read on an empty table.
    if (!refusal && t.nL >= 1 && &model::row(t.Ent, 1).Document() != &p.doc)
        refusal = kNoEntities;
    if (refusal) {
        p.out.box(*refusal);
        return PlanEnd::Refused;
    }
    for (const char* line : kBlockIntro)
        p.out.log(line);
    p.out.log(kActiveDocument + p.doc.Name());
    p.out.log(kSetBlockData);
    p.doc.Layers().Add(kOutLayer);
    clearOutput(p);

    // The blocks are made on the output layer (their definitions keep the
    // layers they name).
    const OnLayer on(p.doc, kOutLayer);
    Writer w{p, p.doc.ModelSpace()};
    p.out.status(kSetOutBlock);
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const cad::Entity& line = model::row(t.Ent, i);
        const cad::Point s = line.StartPoint();
        const cad::Point e = line.EndPoint();
        w.rotation = blockRotation(s, e);
        p.progress.show(i, t.nL);

        (void)w.insert({(s.x + e.x) / 2, (s.y + e.y) / 2, 0}, kPipeBlock,
                       {kPipeTags, [&t, i](std::size_t k) { return pipeText(t, i, k); }});
        // Passing false reports the cancel without the "Cancel" entry, as the header states for a
        // stop after a pipe block.
        if (p.progress.poll()) {
            model::reportCancel(p.out, p.progress, false);
            return PlanEnd::Cancelled;
        }
        const model::SewerLine& l = model::row(t.Lines, i);
        // An outlet is a line whose downstream link names no line, and only an outlet gets the end
        // manhole. The || skips it when the start manhole already stopped the run.
        const bool outlet = model::lineOrNone(t, model::row(t.Links, i).Down) == 0;
        if (!w.manhole(s, kStartManholeBlock, l, false)
            || (outlet && !w.manhole(e, kEndManholeBlock, l, true))) {
            model::reportCancel(p.out, p.progress);
            return PlanEnd::Cancelled;
        }
    }
    p.progress.clear();
    p.out.status(kOutBlockStatus);
    p.out.log(kDataBlockDone);
    return PlanEnd::Done;
}

} // namespace annotate
