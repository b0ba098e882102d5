// Every sheet of a solved generated town (town_generator.h; 1,000, 10,000
// and 100,000 lines, "Start", "Get Data" and "Solve" untimed) drawn by the
// profile engine to each target: the window's canvas (the Qt canvas widget,
// offscreen), one DXF file holding every sheet 800 apart, and plain entities
// in the drawing's paper space, and attribute blocks with the plan strip
// ("Plan Draw") and the block set-up's own profile blocks. Prints the time
// of each target for all sheets and per sheet, and the canvas once more with
// the labelled profile (type 1) in place of the data table. Targets once the
// whole sheet is drawn: a 60-pipe sheet on the canvas under 10 ms (the
// profile band, its frame, scales, breaks, connections, labels, data table
// and hydraulic notes drawn); 10,000 lines to DXF under 3 s, as drawing
// entities under 8 s, as attribute blocks with the plan strip under 10 s.
#include "app/commands.h"
#include "app/large_pages.h"
#include "each_size.h"
#include "model/rows.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/block.h"
#include "platform/cad/document.h"
#include "profile/draw/driver.h"
#include "profile/draw/engine_steps.h"
#include "profile/draw/first_pass.h"
#include "profile/draw/gui/profile_canvas.h"
#include "profile/output/profile_blocks.h"
#include "town_generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

struct Solved {
    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    ui::SilentDialogs dialogs;
    profile::ProfileState ps;
    profile::PlainControls controls;
    profile::DxfStream dxf;
    model::Recorder out;

    explicit Solved(const std::filesystem::path& path)
    {
        app::Commands commands = app::standardCommands();
        app::initPanel(st, panel, commands);
        st.dialogs = &dialogs;
        st.run.CfgFile = (std::filesystem::temp_directory_path() / "kuldo-bench.cfg").string();
        st.cad.host = &host;
        host.Documents().Open(path);
        for (const char* button : {"Command10", "Command16", "Command12"})
            commands.click(st, button);
        const model::Tables& t = st.tables;
        profile::keyplanExtents(t, ps);
        ps.ProfType = 2.0;
        ps.HydInfo = 1;
    }

    // Every sheet to `mode`; the seconds taken.
    double drawAll(std::int16_t mode, profile::Canvas& canvas)
    {
        model::Progress progress(nullptr, nullptr);
        profile::Run run{st, ps, canvas, controls, dxf, out, progress, profile::engineSteps(), {}};
        run.cfgplot = [this] {
            const profile::output::KeyplanSource key{ps.KpMinX, ps.KpMinY, &st.tables.Ent,
                                                     st.tables.nL, false};
            (void)profile::output::cfgplot(st.cad.doc, st.cfg, key, out);
        };
        const auto t0 = Clock::now();
        for (std::int32_t n = 0; n < st.tables.nSheet; ++n) {
            const model::SheetRec& s = model::row(st.tables.Sheets, n);
            if (s.Start1 <= 0 && s.Start2 <= 0)
                continue;
            ps.Start1 = s.Start1;
            ps.End1 = s.End1;
            ps.Start2 = s.Start2;
            ps.End2 = s.End2;
            ps.DrawMode = mode;
            ps.InsPt = {0, 800.0 * n, 0};
            st.run.DxfOrgY = 800.0 * n;
            if (profile::RedrawProfile(run) != profile::RunEnd::Done) {
                std::printf("sheet %d did not finish\n", n);
                break;
            }
        }
        return since(t0);
    }
};

int viewports(cad::Document& doc)
{
    int n = 0;
    for (const cad::Entity& e : doc.PaperSpace().entities())
        n += e.EntityType() == "VIEWPORT" ? 1 : 0;
    return n;
}

void measure(int lines)
{
    const auto path = std::filesystem::temp_directory_path() / "kuldo-bench-profile.dxf";
    bench::TownOptions o;
    o.lines = lines;
    const int written = bench::writeTown(path, o);
    Solved s(path);
    const std::int32_t sheets = std::max(1, s.st.tables.nSheet);

    profile::ProfileCanvas canvas;
    canvas.resize(1400, 1000);
    canvas.text(0, 0, "0", 0, 7, 0); // the font database loads once per program, untimed
    const double screen = s.drawAll(profile::kScreen, canvas);
    s.ps.ProfType = 1.0;
    const double labelled = s.drawAll(profile::kScreen, canvas);
    s.ps.ProfType = 2.0;

    const auto dxfFile = std::filesystem::temp_directory_path() / "kuldo-bench-profile-out.dxf";
    profile::NoCanvas none;
    (void)s.dxf.open(dxfFile);
    const double dxf = s.drawAll(profile::kDxfFile, none);
    const bool finished = s.dxf.finish();
    const double cadEntities = s.drawAll(profile::kCadEntities, none);
    s.controls.check5 = true;
    const double cadBlocks = s.drawAll(profile::kCadBlocks, none);

    std::printf("%7d lines, %5d sheets: canvas %.3f s (%.2f ms per sheet; labelled profile "
                "%.2f ms), DXF %.3f s%s (%.2f ms per sheet, %.1f MB), drawing entities %.3f s "
                "(%.2f ms per sheet), blocks with plan strip %.3f s (%.2f ms per sheet, %d "
                "viewports)\n",
                written, sheets, screen, 1e3 * screen / sheets, 1e3 * labelled / sheets, dxf,
                finished ? "" : " FAILED", 1e3 * dxf / sheets,
                static_cast<double>(std::filesystem::file_size(dxfFile)) / 1e6, cadEntities,
                1e3 * cadEntities / sheets, cadBlocks, 1e3 * cadBlocks / sheets,
                viewports(*s.st.cad.doc));
    std::fflush(stdout);
    std::filesystem::remove(path);
    std::filesystem::remove(dxfFile);
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    return bench::eachSizeInQt(argc, argv, {1000, 10000, 100000}, measure);
}
