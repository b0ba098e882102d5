// The program connected to a drawing of the host for the zone benchmarks
// (`bench_zones`, `bench_zone_outlines`): "Region" clicked through the
// panel's dispatch, timed in wall and processor time, with the moments its
// Esc polls read the keyboard; sewer lines added with their data; zone
// outlines written as old-style polylines of a drawing file.
#pragma once

#include "app/commands.h"
#include "line_data.h"
#include "model/panel.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/geometry/shapes.h"
#include "platform/keys/keyboard.h"
#include "site/zone_messages.h"
#include "stopwatch.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace bench {

// The panel of a session, noting when "Region" begins to write what it
// found (the status "Clear Region Layers"): from there to its end it reads
// no Esc, as the command is meant to.
class WritingPanel : public model::PlainPanel {
public:
    void setStatusPane(const std::string& text) override
    {
        if (text == site::kClearRegionLayers && writingFrom < 0)
            writingFrom = cpuSeconds();
        PlainPanel::setStatusPane(text);
    }
    double writingFrom = -1.0; // processor time, s; none yet
};

// A keyboard on which Esc is never down, noting the processor time of each
// read and what the panel's status pane showed then (the stage that ran up
// to it) with the progress's percentage.
class PollClock : public keys::Keyboard {
public:
    explicit PollClock(const model::Panel& panel) : m_panel(panel) {}
    void start() override {}
    keys::KeyStateArray read() override
    {
        reads.push_back(cpuSeconds());
        stages.push_back(m_panel.StatusPane());
        percents.push_back(m_panel.PLabel());
        return {};
    }
    std::vector<double> reads;
    std::vector<std::string> stages;
    std::vector<std::string> percents;

private:
    const model::Panel& m_panel;
};

// Tells a profiler started with its control FIFO in KULDO_BENCH_PERF_CTL
// (`perf record -D -1 --control=fifo:FIFO,ACK`) to start or stop, so that
// its profile holds the clicks of "Region" only.
inline void profileClicks(const char* command)
{
    if (const char* fifo = std::getenv("KULDO_BENCH_PERF_CTL"))
        std::ofstream(fifo) << command << '\n';
}

// A click of "Region": its wall and processor time, the longest processor
// time between its start, its reads of the Esc key and the start of its
// writing (or its end), with what the panel showed at either end of that
// stretch, the time of the writing, and the processor time by stage (the
// status pane shown at the read that ended each stretch, its numbers as #),
// in the order the stages first ran.
struct RegionLap {
    Lap lap;
    double longestWithoutEsc = 0.0; // s
    double writing = 0.0;           // s
    std::string longestFrom;
    std::string longestTo;
    std::vector<std::pair<std::string, double>> stages; // s
};

// `text` with each run of digits written #.
inline std::string withoutNumbers(const std::string& text)
{
    std::string out;
    for (const char c : text)
        if (c < '0' || c > '9')
            out += c;
        else if (out.empty() || out.back() != '#')
            out += '#';
    return out;
}

struct ZoneSession {
    cad::Application host;
    model::State st;
    WritingPanel panel;
    PollClock keyboard{panel};
    app::Commands commands = app::standardCommands();
    cad::Document* doc = nullptr;

    // A new drawing, or the drawing file `file`.
    explicit ZoneSession(const std::filesystem::path& file = {})
    {
        app::initPanel(st, panel, commands);
        panel.setLayCombo("SEWER");
        st.keyboard = &keyboard;
        doc = file.empty() ? &host.Documents().Add() : &host.Documents().Open(file);
        st.cad.host = &host;
        st.cad.acad = &host;
        st.cad.doc = doc;
        st.cad.MdlSpace = doc->ModelSpace();
        st.cad.PSpace = doc->PaperSpace();
    }

    RegionLap region()
    {
        keyboard.reads.clear();
        keyboard.stages.clear();
        keyboard.percents.clear();
        panel.writingFrom = -1.0;
        const double from = cpuSeconds();
        RegionLap out;
        profileClicks("enable");
        out.lap = timed([&] { commands.click(st, "Command8"); });
        profileClicks("disable");
        const double end = from + out.lap.cpu;
        const bool writes = panel.writingFrom >= 0;
        out.writing = writes ? end - panel.writingFrom : 0.0;
        keyboard.reads.push_back(writes ? panel.writingFrom : end);
        keyboard.stages.push_back(writes ? "(the writing)" : "(the end)");
        keyboard.percents.push_back("");
        double last = from;
        std::string lastShown = "(the start)";
        for (std::size_t k = 0; k < keyboard.reads.size(); ++k) {
            const double stretch = keyboard.reads[k] - last;
            const std::string shown = keyboard.stages[k] + " " + keyboard.percents[k];
            if (stretch > out.longestWithoutEsc) {
                out.longestWithoutEsc = stretch;
                out.longestFrom = lastShown;
                out.longestTo = shown;
            }
            const std::string name = withoutNumbers(keyboard.stages[k]);
            auto stage = std::find_if(out.stages.begin(), out.stages.end(),
                                      [&](const auto& st) { return st.first == name; });
            if (stage == out.stages.end())
                stage = out.stages.insert(stage, {name, 0.0});
            stage->second += stretch;
            last = keyboard.reads[k];
            lastShown = shown;
        }
        return out;
    }

    // A sewer line from (x, y) of `length` along x, numbered `own`.
    void sewerLine(double x, double y, double length, int own)
    {
        cad::Entity e = doc->ModelSpace().AddLine({x, y, 0}, {x + length, y, 0});
        e.setLayer("SEWER");
        e.SetXData(sewerData("MH-A", "MH-B", "L1"));
        e.SetXData(maaData(own));
    }

    // The share of the first line, m2.
    double firstShare()
    {
        for (const cad::Entity& e : doc->ModelSpace().entities())
            if (e.Layer() == "SEWER")
                return e.GetXData("SEWER")->at(4).number() * 10000;
        return 0.0;
    }
};

// A folder of the process's own for the drawings a bench writes, removed
// with all it holds when the process ends.
struct BenchFolder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench_zones_" + std::to_string(::getpid()));
    BenchFolder() { std::filesystem::create_directories(dir); }
    ~BenchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
};

inline const std::filesystem::path& benchFolder()
{
    static const BenchFolder folder;
    return folder.dir;
}

// Old-style polylines with their bulges on AREA-DENSITY as a drawing file
// of entities alone holds them, each vertex with its bulge; the file is
// named after `name`, in the process's bench folder.
inline std::filesystem::path polylineFile(const std::vector<cad::geom::Polyline>& polylines,
                                          const std::string& name)
{
    const std::filesystem::path path = benchFolder() / (name + ".dxf");
    std::ofstream out(path);
    out.precision(17);
    out << "0\nSECTION\n2\nENTITIES\n";
    for (const cad::geom::Polyline& pl : polylines) {
        out << "0\nPOLYLINE\n8\nAREA-DENSITY\n66\n1\n10\n0\n20\n0\n30\n0\n70\n"
            << (pl.closed ? 1 : 0) << "\n";
        for (const cad::geom::PolyVertex& v : pl.vertices)
            out << "0\nVERTEX\n8\nAREA-DENSITY\n10\n"
                << v.p.x << "\n20\n"
                << v.p.y << "\n30\n0\n42\n"
                << v.bulge << "\n";
        out << "0\nSEQEND\n8\nAREA-DENSITY\n";
    }
    out << "0\nENDSEC\n0\nEOF\n";
    return path;
}

} // namespace bench
