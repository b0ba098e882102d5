// Every plan button of the panel and every output button of the profile
// window, clicked in a user's order on the solved sample drawing and on a
// generated town of 1,000 lines (bench/town_generator.h, written to a DXF
// file and opened from it): nothing but the count of "DS Block" is shown,
// the saved sample passes python3-ezdxf's audit, and the profile DXF files
// open without a repair, every sheet in the file and apart.
#include "../bench/town_generator.h"
#include "app/gui/program_windows.h"
#include "app/program_fixture.h"
#include "profile/editor/gui/profile_window.h"
#include "support/picks.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

struct Drawing {
    const char* name;
    std::int32_t lines; // 0: the sample
};

struct OutputButtons : ::testing::TestWithParam<Drawing>, testsupport::Program {
    app::gui::ProgramWindows windows{st};
    testsupport::ScriptedPicks picks;
    std::filesystem::path dir = testsupport::scratchDir();

    void SetUp() override
    {
        auto file = std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf";
        if (GetParam().lines > 0) {
            file = dir / "town.dxf";
            bench::TownOptions o;
            o.lines = GetParam().lines;
            ASSERT_EQ(bench::writeTown(file, o), o.lines);
        }
        host.Documents().Open(file);
        host.setPickSource(&picks);
        const auto cfg = dir / "kuldo.cfg";
        std::filesystem::copy_file(testsupport::fixture("kuldo_default.cfg"), cfg);
        st.run.CfgFile = cfg.string();
        st.windows = &windows;
        for (const char* button : {"Command10", "Command16", "Command12"})
            click(button);
        ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    }

    void press(profile::editor::gui::Form2* form, const char* name)
    {
        auto* button = form->findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
        QApplication::processEvents();
    }

    std::string check(const std::vector<std::string>& args)
    {
        return testsupport::pythonScript("tests/profile/editor/check_output.py", args);
    }
};

TEST_P(OutputButtons, everyPlanAndProfileOutputButtonDoesItsWork)
{
    const std::int32_t n = st.tables.nL;
    panel.setText("Text1", "256"); // the lines take their layer's colour
    // Set Sheet, Set Data, DS Block, Direct, SetDataBlock, Depth-Velocity,
    // C INV, Asbuilt- dia, Color Zone, Color Reset, Err-Display twice, Set
    // Length, Draw Plan.
    for (const char* button : {"Command35", "Command18", "Command21", "Command20", "Command48",
                               "Command38", "Command40", "Command42", "Command45", "Command19",
                               "Command31", "Command31", "Command30", "Command47"})
        click(button);
    const std::string found = std::to_string(n) + " Sewer Line With Color = 256 Found";
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{found});

    click("Command13"); // View
    profile::editor::gui::Form2* form = windows.form2();
    ASSERT_NE(form, nullptr);
    QApplication::processEvents();
    press(form, "Command21"); // the Draw panel
    press(form, "Option6");   // Line-Text
    picks.answers = {cad::Point{0, -2000, 0}};
    press(form, "Command37"); // Draw
    press(form, "Option7");   // Block-Attrib
    picks.answers = {cad::Point{2000, 0, 0}};
    press(form, "Command44"); // Draw All
    press(form, "Command20"); // Plan
    const auto one = dir / "one.dxf";
    const auto all = dir / "all.dxf";
    dialogs.files = {one.string(), all.string()};
    press(form, "Command15"); // DXF of the shown sheet
    const double before = st.run.DxfOrgY;
    press(form, "Command40"); // DXF of every sheet
    for (const char* button :
         {"Command16", "Command35", "Command36", "Command45", "Command47",
          "Command38"}) // SetDWG, Set Block, Del Block, Del Format, Del Ref., Close
        press(form, button);
    dialogs.answers = {true}; // " Setdata to Plan"
    form->close();
    QApplication::processEvents();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{found});

    // The drawing of the sample holds every kind of record the buttons write.
    if (GetParam().lines == 0) {
        const auto saved = dir / "saved.dxf";
        st.cad.doc->SaveAs(saved);
        EXPECT_EQ(testsupport::ezdxf("audit", saved), "errors 0\n");
    }
    const std::string single = check({"frame", one.string()});
    EXPECT_EQ(single.substr(single.find('\n') + 1), "repairs 0\n");
    const auto sheets = static_cast<std::int32_t>(st.tables.nSheet);
    const double rise = (st.run.DxfOrgY - before) / sheets;
    const std::string every = check({"frame", all.string(), std::to_string(before + rise),
                                     std::to_string(rise), std::to_string(sheets)});
    EXPECT_NE(every.find("\nrepairs 0\nsheet "), std::string::npos) << every;
    EXPECT_EQ(every.substr(every.rfind('\n', every.size() - 2) + 1), "apart\n") << every;
    EXPECT_EQ(every.find("sheet 0\n"), std::string::npos) << every;
}

INSTANTIATE_TEST_SUITE_P(Drawings, OutputButtons,
                         ::testing::Values(Drawing{"sample", 0}, Drawing{"town", 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
