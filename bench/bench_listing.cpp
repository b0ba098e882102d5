// "Out To file" and the depth-length report on a generated, designed network
// of about 100,000 lines: the sewer tree of sewer_tree.h linked and checked,
// every line given a diameter, slope, levels, design flows and velocities as
// a design leaves them, the drawing a new one saved beside the listing with
// its date stamp. Times the button as the panel runs it (default views) and
// DepthReport; the targets are under 3 s and under 0.3 s.
#include "app/commands.h"
#include "design/flows.h"
#include "design/line_params.h"
#include "model/cfg_file.h"
#include "model/rows.h"
#include "model/state.h"
#include "network/checknet.h"
#include "network/net.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "sewer_tree.h"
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

// The diameter table and, line by line, what a design leaves: diameters by
// design flow, slopes, inverts 1.5 to 4.5 m below the ground, the flows and
// the velocities at them.
void designLines(model::State& st)
{
    model::Tables& t = st.tables;
    const float dias[] = {200, 250, 300, 400, 500, 600, 800, 1000};
    for (std::size_t k = 0; k < std::size(dias); ++k) {
        model::DiaRow& d = t.DiaTab[k + 1];
        d.Dia = dias[k];
        d.Mins = 0.003F;
        d.Maxvel = 3;
        d.n = 0.013F;
        d.HdMax = 0.8F;
        d.BaseDepth = 1.2F;
        d.CostFactor = 1.1F;
        d.PipeCons = 50;
        d.Pipeprice = 30;
        d.MhCons = 400;
    }
    t.nDia = static_cast<std::int32_t>(std::size(dias));
    model::Settings& s = st.settings;
    s.LPCD1 = 150;
    s.LPCD2 = 120;
    s.Connect1 = 100;
    s.LimitMaxPf = 5;
    s.LoadFactor = 1;
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        design::calcflow(t, s, i);
        model::SewerLine& l = model::row(t.Lines, i);
        model::LineCalc& c = model::row(t.Calc, i);
        l.Slope = 0.004F + 0.001F * static_cast<float>(i % 4);
        l.Dia = 200;
        for (const float d : dias)
            if (design::linepar(t, s, c.Qd, i, l.Slope, d).velocity) {
                l.Dia = d;
                break;
            }
        l.GrUp = 100.0F + 0.001F * static_cast<float>(i % 997);
        l.GrDown = l.GrUp - 0.1F;
        l.InvUp = l.GrUp - 1.5F - 0.5F * static_cast<float>(i % 7);
        l.InvDown = l.InvUp - l.Length * l.Slope;
        l.CoverMin = 1.2F;
        design::storeLinePar(design::linepar(t, s, c.Qd, i, l.Slope, l.Dia), c.Qd, c.Vd);
        design::storeLinePar(design::linepar(t, s, c.Qmax1, i, l.Slope, l.Dia), c.Qmax1, c.Vmax1);
        design::storeLinePar(design::linepar(t, s, c.Qavg2, i, l.Slope, l.Dia), c.Qavg2, c.Vavg2);
    }
    st.run.Solved = 2;
}

} // namespace

int main()
{
    model::State st;
    bench::fill(st, bench::herringbone(46));
    {
        model::Recorder out;
        model::Progress progress(nullptr, nullptr);
        network::Net net = network::netOf(st, out, progress);
        std::int32_t status = 0;
        if (network::checknet(net, status) != network::Outcome::Completed) {
            std::printf("the generated network did not pass the check\n");
            return 1;
        }
    }
    designLines(st);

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
