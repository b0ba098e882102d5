// A level text "1e308" at one manhole of a new user's drawing
// (tests/app/own_drawing.py --huge-level T7) taken through the README's road
// and every output: "View" (the profile on the screen and as DXF), "SEWER"
// (the grid's input table), "Output" (the grid's table, its export file and
// the depth-length report), "Out To file" (the listing) and "Set Excel" (the
// workbook). The level is read as a number; the slopes and depths of the
// three lines at T7 are none (infinite). Before, the listing and the export
// printed "-inf.nan" and "inf.0nan" running into the next column, the depth
// report "inf", and the profile wrote "inf" and "nan" as coordinates of its
// DXF file. Every output now shows such a value as "#NUM!", and each
// command names the lines in the log.
#include "own_drawing_fixture.h"
#include "profile/editor/editor.h"
#include "profile/editor/output.h"
#include "support/canvas_recorder.h"
#include "support/xlsx_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;

// "inf" or "nan" standing as a word of their own or run into digits, not
// inside a word ("Qinf.1").
bool printsNoNumberAsOne(const std::string& text)
{
    static const std::regex word("(^|[^A-Za-z])(inf|nan)", std::regex::icase);
    return std::regex_search(text, word);
}

TEST(NoNumberOutputs, aValueThatIsNoNumberIsMarkedInEveryOutputAndItsLinesNamed)
{
    owndrawing::OwnDrawing p({"--huge-level", "T7"});
    testsupport::RecorderWindows windows;
    p.st.windows = &windows;
    p.run({"Command10", "Command1", "Command2", "Command33", "Command4", "Command8", "Command44",
           "Command16"});
    model::Settings& s = p.st.settings; // the criteria of the README's first design
    s.LPCD2 = 150;
    s.MinCover = 1.2;
    s.MinVel = 0.6;
    s.MinHD = 0.3;
    p.click("Command12");
    const fs::path dir = fs::path(p.doc->FullName()).parent_path();
    // Each of the five commands names the three lines in its log.
    const auto namesTheLines = [&p](const std::string& command) {
        for (const char* line : {"Line 28 (01, T7 - T8): upstream ground level",
                                 "Line 27 (01, T6 - T7): downstream ground level",
                                 "Line 14 (0102, C4 - T7): downstream ground level"})
            EXPECT_TRUE(p.logged(std::string(line) + ": no number, shown as #NUM!"))
                << command << ": " << line << "\n"
                << p.panel.LogBox();
    };
    for (const char* command : {"Command13", "Command14", "Command17", "Command25", "Command49"}) {
        if (std::string(command) == "Command49")
            p.dialogs.files.push_back((dir / "own.xlsx").string());
        p.click(command); // View, SEWER, Output, Out To file, Set Excel
        namesTheLines(command);
    }
    p.st.run.CfgFile = testsupport::settingsCopy(dir).string();
    testsupport::CanvasRecorder canvas;
    profile::editor::ProfileEditor ed(p.st, canvas);
    ASSERT_TRUE(ed.UserControl_Initialize());
    ed.Resize1();
    ed.ff();
    profile::editor::ProfileOutput out(ed);
    p.dialogs.files = {(dir / "profile.dxf").string()};
    p.dialogs.answers = {true};
    out.Command40_Click(); // DXF of every sheet

    for (const char* file : {"own.prn", "own.out", "own.csv", "profile.dxf"}) {
        const std::string text = testsupport::readFile(dir / file);
        EXPECT_FALSE(printsNoNumberAsOne(text)) << file;
        EXPECT_NE(text.find("#NUM!"), std::string::npos) << file << ": the value is marked";
    }
    EXPECT_NE(testsupport::ezdxf("audit", dir / "profile.dxf").find("errors 0"), std::string::npos);
    for (const auto& item : canvas.items)
        EXPECT_TRUE(std::isfinite(item.u1) && std::isfinite(item.v1) && std::isfinite(item.u2)
                    && std::isfinite(item.v2))
            << item.text;
    int marked = 0;
    for (const std::string& cell : testsupport::xlsx("cells", dir / "own.xlsx", {"sewer"})) {
        EXPECT_FALSE(printsNoNumberAsOne(cell)) << cell;
        marked += cell.find("#NUM!") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(marked, 3) << "the ground level at T7 of each of its three lines";
}

} // namespace
