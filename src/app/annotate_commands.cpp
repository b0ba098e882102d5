/*
 * Turns each annotation button into a call of its engine on a plan built from the panel's state.
 * run() wraps the engines that need no check first, while SetDataBlock checks for a refusal and
 * binds the lines' drawing before it builds its plan. Every path catches cad::Error and shows only
 * its description.
 */
#include "app/annotate_commands.h"

#include "annotate/data_blocks.h"
#include "annotate/depth_velocity.h"
#include "annotate/line_colours.h"
#include "annotate/sheet_index.h"
#include "cad/command_sink.h"
#include "cad/connect.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "model/state.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

#include <functional>

namespace app {

namespace {

using Engine = std::function<annotate::PlanEnd(annotate::Plan&, const std::string& sewerLayer)>;

// Runs an engine on the connected drawing; how it ended has been reported.
void run(model::State& st, const Engine& engine)
{
    // Progress and sink are declared before the try, so the catch clause can still report through
    // out.
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    try {
        annotate::Plan p = annotate::planOf(st, out, progress);
        (void)engine(p, st.panel->LayCombo());
    } catch (const cad::Error& e) {
        out.box(e.description());
    }
}

} // namespace

void Command35_Click(model::State& st) { run(st, annotate::setSheetIndex); }

void Command48_Click(model::State& st)
{
    // The two design flags are taken once and passed both to the refusal check and to
    // writeDataBlocks.
    const annotate::DesignState design{st.run.Solved == 2, st.run.ExcelNet != 0};
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    if (const auto refusal = annotate::dataBlocksRefusal(st.tables, design)) {
        out.box(*refusal);
        return;
    }
    try {
        // The blocks go into the drawing of the lines.
        if (st.tables.nL >= 1) {
            cad::Document& doc = model::row(st.tables.Ent, 1).Document();
            cad::bindDocument(st, doc);
            doc.Activate();
        }
        annotate::Plan p = annotate::planOf(st, out, progress);
        (void)annotate::writeDataBlocks(p, design);
    } catch (const cad::Error& e) {
        out.box(e.description());
    }
}

void Command38_Click(model::State& st) { run(st, annotate::colourDepthVelocity); }

void Command40_Click(model::State& st)
{
    // The base level is read once here and captured by value, so the engine sees Text3 as it stood
    // at the click.
    const double base = model::leadingNumber(st.panel->text("Text3"));
    run(st, [base](annotate::Plan& p, const std::string& layer) {
        return annotate::colourByInvert(p, layer, base);
    });
}

void Command42_Click(model::State& st) { run(st, annotate::colourByAsbuilt); }

void Command45_Click(model::State& st) { run(st, annotate::colourByZone); }

} // namespace app
