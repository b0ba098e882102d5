// What the windows say when what they work on is missing: a network imported
// from a workbook before "Start" has connected the drawing, and the as-built
// window with no lines read. Each box names what is missing and what to run
// first; the windows once showed "Object reference not set" there, or
// "Profile stopped by error 91: Object reference not set". And the report
// files of two drawings whose names differ only after a dot.
#include "app/gui/import_window.h"
#include "profile/editor/gui/profile_window.h"
#include "program_with_windows.h"
#include "support/xlsx_check.h"
#include "tables/gui/asbuilt_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const std::string kStartFirst = "No drawing connected: click \"Start\" first to connect to the "
                                "drawing in the drawing window";

struct WindowMessages : testsupport::ProgramWithWindows, ::testing::Test {
    // The boxes a click on the button `name` of `window` shows.
    std::vector<std::string> press(QWidget* window, const char* name)
    {
        auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        dialogs.messages.clear();
        if (b != nullptr)
            b->click();
        QApplication::processEvents();
        return dialogs.messages;
    }
    std::vector<std::string> clicked(const char* control)
    {
        dialogs.messages.clear();
        click(control);
        QApplication::processEvents();
        return dialogs.messages;
    }
};

// Two lines imported through "Import  Syncron" and "OK", no drawing connected.
TEST_F(WindowMessages, anImportedNetworkBeforeStartAsksForStartInThePanelAndTheProfileWindow)
{
    const auto book = scratch / "network.xlsx";
    testsupport::makeTwoLineImport(book);
    click("Command46");
    QApplication::processEvents();
    dialogs.files.push_back(book.string());
    EXPECT_EQ(press(windows.form7(), "Command20"), std::vector<std::string>{});
    ASSERT_EQ(st.tables.nL, 2);
    ASSERT_EQ(st.cad.doc, nullptr);

    for (const char* control : {"Command45", "Command39"}) // Color Zone, the as-built snapshot
        EXPECT_EQ(clicked(control), std::vector<std::string>{kStartFirst}) << control;

    EXPECT_EQ(clicked("Command13"), std::vector<std::string>{}) << "View";
    QWidget* profile = windows.form2();
    ASSERT_NE(profile, nullptr);
    for (const char* button : {"Command20", "Command27"}) // Plan, Msg
        EXPECT_EQ(press(profile, button), std::vector<std::string>{kStartFirst}) << button;
    EXPECT_EQ(panel.logLines(), std::vector<std::string>({"Import Xls", "Import & Syncronize..."}));
}

// "<" built the main output table of no lines and wrote the table export and
// the depth report beside the drawing over the last ones, empty.
TEST_F(WindowMessages, theAsBuiltWindowsMainTableWithNoLinesReadAsksForGetDataAndWritesNothing)
{
    const auto drawing = scratch / "town.dxf";
    std::filesystem::copy_file(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf",
                               drawing);
    host.Documents().Open(drawing);
    click("Command10");
    EXPECT_EQ(clicked("Command9"), std::vector<std::string>{}) << "Asbuilt";
    QWidget* asBuilt = windows.form5();
    ASSERT_NE(asBuilt, nullptr);
    EXPECT_EQ(press(asBuilt, "Command13"),
              std::vector<std::string>{"No table: run \"Get Data\" first"});
    EXPECT_FALSE(std::filesystem::exists(scratch / "town.csv"));
    EXPECT_FALSE(std::filesystem::exists(scratch / "town.out"));

    click("Command16"); // Get Data
    EXPECT_EQ(press(asBuilt, "Command13"), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::exists(scratch / "town.csv"));
}

