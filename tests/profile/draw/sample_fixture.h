// The sample drawing (or another drawing, read for one package) after
// "Start", "Get Data" and "Solve" clicked through the command dispatch,
// with a drawing run on its first sheet set up as the profile window leaves
// it: the sheet's strips, the key-plan extents of the network's plan
// widened by 10, the sheet base from the first sheet number, the profile
// with data table, the engine's steps, and a block set-up that defines
// empty "Keyplan", "RL", "NEXT-LAST", "FROM", "TEXT1", "text2" and "kadr"
// blocks. Writes
// the run's inputs for tests/profile/draw/check_profile.py.
#pragma once

#include "app/program_fixture.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "network/path_table.h"
#include "platform/cad/block.h"
#include "profile/draw/driver.h"
#include "profile/draw/engine_steps.h"
#include "profile/draw/first_pass.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

struct SolvedSample : Program {
    cad::Document& doc;
    profile::ProfileState ps;
    profile::NoCanvas noCanvas;
    profile::PlainControls controls;
    profile::DxfStream dxf;
    model::Recorder out;
    model::Progress progress = model::progressOf(st);

    SolvedSample() : SolvedSample(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf")
    {
    }

    // The drawing `file` with the lines of `package` read ("All" when empty),
    // the sheets cut with the sheet-length option `sheetOpt` (the profile
    // window's choice; the settings' own when negative), drawn on the sheet
    // of index `sheet` (from 0).
    explicit SolvedSample(const std::filesystem::path& file, const std::string& package = {},
                          std::int32_t sheetOpt = -1, std::int32_t sheet = 1)
        : doc(host.Documents().Open(file))
    {
        click("Command10");
        if (!package.empty()) {
            panel.setEntries("Combo2", {"All", package});
            panel.choose("Combo2", 1);
        }
        click("Command16");
        if (sheetOpt >= 0)
            st.run.SheetOpt = sheetOpt;
        click("Command12");
        const model::Tables& t = st.tables;
        const model::SheetRec& s = model::row(t.Sheets, sheet);
        ps.Start1 = s.Start1;
        ps.End1 = s.End1;
        ps.Start2 = s.Start2;
        ps.End2 = s.End2;
        ps.SheetBase =
            static_cast<std::int16_t>(model::toInt(model::leadingNumber(st.settings.FirstSheet)));
        profile::keyplanExtents(t, ps);
        ps.ProfType = 2.0;
        // The rows of the data table one under the other, as the window's
        // start-up stacks them (the settings file leaves them all at 0).
        double rows = 0;
        for (std::size_t i = 1; i <= 16; ++i) {
            model::CfgItem& item = st.cfg.Cfg[i];
            if (item.Shown == -1) {
                rows += item.RowH;
                item.RowY = model::trimBlanks(model::printNum(rows));
            }
        }
    }

    profile::Run run(profile::Canvas& canvas)
    {
        profile::Run r{st, ps, canvas, controls, dxf, out, progress, profile::engineSteps(), {}};
        r.cfgplot = [this] {
            for (const char* name :
                 {"Keyplan", "RL", "NEXT-LAST", "FROM", "TEXT1", "text2", "kadr"})
                doc.Blocks().Add({0, 0, 0}, name);
        };
        return r;
    }

    // The inputs of the key plan and of the sheet's pipes in drawing order,
    // one "name value ..." line each, for the check script.
    std::filesystem::path writeInputs(const std::filesystem::path& file)
    {
        const model::Tables& t = st.tables;
        std::ofstream o(file);
        o.precision(17);
        const model::CfgItem& key = st.cfg.Cfg[27];
        o << "keyplan " << st.run.KeyplanScale << ' ' << model::leadingNumber(key.HPos) << ' '
          << model::leadingNumber(key.RowY.str()) << ' ' << ps.KpMinX << ' ' << ps.KpMinY << ' '
          << ps.KpMaxX << ' ' << ps.KpMaxY << ' ' << ps.InsPt.x << ' ' << ps.InsPt.y << '\n';
        o << "pipes " << st.cfg.Cfg[20].Color << '\n';
        auto strip = [&](std::int32_t first, std::int32_t last, float baseY) {
            for (std::int32_t k = first; k >= last; --k) {
                const std::int32_t line = model::row(t.Links, k).Order;
                const model::SewerLine& l = model::row(t.Lines, line);
                const bool start =
                    k == first
                    || network::pathCell(t, model::row(t.Links, line).PathNo, network::kPathFirst)
                           == line;
                o << "line " << baseY << ' ' << l.X1 << ' ' << l.Y1 << ' ' << l.X2 << ' ' << l.Y2
                  << ' ' << (start ? 1 : 0) << ' '
                  << model::toInt(model::row(t.Calc, line).Sheet + ps.SheetBase) << ' '
                  << l.Latral.trimmed() << '\n';
            }
        };
        if (ps.Start1 > 0)
            strip(ps.End1, ps.Start1, 58.2F);
        if (ps.Start2 > 0)
            strip(ps.End2, ps.Start2, 18);
        return file;
    }
};

} // namespace testsupport
