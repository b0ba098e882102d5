// The grid window on a generated, designed network of about 100,000 lines
// drawn in a drawing saved beside its export file: "Output" clicked as the
// panel runs it, through the real grid window (offscreen unless a display
// is given) until its first screen of cells is painted; the table export on
// its own; "SEWER" through the window; and mnusetsewer writing every line's
// "SEWER" data. Targets: the output table under 2 s, its export file under
// 0.5 s, the sewer table under 0.5 s, mnusetsewer under 1 s; each the
// shortest of three. Prints the peak memory.
#include "app/commands.h"
#include "app/gui/program_windows.h"
#include "app/large_pages.h"
#include "designed_tree.h"
#include "drawn_lines.h"
#include "model/state.h"
#include "peak_memory.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "tables/grid_window_data.h"
#include "tables/gui/grid_window.h"
#include "tables/set_sewer.h"
#include "tables/table_export.h"

#include <QApplication>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// A click through the panel's dispatch, then the window painted.
double clickAndPaint(model::State& st, app::Commands& commands, app::gui::ProgramWindows& windows,
                     const char* command)
{
    const auto t0 = Clock::now();
    commands.click(st, command);
    QApplication::processEvents();
    static_cast<void>(windows.form3()->MSFlexGrid1->viewport()->grab());
    return millisSince(t0);
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);

    model::State st;
    if (!bench::designedTree(st, 46))
        return 1;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kuldo-bench-grid";
    std::filesystem::create_directories(dir);
    cad::Application host;
    cad::Document& doc = host.Documents().Add();
    bench::drawLines(st, doc);
    doc.SaveAs(dir / "net.dxf");
    st.cad.host = st.cad.acad = &host;
    st.cad.doc = &doc;
    st.run.CfgFile.clear(); // no settings file: the views stay as they are

    app::Commands commands = app::standardCommands();
    app::gui::ProgramWindows windows(st);
    st.windows = &windows;

    double output = 1e30;
    double firstOutput = 0;
    double exportFile = 1e30;
    double sewer = 1e30;
    double setSewer = 1e30;
    for (int rep = 0; rep < 3; ++rep) {
        const double t = clickAndPaint(st, commands, windows, "Command17");
        if (rep == 0)
            firstOutput = t; // the window and the grid's storage made first
        output = std::min(output, t);
        if (!std::filesystem::exists(dir / "net.csv")) {
            std::printf("the export file was not written:%s\n", st.panel->LogBox().c_str());
            return 1;
        }
        model::Progress progress(nullptr, nullptr);
        auto t0 = Clock::now();
        const std::string error =
            tables::exportTable(st.forms.find<tables::Form3>(tables::kForm3)->FLEX11.MSFlexGrid1,
                                dir / "net.csv", progress);
        exportFile = std::min(exportFile, millisSince(t0));
        if (!error.empty()) {
            std::printf("%s\n", error.c_str());
            return 1;
        }
        sewer = std::min(sewer, clickAndPaint(st, commands, windows, "Command14"));
        model::Recorder out;
        t0 = Clock::now();
        const tables::SetSewerEnd end = tables::mnusetsewer(st.tables, out, progress);
        setSewer = std::min(setSewer, millisSince(t0));
        if (end != tables::SetSewerEnd::Written) {
            std::printf("mnusetsewer stopped\n");
            return 1;
        }
    }
    const auto size = std::filesystem::file_size(dir / "net.csv");
    std::printf("%d lines (%s):\n", st.tables.nL, qPrintable(QApplication::platformName()));
    std::printf("  \"Output\" through the window %.0f ms (target under 2000 ms; the first "
                "click, which makes the window, %.0f ms)\n",
                output, firstOutput);
    std::printf("  the export file %.0f ms (target under 500 ms, %.1f MB)\n", exportFile,
                static_cast<double>(size) / 1e6);
    std::printf("  \"SEWER\" through the window %.0f ms (target under 500 ms)\n", sewer);
    std::printf("  mnusetsewer %.0f ms (target under 1000 ms)\n", setSewer);
    std::printf("peak memory: %.0f MB\n", bench::peakMb());
    std::filesystem::remove_all(dir);
    return 0;
}
