// The drawing of the "Get Data" tests (tests/fixtures/capture.dxf, written
// by make_capture_dxf.py), or another fixture drawing, open in the host,
// with the panel as "Start" leaves it: the sewer layer SEWER-1 chosen and
// the package filter at "All".
#pragma once

#include "app/commands.h"
#include "model/stages.h"
#include "support/drawing.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace capturetest {

inline constexpr const char* kSewerLayer = "SEWER-1";

struct Capture {
    testsupport::DrawingState d;
    app::Commands commands = app::standardCommands();

    // The fixture drawing `file` of tests/fixtures.
    explicit Capture(const std::string& file = "capture.dxf") : d(testsupport::fixture(file))
    {
        app::initPanel(d.st, d.panel, commands);
        model::applyStage(d.panel, model::Stage::Start);
        d.panel.setEntries("Combo4", {kSewerLayer});
        d.panel.choose("Combo4", 0);
    }

    // The package filter as " Scan Package" fills it, `name` chosen.
    void choosePackage(const std::string& name)
    {
        d.panel.setEntries("Combo2", {"All", name});
        d.panel.choose("Combo2", 1);
    }

    // A click on "Get Data".
    void getData() { commands.click(d.st, "Command16"); }

    // The k-th entity (from 1) of model space on `layer`, in drawing order.
    cad::Entity entityOn(const std::string& layer, int k, const std::string& type = "LINE")
    {
        int seen = 0;
        for (const cad::Entity& e : d.st.cad.MdlSpace.entities())
            if (e.Layer() == layer && e.EntityType() == type && ++seen == k)
                return e;
        ADD_FAILURE() << "no " << type << " " << k << " on " << layer;
        return {};
    }
    cad::Entity sewerLine(int k) { return entityOn(kSewerLayer, k); }

    // Replaces item `item` of group `app` of an entity.
    static void setItem(cad::Entity e, const std::string& app, std::size_t item, cad::XItem value)
    {
        auto group = e.GetXData(app);
        ASSERT_TRUE(group.has_value());
        ASSERT_LT(item, group->size());
        (*group)[item] = std::move(value);
        e.SetXData(*group);
    }
    // Keeps items 0..last of group `app`.
    static void cutGroup(cad::Entity e, const std::string& app, std::size_t last)
    {
        auto group = e.GetXData(app);
        ASSERT_TRUE(group.has_value());
        group->resize(last + 1);
        e.SetXData(*group);
    }

    std::vector<std::string> log() const { return d.panel.logLines(); }
    bool logged(const std::string& line) const
    {
        for (const auto& l : log())
            if (l == line)
                return true;
        return false;
    }
    // Lines on layer "ERROR" (error markers) with their colour.
    std::vector<int> markers()
    {
        std::vector<int> colours;
        for (const cad::Entity& e : d.st.cad.MdlSpace.entities())
            if (e.Layer() == "ERROR")
                colours.push_back(e.Color());
        return colours;
    }
};

struct CaptureTest : ::testing::Test, Capture {};

} // namespace capturetest
