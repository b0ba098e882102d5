// The infiltration table window without widgets: the shipped table, the
// lines of "Infiltration.txt", what "Close" hands to the design, and the
// design's infiltration by the area-range method from those coefficients.
#include "design/flows.h"
#include "model/state.h"
#include "settings/infiltration_table.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using settings::InfTable;

// The lines of a text whose every line ends in CR LF.
std::vector<std::string> crlfLines(const std::string& text)
{
    // The text must end in CR LF; getline then splits on LF, and each line must still end in CR,
    // which is removed.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    std::vector<std::string> lines;
    std::istringstream in(text);
    // push_back runs after the body, so each line is stored with its CR already dropped.
    for (std::string line; std::getline(in, line); lines.push_back(line)) {
        EXPECT_EQ(line.back(), '\r') << lines.size();
        line.pop_back();
    }
    return lines;
}

TEST(InfiltrationTable, saveDataWritesTwentyLinesInPrintZones)
{
    const std::filesystem::path dir = testsupport::scratchDir();
    // The file is named Infiltration.txt, in the folder of the given configuration file.
    const std::filesystem::path file = settings::infiltrationFile((dir / "kuldo.cfg").string());
    EXPECT_EQ(file, dir / "Infiltration.txt");
    InfTable table = settings::designTable();
    table[2].b = "abc";          // no number: written as 0
    table[3].b = "-1.5x";        // its leading number
    table[4].b = "123456789012"; // too long for the first zone
    ASSERT_EQ(settings::Command16_Click(table, file), "");
    const auto lines = crlfLines(testsupport::readFile(file));
    ASSERT_EQ(lines.size(), 20U);
    // Each value is written with a sign place (space or minus), no leading zero and a trailing
    // space, in zones 14 columns wide: " 1.25 " plus padding puts the second value's sign place at
    // column 14.
    EXPECT_EQ(lines[0], " 1.25" + std::string(10, ' ') + "0 ");
    EXPECT_EQ(lines[1], " .4" + std::string(12, ' ') + ".9 ");
    EXPECT_EQ(lines[2], " 0" + std::string(13, ' ') + "1.2 ");
    EXPECT_EQ(lines[3], "-1.5" + std::string(11, ' ') + "1 ");
    // A first value that fills its whole 14-column zone pushes the second value to the next zone,
    // at column 28.
    EXPECT_EQ(lines[4], " 123456789012 " + std::string(14, ' ') + " 1 ");
    EXPECT_EQ(lines[19], " .087" + std::string(10, ' ') + "57.79 ");

    // A path under /proc cannot be created; the error returned names it, while an empty string
    // means success.
    const std::string error = settings::Command16_Click(table, "/proc/kuldo-none/Infiltration.txt");
    EXPECT_NE(error.find("/proc/kuldo-none/Infiltration.txt"), std::string::npos) << error;
}

TEST(InfiltrationTable, theDesignStartsFromTheShippedTableAndCloseHandsTheBoxesOn)
{
    model::State st;
    // A new state already holds the shipped table, so the design can use it without the window
    // ever opening.
    EXPECT_EQ(st.tables.InfB[0], 1.25F);
    EXPECT_EQ(st.tables.InfC[19], 57.79F);

    InfTable table = settings::designTable();
    table[0].b = " 2.5 ";
    ASSERT_EQ(settings::Command20_Click(table, st.tables.InfB, st.tables.InfC), "");
    EXPECT_EQ(st.tables.InfB[0], 2.5F);
    EXPECT_EQ(st.tables.InfB[18], 0.087F);

    // Row 5's C is refused when it is empty, has no number, has trailing characters, or is 1e40,
    // beyond float range. The message names rows 6-10 and nothing is handed over.
    for (const char* bad : {"", "abc", "1.5x", "1e40"}) {
        InfTable broken = settings::designTable();
        broken[5].c = bad;
        const std::string message =
            settings::Command20_Click(broken, st.tables.InfB, st.tables.InfC);
        EXPECT_NE(message.find("6-10"), std::string::npos) << bad << ": " << message;
        EXPECT_EQ(st.tables.InfB[0], 2.5F) << "the coefficients keep their values";
        EXPECT_EQ(st.tables.InfC[5], 2.2F);
    }
}

TEST(InfiltrationTable, theCurveMethodGivesTheTablesFlowsWithBoundariesInTheLowerRow)
{
    model::State st;
    ASSERT_EQ(settings::Command20_Click(settings::designTable(), st.tables.InfB, st.tables.InfC),
              "");
    struct Case {
        float area;
        std::int32_t row;
        double flow;
    };
    // Area 400, the boundary of rows 15 and 16, falls in row 15: 0.157 × 400 + 24.9 = 87.7. Rows
    // 18 and 19 subtract 0.000005 × area², so 5000 gives 435 + 57.79 − 125 = 367.79.
    const Case cases[] = {
        {3, 1, 2.1},
        {1000, 17, 139.9},
        {2, 0, 2.5},
        {400, 15, 0.157 * 400 + 24.9},
        {5000, 18, 0.087 * 5000 + 57.79 - 0.000005 * 5000 * 5000},
        {6000, 19, 0.087 * 6000 + 57.79 - 0.000005 * 6000 * 6000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(design::infiltrationRow(c.area), c.row) << c.area;
        EXPECT_NEAR(design::tableInfiltration(st.tables, c.area), c.flow, 1e-3) << c.area;
    }
}

TEST(InfiltrationTable, aViewWritesCaptionsAndBOfItsRowsOnly)
{
    InfTable table = settings::designTable();
    // Only the listed rows change, in caption and B: row 0's C keeps the shipped 0, and row 16,
    // not listed, keeps its caption and B.
    settings::applyView(table, {{0, " 10", "120"}, {15, " 160", "40"}, {20, " 170", "39"}});
    EXPECT_EQ(table[0].caption, " 10");
    EXPECT_EQ(table[0].b, "120");
    EXPECT_EQ(table[0].c, "0");
    EXPECT_EQ(table[15].b, "40");
    EXPECT_EQ(table[16].caption, "400-500");
    EXPECT_EQ(table[16].b, ".123");
}

} // namespace
