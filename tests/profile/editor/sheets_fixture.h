// The solved sample drawing (or another) with its profile window open and its
// output commands, noting what each drawing of a pipe into a file or the
// drawing (and, asked for, onto the screen) puts where: the station lines
// check_readable.py reads, with the values each manhole and pipe may show
// in the data table and the drops, and the pipes check_targets.py reads
// (the sheet, the origin it was drawn at, the band, the manholes and the
// drops the tables give at them). The screen's drawing of a sheet is
// written as a DXF file of its lines and texts, turned back from the
// canvas into paper mm (screenFile).
#pragma once

#include "edit_fixture.h"
#include "editor_fixture.h"
#include "model/numtext.h"
#include "model/rows.h"
#include "network/path_table.h"
#include "profile/draw/primitives.h"
#include "profile/draw/table_rows.h"
#include "profile/editor/output.h"
#include "support/picks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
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
        // the station lines and the values name their strip by the same
        // figures
        stations.precision(10);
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

    // The profile type and band height step the sheets were drawn in.
    double drawnType = 0;
    std::int16_t drawnStep = 0;

    // Whether the screen's drawings are noted, at (0, screenAt): a sheet
    // drawn on the screen is written there by screenFile.
    bool screen = false;
    double screenAt = 0;

    void note(const profile::Run& r)
    {
        const profile::ProfileState& ps = r.ps;
        if ((ps.DrawMode == profile::kScreen && !screen)
            || (ps.DrawMode == profile::kDxfFile && r.dxf.measuring()))
            return;
        const bool file = ps.DrawMode == profile::kDxfFile;
        const bool onScreen = ps.DrawMode == profile::kScreen;
        drawnType = ps.ProfType.value_or(0);
        drawnStep = ps.HeightStep;
        const double ox = onScreen ? 0 : file ? r.st.run.DxfOrgX : ps.InsPt.x;
        const double oy = onScreen ? screenAt : file ? r.st.run.DxfOrgY : ps.InsPt.y;
        double table = ps.ProfType == 2.0 ? 0 : 3; // the level labels under a band without it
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
        std::ostringstream at;
        at.precision(10);
        at << ox << ' ' << oy << ' ' << ps.BaseY;
        noteValues(at.str(), r.st.tables, cur, ps.XFrom, ps.XTo);
        if (ps.ProfType == 2.0) {
            const bool firstOfPath =
                network::pathCell(r.st.tables, k.PathNo, network::kPathFirst) == cur;
            const bool runStart =
                firstOfPath || (ps.DrawPos == ps.PosFrom && k.Up != 0 && k.OutUp == 0);
            noteNeeds(at.str(), r.st, cur, ps.XFrom, ps.XTo, runStart);
        }
    }

    // The values the data table must show, each in its row (by the row's
    // name), at the manhole at xto, at the manhole at xfrom where the pipe
    // starts a run (`runStart`), and in the pipe's span: "need ... manhole X
    // ROW TEXT" and "need ... span X1 X2 ROW TEXT".
    void noteNeeds(const std::string& at, const model::State& s, std::int32_t cur, double xfrom,
                   double xto, bool runStart)
    {
        const model::Tables& t = s.tables;
        const model::SewerLine& l = model::row(t.Lines, cur);
        const model::LineLink& k = model::row(t.Links, cur);
        const model::LineCalc& c = model::row(t.Calc, cur);
        const auto f2 = [](double v) { return model::FormatNum(v, 2); };
        // the values of one manhole: its pipe's end there (`own` invert) and
        // the other pipe's (`other`, arriving or leaving) where it lies apart
        struct Manhole {
            std::string name, km, drop;
            float ground = 0, own = 0;
            std::int32_t otherLine = 0;
            float other = 0;
            bool otherFirst = false; // the other invert is the arriving one
        };
        const auto rows = [&](const Manhole& m, double x) {
            const bool apart = m.otherLine > 0 && std::abs(m.other - m.own) > 0.01F;
            const bool deep = m.otherLine > 0 && std::abs(m.other - m.own) > 0.05F;
            const double dia = l.Dia / 1000.0;
            std::map<std::string, std::vector<std::string>> values{
                {"STAITION/MANHOLE", {m.name}},
                {"GROUND.ELEVATION", {f2(m.ground)}},
                {"KM", {m.km}},
                {"DROP", {m.drop}},
            };
            auto& inverts = values["INVERT.ELEVATION"];
            inverts = {f2(m.own)};
            if (apart)
                inverts.insert(m.otherFirst ? inverts.begin() : inverts.end(), f2(m.other));
            for (const auto& [kind, less] : {std::pair{"DEPTH", 0.0}, std::pair{"COVER", dia}}) {
                values[kind] = {f2(m.ground - m.own - less)};
                if (deep)
                    values[kind].push_back(f2(m.ground - m.other - less));
            }
            need(at, "manhole " + numberText(x), values);
        };
        const model::SewerLine& d = model::row(t.Lines, k.Down);
        rows({l.To.trimmed(), model::StaText(c.Chainage - l.Length),
              profile::manholeDrop(t, cur, k.Down), l.GrDown, l.InvDown, k.Down, d.InvUp, false},
             xto);
        if (runStart) {
            const model::SewerLine& u = model::row(t.Lines, k.Up);
            rows({l.From.trimmed(), model::StaText(c.Chainage), profile::manholeDrop(t, k.Up, cur),
                  l.GrUp, l.InvUp, k.Up, u.InvDown, true},
                 xfrom);
        }
        need(at, "span " + numberText(xfrom) + ' ' + numberText(xto),
             {{"DISTANCE", {profile::distanceText(l)}},
              {"DIAMETER", {model::singleText(l.Dia)}},
              {"SLOPE", {profile::slopeCellText(l)}},
              {"LATERAL", {l.Latral.trimmed()}},
              {"GR.SLOPE",
               {l.Length == 0 ? "" : model::FormatNum((l.GrUp - l.GrDown) / l.Length * 1000.0, 1)}},
              {"QDESIGN", {model::numText(model::roundTo(c.Qd, 1))}},
              {"VDESIGN", {model::FormatNum(c.Vd, 2)}},
              {"QMAX1", {model::FormatNum(c.Qmax1, 2)}},
              {"VMAX1", {model::FormatNum(c.Vmax1, 2)}}});
    }

    static std::string numberText(double v)
    {
        std::ostringstream o;
        o.precision(10);
        o << v;
        return o.str();
    }

    // "need" lines for the values of the shown rows among `values` (by the
    // row's kind); an empty value needs nothing.
    void need(const std::string& at, const std::string& where,
              const std::map<std::string, std::vector<std::string>>& values)
    {
        for (std::size_t i = 1; i <= 16; ++i) {
            const model::CfgItem& item = st.cfg.Cfg[i];
            if (item.Shown != -1)
                continue;
            const auto it = values.find(profile::upperTrimmed(item.Name.str()));
            if (it == values.end())
                continue;
            for (const std::string& text : it->second)
                if (!text.empty())
                    stations << "need " << at << ' ' << where << ' ' << item.Name.trimmed() << ' '
                             << text << '\n';
        }
    }

    // The texts the manholes at xfrom and xto of line `cur`, and the pipe,
    // may show in the data table (or under the band), in their forms; the
    // drops there.
    void noteValues(const std::string& at, const model::Tables& t, std::int32_t cur, double xfrom,
                    double xto)
    {
        const model::SewerLine& l = model::row(t.Lines, cur);
        const model::LineLink& k = model::row(t.Links, cur);
        const model::SewerLine& u = model::row(t.Lines, k.Up);
        const model::SewerLine& d = model::row(t.Lines, k.Down);
        const model::LineCalc& c = model::row(t.Calc, cur);
        const auto f2 = [](double v) { return model::FormatNum(v, 2); };
        const double dia = l.Dia / 1000.0;
        const auto manhole =
            [&](double x, const std::vector<std::string>& names, const std::vector<float>& grounds,
                const std::vector<float>& inverts, const std::vector<std::string>& kms) {
                std::vector<std::string> texts = names;
                for (const float g : grounds) {
                    texts.push_back(f2(g));
                    texts.push_back("G.E. " + f2(g));
                    for (const float i : inverts) {
                        texts.push_back(f2(g - i));
                        texts.push_back(f2(g - i - dia));
                        texts.push_back(f2(g - i + dia));
                    }
                }
                for (const float i : inverts) {
                    texts.push_back(f2(i));
                    texts.push_back("I.E. " + f2(i));
                }
                texts.insert(texts.end(), kms.begin(), kms.end());
                for (const std::string& text : texts)
                    stations << "value " << at << " manhole " << x << " - " << text << '\n';
            };
        std::vector<float> down{l.InvDown}, up{l.InvUp};
        if (k.Down > 0)
            down.push_back(d.InvUp);
        if (k.Up > 0)
            up.push_back(u.InvDown);
        manhole(xto, {l.To.trimmed(), d.From.trimmed()}, {l.GrDown, d.GrUp}, down,
                {model::StaText(c.Chainage - l.Length), model::StaText(0),
                 model::StaText(model::row(t.Calc, k.Down).Chainage)});
        manhole(xfrom, {l.From.trimmed(), u.To.trimmed()}, {l.GrUp, u.GrDown}, up,
                {model::StaText(c.Chainage)});
        const std::string span[] = {
            profile::distanceText(l),
            model::singleText(l.Dia),
            profile::slopeCellText(l),
            l.Latral.trimmed(),
            l.Length == 0 ? "" : model::FormatNum((l.GrUp - l.GrDown) / l.Length * 1000.0, 1),
            model::numText(model::roundTo(c.Qd, 1)),
            model::FormatNum(c.Vd, 2),
            model::FormatNum(c.Qmax1, 2),
            model::FormatNum(c.Vmax1, 2),
        };
        for (const std::string& text : span)
            stations << "value " << at << " span " << xfrom << ' ' << xto << ' ' << text << '\n';
        for (const auto& [x, drop] : {std::pair{xto, profile::manholeDrop(t, cur, k.Down)},
                                      std::pair{xfrom, profile::manholeDrop(t, k.Up, cur)}})
            if (!drop.empty())
                stations << "drop " << at << ' ' << x << ' ' << drop << '\n';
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

    // The rows of the data table the sheets were drawn with, for the
    // scripts: their lines from the band's foot and whether they hold the
    // manholes' or the pipes' values.
    void writeRows(std::ostream& o) const
    {
        static const std::set<std::string> spans{"GR.SLOPE", "DISTANCE", "DIAMETER",
                                                 "SLOPE",    "LATERAL",  "QDESIGN",
                                                 "VDESIGN",  "QMAX1",    "VMAX1"};
        for (std::size_t i = 1; i <= 16 && drawnType == 2.0; ++i) {
            const model::CfgItem& item = st.cfg.Cfg[i];
            if (item.Shown != -1)
                continue;
            const double low = -model::leadingNumber(item.RowY.str()) - 4.0 * drawnStep;
            const std::string name = item.Name.trimmed();
            o << "row " << low << ' ' << low + item.RowH << ' '
              << (spans.count(profile::upperTrimmed(name)) ? "span " : "manhole ") << name << '\n';
        }
    }

    // The sheet the canvas holds, drawn on the screen, as a DXF file of its
    // lines and texts (model space) in paper mm, screenAt mm up; its
    // pipes noted at (0, screenAt). A line's colour index is its layer.
    void screenFile(const std::filesystem::path& file, cad::Document& into)
    {
        const profile::ProfileState& ps = ed->ps;
        cad::Block ms = into.ModelSpace();
        const auto aci = [](std::int32_t rgb) {
            for (int i = 0; i < 256; ++i)
                if (model::AciColor(i) == rgb)
                    return std::to_string(i);
            return std::string("0");
        };
        for (const CanvasRecorder::Item& i : canvas.items) {
            if (i.kind == CanvasRecorder::Item::Kind::Line) {
                ms.AddLine({i.u1 + ps.PanX, ps.PanY - i.v1 + screenAt, 0},
                           {i.u2 + ps.PanX, ps.PanY - i.v2 + screenAt, 0})
                    .setLayer(aci(i.rgb));
            } else if (i.kind == CanvasRecorder::Item::Kind::Text) {
                // FontStuff's cell corner and size turned back into the
                // text's baseline point and height
                const double h =
                    i.pixels * canvas.scaleWidth() / (profile::kTextCell * canvas.pixelWidth());
                const double theta = i.escapement / 10.0 * 3.14 / 180;
                const double x = i.u1 + h * 0.4 * std::sin(theta) / 0.3;
                const double y = i.v1 + h * 0.4 * std::cos(theta) / 0.3;
                cad::Entity text = ms.AddText(i.text, {x + ps.PanX, ps.PanY - y + screenAt, 0}, h);
                text.setRotation(i.escapement / 10.0 * model::kPi / 180);
            }
        }
        into.SaveAs(file);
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
