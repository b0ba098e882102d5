#include "app/grid_commands.h"

#include "annotate/project_header.h"
#include "cad/command_sink.h"
#include "cad/connect.h"
#include "capture/diameters.h"
#include "model/rows.h"
#include "model/state.h"
#include "platform/cad/errors.h"
#include "tables/asbuilt_table.h"
#include "tables/edit_menu.h"
#include "tables/grid_tables.h"
#include "tables/grid_window_data.h"
#include "tables/lateral_table.h"
#include "tables/messages.h"
#include "tables/store_back.h"
#include "tables/table_views.h"
#include "tables/undo_stack.h"

#include <initializer_list>
#include <string>

namespace app {

namespace {

// The loaded window data of that name, loaded by `load` when it is not.
template <typename Form, typename Load>
Form& loaded(model::State& st, const std::string& name, Load&& load)
{
    if (auto* f = st.forms.find<Form>(name))
        return *f;
    return st.forms.load(name, load());
}

// A table built by `fill` (given the sink and the build); false after a
// drawing failure, which is shown in a box.
template <typename Fill> bool fillTable(model::State& st, Fill&& fill)
{
    model::Progress progress = model::progressOf(st);
    cad::CommandSink out(st);
    try {
        tables::GridBuild build{tables::cellsOf(st), out, progress};
        fill(out, build);
    } catch (const cad::Error& e) {
        progress.clear();
        out.box(e.description());
        return false;
    }
    return true;
}

// The grid control's buttons each table hides: "T2" .. "T5", "<" and ">"
// for the sewer input table, "T1" too for the diameter table, ">" for the
// lateral table ("Set EXCEL" and "Info" stay).
const std::initializer_list<const char*> kSewerHides{"Command12", "Command6",  "Command9",
                                                     "Command11", "Command13", "Command15"};
const std::initializer_list<const char*> kDiameterHides{
    "Command3", "Command12", "Command6", "Command9", "Command11", "Command13", "Command15"};
constexpr const char* kLateralHides = "Command15";

// The grid window filled by `fill`; false after a drawing failure, which is
// shown in a box.
template <typename Fill> bool fillGrid(model::State& st, Fill&& fill)
{
    return fillTable(
        st, [&](model::Sink& out, tables::GridBuild& build) { fill(gridWindow(st, out), build); });
}

// The grid window fitted and filled by `fill`, then shown. A drawing
// failure is shown in a box and the window is not shown.
template <typename Fill> void showGrid(model::State& st, Fill&& fill)
{
    const bool filled = fillGrid(st, [&](tables::Form3& f, tables::GridBuild& b) {
        tables::Resize1(f.FLEX11.layout);
        fill(f, b);
    });
    if (filled)
        st.windows->show(tables::kForm3);
}

} // namespace

tables::Form3& gridWindow(model::State& st, model::Sink& out)
{
    return loaded<tables::Form3>(st, tables::kForm3, [&] {
        return tables::loadForm3(st.settings, st.cfg, st.run.CfgFile, out);
    });
}

void Command14_Click(model::State& st)
{
    showGrid(st, [&](tables::Form3& f, tables::GridBuild& b) {
        st.panel->setVisible("ProgressBar1", true);
        f.FLEX11.hidden.insert(kSewerHides.begin(), kSewerHides.end());
        tables::mnusewer(f.FLEX11, b);
        annotate::topofout(f.Label1, st.settings, st.run, st.cad.doc);
        tables::MakeUndoBuffer(f.FLEX11);
    });
}

void Command15_Click(model::State& st)
{
    {
        model::Progress progress = model::progressOf(st);
        cad::CommandSink out(st);
        try {
            capture::Reader r = capture::readerOf(st, out, progress);
            capture::mnugetdia(r);
        } catch (const cad::Error& e) {
            out.box(e.description());
        }
    }
    showGrid(st, [&](tables::Form3& f, tables::GridBuild& b) {
        f.FLEX11.hidden.insert(kDiameterHides.begin(), kDiameterHides.end());
        tables::mnudia(f.FLEX11, b);
        f.Label1[1].clear();
    });
}

void Command17_Click(model::State& st)
{
    if (!cad::tablesOfThisDrawing(st))
        return;
    showGrid(st, [&](tables::Form3& f, tables::GridBuild& b) {
        // The table reports how its files ended itself.
        static_cast<void>(tables::mnuout(f.FLEX11, b, st.cad.doc));
        annotate::topofout(f.Label1, st.settings, st.run, st.cad.doc);
    });
}

tables::EditContext gridEditContext(model::State& st) { return {st.tables, st.cfg, st.run}; }

void gridInsertRow(model::State& st, tables::FLEX1& c)
{
    cad::CommandSink out(st);
    tables::StoreBack back{st.tables, st.cfg, st.cad.doc, out};
    static_cast<void>(tables::editInsertRow(c, back));
}

void gridView(model::State& st, tables::FLEX1& c, tables::View view)
{
    static_cast<void>(
        fillTable(st, [&](model::Sink&, tables::GridBuild& b) { tables::showView(c, b, view); }));
}

void gridMainTable(model::State& st, tables::FLEX1& c)
{
    // The table export and the depth report go beside the drawing; an empty
    // table would write them over the last ones with nothing.
    if (!cad::drawingConnected(st))
        return;
    if (model::linesInUse(st.tables) == 0) {
        st.dialogs->message(tables::kNoTable);
        return;
    }
    if (!cad::tablesOfThisDrawing(st))
        return;
    static_cast<void>(fillTable(st, [&](model::Sink&, tables::GridBuild& b) {
        static_cast<void>(tables::mnuout(c, b, st.cad.doc));
    }));
}

void gridAsBuilt(model::State& st, tables::FLEX1& c)
{
    static_cast<void>(
        fillTable(st, [&](model::Sink&, tables::GridBuild& b) { tables::asBuiltView(c, b); }));
}

void gridLatral(model::State& st)
{
    if (fillGrid(st, [](tables::Form3& f, tables::GridBuild& b) {
            f.FLEX11.hidden.insert(kLateralHides);
            tables::mnulatral(f.FLEX11, b);
        }))
        st.windows->show(tables::kForm3);
}

tables::Form5& asBuiltWindow(model::State& st, model::Sink& out)
{
    return loaded<tables::Form5>(st, tables::kForm5, [&] {
        return tables::loadForm5(st.settings, st.cfg, st.run.CfgFile, out);
    });
}

void mnuasbilt(model::State& st)
{
    static_cast<void>(fillTable(st, [&](model::Sink& out, tables::GridBuild& b) {
        tables::Form5& f = asBuiltWindow(st, out);
        tables::asBuiltView(f.FLEX11, b);
        tables::resizeForm5(f, f.layout.width, f.layout.height);
    }));
}

void Command9_Click(model::State& st)
{
    mnuasbilt(st);
    st.windows->show(tables::kForm5);
}

std::unique_ptr<model::Form> Form3_Unload(model::State& st)
{
    if (auto* f = st.forms.find<tables::Form3>(tables::kForm3)) {
        cad::CommandSink out(st);
        tables::StoreBack back{st.tables, st.cfg, st.cad.doc, out};
        try {
            // Both endings are reported by the store-back itself.
            static_cast<void>(tables::frm7upDATE(f->FLEX11, back));
        } catch (const cad::Error& e) {
            out.box(e.description());
        }
    }
    return st.forms.unload(tables::kForm3);
}

} // namespace app
