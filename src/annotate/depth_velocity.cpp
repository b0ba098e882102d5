/*
 * Draws direction arrows and manhole blocks over the sewer lines of a layer, and colours them and
 * the lines by the design row each line belongs to. Old blocks of both names are erased first,
 * from any layer. LineRows then finds each selected LINE's row; lines without one get nothing and
 * are only counted.
 */
#include "annotate/depth_velocity.h"

#include "annotate/block_inserts.h"
#include "annotate/colour_bands.h"
#include "annotate/line_rows.h"
#include "annotate/messages.h"
#include "annotate/placing.h"
#include "cad/block_set.h"
#include "cad/selection_sets.h"
#include "model/rows.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"

namespace annotate {

namespace {

void eraseDirectBlocks(Plan& p)
{
    cad::SelectionSet set = cad::freshSet(p.doc, "TEST_SS1");
    // With no layer filter, these blocks are erased wherever they lie.
    set.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "SWD"}});
    set.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "MHB"}});
    p.out.status(kClearDirect);
    eraseShown(p.progress, set.items());
}

} // namespace

PlanEnd colourDepthVelocity(Plan& p, const std::string& sewerLayer)
{
    p.acad.ZoomExtents();
    p.doc.Layers().Add(kDirectLayer);
    eraseDirectBlocks(p);
    p.out.status(kSetColourStatus);
    p.out.log(kSetColourLog);

    const LineRows rows(p.t, p.doc);
    cad::Block space = p.doc.ModelSpace();
    // Shows the drawing's message and defines both blocks, whichever was missing, so the insert
    // that insertDefined repeats finds its definition.
    const auto define = [&p](const cad::Error& e) {
        p.out.box(e.description());
        (void)cad::defineProgramBlock(p.doc, "swd");
        (void)cad::defineProgramBlock(p.doc, "MHB");
    };
    const std::vector<cad::Entity> lines = cad::SelSewer(p.doc, sewerLayer).items();
    const auto n = static_cast<long long>(lines.size());
    std::int64_t unmatched = 0;
    for (long long k = 1; k <= n; ++k) {
        p.progress.show(k, n);
        cad::Entity line = lines[static_cast<std::size_t>(k - 1)];
        const std::int32_t i = rows.rowOf(line);
        if (i == 0) {
            ++unmatched;
            continue;
        }
        const model::SewerLine& l = model::row(p.t.Lines, i);
        const std::int32_t speed = velocityColour(model::row(p.t.Calc, i).Vd);
        const cad::Point s = line.StartPoint();
        const cad::Point e = line.EndPoint();
        const cad::Point mid{(s.x + e.x) / 2, (s.y + e.y) / 2, 0};

        cad::Entity arrow = insertDefined(space, mid, "swd", cad::planAngle(s, e), define);
        // The inserts land on the current layer and are moved to "direct" afterwards.
        arrow.setLayer(kDirectLayer);
        arrow.setColor(speed);
        cad::Entity manhole = insertDefined(space, s, "MHB", 0, define);
        manhole.setLayer(kDirectLayer);
        // Depth at the upper end: GrUp 105.5 and InvUp 102.0 give 3.5 m, band 3.
        manhole.setColor(depthColour(l.GrUp - l.InvUp));
        line.setColor(speed);
    }
    p.progress.clear();
    p.out.log(kColourDone);
    if (unmatched > 0)
        p.out.log(kNoRowLines + std::to_string(unmatched));
    return PlanEnd::Done;
}

} // namespace annotate
