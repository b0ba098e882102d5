// A drawing of the zone, area and package tests (tests/fixtures, written by
// make_zones_dxf.py) open in the host, with the panel as "Start" leaves it
// and the sewer layer SEWER-1 chosen; the buttons clicked through the
// command dispatch as a user's would.
#pragma once

#include "app/commands.h"
#include "model/stages.h"
#include "platform/cad/document.h"
#include "site/zone_messages.h"
#include "support/drawing.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace zonetest {

inline constexpr const char* kSewerLayer = "SEWER-1";

struct Zones {
    testsupport::DrawingState d;
    app::Commands commands = app::standardCommands();

    explicit Zones(const std::string& fixture) : d(testsupport::fixture(fixture))
    {
        app::initPanel(d.st, d.panel, commands);
        model::applyStage(d.panel, model::Stage::Start);
        d.panel.setEntries("Combo4", {kSewerLayer});
        d.panel.choose("Combo4", 0);
    }

    void region() { commands.click(d.st, "Command8"); }
    void setArea() { commands.click(d.st, "Command37"); }
    void setPackage() { commands.click(d.st, "Command27"); }

    // Model-space entities of a type on a layer (any case), in drawing order.
    std::vector<cad::Entity> on(const std::string& layer, const std::string& type)
    {
        std::vector<cad::Entity> out;
        for (const cad::Entity& e : d.st.cad.MdlSpace.entities())
            if (e.EntityType() == type && upper(e.Layer()) == upper(layer))
                out.push_back(e);
        return out;
    }

    // The sewer line whose "MAA" number is `own`.
    cad::Entity line(int own)
    {
        for (const cad::Entity& e : d.st.cad.MdlSpace.entities())
            if (e.EntityType() == "LINE" && e.GetXData("MAA")
                && e.GetXData("MAA")->at(1).number() == own)
                return e;
        ADD_FAILURE() << "no sewer line " << own;
        return {};
    }

    // A sewer line from `a` to `b` with the data of line 1, numbered `own`.
    void addSewer(int own, const cad::Point& a, const cad::Point& b)
    {
        cad::Entity l = d.st.cad.MdlSpace.AddLine(a, b);
        l.setLayer(kSewerLayer);
        l.SetXData(line(1).GetXData("SEWER").value());
        auto maa = line(1).GetXData("MAA").value();
        maa[1].value = static_cast<double>(own);
        l.SetXData(maa);
    }

    // Item `item` of group `app` of sewer line `own`, as a number.
    double item(int own, const std::string& app, std::size_t item)
    {
        const auto group = line(own).GetXData(app);
        if (!group || group->size() <= item) {
            ADD_FAILURE() << app << " item " << item << " of line " << own;
            return -1;
        }
        return (*group)[item].number();
    }
    std::string text(int own, const std::string& app, std::size_t item)
    {
        return line(own).GetXData(app)->at(item).text();
    }

    // Error markers: colour and the point they show, ordered by colour.
    std::vector<std::pair<int, cad::Point>> markers()
    {
        std::vector<std::pair<int, cad::Point>> out;
        for (const cad::Entity& e : on("ERROR", "LINE"))
            out.emplace_back(e.Color(), e.EndPoint());
        std::stable_sort(out.begin(), out.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        return out;
    }
    std::vector<int> markerNumbers()
    {
        std::vector<int> out;
        for (const auto& m : markers())
            out.push_back(m.first);
        return out;
    }

    // The attribute values of a zone block by tag.
    static std::string attribute(const cad::Entity& block, const std::string& tag)
    {
        for (const cad::Entity& a : block.GetAttributes())
            if (upper(a.TagString()) == upper(tag))
                return a.TextString();
        return "<none>";
    }

    // What the commands run found for the closing check of a design, each
    // kind as "command count text".
    std::vector<std::string> findings()
    {
        std::vector<std::string> out;
        for (const model::DrawingMistake& m : d.st.run.mistakes.in(&d.doc()))
            out.push_back(m.command + " " + std::to_string(m.count) + " " + m.text);
        return out;
    }

    std::vector<std::string> log() const { return d.panel.logLines(); }
    bool logged(const std::string& entry) const
    {
        const auto l = log();
        return std::find(l.begin(), l.end(), entry) != l.end();
    }

    static std::string upper(std::string s)
    {
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }
};

// Each error marker's message of "Region" the log holds is followed by a
// line naming a place ("... at 100.00,200.00").
inline void expectMarkersPlaced(const Zones& z)
{
    const std::vector<std::string> markerTexts{
        site::kMarkTextOnBoundary.text, site::kMarkNoPipe.text,   site::kMarkOpenEnd.text,
        site::kMarkCrossing.text,       site::kMarkNoLength.text, site::kMarkNoArea.text,
        site::kMarkEditError.text};
    const std::vector<std::string> log = z.log();
    const std::regex place(R"(-?\d+\.\d\d,-?\d+\.\d\d)");
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (std::find(markerTexts.begin(), markerTexts.end(), log[i]) == markerTexts.end())
            continue;
        EXPECT_TRUE(i + 1 < log.size() && std::regex_search(log[i + 1], place))
            << log[i] << " is followed by no place";
    }
}

// Where two points meet within a thousandth in x and y.
inline bool near(const cad::Point& a, double x, double y)
{
    return std::abs(a.x - x) < 1e-3 && std::abs(a.y - y) < 1e-3;
}

} // namespace zonetest