// "<" in the grid window after "Start" on a second drawing, where "Get
// Data" had not run, wrote the first drawing's table over the second's
// table export and depth report, with no box. "<", "Output" and "Out To
// file" now say whose the tables are and leave the files byte for byte.
TEST_F(WindowMessages, theGridsMainTableAfterStartOnAnotherDrawingLeavesThatDrawingsFiles)
{
    const auto town = scratch / "town.dxf";
    const auto other = scratch / "other.dxf";
    for (const auto& drawing : {town, other})
        std::filesystem::copy_file(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf",
                                   drawing);
    const std::vector<std::filesystem::path> files{scratch / "other.csv", scratch / "other.out",
                                                   scratch / "other.prn"};
    for (const auto& f : files)
        std::ofstream(f, std::ios::binary) << "the user's " << f.filename().string() << "\r\n";

    host.Documents().Open(town);
    click("Command10"); // Start
    click("Command16"); // Get Data
    EXPECT_EQ(clicked("Command17"), std::vector<std::string>{}) << "Output";
    QWidget* grid = windows.form3();
    ASSERT_NE(grid, nullptr);

    host.Documents().Open(other);
    click("Command10"); // Start on the other drawing
    ASSERT_EQ(st.cad.doc->Name(), "other.dxf");
    const std::vector<std::string> none{
        "No table for this drawing (other.dxf): the tables hold the lines of town.dxf; run "
        "\"Get Data\" first"};
    EXPECT_EQ(press(grid, "Command13"), none) << "<";
    EXPECT_EQ(clicked("Command17"), none) << "Output";
    EXPECT_EQ(clicked("Command25"), none) << "Out To file";
    for (const auto& f : files)
        EXPECT_EQ(testsupport::readFile(f), "the user's " + f.filename().string() + "\r\n") << f;

    // The first drawing closed and opened again: its tables are still its own.
    cad::Document& first = host.Documents().Open(town);
    host.Documents().Close(first);
    host.Documents().Open(town);
    click("Command10"); // Start
    EXPECT_EQ(press(grid, "Command13"), std::vector<std::string>{}) << "< on the reopened drawing";

    host.Documents().Open(other);
    click("Command10"); // Start
    click("Command16"); // Get Data on it
    EXPECT_EQ(press(grid, "Command13"), std::vector<std::string>{});
    EXPECT_NE(testsupport::readFile(files[0]).rfind("the user's", 0), 0U)
        << "its own table written";
}

// The reports were named by the drawing's name cut at its first dot:
// "a.v1.dxf" and "a.v2.dxf" both wrote a.csv, a.out and a.prn, each over
// the other's. Each drawing keeps its own, whichever command writes them:
// "Output" and "Out To file" on the first, "<" in the grid window and "Out
// To file" on the second, designed since.
TEST_F(WindowMessages, twoVersionsOfADrawingEachKeepTheirOwnReportFiles)
{
    const auto reports = [&](const std::string& stem) {
        std::vector<std::filesystem::path> files;
        for (const char* ext : {".csv", ".out", ".prn"})
            files.push_back(scratch / (stem + ext));
        return files;
    };
    for (const char* name : {"a.v1.dxf", "a.v2.dxf"})
        std::filesystem::copy_file(std::filesystem::path(KULDO_SOURCE_DIR) / "examples/sample.dxf",
                                   scratch / name);
    host.Documents().Open(scratch / "a.v1.dxf");
    click("Command10"); // Start
    click("Command16"); // Get Data
    EXPECT_EQ(clicked("Command17"), std::vector<std::string>{}) << "Output";
    EXPECT_EQ(clicked("Command25"), std::vector<std::string>{}) << "Out To file";
    std::vector<std::string> first;
    for (const auto& f : reports("a.v1"))
        first.push_back(testsupport::readFile(f));

    host.Documents().Open(scratch / "a.v2.dxf");
    click("Command10"); // Start
    click("Command16"); // Get Data
    click("Command12"); // Solve
    ASSERT_TRUE(logged("Solve..."));
    EXPECT_EQ(press(windows.form3(), "Command13"), std::vector<std::string>{}) << "<";
    EXPECT_EQ(clicked("Command25"), std::vector<std::string>{}) << "Out To file";
    EXPECT_TRUE(logged("Set outdata to file a.v2.prn"));
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(testsupport::readFile(reports("a.v1")[k]), first[k]) << reports("a.v1")[k];
        EXPECT_NE(testsupport::readFile(reports("a.v2")[k]), first[k]) << reports("a.v2")[k];
    }
    EXPECT_NE(first[2].find("Output File: a.v1.prn"), std::string::npos);
    EXPECT_NE(testsupport::readFile(reports("a.v2")[2]).find("Output File: a.v2.prn"),
              std::string::npos);
    for (const auto& f : reports("a"))
        EXPECT_FALSE(std::filesystem::exists(f)) << f;
}

} // namespace
