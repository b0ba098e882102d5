// The grid's undo stack and table views on the output table of a generated,
// designed network of about 100,000 lines (headless: the grid window's data
// without its widgets): a snapshot of the whole table (MakeUndoBuffer after
// a one-cell change), an Undo of it (the snapshot put back and the recorded
// cell committed), and view "T3" of twenty columns built from the tables. Targets: a snapshot
// under 0.3 s, an Undo under 0.5 s, view "T3" under 1 s; each the shortest
// of three. Prints the memory the snapshots of a full stack hold and the
// peak memory.
#include "app/commands.h"
#include "app/grid_commands.h"
#include "app/large_pages.h"
#include "designed_tree.h"
#include "model/state.h"
#include "peak_memory.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "tables/grid_window_data.h"
#include "tables/table_views.h"
#include "tables/undo_stack.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

tables::FLEX1& grid(model::State& st)
{
    return st.forms.find<tables::Form3>(tables::kForm3)->FLEX11;
}

} // namespace

int main(int, char** argv)
{
    app::useLargeHeapPages(argv);
    model::State st;
    if (!bench::designedTree(st, 46))
        return 1;
    // The table's files are written beside a saved drawing.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kuldo-bench-undo";
    std::filesystem::create_directories(dir);
    cad::Application host;
    cad::Document& doc = host.Documents().Add();
    doc.SaveAs(dir / "net.dxf");
    st.cad.host = st.cad.acad = &host;
    st.cad.doc = &doc;
    st.run.CfgFile.clear(); // no settings file: the views stay as they are
    // View "T3" shows twenty columns: codes 1 to 20.
    for (std::int16_t k = 1; k < model::kColViews; ++k)
        st.cfg.ColViews[static_cast<std::size_t>(k)].T3 = k;
    app::Commands commands = app::standardCommands();
    commands.click(st, "Command17"); // "Output": the table and its files
    if (st.forms.find<tables::Form3>(tables::kForm3) == nullptr) {
        std::printf("\"Output\" showed no table\n");
        return 1;
    }
    tables::EditContext e = app::gridEditContext(st);

    double snapshot = 1e30;
    double undo = 1e30;
    for (int rep = 0; rep < 3; ++rep) {
        tables::FLEX1& c = grid(st);
        tables::resetUndoStack(c);
        tables::MakeUndoBuffer(c);
        c.MSFlexGrid1.setText(2, 1, "changed " + std::to_string(rep));
        auto t0 = Clock::now();
        tables::MakeUndoBuffer(c, "Cut");
        snapshot = std::min(snapshot, millisSince(t0));
        t0 = Clock::now();
        tables::undoRestore(c, e);
        undo = std::min(undo, millisSince(t0));
    }

    tables::FLEX1& c = grid(st);
    tables::resetUndoStack(c);
    for (std::int32_t k = 0; k <= c.UndoLimit; ++k) {
        c.MSFlexGrid1.setText(2, 1, std::to_string(k));
        tables::MakeUndoBuffer(c, "Cut");
    }
    std::size_t held = 0;
    for (const tables::UndoEntry& u : c.UndoStack)
        held += u.GridText.capacity();
    const std::size_t entries = c.UndoStack.size();
    const std::int32_t rows = c.MSFlexGrid1.Rows();
    const std::int32_t cols = c.MSFlexGrid1.Cols();

    double view = 1e30;
    std::int32_t viewCols = 0;
    for (int rep = 0; rep < 3; ++rep) {
        const auto t0 = Clock::now();
        app::gridView(st, grid(st), tables::View::T3);
        view = std::min(view, millisSince(t0));
        viewCols = grid(st).MSFlexGrid1.Cols();
        commands.click(st, "Command17");
    }
    std::printf("%d lines, output table %d x %d:\n", st.tables.nL, rows, cols);
    std::printf("  snapshot %.0f ms (target under 300 ms)\n", snapshot);
    std::printf("  Undo %.0f ms (target under 500 ms)\n", undo);
    std::printf("  view \"T3\" of %d columns %.0f ms (target under 1000 ms)\n", viewCols, view);
    std::printf("  a full stack: %zu snapshots holding %.0f MB\n", entries,
                static_cast<double>(held) / 1e6);
    std::printf("peak memory: %.0f MB\n", bench::peakMb());
    std::filesystem::remove_all(dir);
    return 0;
}
