// Where the reports of "Output" (the table export and the depth-length
// report) and "Out To file" (the listing) go, for drawings whose plain report
// names would write over a drawing: a drawing named like one of its own
// reports ("net.out", "net.csv", "net.prn"), and a drawing without an
// extension ("site", "site.") beside the ".dxf" drawing whose reports those
// names are. Before, the listing of "net.out" was written over the drawing
// itself, and "site" wrote over the reports of "site.dxf" without a word.
// Every report now lands in a file of its own, named in the log; the
// drawings and the other drawing's reports stay byte for byte. A drawing
// name near the longest the system takes gets its reports and its save. A
// report written under a file-size limit is a message: the program was
// killed by the system's signal and left its temporary file.
#include "tables/grid_fixture.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> filesIn(const fs::path& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir))
        files[e.path().filename().string()] = testsupport::readFile(e.path());
    return files;
}

// The drawing `name` of grid.dxf through "Start" and "Get Data", then
// "Output" and "Out To file".
struct Reports : testsupport::GridDrawing {
    explicit Reports(const std::string& name) : GridDrawing(name) {}
    void writeAll()
    {
        startAndGetData();
        click("Command17");
        click("Command25");
    }
};

TEST(ReportFiles, reportsThatWouldWriteOverADrawingGetNamesOfTheirOwn)
{
    struct Case {
        std::string drawing;
        std::vector<std::string> beside; // files of another drawing in the folder
        std::string stem;                // the reports' name before their extension
        std::string why;                 // the log's reason
    };
    const std::vector<std::string> siteFiles = {"site.dxf", "site.prn", "site.out", "site.csv"};
    const Case cases[] = {
        {"net.out", {}, "net.out-report", "net.out is the drawing itself"},
        {"net.csv", {}, "net.csv-report", "net.csv is the drawing itself"},
        {"net.prn", {}, "net.prn-report", "net.prn is the drawing itself"},
        {"site", siteFiles, "site-report",
         "site.prn, site.out and site.csv are the reports of site.dxf"},
        {"site.", siteFiles, "site.-report",
         "site.prn, site.out and site.csv are the reports of site.dxf"},
        // A drawing beside owns the first name of its own too.
        {"site",
         {"site.dxf", "site-report.dxf", "site-report.prn"},
         "site-report2",
         "site.prn, site.out and site.csv are the reports of site.dxf"},
    };
    for (const Case& c : cases) {
        Reports p(c.drawing);
        for (const std::string& other : c.beside)
            std::ofstream(p.dir / other, std::ios::binary) << "the user's " << other << "\r\n";
        const auto before = filesIn(p.dir);
        p.writeAll();
        const std::string what = c.drawing + " beside " + std::to_string(c.beside.size());
        EXPECT_TRUE(p.dialogs.messages.empty()) << what << ": " << p.dialogs.messages.front();
        const auto after = filesIn(p.dir);
        for (const auto& [name, bytes] : before)
            EXPECT_TRUE(after.at(name) == bytes) << what << ": " << name << " changed";
        std::set<std::string> added;
        for (const auto& [name, bytes] : after)
            if (!before.contains(name))
                added.insert(name);
        EXPECT_EQ(added, (std::set<std::string>{c.stem + ".prn", c.stem + ".out", c.stem + ".csv"}))
            << what;
        const std::string renamed = "The reports of " + c.drawing + " are named " + c.stem
                                    + ".prn, " + c.stem + ".out and " + c.stem + ".csv: " + c.why;
        EXPECT_TRUE(p.logged(renamed)) << what << "\n" << p.panel.LogBox();
        EXPECT_TRUE(p.logged("Set outdata to file " + c.stem + ".prn")) << what;
        const std::string listing = after.at(c.stem + ".prn");
        EXPECT_NE(listing.find("\r\nOutput File: " + c.stem + ".prn"), std::string::npos) << what;
        EXPECT_NE(after.at(c.stem + ".csv").find("\r\n"), std::string::npos) << what;
    }
}

// The plain names stay where no drawing is in the way: a ".dxf" drawing
// beside a drawing without an extension keeps its own, and so does one
// beside the files of another name.
TEST(ReportFiles, drawingsNoneIsInTheWayOfKeepThePlainNames)
{
    for (const std::string beside : {"site", "site.v1", "plan.dxf"}) {
        Reports p("site.dxf");
        std::ofstream(p.dir / beside, std::ios::binary) << "another drawing";
        p.writeAll();
        for (const char* ext : {".prn", ".out", ".csv"})
            EXPECT_TRUE(fs::exists(p.dir / ("site" + std::string(ext)))) << beside << ext;
        EXPECT_EQ(p.panel.LogBox().find("The reports of"), std::string::npos) << beside;
    }
}

// A drawing name of 250 bytes, near the 255 the file system takes: the
// reports (250 bytes) and the drawing's save are written; before, each
// failed with "File name too long" for the temporary file beside them.
TEST(ReportFiles, aDrawingNameNearTheLongestTheSystemTakesGetsItsReportsAndItsSave)
{
    const std::string stem(246, 'n');
    Reports p(stem + ".dxf");
    cad::Document& doc = p.startAndGetData();
    p.click("Command17");
    p.click("Command25");
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    for (const char* ext : {".prn", ".out", ".csv"})
        EXPECT_GT(fs::file_size(p.dir / (stem + ext)), 100U) << ext;
    doc.SaveAs(p.drawing);
    EXPECT_NE(testsupport::ezdxf("audit", p.drawing).find("errors 0"), std::string::npos);
    EXPECT_EQ(filesIn(p.dir).size(), 4U) << "no temporary file stays";
}

// The listing under a file-size limit smaller than it, in a child process
// that starts as the program does (the system's signal for a file past the
// limit at its default, which ends the process): the child lives to show
// "Cannot write ...: File too large"; the earlier listing stays and no
// temporary file is left.
TEST(ReportFiles, aReportPastTheFileSizeLimitIsAMessageAndTheProgramLives)
{
    Reports p("net1.dxf");
    p.startAndGetData();
    p.click("Command25");
    const fs::path listing = p.dir / "net1.prn";
    const std::string earlier = testsupport::readFile(listing);
    const auto before = filesIn(p.dir);
    // The child's exit code: 0 when the message is as said.
    const auto writeUnderTheLimit = [&] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit small{earlier.size() / 2, earlier.size() / 2};
        setrlimit(RLIMIT_FSIZE, &small);
        p.click("Command25");
        const std::string said = "Cannot write " + listing.string() + ": File too large";
        return p.dialogs.messages.size() == 1 && p.dialogs.messages[0] == said ? 0 : 2;
    };
    EXPECT_EXIT(std::_Exit(writeUnderTheLimit()), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(filesIn(p.dir), before) << "the earlier listing, no temporary file";
}

} // namespace
