// The profile window's output on a solved generated town (town_generator.h;
// "Start", "Get Data" and "Solve" untimed, the window's logic without its
// widgets): "Draw All" of every sheet into layout "Profile" (line-and-text
// target) and the all-sheets DXF export on 10,000 lines; "Set Block" (the
// key plan copies every line) and the write-back "SetDWG" on 100,000 lines.
// Prints what "Draw All" adds to the drawing host's memory per entity, and
// what indexing the layout then adds, as the drawing window showing it asks.
// Targets: DXF under 5 s and "Draw All" under 10 s (under 400 bytes an
// entity) on 10,000 lines; the write-back under 2 s and "Set Block" under
// 1 s on 100,000 lines.
#include "apart.h"
#include "app/commands.h"
#include "app/large_pages.h"
#include "model/state.h"
#include "peak_memory.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/session.h"
#include "platform/cad/utility.h"
#include "platform/cad/view.h"
#include "profile/draw/canvas.h"
#include "profile/editor/editor.h"
#include "profile/editor/output.h"
#include "town_generator.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Picks answered at the town's corner; the DXF file chosen without asking.
struct Answers : cad::PickSource, ui::SilentDialogs {
    std::filesystem::path dxf;
    std::optional<cad::Point> pick(cad::Document&, const std::string&) override
    {
        return cad::Point{0, 0, 0};
    }
    std::string saveFile(const std::string&, const std::string&, const std::string&) override
    {
        return dxf.string();
    }
    bool yesNo(const std::string&, const std::string&) override { return true; }
};

void measure(int lines, bool drawing)
{
    const auto dir = std::filesystem::temp_directory_path();
    const auto path = dir / "kuldo-bench-output.dxf";
    bench::TownOptions o;
    o.lines = lines;
    const int written = bench::writeTown(path, o);

    cad::Application host;
    model::State st;
    model::PlainPanel panel;
    Answers answers;
    answers.dxf = dir / "kuldo-bench-profiles.dxf";
    app::Commands commands = app::standardCommands();
    app::initPanel(st, panel, commands);
    st.dialogs = &answers;
    st.run.CfgFile = (dir / "kuldo-bench-output.cfg").string();
    std::filesystem::remove(st.run.CfgFile);
    st.cad.host = &host;
    host.setPickSource(&answers);
    host.Documents().Open(path);
    for (const char* button : {"Command10", "Command16", "Command12"})
        commands.click(st, button);

    profile::NoCanvas canvas;
    profile::editor::ProfileEditor ed(st, canvas);
    if (!ed.UserControl_Initialize())
        return;
    ed.Resize1();
    ed.ff();
    profile::editor::ProfileOutput out(ed);
    std::printf("%7d lines, %5d sheets:", written, st.tables.nSheet);

    if (drawing) {
        auto t0 = Clock::now();
        out.Command40_Click();
        std::printf(" all-sheets DXF %.2f s (%.1f MB);", secondsSince(t0),
                    static_cast<double>(std::filesystem::file_size(answers.dxf)) / 1e6);
        out.Option6_Click();
        const double before = bench::statusMb("VmRSS:");
        const std::int32_t had = st.cad.doc->PaperSpace().Count();
        t0 = Clock::now();
        out.Command44_Click();
        const double s = secondsSince(t0);
        const std::int32_t added = st.cad.doc->PaperSpace().Count() - had;
        const double mb = bench::statusMb("VmRSS:") - before;
        std::printf(" Draw All %.2f s (%d entities, %.0f MB, %.0f bytes each; %.0f MB peak);", s,
                    added, mb, added > 0 ? mb * 1048576 / added : 0.0, bench::peakMb());
        // The drawing window showing the layout asks the index for what is in
        // view: the first query indexes every entity of the layout.
        cad::Document& doc = *st.cad.doc;
        const double unindexed = bench::statusMb("VmRSS:");
        t0 = Clock::now();
        const std::size_t shown =
            doc.session()
                .index.query(doc.db().paperBlock, cad::spaceExtents(doc, doc.db().paperBlock))
                .size();
        const double indexMb = bench::statusMb("VmRSS:") - unindexed;
        std::printf(" the layout shown %.2f s (%zu entities in view, index %.0f MB, %.0f bytes an "
                    "entity);",
                    secondsSince(t0), shown, indexMb, added > 0 ? indexMb * 1048576 / added : 0.0);
    } else {
        auto t0 = Clock::now();
        out.Command35_Click();
        std::printf(" Set Block %.2f s;", secondsSince(t0));
        t0 = Clock::now();
        out.Command16_Click();
        std::printf(" write-back %.2f s;", secondsSince(t0));
    }
    std::printf("\n");
    std::fflush(stdout);
    std::filesystem::remove(path);
    std::filesystem::remove(answers.dxf);
    std::filesystem::remove(st.run.CfgFile);
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    const int only = argc > 1 ? std::atoi(argv[1]) : 0;
    for (const auto& [lines, drawing] : {std::pair{10000, true}, {100000, false}}) {
        if (only != 0 && only != lines)
            continue;
        // Each size in a process of its own, so that one drawing's heap does
        // not slow the next.
        bench::inChildProcess([&] {
            measure(lines, drawing);
            return 0;
        });
    }
    return 0;
}
