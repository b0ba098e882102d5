// A drawing of the ground-level tests (tests/fixtures/gelv.dxf,
// elevations.dxf and their copies in projected coordinates, written by
// make_levels_dxf.py) open in the host, with the panel as "Start" leaves it
// (the sewer layer SEWER-1 chosen); the buttons clicked as the user clicks
// them, the saved drawing read back by python3-ezdxf (levels_check.py).
#pragma once

#include "app/commands.h"
#include "model/stages.h"
#include "support/drawing.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace sitetest {

struct Levels {
    testsupport::DrawingState d;
    app::Commands commands = app::standardCommands();

    explicit Levels(const std::string& fixture) : d(testsupport::fixture(fixture))
    {
        app::initPanel(d.st, d.panel, commands);
        model::applyStage(d.panel, model::Stage::Start);
        d.panel.setEntries("Combo4", {"SEWER-1"});
        d.panel.choose("Combo4", 0);
    }

    void gelv() { commands.click(d.st, "Command4"); }
    void elvSet(const std::string& valBox)
    {
        d.panel.setValBox(valBox);
        commands.click(d.st, "Command5");
    }

    // What levels_check.py prints about the drawing saved now, one entry a line.
    std::vector<std::string> check(const std::string& what)
    {
        return lines(testsupport::pythonScript("tests/site/levels_check.py",
                                               {what, d.save(what + ".dxf").string()}));
    }
    static std::vector<std::string> lines(const std::string& text)
    {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }

    std::vector<std::string> log() const { return d.panel.logLines(); }

    // The panel as a network edit that ran to its end leaves it: the
    // displays cleared, the result commands disabled, the focus on "Start".
    void expectEditEnded() const
    {
        EXPECT_EQ(d.panel.StatusPane(), "");
        EXPECT_EQ(d.panel.PBar(), 0);
        EXPECT_EQ(d.panel.PLabel(), "");
        for (const char* c : {"Command12", "Command13", "Command14", "Command17"})
            EXPECT_FALSE(d.panel.enabled(c)) << c;
        EXPECT_EQ(d.panel.focused(), "Command10");
    }
};

} // namespace sitetest
