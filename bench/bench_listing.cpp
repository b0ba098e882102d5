// "Out To file" and the depth-length report on a generated, designed network
// of about 100,000 lines: the sewer tree of sewer_tree.h linked and checked,
// every line given a diameter, slope, levels, design flows and velocities as
// a design leaves them, the drawing a new one saved beside the listing with
// its date stamp. Times the button as the panel runs it (default views) and
// DepthReport; the targets are under 3 s and under 0.3 s.
#include "app/commands.h"
#include "designed_tree.h"
#include "model/cfg_file.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "tables/depth_report.h"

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

} // namespace

int main()
{
    model::State st;
    if (!bench::designedTree(st, 46))
        return 1;

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "kuldo-bench-listing";
    std::filesystem::create_directories(dir);
    cad::Application host;
    cad::Document& doc = host.Documents().Add();
    doc.Dictionaries()
        .Add("Lastdate")
        .AddXRecord("projecttag")
        .SetXRecordData({cad::xText(2, "05.01.2026 10:30")});
    doc.SaveAs(dir / "net.dxf");
    st.cad.host = st.cad.acad = &host;
    st.cad.doc = &doc;
    st.cfg = model::defaultCfg();
    st.run.CfgFile.clear(); // the default views, kept in memory

    app::Commands commands = app::standardCommands();
    double listing = 1e30;
    double depth = 1e30;
    for (int rep = 0; rep < 3; ++rep) {
        auto t0 = Clock::now();
        commands.click(st, "Command25");
        listing = std::min(listing, millisSince(t0));
        model::Recorder out;
        t0 = Clock::now();
        const tables::DepthEnd end = tables::DepthReport(st.tables, st.run, &doc, out);
        depth = std::min(depth, millisSince(t0));
        if (end != tables::DepthEnd::Written) {
            std::printf("the depth report was not written\n");
            return 1;
        }
    }
    const auto size = std::filesystem::file_size(dir / "net.prn");
    std::printf("%d lines: \"Out To file\" %.0f ms (target under 3000 ms, %.1f MB written), "
                "DepthReport %.1f ms (target under 300 ms)\n",
                st.tables.nL, listing, static_cast<double>(size) / 1e6, depth);
    std::printf("last log line: %s\n",
                st.panel->LogBox().substr(st.panel->LogBox().rfind('\n') + 1).c_str());
    std::filesystem::remove_all(dir);
    return 0;
}
