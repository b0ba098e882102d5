// The solved sample drawing (or another) with its profile window open and its
// output commands, noting what each drawing of a pipe into a file or the
// drawing puts where: the station lines check_readable.py reads, and the
// pipes check_targets.py reads (the sheet, the origin it was drawn at, the
// band, the manholes and the drops the tables give at them).
#pragma once

#include "edit_fixture.h"
#include "editor_fixture.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "profile/draw/primitives.h"
#include "profile/editor/output.h"
#include "support/picks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

namespace testsupport {

// One pipe as a drawing put it: its sheet, the origin of that drawing, the
// band's foot and top, its manholes' x, and the drop at each manhole (InvDown
// of the arriving pipe less InvUp of the one leaving; "-" where none).
struct DrawnPipe {
    std::int32_t sheet = 0;
    double ox = 0, oy = 0;
    double base = 0, top = 0;
    double xfrom = 0, xto = 0;
    std::string dropFrom, dropTo;
};

struct Sheets : EditorSample {
    ScriptedPicks picks;
    std::unique_ptr<profile::editor::ProfileOutput> output;
    std::ostringstream stations;
    // The last drawing of each pipe of each sheet, by (sheet, line).
    std::map<std::pair<std::int32_t, std::int32_t>, DrawnPipe> pipes;

    explicit Sheets(const std::filesystem::path& drawing) : EditorSample(drawing)
    {
        host.setPickSource(&picks);
        open();
        output = std::make_unique<profile::editor::ProfileOutput>(*ed);
        ed->steps.lines = [this, lines = ed->steps.lines](profile::Run& r) {
            note(r);
            lines(r);
        };
    }

    // The drop where `arriving` ends and `leaving` begins, as the table
    // writes it; "-" when there is none to write.
    std::string dropAt(std::int32_t arriving, std::int32_t leaving) const
    {
        if (arriving <= 0 || leaving <= 0)
            return "-";
        const model::SewerLine& a = model::row(st.tables.Lines, arriving);
        const model::SewerLine& l = model::row(st.tables.Lines, leaving);
        if (!(std::abs(a.InvDown - l.InvUp) > 0.02F))
            return "-";
        return model::FormatNum(a.InvDown - l.InvUp, 2);
    }

    void note(const profile::Run& r)
    {
        const profile::ProfileState& ps = r.ps;
        if (ps.DrawMode == profile::kScreen)
            return;
        const bool file = ps.DrawMode == profile::kDxfFile;
        const double ox = file ? r.st.run.DxfOrgX : ps.InsPt.x;
        const double oy = file ? r.st.run.DxfOrgY : ps.InsPt.y;
        double table = 3; // the level labels under a band without the table
        for (std::size_t i = 1; i <= 16 && ps.ProfType == 2.0; ++i)
            table += r.st.cfg.Cfg[i].Shown == -1 ? r.st.cfg.Cfg[i].RowH : 0;
        const auto cur = static_cast<std::int32_t>(ps.CurLine);
        const model::SewerLine& l = model::row(r.st.tables.Lines, cur);
        const double top = ps.BaseY + 16 + 4 * ps.HeightStep;
        stations << "station " << ox << ' ' << oy << ' ' << ps.BaseY << ' ' << top << ' '
                 << ps.BaseY - table << ' ' << ps.XFrom << ' ' << ps.XTo << ' ' << l.GrUp << ' '
                 << ps.DrawDir << ' ' << ps.TxtH << '\n';
        const model::LineLink& k = model::row(r.st.tables.Links, cur);
        const std::int32_t sheet =
            static_cast<std::int32_t>(model::row(r.st.tables.Calc, cur).Sheet);
        pipes[{sheet, cur}] = {
            sheet, ox, oy, ps.BaseY, top, ps.XFrom, ps.XTo, dropAt(k.Up, cur), dropAt(cur, k.Down)};
    }

    // The file written by the window's "DXF" (all: the draw panel's).
    std::filesystem::path dxf(const std::string& name, bool all)
    {
        stations.str("");
        pipes.clear();
        const auto file = folder() / name;
        dialogs.files = {file.string()};
        if (all)
            output->Command40_Click();
        else
            output->Command15_Click();
        EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
        return file;
    }

    // The rows of the data table shown, for the scripts.
    void writeRows(std::ostream& o) const
    {
        for (std::size_t i = 1; i <= 16 && ed->ps.ProfType == 2.0; ++i)
            if (st.cfg.Cfg[i].Shown == -1)
                o << "row " << st.cfg.Cfg[i].Name.trimmed() << '\n';
    }

    // check_readable.py on `file` (the paper space of `layout` in a drawing).
    std::string check(const std::filesystem::path& file, const std::string& layout = {})
    {
        const auto inputs = folder() / (file.stem().string() + ".stations");
        {
            std::ofstream o(inputs);
            o.precision(10);
            o << "ground " << st.cfg.Cfg[18].Color << '\n';
            writeRows(o);
            o << stations.str();
        }
        std::vector<std::string> args{file.string(), inputs.string()};
        if (!layout.empty())
            args.push_back(layout);
        return pythonScript("tests/profile/editor/check_readable.py", args);
    }

    // Writes the pipes noted since the last clear into `path`, for
    // check_targets.py: the drop row's text line from the band's foot
    // (level units) first.
    void writePipes(const std::filesystem::path& path) const
    {
        std::ofstream o(path);
        o.precision(10);
        for (std::size_t i = 1; i <= 16; ++i) {
            const model::CfgItem& item = st.cfg.Cfg[i];
            if (item.Shown == -1 && profile::upperTrimmed(item.Name.str()) == "DROP")
                o << "droprow " << item.VSpace2 - model::leadingNumber(item.RowY.str()) << '\n';
        }
        for (const auto& [key, p] : pipes)
            o << "pipe " << p.sheet << ' ' << p.ox << ' ' << p.oy << ' ' << p.base << ' ' << p.top
              << ' ' << p.xfrom << ' ' << p.xto << ' ' << p.dropFrom << ' ' << p.dropTo << '\n';
    }
};

} // namespace testsupport
