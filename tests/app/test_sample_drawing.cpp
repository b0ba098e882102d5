// The sample drawing of the README on the user's road: "Start" and "Get Data"
// read its network without a complaint and the saved drawing stays valid;
// "Start", "Edit", "Match", "Get Data" and "Solve" design the town soundly,
// which an independent check of the hydraulics confirms; Esc during "Solve"
// leaves it unsolved; the messages about a line name it; the commands that
// write the design into it declare the layers they draw on.
#include "design/line_params.h"
#include "design/min_slope.h"
#include "model/rows.h"
#include "platform/keys/keyboard.h"
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

using testsupport::Program;

struct Sample : Program {
    cad::Document& doc =
        host.Documents().Open(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf");
};

TEST(SampleDrawing, startAndGetDataReadTheWholeNetwork)
{
    Sample p;
    p.click("Command10");
    ASSERT_EQ(p.panel.LayCombo(), "SEWER");
    p.click("Command16");

    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    const auto& t = p.st.tables;
    ASSERT_EQ(t.nL, 64);
    EXPECT_EQ(t.nDia, 9);
    EXPECT_EQ(t.Lines[1].From.trimmed(), "M1");
    EXPECT_EQ(t.Lines[1].To.trimmed(), "M2");
    EXPECT_EQ(t.Lines[13].Latral.trimmed(), "A");
    EXPECT_FLOAT_EQ(t.Lines[1].Length, 70.0F);
    EXPECT_GT(t.Lines[1].GrUp, t.Lines[1].GrDown) << "the ground falls along the line";
    EXPECT_FALSE(p.logged("Match error"));
    EXPECT_TRUE(p.panel.enabled("Command12")) << "Solve is offered once every package was read";

    const auto saved = testsupport::scratchDir() / "sample-after.dxf";
    p.doc.SaveAs(saved);
    EXPECT_NE(testsupport::ezdxf("audit", saved).find("errors 0"), std::string::npos);
}

// Every line: a table diameter, at least its minimum slope, its crown at
// least its minimum cover below the ground at both ends, no invert or crown
// rising into the line below, velocities within the criteria (the minimum
// velocity where the flow fills the pipe to MinHD); the existing pipe as it
// was. The program's own check of the criteria finds nothing either.
TEST(SampleDrawing, theWholeRoadDesignsTheTownSoundly)
{
    Sample p;
    for (const char* command : {"Command10", "Command1", "Command2", "Command16", "Command12"})
        p.click(command);
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    const auto log = p.panel.logLines();
    const auto at = [&log](const std::string& entry) {
        return std::find(log.begin(), log.end(), entry) - log.begin();
    };
    const auto end = static_cast<long>(log.size());
    for (const char* entry : {"EDIT...", "Match...", "Get data...", "Invert Calculation"})
        EXPECT_LT(at(entry), end) << entry;
    EXPECT_LT(at("Get data..."), at("Invert Calculation"));
    ASSERT_GE(log.size(), 2U);
    EXPECT_EQ(log[log.size() - 2], "Solve...");
    EXPECT_EQ(log.back(), "0 lines outside the criteria (levels within 5 mm, h/D, "
                          "velocities and flows within 0.01 %)");
    EXPECT_EQ(p.st.run.Solved, 2);
    EXPECT_TRUE(p.panel.enabled("Command13")) << "View";

    const model::Tables& t = p.st.tables;
    const model::Settings& s = p.st.settings;
    ASSERT_EQ(t.nL, 64);
    std::set<float> sizes;
    const std::filesystem::path csv = testsupport::scratchDir() / "design.csv";
    std::ofstream table(csv);
    for (std::int32_t i = 1; i <= t.nL; ++i) {
        const model::SewerLine& l = model::row(t.Lines, i);
        const model::LineCalc& c = model::row(t.Calc, i);
        const model::DiaRow& row = model::row(t.DiaTab, model::finddia(t, l.Dia));
        EXPECT_EQ(row.Dia, l.Dia) << i;
        sizes.insert(l.Dia);
        EXPECT_GE(l.Slope + 1e-6, design::minslope(t, s, i)) << i;
        EXPECT_GE(l.GrUp - l.InvUp - l.Dia / 1000 + 1e-4, l.CoverMin) << i;
        EXPECT_GE(l.GrDown - l.InvDown - l.Dia / 1000 + 1e-4, l.CoverMin) << i;
        EXPECT_LE(l.InvDown, l.InvUp) << i;
        if (const std::int32_t d = model::row(t.Links, i).Down; d > 0) {
            EXPECT_LE(model::row(t.Lines, d).InvUp, l.InvDown + 1e-4) << i;
            EXPECT_LE(model::row(t.Lines, d).InvUp + model::row(t.Lines, d).Dia / 1000,
                      l.InvDown + l.Dia / 1000 + 1e-4)
                << i << ": the crown below rises above this line's crown";
        }
        EXPECT_LE(c.Vd, row.Maxvel) << i;
        const bool existing = l.Status.trimmed() == "E";
        const double slope = existing ? l.Slope2 : l.Slope;
        const design::LinePar at = design::linepar(p.st.tables, s, c.Qd, i, l.Slope, l.Dia);
        if (at.filling && *at.filling >= s.MinHD) {
            EXPECT_GE(c.Vd, s.MinVel) << i;
        }
        table << i << "," << l.Dia << "," << slope << "," << row.n << "," << c.Qd << "," << c.Vd
              << "," << row.HdMax << "\n";
    }
    table.close();
    EXPECT_GE(sizes.size(), 3U) << "a meaningful design, not all minimum pipes";
    const model::SewerLine& existing = model::row(t.Lines, 48);
    EXPECT_EQ(existing.From.trimmed(), "E1");
    EXPECT_FLOAT_EQ(existing.Dia, 300);
    EXPECT_FLOAT_EQ(existing.Slope, 0.008F);
    EXPECT_EQ(p.panel.text("Text3"),
              std::to_string(static_cast<int>(std::trunc(model::row(t.Lines, 1).InvUp))));

    EXPECT_EQ(testsupport::pythonScript("tests/app/check_design.py", {csv.string()}),
              "ok 64 lines\n");
}

// A keyboard whose Esc key is down while the design run works.
class EscDuringDesign : public keys::Keyboard {
public:
    explicit EscDuringDesign(const model::Panel& panel) : m_panel(panel) {}
    void start() override {}
    keys::KeyStateArray read() override
    {
        keys::KeyStateArray k{};
        if (m_panel.StatusPane() == "Invert Calculation")
            k[1] = 0x80;
        return k;
    }

private:
    const model::Panel& m_panel;
};

TEST(SampleDrawing, escDuringSolveStopsItShowingReadyAndUnsolved)
{
    Sample p;
    EscDuringDesign esc(p.panel);
    p.st.keyboard = &esc;
    p.st.progressInterval = {};
    p.click("Command10");
    p.click("Command16");
    p.click("Command12");
    EXPECT_EQ(p.panel.StatusPane(), "Ready");
    EXPECT_EQ(p.panel.PBar(), 0);
    EXPECT_NE(p.st.run.Solved, 2);
    EXPECT_FALSE(p.logged("Solve..."));
    EXPECT_TRUE(p.logged("Cancel"));
    EXPECT_EQ(p.panel.logLines().back(),
              "Invert Calculation cancelled (Esc): the network is not solved");
    EXPECT_FALSE(p.panel.enabled("Command13")) << "no results to view";
    EXPECT_TRUE(p.dialogs.messages.empty());
}

// Marker 151 of "Solve" and marker 5 of "Gelv" once named no line: 53
// markers 5 on the sample left the user to find each line by its marker.
// Marker 151 then named the line without its start point, which every other
// message about a line gives.
TEST(SampleDrawing, theMarkersOfSolveAndGelvNameTheirLine)
{
    const auto followedBy = [](const std::vector<std::string>& log, const std::string& text) {
        std::vector<std::string> next;
        for (std::size_t k = 0; k + 1 < log.size(); ++k)
            if (log[k] == text)
                next.push_back(log[k + 1]);
        return next;
    };
    {
        Sample p;
        p.click("Command10");
        p.click("Command16");
        model::SewerLine& l = p.st.tables.Lines[5];
        l.GrDown = l.GrUp + 0.2F * l.Length; // ground rising 0.2 m per m
        p.click("Command12");
        EXPECT_EQ(followedBy(p.panel.logLines(), "Error #151 :Gr-Slope= -0.2"),
                  std::vector<std::string>{"sewer line 5 (M5 - M6) at 3512280.00,5406000.00"});
    }
    {
        Sample p;
        p.click("Command10");
        p.click("Command4"); // Gelv: the sample has no level texts
        const std::vector<std::string> named =
            followedBy(p.panel.logLines(), "Error Gr.El.=0 (Error #5)");
        EXPECT_FALSE(named.empty());
        // Once for each place without a level, naming each line end there
        // (a place where lines meet was once reported for each end).
        std::set<std::string> places;
        for (const std::string& where : named) {
            EXPECT_EQ(where.rfind("no level text at ", 0), 0U) << where;
            EXPECT_NE(where.find(" sewer line "), std::string::npos) << where;
            EXPECT_TRUE(places.insert(where.substr(0, where.find(" for "))).second) << where;
        }
    }
}

// The drawing saved after the commands that write the design into it, each
// making its own layers: every layer an entity uses stands in the LAYER
// table, so that a CAD program opens the file without a warning.
TEST(SampleDrawing, theResultCommandsDeclareEveryLayerTheyDrawOn)
{
    Sample p;
    for (const char* command :
         {"Command10", "Command16", "Command12", "Command18", "Command48", "Command35", "Command20",
          "Command21", "Command30", "Command31", "Command45", "Command40", "Command47"})
        p.click(command);
    const auto saved = testsupport::scratchDir() / "sample-results.dxf";
    p.doc.SaveAs(saved);
    const std::string layers = testsupport::ezdxf("layers", saved);
    EXPECT_EQ(layers.find("undeclared"), std::string::npos) << layers;
    EXPECT_EQ(layers.rfind("layers ", 0), 0U) << layers;
}

} // namespace
