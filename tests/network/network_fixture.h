// Small networks for the network tests: a program state bound to its own
// drawing, lines drawn in model space and entered into Lines, Ent, Links and
// Calc the way "Get Data" fills them, valid design criteria, and the working
// set of the operations bound to a Recorder and to a Progress without panel
// whose keyboard is scripted (every new percent polls it); readers for the
// recorded markers, log lines and boxes.
#pragma once

#include "model/report.h"
#include "model/rows.h"
#include "model/state.h"
#include "network/net.h"
#include "support/drawing.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace networktest {

struct Marker {
    std::int32_t code = 0; // the marker's colour
    cad::Point at;         // where it points
    std::int32_t line = 0; // the line it is about
};

struct Net {
    testsupport::DrawingState d;
    model::State& st = d.st;
    model::Tables& t = d.st.tables;
    model::Recorder out;
    model::Progress progress{nullptr, &d.keyboard, std::chrono::milliseconds(0)};
    // Coordinate mode, a design calculation.
    network::Net net{t,   st.settings, network::Mode::Points, model::Calculation::Design,
                     out, progress};

    Net();

    // Draws a line from (x1, y1) to (x2, y2) with ground level 100 at both
    // ends and enters it as line nL + 1: manhole names, lateral name, plan
    // length (or `length` when given). Returns its number.
    std::int32_t add(double x1, double y1, double x2, double y2, const std::string& from,
                     const std::string& to, const std::string& latral = "L1", float length = 0);
    // An outer line (outside the package) as OuterLines nOuter + 1.
    std::int32_t addOuter(double x1, double y1, double x2, double y2, const std::string& from,
                          const std::string& to);

    model::SewerLine& line(std::int32_t i) { return model::row(t.Lines, i); }
    model::LineLink& link(std::int32_t i) { return model::row(t.Links, i); }
    model::LineCalc& calc(std::int32_t i) { return model::row(t.Calc, i); }
    std::int32_t path(std::int32_t p, int col) const
    {
        return static_cast<std::int32_t>(model::row(t.Path, p)[static_cast<std::size_t>(col)]);
    }

    std::vector<Marker> markers() const;
    // The log as the command shows it: the log lines and the texts of the
    // markers, in order.
    std::vector<std::string> log() const;
    std::vector<std::string> boxes() const { return out.boxes(); }
    // The places the reports name for the user, in order (those that name one).
    std::vector<std::string> wheres() const;
};

// A 20-character manhole name field.
std::string padded(const std::string& name);

inline Net::Net()
{
    model::Settings& s = st.settings;
    s.CostK1 = 1;
    s.CostK2 = 1;
    s.CostK3 = 1;
    s.Connect2 = 100;
    s.MinCover = 1.2;
    s.Pop1Option = 2;
    s.Pop2Option = 2;
    t.P0 = {10000, 10000, 0};
}

inline std::int32_t Net::add(double x1, double y1, double x2, double y2, const std::string& from,
                             const std::string& to, const std::string& latral, float length)
{
    const std::int32_t i = ++t.nL;
    t.Ent.push_back(st.cad.MdlSpace.AddLine({x1, y1, 100}, {x2, y2, 100}));
    model::SewerLine l;
    l.From = from;
    l.To = to;
    l.Latral = latral;
    l.Status = "";
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    l.GrUp = 100;
    l.GrDown = 100;
    l.Length = length > 0 ? length : static_cast<float>(std::hypot(x2 - x1, y2 - y1));
    t.Lines.push_back(l);
    t.Links.emplace_back();
    t.Calc.emplace_back();
    return i;
}

inline std::int32_t Net::addOuter(double x1, double y1, double x2, double y2,
                                  const std::string& from, const std::string& to)
{
    const std::int32_t k = ++t.nOuter;
    model::SewerLine l;
    l.From = from;
    l.To = to;
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    t.OuterLines.push_back(l);
    return k;
}

inline std::vector<Marker> Net::markers() const
{
    std::vector<Marker> m;
    for (const model::Report& r : out.markers())
        m.push_back({r.number, r.at, r.line});
    return m;
}

inline std::vector<std::string> Net::log() const
{
    std::vector<std::string> lines;
    for (const model::Report& r : out.items()) {
        const bool logged = r.kind == model::Report::Kind::Log
                            || (r.kind == model::Report::Kind::Marker && !r.text.empty());
        if (logged)
            lines.push_back(r.text);
    }
    return lines;
}

inline std::vector<std::string> Net::wheres() const
{
    std::vector<std::string> w;
    for (const model::Report& r : out.items())
        if (!r.where.empty())
            w.push_back(r.where);
    return w;
}

inline std::string padded(const std::string& name)
{
    std::string s = name;
    s.resize(20, ' ');
    return s;
}

} // namespace networktest
