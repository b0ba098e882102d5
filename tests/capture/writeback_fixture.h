// The drawing of the write-back tests (tests/fixtures/writeback.dxf, written
// by make_writeback_dxf.py) open in the host with the panel as "Start"
// leaves it (sewer layer SEWER-1, package filter "All"); the buttons clicked
// through the command dispatch; the saved drawing read back with
// python3-ezdxf (writeback_view.py), one entry a model-space entity.
#pragma once

#include "capture_fixture.h"
#include "support/view_entries.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

namespace writebacktest {

using capturetest::kSewerLayer;

// The fixture's lines by their start point, as writeback_view.py prints it.
inline constexpr const char* B2 = "20,20";
inline constexpr const char* A2 = "20,0";
inline constexpr const char* B1 = "20,10";
inline constexpr const char* A1 = "10,0";
inline constexpr const char* A3 = "30,0";
inline const std::vector<std::string> kLines{B2, A2, B1, A1, A3}; // in drawing order, MAA 1..5

// A number as writeback_view.py prints a real: shortest exact form.
inline std::string real(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
// The same for a single-precision value.
inline std::string single(double v) { return real(static_cast<double>(static_cast<float>(v))); }

// The entries of writeback_view.py for a saved drawing.
struct View : testsupport::ViewEntries {
    // The sewer lines (layer SEWER-1) in drawing order.
    std::vector<std::string> sewerLines() const
    {
        std::vector<std::string> out;
        for (const std::string& e : of("line"))
            if (word(e, 1) == kSewerLayer)
                out.push_back(e);
        return out;
    }
    // The line on `layer` that starts at "x,y" (z left out); empty when none.
    std::string lineAt(const std::string& start, const std::string& layer = kSewerLayer) const
    {
        for (const std::string& e : of("line"))
            if (word(e, 1) == layer && word(e, 3).rfind(start + ",", 0) == 0)
                return e;
        return {};
    }
    // The text entry of `string`.
    std::string text(const std::string& string) const
    {
        for (const std::string& e : of("text"))
            if (word(e, 3) == string)
                return e;
        return {};
    }
    // The items "CODE:VALUE" of group `app` of an entry; empty when it has none.
    static std::vector<std::string> group(const std::string& entry, const std::string& app)
    {
        const auto at = entry.find(" " + app + "[");
        if (at == std::string::npos)
            return {};
        const auto from = at + app.size() + 2;
        std::istringstream in(entry.substr(from, entry.find(']', from) - from));
        std::vector<std::string> items;
        for (std::string w; in >> w;)
            items.push_back(w);
        return items;
    }
    // Item k (from 1) of group `app` of the line starting at "x,y".
    std::string item(const std::string& start, const std::string& app, std::size_t k) const
    {
        const std::vector<std::string> g = group(lineAt(start), app);
        return k >= 1 && k <= g.size() ? g[k - 1] : std::string("none");
    }
};

struct WriteBack : capturetest::Capture {
    WriteBack() : Capture("writeback.dxf") {}

    void click(const std::string& control) { commands.click(d.st, control); }

    // The sewer line of the fixture starting at "x,y", as the host holds it.
    cad::Entity line(const std::string& start)
    {
        for (const cad::Entity& e : d.st.cad.MdlSpace.entities())
            if (e.EntityType() == "LINE" && e.Layer() == kSewerLayer) {
                const cad::Point s = e.StartPoint();
                if (real(s.x) + "," + real(s.y) == start)
                    return e;
            }
        ADD_FAILURE() << "no sewer line at " << start;
        return {};
    }

    View view() { return {testsupport::viewEntries("tests/capture/writeback_view.py", d.save())}; }
    // The records of the drawing's dictionaries ("record DICTIONARY KEY VALUE ...").
    std::vector<std::string> records()
    {
        return testsupport::viewEntries("tests/app/naming_view.py", d.save()).of("record");
    }

    // Markers on layer "ERROR": colour and the point they mark (their end).
    std::vector<std::pair<int, std::string>> markedPoints()
    {
        std::vector<std::pair<int, std::string>> out;
        for (const cad::Entity& e : d.st.cad.MdlSpace.entities())
            if (e.Layer() == "ERROR")
                out.emplace_back(e.Color(), real(e.EndPoint().x) + "," + real(e.EndPoint().y));
        return out;
    }
};

struct WriteBackTest : ::testing::Test, WriteBack {};

} // namespace writebacktest
