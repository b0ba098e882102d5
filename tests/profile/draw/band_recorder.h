// A drawing run that writes, beside the sheet it draws, the values each
// step drew with, one line each as tests/profile/draw/check_band.py reads
// them: every pipe (its datum, stations and levels), its as-built and work-
// level lines where it has them, every band frame, elevation scale and
// profile break; and the sheet of a solved drawing drawn so to a target and
// checked by that script.
#pragma once

#include "model/rows.h"
#include "model/status_text.h"
#include "network/path_table.h"
#include "profile/draw/driver.h"
#include "sample_fixture.h"
#include "support/ezdxf_check.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

// `run` with its steps wrapped to write their values to `o`.
inline profile::Run recordingBand(profile::Run run, std::ostream& o)
{
    o.precision(17);
    const profile::StepHooks steps = run.steps;
    auto line = [](profile::Run& r, std::int32_t k) -> const model::SewerLine& {
        return model::row(r.st.tables.Lines, k);
    };
    run.steps.lines = [&o, steps, line](profile::Run& r) {
        const profile::ProfileState& ps = r.ps;
        const auto c = static_cast<std::int32_t>(ps.CurLine);
        const model::SewerLine& l = line(r, c);
        o << "pipe " << ps.Datum << ' ' << ps.XFrom << ' ' << ps.XTo << ' ' << l.GrUp << ' '
          << l.GrDown << ' ' << l.InvUp << ' ' << l.InvDown << ' ' << l.Dia << ' ' << l.Slope << ' '
          << ps.DrawDir << '\n';
        if (l.AbDia > 0)
            o << "asbuilt " << ps.Datum << ' ' << ps.XFrom << ' ' << ps.XTo << ' ' << l.AbGrUp
              << ' ' << l.AbGrDown << ' ' << l.AbInvUp << ' ' << l.AbInvDown << ' ' << l.AbDia
              << ' ' << l.Dia << ' ' << ps.TxtH << '\n';
        const std::int32_t up = model::row(r.st.tables.Links, c).Up;
        if (up > 0 && model::hasLetter(l.Status.str(), 'E'))
            o << "worklevel " << ps.Datum << ' ' << ps.XFrom << ' ' << ps.XTo << ' '
              << line(r, up).WorkLevel << ' ' << l.WorkLevel << ' ' << r.st.settings.SysType
              << '\n';
        steps.lines(r);
    };
    run.steps.breaks = [&o, steps, line](profile::Run& r) {
        const double datum = r.ps.Datum;
        steps.breaks(r);
        const profile::ProfileState& ps = r.ps;
        if (ps.Datum == datum)
            return;
        const auto c = static_cast<std::int32_t>(ps.CurLine);
        const model::SewerLine& l = line(r, c);
        const model::SewerLine& u = line(r, model::row(r.st.tables.Links, c).Up);
        o << "break " << ps.XTo << ' ' << datum << ' ' << ps.Datum << ' ' << l.InvUp << ' ' << l.Dia
          << ' ' << l.Slope << ' ' << u.InvDown << ' ' << u.Dia << ' ' << u.Slope << ' '
          << r.st.cfg.Cfg[0].VSpace2 << ' ' << ps.BaseY << ' ' << ps.HeightStep << ' ' << ps.GroundY
          << ' ' << l.GrUp << ' ' << ps.XFrom << ' ' << ps.TxtH << '\n';
    };
    run.steps.tableFrame = [&o, steps](profile::Run& r) {
        steps.tableFrame(r);
        o << "frame " << r.ps.FrameX1 << ' ' << r.ps.FrameX2 << ' ' << r.ps.BaseY << ' '
          << r.ps.HeightStep << '\n';
    };
    run.steps.elv = [&o, steps, line](profile::Run& r) {
        const model::SewerLine& l = line(r, static_cast<std::int32_t>(r.ps.CurLine));
        o << "scale " << r.ps.XFrom << ' ' << r.ps.GroundY << ' ' << l.GrUp << ' ' << r.ps.TxtH
          << '\n';
        steps.elv(r);
    };
    return run;
}

// The sheet of `s` drawn by a recording run to `mode` ("entities", "blocks"
// or "dxf": a DXF file of its own), saved in `dir`, and what
// check_band.py says of it ("ok\n" when all is right) with `more`
// arguments after the file and the inputs.
inline std::string drawnBand(SolvedSample& s, const std::string& mode,
                             const std::filesystem::path& dir,
                             const std::vector<std::string>& more = {})
{
    const auto file = dir / (mode + "-band.dxf");
    const auto inputs = dir / "band.txt";
    const bool dxf = mode == "dxf";
    if (dxf && !s.dxf.open(file))
        return "the DXF file did not open";
    s.ps.DrawMode = dxf                ? profile::kDxfFile
                    : mode == "blocks" ? profile::kCadBlocks
                                       : profile::kCadEntities;
    {
        std::ofstream o(inputs);
        profile::Run run = recordingBand(s.run(s.noCanvas), o);
        if (profile::RedrawProfile(run) != profile::RunEnd::Done)
            return "the run did not end as done";
    }
    if (dxf) {
        if (!s.dxf.finish())
            return "the DXF file was not finished";
    } else {
        s.doc.SaveAs(file);
    }
    if (!s.out.boxes().empty())
        return s.out.boxes().front();
    std::vector<std::string> args{mode, file.string(), inputs.string()};
    args.insert(args.end(), more.begin(), more.end());
    return pythonScript("tests/profile/draw/check_band.py", args);
}

} // namespace testsupport
